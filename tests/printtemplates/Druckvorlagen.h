#pragma once
// The print templates as the host obtains them: through the factory exports of
// the loaded plug-in, inflated with zlib.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kesu/kesuplugin/iface/IDruckvorlagenService.h"

namespace orlutest {

struct Jahresvorlage {
    int32_t jahr;
    const char* label;
    int bloecke;
    int felder;
    int zeilengruppen;
};

// The three years with the counts their running content has.
const std::vector<Jahresvorlage>& jahresvorlagen();

std::unique_ptr<kesu::kesuplugin::iface::IService> neuerDruckvorlagenService(int32_t jahr);

const kesu::kesuplugin::iface::IDruckvorlagenService& alsDruckvorlagen(
    const std::unique_ptr<kesu::kesuplugin::iface::IService>& service);

// Inflates one complete zlib stream; fehler says why when the stream is not
// complete, has bytes after its end, or inflates to another size than erwartet.
std::string entpacke(const unsigned char* daten, int laenge, int erwartet, std::string& fehler);

// The inflated document of the year, or the empty text with a test failure.
const std::string& dokument(int32_t jahr);

struct Feldangaben {
    std::string formatbuchstabe;
    std::string maxMZI;
};

// The year's fields of the ORLU form in the field table, by key.
std::map<std::string, Feldangaben> orluFelder(int32_t jahr);

// The keys that the templates never print.
bool nichtGedruckt(const std::string& schluessel);

}  // namespace orlutest
