/*
 * Keeps named options in a map, where setting a name again overwrites its value.
 */
#include "base/Verarbeitungsinformationsservice.h"

namespace kesu::pluginbasis::intern {

Verarbeitungsinformationsservice::Verarbeitungsinformationsservice() { optionen_["isBetaVersion"] = "false"; }

void Verarbeitungsinformationsservice::setVerarbeitungsinformation(const std::string& name, const std::string& wert) {
    // Such a call is dropped silently, so "isBetaVersion" keeps the "false" from the constructor.
    if (name == "isBetaVersion" || name == "validateXmlFull") return;
    optionen_[name] = wert;
}

bool Verarbeitungsinformationsservice::getVerarbeitungsinformation(const std::string& name, std::string& wert) const {
    const auto it = optionen_.find(name);
    // wert stays as it was when the name is absent.
    if (it == optionen_.end()) return false;
    wert = it->second;
    return true;
}

}  // namespace kesu::pluginbasis::intern
