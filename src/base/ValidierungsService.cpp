#include "base/ValidierungsService.h"

namespace kesu::pluginbasis::intern {

bool ValidierungsService::getFlag(const int& id) const {
    const auto it = flags_.find(id);
    return it != flags_.end() && it->second;
}

bool ValidierungsService::setFlag(const int& id, bool value) {
    // A virtual call, so a subclass may widen what is known.
    if (!isKnown(id)) return false;
    flags_[id] = value;
    return true;
}

bool ValidierungsService::isKnown(const int& id) const { return knownIds_.count(id) != 0; }

int ValidierungsService::nichtUnterstuetzteOperation(int, int, void*, void*) { return 4; }

}  // namespace kesu::pluginbasis::intern
