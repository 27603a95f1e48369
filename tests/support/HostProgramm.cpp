/*
 * Runs the host program through the shell and collects its output and exit status. The program
 * path and the arguments are quoted one by one, joined into a command line and read through a pipe
 * until its end. Closing the pipe then yields the status, which is decoded per platform.
 */
#include "support/HostProgramm.h"

#include <cstdio>

#include "kesu/kesuplugin/PluginBibliothek.h"

#if defined(_WIN32)
#define ORLU_POPEN _popen
#define ORLU_PCLOSE _pclose
#else
#include <sys/wait.h>
#define ORLU_POPEN popen
#define ORLU_PCLOSE pclose
#endif

namespace orlutest {
namespace {

std::string inAnfuehrungszeichen(const std::string& text) {
#if defined(_WIN32)
    return "\"" + text + "\"";
#else
    std::string result = "'";
    // A single quote cannot be escaped inside single quotes, so it closes them, adds \' and
    // reopens them: it's becomes 'it'\''s'.
    for (const char c : text) result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
#endif
}

int exitStatusVon(int status) {
#if defined(_WIN32)
    return status;
#else
    // A run ended by a signal has no exit code and gives -1, which matches no expected status.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
}

}  // namespace

Programmergebnis fuehreOrluHostAus(const std::vector<std::string>& argumente, bool mitFehlerausgabe) {
    std::string befehl = inAnfuehrungszeichen(kesu::kesuplugin::programmVerzeichnis() + ORLU_HOST_TOOL_FILE);
    for (const auto& a : argumente) befehl += " " + inAnfuehrungszeichen(a);
    if (mitFehlerausgabe) befehl += " 2>&1";
#if defined(_WIN32)
    // cmd.exe strips one pair of outer quotes from the whole line.
    befehl = "\"" + befehl + "\"";
#endif
    Programmergebnis ergebnis;
    FILE* rohr = ORLU_POPEN(befehl.c_str(), "r");
    if (!rohr) return ergebnis;
    char puffer[4096];
    std::size_t gelesen = 0;
    while ((gelesen = std::fread(puffer, 1, sizeof(puffer), rohr)) > 0) ergebnis.ausgabe.append(puffer, gelesen);
    // Closing waits for the program to end, so it must follow the reading loop.
    ergebnis.exitStatus = exitStatusVon(ORLU_PCLOSE(rohr));
    return ergebnis;
}

}  // namespace orlutest
