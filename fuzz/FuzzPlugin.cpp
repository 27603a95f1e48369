// libFuzzer target: arbitrary bytes become a case that the built plug-in
// validates as the host does, and questions to its field-information and
// print-template services on arbitrary keys and years. The exceptions that
// may leave these calls towards the host are counted; anything else aborts.
#include <boost/lexical_cast.hpp>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "FallAusBytes.h"
#include "kesu/common/Formular.h"
#include "kesu/data/AuswahllistenInformation.h"
#include "kesu/data/FehlerSammler.h"
#include "kesu/data/KennzahlMetaInformation.h"
#include "kesu/kesubasis/FeldFormat.h"
#include "kesu/kesuplugin/KesuPlugin.h"
#include "kesu/kesuplugin/PluginBibliothek.h"
#include "kesu/kesuplugin/iface/IDruckvorlagenService.h"
#include "kesu/kesuplugin/iface/IFeldInfoDatenService.h"
#include "kesu/kesuplugin/iface/IValidierungsService.h"
#include "kesu/tools/LoggerImEinsatz.h"


namespace {

using kesu::kesuplugin::KESUFeldInfoDatenServiceErweiterung;
using kesu::kesuplugin::KESUValidierungsServiceErweiterung;
using kesu::kesuplugin::KesuPluginV1;
using kesu::kesuplugin::PluginBibliothek;
using kesu::kesuplugin::Veranlagungszeitraum;
using kesu::kesuplugin::iface::IDruckvorlagenService;
using kesu::kesuplugin::iface::IFeldInfoDatenService;
using kesu::kesuplugin::iface::IService;
using kesu::kesuplugin::iface::IValidierungsService;
using Fabrik = IService* (*)();

// What reached the target in the whole run; printed when the process ends.
struct Zaehler {
    unsigned long laeufe = 0;
    unsigned long umwandlungsFehler = 0;  // a malformed date text
    unsigned long bereichsFehler = 0;     // a date text too short to cut
    unsigned long jahrFehler = 0;         // field information of an unsupported year
    // Runs when the statics are destroyed at a normal exit. The abort in unerwartet skips it, so a
    // failing run prints its one message but no totals.
    ~Zaehler() {
        std::fprintf(stderr,
                     "orlu-fuzz: %lu inputs; exceptions towards the host: %lu conversion errors, %lu range "
                     "errors, %lu unsupported-year errors\n",
                     laeufe, umwandlungsFehler, bereichsFehler, jahrFehler);
    }
};
Zaehler zaehler;

// Aborting makes libFuzzer report the current input as a crash. Callers rely on the function not
// returning: after a failed check they go on to use the pointer without another test.
[[noreturn]] void unerwartet(const char* wo, const char* was) {
    std::fprintf(stderr, "orlu-fuzz: %s let through: %s\n", wo, was);
    std::abort();
}

// Takes every level and keeps nothing, so every log line is built.
class AllesNehmenderLogger : public kesu::tools::Logger {
public:
    bool willBeLogged(kesu_log_level_t) const override { return true; }
    void log(kesu_log_level_t, const std::string& text) override { zeichen_ += text.size(); }

private:
    std::size_t zeichen_ = 0;
};

// The plug-in, initialised once as the host does; the services come through
// the factories that the registration names, or by the export's name where
// the registration has none.
struct Plugin {
    // First member, so it is loaded before and unloaded after everything else here; the service
    // pointer and the factory below lead into this library and are valid just as long as it stays
    // loaded.
    PluginBibliothek bibliothek;
    // Not deleted here; the one instance serves every input.
    IValidierungsService* validierung = nullptr;
    Fabrik feldInfoFabrik = nullptr;

    explicit Plugin(const std::string& pfad) : bibliothek(pfad) {
        // The registration is needed only to learn the factory names, so host is local and is
        // destroyed at the end of the constructor, while the library that filled it is still
        // loaded.
        KesuPluginV1 host;
        const auto initialisiere = bibliothek.exportAls<bool (*)(KesuPluginV1&)>("kesu_plugin_initialize");
        if (initialisiere == nullptr || !initialisiere(host)) unerwartet("initialisation", "no registration");
        std::string feldInfoName = "PLUGIN_NAMESPACE_get_feldinfo_service_instance";
        for (const auto& erweiterung : host.getErweiterungen()) {
            if (const auto* e = dynamic_cast<const KESUValidierungsServiceErweiterung*>(erweiterung.get())) {
                const auto fabrik = bibliothek.exportAls<Fabrik>(e->getServiceFactoryName());
                // With several validation extensions the last one whose factory is exported
                // decides; if its service is of another type the cast gives null and the check
                // after the loop aborts.
                if (fabrik != nullptr) validierung = dynamic_cast<IValidierungsService*>(fabrik());
            } else if (const auto* f = dynamic_cast<const KESUFeldInfoDatenServiceErweiterung*>(erweiterung.get())) {
                feldInfoName = f->getServiceFactoryName();
            }
        }
        if (validierung == nullptr) unerwartet("initialisation", "no validation service");
        // Absent until the field information is built; then asked like the rest.
        feldInfoFabrik = bibliothek.exportAls<Fabrik>(feldInfoName);
    }
};

Plugin* plugin = nullptr;

// Both ends count: for 2008, 2009 and 2010 mitJahrFehler accepts no logic error at all.
bool istUnterstuetzt(int32_t jahr) { return jahr >= 2008 && jahr <= 2010; }

// Accepts a text such as "Jahr: 2011 wird nicht unterstützt!" in which the umlaut is the single
// Latin-1 byte FC; the two-byte UTF-8 form would not match. The size test must come before
// compare, since a shorter text would make the start offset wrap and compare throw.
bool istJahrFehler(const std::logic_error& e) {
    const std::string text = e.what();
    const std::string ende = " wird nicht unterst\xFC" "tzt!";
    return text.rfind("Jahr: ", 0) == 0 && text.size() >= ende.size() &&
           text.compare(text.size() - ende.size(), ende.size(), ende) == 0;
}

void validiere(orlufuzz::Eingabe& eingabe) {
    kesu::data::AufzeichnenderFehlerSammler sammler;
    try {
        const int ergebnis = plugin->validierung->validate(*eingabe.steuerFall, eingabe.unterfallart,
                                                           eingabe.veranlagungszeitraum, sammler, nullptr, nullptr);
        if (ergebnis != 0 && ergebnis != 1) unerwartet("validate", "a result other than 0 and 1");
    } catch (const boost::bad_lexical_cast&) {
        // The two tolerated types have their handlers ahead of the one for std::exception, from
        // which both derive; in the other order they would never be reached and a malformed date
        // would abort the run.
        ++zaehler.umwandlungsFehler;
    } catch (const std::out_of_range&) {
        ++zaehler.bereichsFehler;
    } catch (const std::exception& e) {
        unerwartet("validate", e.what());
    } catch (...) {
        unerwartet("validate", "an exception that is no std::exception");
    }
}

// The lookups by year let the unsupported year's logic error through to the host.
template <class Frage>
void mitJahrFehler(const char* wo, int32_t jahr, Frage frage) {
    try {
        frage();
    } catch (const std::logic_error& e) {
        // An error is counted only when the year is unsupported and the text is the expected one.
        // For 2011 the year message is counted; for 2009 the same message aborts, and so does
        // another logic error, such as std::out_of_range with its own text, in any year.
        if (istUnterstuetzt(jahr) || !istJahrFehler(e)) unerwartet(wo, e.what());
        ++zaehler.jahrFehler;
    } catch (const std::exception& e) {
        unerwartet(wo, e.what());
    }
}

void frageFeldInfo(const IFeldInfoDatenService& service, const orlufuzz::FeldInfoFrage& frage) {
    const kesu::kesuplugin::Unterfallart unterfallart = orlufuzz::unterfallartAus(frage.unterfallart);
    const Veranlagungszeitraum zeitraum(frage.jahr, "YYYY");
    const kesu::kesubasis::FeldSchluessel schluessel(frage.feldkennung, frage.lfdNr, frage.zeile);
    mitJahrFehler("getKennzahlMetaInformation", frage.jahr, [&] {
        kesu::data::KennzahlMetaInformation meta;
        if (service.getKennzahlMetaInformation(unterfallart, zeitraum, schluessel, meta) &&
            meta.getFormat() != nullptr) {
            static_cast<void>(meta.getFormat()->getFeldFormat().get());
        }
    });
    mitJahrFehler("getAuswahllistenInformationen", frage.jahr, [&] {
        std::vector<kesu::data::AuswahllistenInformation> listen;
        static_cast<void>(service.getAuswahllistenInformationen(unterfallart, zeitraum, frage.feldkennung, listen));
    });
    // Unlike the two lookups above, these calls may not throw for an unsupported year either:
    // every std::exception aborts.
    try {
        static_cast<void>(service.hatFormular(unterfallart, zeitraum, frage.feldkennung));
        static_cast<void>(service.getFormularLabel(unterfallart, zeitraum));
        kesu::common::Formular formular;
        static_cast<void>(service.getFormular(unterfallart, zeitraum, frage.feldkennung, formular));
        static_cast<void>(service.getFormulare(unterfallart, zeitraum));
    } catch (const std::exception& e) {
        unerwartet("field information", e.what());
    }
}

void frageDruckvorlage(const orlufuzz::DruckvorlagenFrage& frage) {
    const auto fabrik =
        plugin->bibliothek.exportAls<Fabrik>("kesu_plugin_get_druckvorlagen_service_77_" + frage.jahr);
    // The year text went into the export's name unchanged, so 2009 asks for the factory ending in
    // 77_2009. A year without such an export ends the question here, which is no error.
    if (fabrik == nullptr) return;
    // The object from this factory is owned and deleted here, whereas the services of the other
    // factories are held by plain pointers and not deleted. It stays alive until the stream has
    // been read.
    const std::unique_ptr<IService> service(fabrik());
    const auto* druck = dynamic_cast<const IDruckvorlagenService*>(service.get());
    if (druck == nullptr) unerwartet("print-template factory", "no print-template service");
    const kesu::kesuplugin::Unterfallart unterfallart = orlufuzz::unterfallartAus(frage.unterfallart);
    const Veranlagungszeitraum zeitraum(orlufuzz::zahlAus(frage.jahr, INT32_MIN, INT32_MAX), "YYYY");
    const unsigned char* daten = nullptr;
    int laenge = 0;
    kesu::kesuplugin::iface::DruckvorlagenInfo info;
    if (!druck->getDruckvorlage(unterfallart, zeitraum, daten, laenge) ||
        !druck->getDruckvorlagenInfo(unterfallart, zeitraum, info)) {
        unerwartet("print-template service", "false");
    }
    // 78 DA is the zlib header for deflate with a 32 KiB window and the strongest compression
    // level. Pointer and length are tested first, so both bytes exist when they are read.
    if (daten == nullptr || laenge < 2 || daten[0] != 0x78 || daten[1] != 0xDA || info.groesse <= 0) {
        unerwartet("print-template service", "no zlib stream");
    }
    // Every byte of the stream is readable: the sanitizer sees a length beyond it.
    unsigned summe = 0;
    for (int i = 0; i < laenge; ++i) summe += daten[i];
    static_cast<void>(summe);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // libFuzzer calls this once, before the first input. The object is never deleted, so the
    // library stays loaded until the process ends.
    plugin = new Plugin(kesu::kesuplugin::programmVerzeichnis() + ORLU_PLUGIN_FILE);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t groesse) {
    ++zaehler.laeufe;
    orlufuzz::Eingabe eingabe = orlufuzz::leseEingabe(daten, groesse);
    // Declared before imEinsatz and therefore destroyed after it, so the logger still exists for
    // as long as imEinsatz does.
    AllesNehmenderLogger logger;
    const kesu::tools::LoggerImEinsatz imEinsatz(logger);
    validiere(eingabe);
    if (plugin->feldInfoFabrik != nullptr) {
        const auto* service = dynamic_cast<const IFeldInfoDatenService*>(plugin->feldInfoFabrik());
        if (service == nullptr) unerwartet("field-information factory", "no field-information service");
        for (const orlufuzz::FeldInfoFrage& frage : eingabe.feldInfoFragen) frageFeldInfo(*service, frage);
    }
    for (const orlufuzz::DruckvorlagenFrage& frage : eingabe.druckvorlagenFragen) frageDruckvorlage(frage);
    // Failures are signalled by abort and not by the result, so each input that gets this far
    // returns 0.
    return 0;
}
