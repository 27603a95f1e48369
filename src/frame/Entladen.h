#pragma once
// Clean-ups of process-wide objects that run when the library is unloaded:
// from DllMain's process detach on Windows, from an ELF destructor elsewhere.

namespace kesu::pluginbasis::intern {

using Aufraeumen = void (*)();

// Thread-safe; the clean-ups run in reverse order of registration.
void beimEntladen(Aufraeumen aufraeumen);

// Runs the registered clean-ups once each and forgets them; called by the
// platform's unload hook.
void raeumeBeimEntladenAuf();

}  // namespace kesu::pluginbasis::intern
