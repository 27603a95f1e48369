/*
 * Fetches the print template of a year from the plug-in's factory export, inflates it and keeps
 * the text for later callers. dokument() is the main path: it creates the service, asks it for the
 * descriptor and the compressed bytes, and passes both to entpacke(), which checks them against
 * the size the descriptor gives. A function-local map then holds the result for each year asked
 * for. Apart from that, orluFelder() reads the expected fields of a year from the field table in
 * the source tree, so that tests can compare the two.
 */
#include "printtemplates/Druckvorlagen.h"

#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "support/GeladenesPlugin.h"

namespace orlutest {

using kesu::kesuplugin::Unterfallart;
using kesu::kesuplugin::Veranlagungszeitraum;
using kesu::kesuplugin::iface::DruckvorlagenInfo;
using kesu::kesuplugin::iface::IDruckvorlagenService;
using kesu::kesuplugin::iface::IService;

const std::vector<Jahresvorlage>& jahresvorlagen() {
    static const std::vector<Jahresvorlage> jahre = {
        {2008, "3.1", 93, 282, 16},
        {2009, "3.1", 101, 294, 17},
        {2010, "2.2", 91, 282, 14},
    };
    return jahre;
}

// The export name ends in the year, for 2008 kesu_plugin_get_druckvorlagen_service_77_2008.
// Without a factory the result is a null pointer; otherwise the caller owns the service and
// deletes it through IService.
std::unique_ptr<IService> neuerDruckvorlagenService(int32_t jahr) {
    using FactoryFn = IService* (*)();
    const auto fabrik =
        pluginExport<FactoryFn>("kesu_plugin_get_druckvorlagen_service_77_" + std::to_string(jahr));
    return std::unique_ptr<IService>(fabrik ? fabrik() : nullptr);
}

// service must not be null here, since it is dereferenced at once; a service of another type makes
// the reference cast throw std::bad_cast.
const IDruckvorlagenService& alsDruckvorlagen(const std::unique_ptr<IService>& service) {
    return dynamic_cast<const IDruckvorlagenService&>(*service);
}

std::string entpacke(const unsigned char* daten, int laenge, int erwartet, std::string& fehler) {
    if (!daten || laenge <= 0 || erwartet <= 0) {
        fehler = "no stream";
        return std::string();
    }
    // One byte more than expected, so that a longer document shows.
    std::string dokument(static_cast<std::size_t>(erwartet) + 1, '\0');
    // Both lengths go in as limits and come back as counts: bytes written and bytes consumed. With
    // erwartet 100 the buffer takes 101 bytes, so a document of 101 inflates and fails the size
    // check, while a longer one ends in a zlib error.
    uLongf geschrieben = static_cast<uLongf>(dokument.size());
    uLong gelesen = static_cast<uLong>(laenge);
    const int ergebnis =
        uncompress2(reinterpret_cast<Bytef*>(&dokument[0]), &geschrieben, daten, &gelesen);
    if (ergebnis != Z_OK) {
        fehler = "inflate failed: " + std::to_string(ergebnis);
    } else if (gelesen != static_cast<uLong>(laenge)) {
        fehler = "bytes after the end of the stream";
    } else if (geschrieben != static_cast<uLongf>(erwartet)) {
        fehler = "inflated size " + std::to_string(geschrieben);
    }
    dokument.resize(geschrieben);
    return dokument;
}

const std::string& dokument(int32_t jahr) {
    static std::map<int32_t, std::string> dokumente;
    // A failed year is stored as empty text too, so its failure is reported once and later calls
    // return the empty text. The returned reference stays valid because a std::map does not move
    // its entries on insertion.
    auto gefunden = dokumente.find(jahr);
    if (gefunden != dokumente.end()) return gefunden->second;
    const auto service = neuerDruckvorlagenService(jahr);
    std::string text;
    if (service) {
        const Unterfallart unterfallart(77);
        const Veranlagungszeitraum zeitraum(jahr, "YYYY");
        DruckvorlagenInfo info;
        const unsigned char* daten = nullptr;
        int laenge = 0;
        alsDruckvorlagen(service).getDruckvorlagenInfo(unterfallart, zeitraum, info);
        alsDruckvorlagen(service).getDruckvorlage(unterfallart, zeitraum, daten, laenge);
        std::string fehler;
        text = entpacke(daten, laenge, info.groesse, fehler);
        if (!fehler.empty()) {
            ADD_FAILURE() << jahr << ": " << fehler;
            text.clear();
        }
    } else {
        ADD_FAILURE() << "no print-template service for " << jahr;
    }
    return dokumente.emplace(jahr, text).first->second;
}

std::map<std::string, Feldangaben> orluFelder(int32_t jahr) {
    std::ifstream datei(std::string(ORLU_SOURCE_DIR) + "/src/fieldinfo/data/felder.tsv");
    std::map<std::string, Feldangaben> felder;
    std::string zeile;
    std::vector<std::string> kopf;
    auto spalten = [](const std::string& text) {
        std::vector<std::string> teile;
        std::istringstream strom(text);
        std::string teil;
        while (std::getline(strom, teil, '\t')) teile.push_back(teil);
        return teile;
    };
    if (!std::getline(datei, zeile)) {
        ADD_FAILURE() << "field table not found";
        return felder;
    }
    kopf = spalten(zeile);
    auto index = [&kopf](const std::string& name) {
        for (std::size_t i = 0; i < kopf.size(); ++i) {
            if (kopf[i] == name) return i;
        }
        ADD_FAILURE() << "field table has no column " << name;
        return std::size_t(0);
    };
    const std::size_t jahrSpalte = index("jahr"), sortId = index("sortId"), schluessel = index("feldkennung"),
                      buchstabe = index("formatbuchstabe"), maxMZI = index("maxMZI");
    const std::size_t letzteSpalte = std::max({jahrSpalte, sortId, schluessel, buchstabe, maxMZI});
    while (std::getline(datei, zeile)) {
        const auto teile = spalten(zeile);
        // The length test must come first, because it keeps the column accesses after it in range.
        if (teile.size() <= letzteSpalte || teile[jahrSpalte] != std::to_string(jahr) || teile[sortId] != "77002") {
            continue;
        }
        felder[teile[schluessel]] = {teile[buchstabe], teile[maxMZI]};
    }
    return felder;
}

bool nichtGedruckt(const std::string& schluessel) { return schluessel == "6000021" || schluessel == "6000026"; }

}  // namespace orlutest
