#pragma once
// The host's plug-in object, handed to kesu_plugin_initialize.
#include <memory>
#include <string>
#include <vector>

#include "kesu/kesuplugin/Erweiterungen.h"

namespace kesu::kesuplugin {

class KesuPlugin {
public:
    virtual ~KesuPlugin() = default;
    void setProduktVersion(const std::string& version) { produktVersion_ = version; }
    void setFileVersion(const std::string& version) { fileVersion_ = version; }
    const std::string& getProduktVersion() const { return produktVersion_; }
    const std::string& getFileVersion() const { return fileVersion_; }

private:
    std::string produktVersion_;
    std::string fileVersion_;
};

class KesuPluginV1 : public KesuPlugin {
public:
    // Keeps a deep copy; the caller's descriptor may go away at once.
    void addErweiterung(const KESUErweiterung& erweiterung);
    const std::vector<std::unique_ptr<KESUErweiterung>>& getErweiterungen() const { return erweiterungen_; }

private:
    std::vector<std::unique_ptr<KESUErweiterung>> erweiterungen_;
};

}  // namespace kesu::kesuplugin
