// Validations on different host threads at once keep their own case and findings.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "MeldungAusgabe.h"
#include "kesu/data/SpeicherSteuerFall.h"
#include "kesu/kesuplugin/iface/IValidierungsService.h"
#include "support/GeladenesPlugin.h"
#include "support/HauptvordruckOhneBefund.h"

namespace {

using kesu::kesuplugin::iface::IService;
using kesu::kesuplugin::iface::IValidierungsService;

// 8 threads with 200 runs each make 1600 validations.
constexpr int kThreads = 8;
constexpr int kLaeufe = 200;

// Thread n's case: its own header text, and on odd threads a wrong header code.
struct Ergebnis {
    // Each thread writes only its own element, and the main thread reads it after the join, so no
    // lock is needed.
    int fehler = 0;
    std::string meldung;
};

// Waits for the start flag so that the threads validate at the same time instead of one after
// another as they are created.
void pruefeImmerWieder(IValidierungsService& service, int n, std::atomic<bool>& los, Ergebnis& ergebnis) {
    while (!los.load()) std::this_thread::yield();
    const std::string text7 = "T" + std::to_string(n);
    // Odd threads expect one finding, return value 1 and nothing written; even threads expect no
    // finding, 0 and their header text in 0100070. Running both kinds together makes a mix-up
    // between threads visible.
    const bool ungerade = n % 2 == 1;
    for (int lauf = 0; lauf < kLaeufe; ++lauf) {
        // Case and sink are new in each run, so nothing is carried over from the run before.
        kesu::data::SpeicherSteuerFall fall;
        fall.vorsatz.code = ungerade ? "2" : "1";
        fall.vorsatz.text7 = text7;
        fall.setzeVordruckAnzahl("ORLU", 1);
        orlutest::fuelleHauptvordruck(fall);
        kesu::data::AufzeichnenderFehlerSammler sammler;
        const int r = service.validate(fall, kesu::kesuplugin::Unterfallart(77),
                                       kesu::kesuplugin::Veranlagungszeitraum(2009, "YYYY"), sammler, nullptr, nullptr);
        const std::size_t meldungen = ungerade ? 1 : 0;
        const bool geschrieben = !ungerade && fall.geschriebeneWerte().size() == 1 &&
                                 fall.geschriebeneWerte()[0].feldkennung == "0100070" &&
                                 fall.geschriebeneWerte()[0].wert == text7;
        const bool richtig = r == (ungerade ? 1 : 0) && sammler.meldungen().size() == meldungen &&
                             (ungerade ? fall.geschriebeneWerte().empty() : geschrieben);
        if (!richtig) {
            ++ergebnis.fehler;
            // Keeps the last failing run only; the counter holds how many there were.
            ergebnis.meldung = "thread " + std::to_string(n) + " run " + std::to_string(lauf);
        }
    }
}

TEST(ParalleleLaeufe, EachThreadGetsItsOwnFindingsAndValues) {
    using Fabrik = IService* (*)();
    const auto fabrik = orlutest::pluginExport<Fabrik>("kesu_plugin_get_check_service");
    ASSERT_NE(fabrik, nullptr);
    // The factory hands out the base interface, and all threads share this one service object.
    auto* service = dynamic_cast<IValidierungsService*>(fabrik());
    ASSERT_NE(service, nullptr);

    std::atomic<bool> los{false};
    std::vector<Ergebnis> ergebnisse(kThreads);
    std::vector<std::thread> threads;
    for (int n = 0; n < kThreads; ++n) {
        // std::thread copies its arguments, so the shared objects need std::ref. The results
        // vector has its full size already and its elements do not move.
        threads.emplace_back(pruefeImmerWieder, std::ref(*service), n, std::ref(los), std::ref(ergebnisse[n]));
    }
    los = true;
    // Joining comes before the results are read.
    for (std::thread& t : threads) t.join();
    for (int n = 0; n < kThreads; ++n) EXPECT_EQ(ergebnisse[n].fehler, 0) << ergebnisse[n].meldung;
}

}  // namespace
