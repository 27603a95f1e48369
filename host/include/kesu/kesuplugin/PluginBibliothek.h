#pragma once
// Loads a plug-in library at run time and finds its exports, as the host does.
#include <string>

namespace kesu::kesuplugin {

class PluginBibliothek {
public:
    // Throws std::runtime_error naming the path when the library cannot be loaded.
    explicit PluginBibliothek(const std::string& pfad);
    ~PluginBibliothek();
    PluginBibliothek(const PluginBibliothek&) = delete;
    PluginBibliothek& operator=(const PluginBibliothek&) = delete;

    // Null when the library has no export of that name.
    void* findeExport(const std::string& name) const;

    template <typename F>
    F exportAls(const std::string& name) const {
        return reinterpret_cast<F>(findeExport(name));
    }

private:
    void* handle_;
};

// The folder of the running program, with a trailing separator.
std::string programmVerzeichnis();

}  // namespace kesu::kesuplugin
