#pragma once
// Runs the host stand-in's command-line program built beside the test program.
#include <string>
#include <vector>

namespace orlutest {

struct Programmergebnis {
    int exitStatus = -1;
    std::string ausgabe;  // standard output only
};

// Arguments are quoted for the shell. Standard error goes to the test's own,
// or, with mitFehlerausgabe, into ausgabe after what was written to standard output.
Programmergebnis fuehreOrluHostAus(const std::vector<std::string>& argumente, bool mitFehlerausgabe = false);

}  // namespace orlutest
