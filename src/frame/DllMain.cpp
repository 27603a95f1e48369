// The platform's load and unload hook of the plug-in library. Unloading
// runs the clean-ups of the process-wide services (frame/Entladen.h).
#include "frame/Entladen.h"

#ifdef _WIN32

#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD grund, LPVOID) {
    if (grund == DLL_PROCESS_DETACH) kesu::pluginbasis::intern::raeumeBeimEntladenAuf();
    return TRUE;
}

#else

namespace {

// Runs at dlclose and at process exit, before the static destructors.
__attribute__((destructor)) void beimEntladenDerBibliothek() { kesu::pluginbasis::intern::raeumeBeimEntladenAuf(); }

}  // namespace

#endif
