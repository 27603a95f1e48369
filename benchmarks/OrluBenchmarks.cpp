// What the plug-in costs the host: the validation of the full case of each
// year against the field lookups it makes, one lookup, field information,
// the print-template hand-out, loading and initialisation, and validations
// on several threads. scripts/bench turns the results into ratios.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "VollerFall.h"
#include "kesu/data/FehlerSammler.h"
#include "kesu/data/KennzahlMetaInformation.h"
#include "kesu/kesuplugin/KesuPlugin.h"
#include "kesu/kesuplugin/PluginBibliothek.h"
#include "kesu/kesuplugin/iface/IDruckvorlagenService.h"
#include "kesu/kesuplugin/iface/IFeldInfoDatenService.h"
#include "kesu/kesuplugin/iface/IValidierungsService.h"

namespace {

using kesu::kesuplugin::KesuPluginV1;
using kesu::kesuplugin::PluginBibliothek;
using kesu::kesuplugin::Unterfallart;
using kesu::kesuplugin::Veranlagungszeitraum;
using kesu::kesuplugin::iface::IDruckvorlagenService;
using kesu::kesuplugin::iface::IFeldInfoDatenService;
using kesu::kesuplugin::iface::IService;
using kesu::kesuplugin::iface::IValidierungsService;
using Fabrik = IService* (*)();
using Initialisierung = bool (*)(KesuPluginV1&);

std::string pluginPfad() { return kesu::kesuplugin::programmVerzeichnis() + ORLU_PLUGIN_FILE; }

// Loaded on first use, after the load benchmark has run.
const PluginBibliothek& plugin() {
    static const PluginBibliothek bibliothek(pluginPfad());
    return bibliothek;
}

IValidierungsService& validierungsService() {
    const auto fabrik = plugin().exportAls<Fabrik>("kesu_plugin_get_check_service");
    auto* service = fabrik == nullptr ? nullptr : dynamic_cast<IValidierungsService*>(fabrik());
    if (service == nullptr) throw std::runtime_error("the plug-in has no validation service");
    return *service;
}

// The host's request: its sub-type and period values exist before the call.
struct Anfrage {
    Unterfallart unterfallart{77};
    Veranlagungszeitraum zeitraum;
    explicit Anfrage(int32_t jahr) : zeitraum(jahr, "YYYY") {}
};

int validiere(IValidierungsService& service, kesu::data::SpeicherSteuerFall& fall, const Anfrage& anfrage) {
    kesu::data::AufzeichnenderFehlerSammler sammler;
    return service.validate(fall, anfrage.unterfallart, anfrage.zeitraum, sammler, nullptr, nullptr);
}

// Loading the library, initialising it as the host does, and unloading it.
// Runs first, while nothing else holds the library.
void LadenUndInitialisieren(benchmark::State& state) {
    const std::string pfad = pluginPfad();
    for (auto _ : state) {
        const PluginBibliothek bibliothek(pfad);
        KesuPluginV1 host;
        benchmark::DoNotOptimize(bibliothek.exportAls<Initialisierung>("kesu_plugin_initialize")(host));
    }
}
BENCHMARK(LadenUndInitialisieren)->Unit(benchmark::kMicrosecond);

// The full case, validated again and again: after the first run it holds
// every value the run writes, so every run does the same work.
void Validierung(benchmark::State& state) {
    const auto jahr = static_cast<int32_t>(state.range(0));
    IValidierungsService& service = validierungsService();
    const auto fall = orlubench::vollerFall(jahr);
    const Anfrage anfrage(jahr);
    validiere(service, *fall, anfrage);
    const uint64_t vorher = fall->feldZugriffe();
    for (auto _ : state) benchmark::DoNotOptimize(validiere(service, *fall, anfrage));
    state.counters["lookups"] = static_cast<double>(fall->feldZugriffe() - vorher) /
                                static_cast<double>(state.iterations());
    state.counters["fields"] = static_cast<double>(orlubench::vollerFallWerte(jahr).size());
}
BENCHMARK(Validierung)->Arg(2008)->Arg(2009)->Arg(2010)->Unit(benchmark::kMicrosecond);

// One lookup through the case's interface, the way the rules make it:
// every field of the full case in address order, present ones and absent
// rows beside them alternating.
void Feldzugriff(benchmark::State& state) {
    const auto fall = orlubench::vollerFall(2009);
    const kesu::data::KESUSteuerFallBase& basis = *fall;
    std::vector<orlubench::FeldWert> adressen;
    for (const orlubench::FeldWert& w : orlubench::vollerFallWerte(2009)) {
        adressen.push_back(w);
        adressen.push_back({w.feldkennung, 2, w.zeile, ""});
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const orlubench::FeldWert& a = adressen[i];
        bool gefunden = false;
        benchmark::DoNotOptimize(&basis.getFeldZahl(gefunden, a.feldkennung, a.lfdNr, a.zeile));
        if (++i == adressen.size()) i = 0;
    }
}
BENCHMARK(Feldzugriff);

// getKennzahlMetaInformation for the first, the middle and the last key of
// 2009: a lookup that is logarithmic or better costs about the same for each.
// The three keys take turns within every iteration, each timed on its own
// (in ns per lookup): a change of the machine's speed during the run then
// touches all three alike, where runs of one key after the other would show
// it as a difference between keys.
void FeldInfo(benchmark::State& state) {
    const auto fabrik = plugin().exportAls<Fabrik>("PLUGIN_NAMESPACE_get_feldinfo_service_instance");
    const auto* service = fabrik == nullptr ? nullptr : dynamic_cast<const IFeldInfoDatenService*>(fabrik());
    if (service == nullptr) {
        state.SkipWithError("the plug-in has no field-information service");
        return;
    }
    const std::vector<std::string> schluessel = orlubench::feldkennungenDesJahres(2009);
    const Unterfallart unterfallart(77);
    const Veranlagungszeitraum zeitraum(2009, "YYYY");
    std::vector<kesu::kesubasis::FeldSchluessel> feldSchluessel;
    std::string label;
    for (std::size_t stelle = 0; stelle < 3; ++stelle) {
        const std::string& feld = schluessel[stelle * (schluessel.size() - 1) / 2];
        feldSchluessel.emplace_back(feld, 1, 1);
        label += (stelle == 0 ? "" : " ") + feld;
    }
    std::array<double, 3> sekunden{};
    for (auto _ : state) {
        for (std::size_t stelle = 0; stelle < 3; ++stelle) {
            const auto start = std::chrono::steady_clock::now();
            {
                kesu::data::KennzahlMetaInformation meta;
                benchmark::DoNotOptimize(
                    service->getKennzahlMetaInformation(unterfallart, zeitraum, feldSchluessel[stelle], meta));
            }
            sekunden[stelle] += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    const char* const namen[] = {"firstKey", "middleKey", "lastKey"};
    for (std::size_t stelle = 0; stelle < 3; ++stelle) {
        state.counters[namen[stelle]] = sekunden[stelle] * 1e9 / static_cast<double>(state.iterations());
    }
    state.SetLabel(label);
}
BENCHMARK(FeldInfo);

std::unique_ptr<IService> druckvorlagenService() {
    const auto fabrik = plugin().exportAls<Fabrik>("kesu_plugin_get_druckvorlagen_service_77_2009");
    return std::unique_ptr<IService>(fabrik == nullptr ? nullptr : fabrik());
}

// The hand-out of the 2009 template; "sameStream" is 1 when two services
// hand out the one stream of the library's constant data.
void Druckvorlage(benchmark::State& state) {
    const auto erster = druckvorlagenService();
    const auto zweiter = druckvorlagenService();
    const auto* service = dynamic_cast<const IDruckvorlagenService*>(erster.get());
    const auto* anderer = dynamic_cast<const IDruckvorlagenService*>(zweiter.get());
    if (service == nullptr || anderer == nullptr) {
        state.SkipWithError("the plug-in has no print-template service");
        return;
    }
    const Unterfallart unterfallart(77);
    const Veranlagungszeitraum zeitraum(2009, "YYYY");
    const unsigned char* daten = nullptr;
    const unsigned char* andere = nullptr;
    int laenge = 0;
    anderer->getDruckvorlage(unterfallart, zeitraum, andere, laenge);
    for (auto _ : state) {
        benchmark::DoNotOptimize(service->getDruckvorlage(unterfallart, zeitraum, daten, laenge));
        benchmark::DoNotOptimize(daten);
    }
    state.counters["sameStream"] = daten == andere ? 1 : 0;
    state.counters["bytes"] = laenge;
}
BENCHMARK(Druckvorlage);

// What one copy of the 2009 stream would cost, for comparison.
void KopieDerDruckvorlage(benchmark::State& state) {
    const auto dienst = druckvorlagenService();
    const auto* service = dynamic_cast<const IDruckvorlagenService*>(dienst.get());
    if (service == nullptr) {
        state.SkipWithError("the plug-in has no print-template service");
        return;
    }
    const unsigned char* daten = nullptr;
    int laenge = 0;
    service->getDruckvorlage(Unterfallart(77), Veranlagungszeitraum(2009, "YYYY"), daten, laenge);
    std::vector<unsigned char> kopie(static_cast<std::size_t>(laenge));
    for (auto _ : state) {
        std::memcpy(kopie.data(), daten, kopie.size());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(KopieDerDruckvorlage);

// Validations of the full 2009 case per second; each thread has its own case.
void Durchsatz(benchmark::State& state) {
    IValidierungsService& service = validierungsService();
    const auto fall = orlubench::vollerFall(2009);
    const Anfrage anfrage(2009);
    validiere(service, *fall, anfrage);
    for (auto _ : state) benchmark::DoNotOptimize(validiere(service, *fall, anfrage));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Durchsatz)->Threads(1)->Threads(2)->Threads(4)->Threads(8)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
