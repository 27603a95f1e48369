/*
 * Keeps a clone of each added extension, in the order of the calls.
 */
#include "kesu/kesuplugin/KesuPlugin.h"

namespace kesu::kesuplugin {

void KesuPluginV1::addErweiterung(const KESUErweiterung& erweiterung) { erweiterungen_.push_back(erweiterung.klone()); }

}  // namespace kesu::kesuplugin
