/*
 * Loads a plug-in library, looks up its exports by name and finds the directory of the running
 * program, once for Windows and once for systems with dlfcn. The constructor throws if loading
 * fails, so an existing object has a handle, which its destructor releases. Pointers from
 * findeExport must not be used after that.
 */
#include "kesu/kesuplugin/PluginBibliothek.h"

#include <stdexcept>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#endif

namespace kesu::kesuplugin {

#if defined(_WIN32)

PluginBibliothek::PluginBibliothek(const std::string& pfad) : handle_(LoadLibraryA(pfad.c_str())) {
    if (!handle_) throw std::runtime_error("cannot load plug-in library " + pfad);
}

PluginBibliothek::~PluginBibliothek() { FreeLibrary(static_cast<HMODULE>(handle_)); }

void* PluginBibliothek::findeExport(const std::string& name) const {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name.c_str()));
}

std::string programmVerzeichnis() {
    char pfad[MAX_PATH] = {0};
    const DWORD laenge = GetModuleFileNameA(nullptr, pfad, MAX_PATH);
    std::string text(pfad, laenge);
    const auto ende = text.find_last_of("\\/");
    // The separator is kept, so a file name can be appended directly; a path without one gives the
    // empty text.
    return ende == std::string::npos ? std::string() : text.substr(0, ende + 1);
}

#else

// RTLD_NOW makes unresolved symbols fail here rather than at a later call, and RTLD_LOCAL keeps
// the library's symbols out of the lookup for others.
PluginBibliothek::PluginBibliothek(const std::string& pfad) : handle_(dlopen(pfad.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) throw std::runtime_error("cannot load plug-in library " + pfad + ": " + dlerror());
}

PluginBibliothek::~PluginBibliothek() { dlclose(handle_); }

void* PluginBibliothek::findeExport(const std::string& name) const { return dlsym(handle_, name.c_str()); }

std::string programmVerzeichnis() {
    char pfad[PATH_MAX] = {0};
    // readlink writes no terminating zero, so the text is built from the returned length.
    const ssize_t laenge = readlink("/proc/self/exe", pfad, sizeof(pfad) - 1);
    if (laenge <= 0) return std::string();
    std::string text(pfad, static_cast<std::size_t>(laenge));
    return text.substr(0, text.find_last_of('/') + 1);
}

#endif

}  // namespace kesu::kesuplugin
