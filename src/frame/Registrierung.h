#pragma once
// Registration of the plug-in's services with the host.
#include <vector>

#include "kesu/kesuplugin/KesuPlugin.h"

namespace checkorlu {

extern const char* const PRODUKT_VERSION;
extern const char* const FILE_VERSION;

// The supported periods 2008, 2009, 2010 of the sub-type 77, in this order.
std::vector<kesu::kesuplugin::Veranlagungszeitraum> unterstuetzteZeitraeume();

void registriereValidierungsService(kesu::kesuplugin::KesuPluginV1& plugin,
                                    const kesu::kesuplugin::UfaVzZuordnung& zuordnung);
void registriereVerarbeitungsinformationsservice(kesu::kesuplugin::KesuPluginV1& plugin,
                                                 const std::vector<kesu::kesuplugin::Veranlagungszeitraum>& zeitraeume);

// All six extensions in the host's order; the result is the field-information step's.
bool registriereAlles(kesu::kesuplugin::KesuPluginV1& plugin);

}  // namespace checkorlu
