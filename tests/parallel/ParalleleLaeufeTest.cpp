// Validations on different host threads at once: each thread's case of its
// own year and kind gets exactly the findings, written values and log lines
// that the same case gets alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "checks/MeldungAusgabe.h"
#include "kesu/data/SpeicherSteuerFall.h"
#include "kesu/kesuplugin/iface/IValidierungsService.h"
#include "kesu/tools/LoggerImEinsatz.h"
#include "kesu/tools/RecordingLogger.h"
#include "support/GeladenesPlugin.h"

namespace kesu::data {

// Has to stand in the namespace of the type: the comparison of two vectors finds the operator for
// their elements through that namespace, not through the unnamed one below.
inline bool operator==(const GeschriebenerWert& a, const GeschriebenerWert& b) {
    return a.feldkennung == b.feldkennung && a.qualifier == b.qualifier && a.lfdNr == b.lfdNr &&
           a.zeile == b.zeile && a.wert == b.wert;
}

}  // namespace kesu::data

namespace {

using kesu::data::GeschriebenerWert;
using kesu::data::Meldung;
using kesu::data::SpeicherSteuerFall;
using kesu::kesuplugin::iface::IService;
using kesu::kesuplugin::iface::IValidierungsService;

// Three years and five kinds make 15 pairs, so at least 15 threads are needed. Thread 15 gets the
// same pair as thread 0, but with its own texts.
constexpr int kThreads = 16;
constexpr int kLaeufe = 50;

// The kinds of case; with the three years every pair occurs among the threads.
enum class Art { Fehlerfrei, FalscherVorsatzCode, SendenOhneSignatur, ZeichenNichtImZeichensatz, LangerText };
constexpr Art kArten[] = {Art::Fehlerfrei, Art::FalscherVorsatzCode, Art::SendenOhneSignatur,
                          Art::ZeichenNichtImZeichensatz, Art::LangerText};

struct Auftrag {
    int32_t jahr;
    Art art;
    std::string text7;  // the thread's own mark in the written values
};

// Thread 7, for example, gets 2008 + 1 = 2009, kind 7 % 5 = 2, SendenOhneSignatur, and the mark
// "T7". Since 3 and 5 share no divisor, the pairs repeat only after 15 threads.
Auftrag auftragDesThreads(int n) {
    return {2008 + n % 3, kArten[n % 5], "T" + std::to_string(n)};
}

// A declaration with the thread's own header text and tax number.
void fuelle(SpeicherSteuerFall& fall, const Auftrag& auftrag, int n) {
    fall.vorsatz.code = auftrag.art == Art::FalscherVorsatzCode ? "2" : "1";  // 10072: wrong header code
    fall.vorsatz.nummer = 2198;
    fall.vorsatz.vorgang = auftrag.art == Art::SendenOhneSignatur ? 2 : 1;   // 10442: no 6000021 "X"
    fall.vorsatz.kennbuchstabe = "O";
    fall.vorsatz.jaNeinText = "nein";
    fall.vorsatz.text5 = "2";
    fall.vorsatz.text7 = auftrag.text7;
    // Length and letter both depend on the thread: thread 4 has 1504 times "e", thread 9 has 1509
    // times "j". Text that leaked from one run into another would be noticed.
    if (auftrag.art == Art::LangerText) fall.vorsatz.langtext = std::string(1500 + n, 'a' + n % 26);
    const std::string ort = auftrag.art == Art::ZeichenNichtImZeichensatz ? "Bad\xA0T\xF6lz" : "M\xFCnchen";
    fall.datenLieferant = kesu::data::DatenLieferant("Steuerb\xFCro", "Marienplatz 1", "80331", ort);
    // Adding to 10000000 keeps the length the same for each thread: thread 3 gets 9181010000003.
    // The same number goes into the case's parts and into field 6000026.
    const std::string steuerNummer = "91810" + std::to_string(10000000 + n);
    fall.ordnungsBegriffTeile = kesu::data::OrdnungsBegriffTeile(steuerNummer, "", "");
    fall.setzeVordruckAnzahl("ORLU", 1);
    fall.setzeVordruckAnzahl("ESt1A", 1);
    fall.setzeFeld("6000017", 1, 1, "Name" + std::to_string(n));
    fall.setzeFeld("6000026", 1, 1, steuerNummer);
}

// What is compared between a run alone and a run among others. It holds copies, because the case,
// the collector and the logger end with the run.
struct Ergebnis {
    int rueckgabe = -1;
    std::vector<Meldung> meldungen;
    std::vector<GeschriebenerWert> geschrieben;
    std::vector<std::string> log;
};

bool operator==(const Ergebnis& a, const Ergebnis& b) {
    return a.rueckgabe == b.rueckgabe && a.meldungen == b.meldungen && a.geschrieben == b.geschrieben &&
           a.log == b.log;
}

// One validation with the thread's own logger of the phase lines.
Ergebnis pruefe(IValidierungsService& service, const Auftrag& auftrag, int n) {
    // A new case for each run, since the validation writes values into it and those would
    // otherwise add up from run to run.
    SpeicherSteuerFall fall;
    fuelle(fall, auftrag, n);
    kesu::data::AufzeichnenderFehlerSammler sammler;
    kesu::tools::RecordingLogger logger({2, 4});
    // Declared after the logger it refers to, so it is destroyed first and the logger outlives its
    // use.
    const kesu::tools::LoggerImEinsatz imEinsatz(logger);
    Ergebnis ergebnis;
    ergebnis.rueckgabe = service.validate(fall, kesu::kesuplugin::Unterfallart(77),
                                          kesu::kesuplugin::Veranlagungszeitraum(auftrag.jahr, "YYYY"), sammler,
                                          nullptr, nullptr);
    ergebnis.meldungen = sammler.meldungen();
    ergebnis.geschrieben = fall.geschriebeneWerte();
    // Only the text of a log line is kept, so the comparison covers the texts and their order.
    for (const auto& zeile : logger.zeilen()) ergebnis.log.push_back(zeile.text);
    return ergebnis;
}

// Null both when the export is missing and when the object is not a validation service, so the
// caller needs a single check.
IValidierungsService* validierungsService() {
    using Fabrik = IService* (*)();
    const auto fabrik = orlutest::pluginExport<Fabrik>("kesu_plugin_get_check_service");
    return fabrik == nullptr ? nullptr : dynamic_cast<IValidierungsService*>(fabrik());
}

// Runs on its thread; the first run that differs from the case alone is kept.
struct Abweichung {
    // Stays at -1 as long as no run differed; otherwise it is the index of the first one that did.
    int lauf = -1;
    Ergebnis ergebnis;
};

void pruefeImmerWieder(IValidierungsService& service, int n, const Ergebnis& allein, std::atomic<int>& bereit,
                       Abweichung& abweichung) {
    const Auftrag auftrag = auftragDesThreads(n);
    // The threads start their runs together once the last one has reported in. Otherwise the early
    // ones could be finished before the late ones begin.
    ++bereit;
    while (bereit.load() < kThreads) std::this_thread::yield();
    // Ends at the first difference, so a later run cannot overwrite the one that was kept.
    for (int lauf = 0; lauf < kLaeufe && abweichung.lauf < 0; ++lauf) {
        Ergebnis ergebnis = pruefe(service, auftrag, n);
        if (!(ergebnis == allein)) abweichung = {lauf, std::move(ergebnis)};
    }
}

TEST(ParalleleLaeufe, EachThreadGetsExactlyItsOwnFindingsValuesAndLogLines) {
    IValidierungsService* service = validierungsService();
    ASSERT_NE(service, nullptr);
    std::vector<Ergebnis> allein;
    // The expected results are made one after another before any thread exists. The service object
    // is the same one that the threads share afterwards.
    for (int n = 0; n < kThreads; ++n) allein.push_back(pruefe(*service, auftragDesThreads(n), n));

    // The cases differ: the clean ones carry their thread's mark, the others their finding.
    for (int n = 0; n < kThreads; ++n) {
        const Auftrag auftrag = auftragDesThreads(n);
        // Checks that the expected results can be told apart at all. If each case gave the same
        // result, values mixed up between threads would go unnoticed below.
        if (auftrag.art == Art::Fehlerfrei || auftrag.art == Art::LangerText) {
            const auto& geschrieben = allein[n].geschrieben;
            const auto intern = std::find_if(geschrieben.begin(), geschrieben.end(),
                                             [](const GeschriebenerWert& w) { return w.feldkennung == "0100070"; });
            // Must stop the test when the field was not written, because the next line
            // dereferences the iterator.
            ASSERT_NE(intern, geschrieben.end()) << "thread " << n;
            EXPECT_EQ(intern->wert, auftrag.text7) << "thread " << n;
        } else {
            EXPECT_EQ(allein[n].rueckgabe, 1) << "thread " << n;
            EXPECT_FALSE(allein[n].meldungen.empty()) << "thread " << n;
        }
    }

    std::atomic<int> bereit{0};
    std::vector<Abweichung> abweichungen(kThreads);
    std::vector<std::thread> threads;
    for (int n = 0; n < kThreads; ++n) {
        // A thread copies its arguments unless they are wrapped. The wrappers let the threads
        // share one counter and let each write into its own element of abweichungen, which is
        // already at full size and does not move.
        threads.emplace_back(pruefeImmerWieder, std::ref(*service), n, std::cref(allein[n]), std::ref(bereit),
                             std::ref(abweichungen[n]));
    }
    // Only after the join may the deviations be read without a lock.
    for (std::thread& t : threads) t.join();
    for (int n = 0; n < kThreads; ++n) {
        EXPECT_EQ(abweichungen[n].lauf, -1) << "thread " << n << " run " << abweichungen[n].lauf;
        // Compared once more only to have the differing findings and log lines printed; the check
        // above has already failed by then.
        if (abweichungen[n].lauf >= 0) {
            EXPECT_EQ(abweichungen[n].ergebnis.meldungen, allein[n].meldungen) << "thread " << n;
            EXPECT_EQ(abweichungen[n].ergebnis.log, allein[n].log) << "thread " << n;
        }
    }
}

}  // namespace
