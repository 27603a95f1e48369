// orlu-host: loads the built plug-in as the host would and drives it.
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "InfoCommand.h"
#include "PluginSchnittstelle.h"
#include "RegistrationCommand.h"
#include "TemplateCommand.h"
#include "ValidateCommand.h"

namespace {

const char* const USAGE =
    "usage: orlu-host [--plugin PATH] registration [--json]\n"
    "       orlu-host [--plugin PATH] validate [--json] [--log LEVELS] CASE.json\n"
    "       orlu-host [--plugin PATH] info YEAR [KEY] [--json]\n"
    "         LEVELS: log levels 1 to 4 separated by commas, e.g. 1,2\n"
    "         exit status: 0 clean, 1 findings, 2 bad call or case file, 3 exception\n"
    "       orlu-host [--plugin PATH] template YEAR [--out FILE]\n"
    "         the year's print template, inflated, to FILE or standard output\n"
    "         exit status: 0 written, 1 a faulty template, 2 bad call\n";

// Returns the exit status instead of ending the process, so main can report and leave in one
// return statement.
int fehlerhafterAufruf(const std::string& grund) {
    std::cerr << "orlu-host: " << grund << "\n" << USAGE;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string plugin;
    // The option counts only in first place and with a path after it. Otherwise plugin stays empty
    // and the arguments remain as they are.
    if (args.size() >= 2 && args[0] == "--plugin") {
        plugin = args[1];
        // With the option and its path removed, args[0] is the command in both cases.
        args.erase(args.begin(), args.begin() + 2);
    }
    // Must precede the comparisons below, which read args[0] unchecked.
    if (args.empty()) return fehlerhafterAufruf("no command given");
    try {
        // The library is constructed before the command is compared, so an exception from loading
        // gives status 3 even when the command is unknown. It lives until main leaves the try
        // block, which covers the whole command.
        const kesu::kesuplugin::PluginBibliothek bibliothek(orluhost::pluginPfad(plugin));
        if (args[0] == "registration") {
            const bool json = args.size() == 2 && args[1] == "--json";
            if (args.size() > 2 || (args.size() == 2 && !json)) return fehlerhafterAufruf("unknown option");
            return orluhost::zeigeRegistrierung(bibliothek, json, std::cout);
        }
        // These commands receive the full vector, with their own name still at index 0.
        if (args[0] == "validate") return orluhost::validiere(bibliothek, args, std::cout, std::cerr);
        if (args[0] == "info") return orluhost::zeigeFeldInfo(bibliothek, args, std::cout, std::cerr);
        if (args[0] == "template") return orluhost::schreibeDruckvorlage(bibliothek, args, std::cout, std::cerr);
        return fehlerhafterAufruf("unknown command " + args[0]);
    } catch (const std::exception& e) {
        std::cerr << "orlu-host: " << e.what() << "\n";
        return 3;
    }
}
