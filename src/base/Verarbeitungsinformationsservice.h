#pragma once
// Base of a processing-information service: a store of named options.
#include <map>
#include <string>

#include "base/Service.h"
#include "kesu/kesuplugin/iface/IVerarbeitungsinformationsservice.h"

namespace kesu::pluginbasis::intern {

class Verarbeitungsinformationsservice : public Service,
                                         public virtual kesuplugin::iface::IVerarbeitungsinformationsservice {
public:
    Verarbeitungsinformationsservice();

    // "isBetaVersion" and "validateXmlFull" cannot be set.
    void setVerarbeitungsinformation(const std::string& name, const std::string& wert) override;
    bool getVerarbeitungsinformation(const std::string& name, std::string& wert) const override;

private:
    std::map<std::string, std::string> optionen_;
};

}  // namespace kesu::pluginbasis::intern
