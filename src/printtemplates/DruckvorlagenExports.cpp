// The factory exports of the print-template services, one per year.
#include "frame/Export.h"
#include "printtemplates/Druckvorlagendaten.h"
#include "printtemplates/DruckvorlagenService.h"

using kesu::kesuplugin::iface::DruckvorlagenInfo;
using kesu::checkORLU::intern::DruckvorlagenService;
using kesu::kesuplugin::iface::IService;

namespace {

// The descriptors, built when the library is loaded; the sizes are those of the embedded documents.
const DruckvorlagenInfo kInfo2008{"3.1", "77", "2008", "2008_77.xml", checkORLU::kDruckvorlage2008.groesse};
const DruckvorlagenInfo kInfo2009{"3.1", "77", "2009", "2009_77.xml", checkORLU::kDruckvorlage2009.groesse};
const DruckvorlagenInfo kInfo2010{"2.2", "77", "2010", "2010_77.xml", checkORLU::kDruckvorlage2010.groesse};

// A new service; it belongs to the host, which deletes it through IService.
IService* neuerDruckvorlagenService(const checkORLU::Druckvorlagenstrom& strom, const DruckvorlagenInfo& info) {
    return new DruckvorlagenService(strom.daten, strom.laenge, info);
}

}  // namespace

ORLU_EXPORT IService* kesu_plugin_get_druckvorlagen_service_77_2008() {
    return neuerDruckvorlagenService(checkORLU::kDruckvorlage2008, kInfo2008);
}

ORLU_EXPORT IService* kesu_plugin_get_druckvorlagen_service_77_2009() {
    return neuerDruckvorlagenService(checkORLU::kDruckvorlage2009, kInfo2009);
}

ORLU_EXPORT IService* kesu_plugin_get_druckvorlagen_service_77_2010() {
    return neuerDruckvorlagenService(checkORLU::kDruckvorlage2010, kInfo2010);
}
