#pragma once
// Runs the host stand-in's command-line program built beside the test program.
#include <string>
#include <vector>

namespace orlutest {

struct Programmergebnis {
    int exitStatus = -1;
    std::string ausgabe;  // standard output only
};

// Arguments are quoted for the shell; standard error is left to the test's own.
Programmergebnis fuehreOrluHostAus(const std::vector<std::string>& argumente);

}  // namespace orlutest
