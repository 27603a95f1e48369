/*
 * Fetches a year's print template from the plug-in, inflates it and writes it out unchanged. The
 * year selects the factory export, whose service gives a descriptor with the expected size and the
 * compressed bytes. Nothing is written until the stream has been checked in full against that
 * size, so a bad template leaves an existing output file untouched. Status 2 stands for a bad
 * call, a year without a template or a file that cannot be written, status 1 for a service,
 * template or standard output that fails.
 */
#include "TemplateCommand.h"

#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <memory>

#include "PluginSchnittstelle.h"
#include "kesu/kesuplugin/iface/IDruckvorlagenService.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

namespace orluhost {
namespace {

using kesu::kesuplugin::Unterfallart;
using kesu::kesuplugin::Veranlagungszeitraum;
using kesu::kesuplugin::iface::DruckvorlagenInfo;
using kesu::kesuplugin::iface::IDruckvorlagenService;
using kesu::kesuplugin::iface::IService;

// The four-digit year is appended to form the export's name, for example 2023 gives a name ending
// in "_77_2023".
const char* const FACTORY_PREFIX = "kesu_plugin_get_druckvorlagen_service_77_";

bool istJahr(const std::string& text) {
    return text.size() == 4 && text.find_first_not_of("0123456789") == std::string::npos;
}

// The stream must be one complete zlib stream that inflates to exactly the
// descriptor's size, with nothing after it; the host sizes its buffer so.
bool entpacke(const unsigned char* daten, int laenge, int groesse, std::string& dokument, std::string& fehler) {
    if (!daten || laenge <= 0 || groesse <= 0) {
        fehler = "the service handed out no template";
        return false;
    }
    // The extra byte exposes a template that is too long. With groesse 100 the buffer has 101
    // bytes: a document of 101 bytes still ends properly and is reported with both sizes, while a
    // longer one fills the buffer and does not reach Z_STREAM_END.
    dokument.assign(static_cast<std::size_t>(groesse) + 1, '\0');
    // Zeroed, because inflateInit reads the allocator fields and takes null as the request for
    // zlib's default ones.
    z_stream strom{};
    if (inflateInit(&strom) != Z_OK) {
        fehler = "zlib cannot be initialised";
        return false;
    }
    strom.next_in = const_cast<Bytef*>(daten);
    strom.avail_in = static_cast<uInt>(laenge);
    strom.next_out = reinterpret_cast<Bytef*>(&dokument[0]);
    strom.avail_out = static_cast<uInt>(dokument.size());
    const int ergebnis = inflate(&strom, Z_FINISH);
    const uLong geschrieben = strom.total_out;
    const uInt rest = strom.avail_in;
    // Released before the results are judged, so that none of the returns below leaks the inflate
    // state.
    inflateEnd(&strom);
    if (ergebnis != Z_STREAM_END) {
        fehler = "the stream is no complete zlib stream of the descriptor's size";
        return false;
    }
    if (rest != 0) {
        fehler = "the stream has bytes after its end";
        return false;
    }
    if (geschrieben != static_cast<uLong>(groesse)) {
        fehler = "the template has " + std::to_string(geschrieben) + " bytes, the descriptor says " +
                 std::to_string(groesse);
        return false;
    }
    // Drops the spare byte again.
    dokument.resize(geschrieben);
    return true;
}

int schreibe(const std::string& dokument, const std::string& datei, std::ostream& out, std::ostream& err) {
    if (datei.empty()) {
#if defined(_WIN32)
        // The document's bytes as they are, without CR before each LF.
        out.flush();
        _setmode(_fileno(stdout), _O_BINARY);
#endif
        out.write(dokument.data(), static_cast<std::streamsize>(dokument.size()));
        out.flush();
        return out ? 0 : 1;
    }
    std::ofstream ziel(datei, std::ios::binary);
    ziel.write(dokument.data(), static_cast<std::streamsize>(dokument.size()));
    // Closing flushes the buffered bytes; testing the stream only afterwards also catches an
    // error, such as a full disk, that shows up this late.
    ziel.close();
    if (!ziel) {
        err << "orlu-host: cannot write " << datei << "\n";
        return 2;
    }
    return 0;
}

}  // namespace

int schreibeDruckvorlage(const kesu::kesuplugin::PluginBibliothek& bibliothek, const std::vector<std::string>& args,
                         std::ostream& out, std::ostream& err) {
    // An empty file name is a bad call, not a request for standard output.
    const bool mitDatei = args.size() == 4 && args[2] == "--out" && !args[3].empty();
    if ((args.size() != 2 && !mitDatei) || !istJahr(args[1])) {
        err << "orlu-host: usage: orlu-host template YEAR [--out FILE]\n";
        return 2;
    }
    // Looked up directly and not through holeExport, because a missing export here just means an
    // unsupported year: it gets its own message and status 2 instead of an exception.
    const auto fabrik = bibliothek.exportAls<FactoryFn>(FACTORY_PREFIX + args[1]);
    if (!fabrik) {
        err << "orlu-host: the plug-in has no print template for " << args[1] << "\n";
        return 2;
    }
    // Has to live until entpacke is done, since daten is a bare pointer obtained from this
    // service.
    std::unique_ptr<IService> service(fabrik());
    const auto* vorlagen = dynamic_cast<const IDruckvorlagenService*>(service.get());
    if (!vorlagen) {
        err << "orlu-host: " << FACTORY_PREFIX << args[1] << " gave no print-template service\n";
        return 1;
    }
    const Unterfallart unterfallart(77);
    const Veranlagungszeitraum zeitraum(std::stoi(args[1]), "YYYY");
    DruckvorlagenInfo info;
    const unsigned char* daten = nullptr;
    int laenge = 0;
    std::string dokument;
    std::string fehler;
    if (!vorlagen->getDruckvorlagenInfo(unterfallart, zeitraum, info) ||
        !vorlagen->getDruckvorlage(unterfallart, zeitraum, daten, laenge)) {
        fehler = "the service refused the template";
    }
    // A refusal by the service skips the inflating, so its message is not overwritten by one about
    // missing data.
    if (!fehler.empty() || !entpacke(daten, laenge, info.groesse, dokument, fehler)) {
        err << "orlu-host: " << info.dateiname << ": " << fehler << "\n";
        return 1;
    }
    return schreibe(dokument, mitDatei ? args[3] : std::string(), out, err);
}

}  // namespace orluhost
