/*
 * Interface for storing and reading text values by name; reading delivers the value through a
 * reference and reports the outcome as a bool.
 */
#pragma once
#include <string>

#include "kesu/kesuplugin/iface/IService.h"

namespace kesu::kesuplugin::iface {

class IVerarbeitungsinformationsservice : public virtual IService {
public:
    virtual void setVerarbeitungsinformation(const std::string& name, const std::string& wert) = 0;
    virtual bool getVerarbeitungsinformation(const std::string& name, std::string& wert) const = 0;
};

}  // namespace kesu::kesuplugin::iface
