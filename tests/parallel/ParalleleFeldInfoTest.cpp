// The field-information service created and asked from many host threads at
// once: every thread gets the one object and the answers it gives alone.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "kesu/common/Formular.h"
#include "kesu/data/KennzahlMetaInformation.h"
#include "kesu/kesubasis/FeldFormat.h"
#include "kesu/kesuplugin/iface/IFeldInfoDatenService.h"
#include "support/GeladenesPlugin.h"


namespace {

using kesu::kesuplugin::Unterfallart;
using kesu::kesuplugin::Veranlagungszeitraum;
using kesu::kesuplugin::iface::IFeldInfoDatenService;
using kesu::kesuplugin::iface::IService;
using Fabrik = IService* (*)();

// Also the number the threads wait for at the start. Starting fewer than this would leave them
// spinning forever.
constexpr int kThreads = 16;
constexpr int kRunden = 20;

// Fields of both forms, one of 2009 on, one with rows, and one that no year has.
const char* const kFelder[] = {"6000013", "0100070", "6000027", "6000302", "6000101", "9999999"};
constexpr int32_t kJahre[] = {2008, 2009, 2010};

// What one field gives in one year. A member added here must also go into operator==, or
// differences in it stay unseen.
struct Antwort {
    bool metaGefunden = false;
    char format = 0;
    bool fuehrende0 = false;
    bool hatFormular = false;
    std::string label;
    std::string formular;  // name and sort id of the field's form, and the year's forms
    bool operator==(const Antwort& o) const {
        return metaGefunden == o.metaGefunden && format == o.format && fuehrende0 == o.fuehrende0 &&
               hatFormular == o.hatFormular && label == o.label && formular == o.formular;
    }
};

// Every question of one round, in a fixed order.
std::vector<Antwort> frageAlles(const IFeldInfoDatenService& service) {
    // Three years times six fields give 18 answers, always in the same order, so two rounds can be
    // compared element by element.
    std::vector<Antwort> antworten;
    for (const int32_t jahr : kJahre) {
        const Veranlagungszeitraum zeitraum(jahr, "YYYY");
        for (const char* feld : kFelder) {
            Antwort a;
            kesu::data::KennzahlMetaInformation meta;
            a.metaGefunden = service.getKennzahlMetaInformation(Unterfallart(77), zeitraum,
                                                                kesu::kesubasis::FeldSchluessel(feld, 1, 1), meta);
            // The format may be missing, for instance when nothing was found; the answer then
            // keeps its 0.
            if (meta.getFormat() != nullptr) a.format = meta.getFormat()->getFeldFormat().get();
            a.fuehrende0 = meta.getHatFuehrende0();
            a.hatFormular = service.hatFormular(Unterfallart(77), zeitraum, feld);
            a.label = service.getFormularLabel(Unterfallart(77), zeitraum);
            kesu::common::Formular formular;
            if (service.getFormular(Unterfallart(77), zeitraum, feld, formular)) {
                // Added only when the field has a form. Otherwise the text begins with the
                // semicolon of the year's first form, which keeps the two cases distinguishable.
                a.formular = formular.getVordruckName() + " " + std::to_string(formular.getSortId());
            }
            for (const kesu::common::Formular& f : service.getFormulare(Unterfallart(77), zeitraum)) {
                a.formular += ";" + f.getVordruckName();
            }
            antworten.push_back(a);
        }
    }
    return antworten;
}

// Written by one thread alone and read by the test after the join, so it needs no lock.
struct Ergebnis {
    IService* service = nullptr;
    bool gleichBleibend = true;
    std::vector<Antwort> antworten;
};

void frageImmerWieder(Fabrik fabrik, std::atomic<int>& bereit, Ergebnis& ergebnis) {
    // Each thread reports in and then waits for the others, so that the first calls of fabrik fall
    // together as closely as possible. That is the moment when the service may be created twice.
    ++bereit;
    while (bereit.load() < kThreads) std::this_thread::yield();
    ergebnis.service = fabrik();
    const auto* service = dynamic_cast<const IFeldInfoDatenService*>(ergebnis.service);
    // Leaves antworten empty, which then differs from the 18 answers of the lone round, so the
    // failure is reported by the test's own thread.
    if (service == nullptr) return;
    ergebnis.antworten = frageAlles(*service);
    for (int runde = 1; runde < kRunden; ++runde) {
        // Later rounds are compared with the thread's first one. After the first difference the &&
        // skips further questions and the flag stays false.
        ergebnis.gleichBleibend = ergebnis.gleichBleibend && frageAlles(*service) == ergebnis.antworten;
    }
}

TEST(ParalleleFeldInfo, CreatedAndAskedFromManyThreadsAtOnce) {
    // Only the export is looked up here. Calling fabrik before the threads start would create the
    // service early and take away the race this test is about.
    const auto fabrik = orlutest::pluginExport<Fabrik>("PLUGIN_NAMESPACE_get_feldinfo_service_instance");
    ASSERT_NE(fabrik, nullptr);

    std::atomic<int> bereit{0};
    // Sized in full before the first thread starts, because each thread holds a reference to its
    // element and growing the vector would invalidate it.
    std::vector<Ergebnis> ergebnisse(kThreads);
    std::vector<std::thread> threads;
    for (int n = 0; n < kThreads; ++n) {
        threads.emplace_back(frageImmerWieder, fabrik, std::ref(bereit), std::ref(ergebnisse[n]));
    }
    for (std::thread& t : threads) t.join();

    // Asked again alone, after all threads are done.
    IService* einer = fabrik();
    const auto* service = dynamic_cast<const IFeldInfoDatenService*>(einer);
    ASSERT_NE(service, nullptr);
    const std::vector<Antwort> allein = frageAlles(*service);
    // Equal pointers show that one object was handed to every thread. Equal answers show that
    // asking at the same time changed nothing, even in the first round.
    for (int n = 0; n < kThreads; ++n) {
        EXPECT_EQ(ergebnisse[n].service, einer) << "thread " << n;
        EXPECT_TRUE(ergebnisse[n].antworten == allein) << "thread " << n;
        EXPECT_TRUE(ergebnisse[n].gleichBleibend) << "thread " << n;
    }
}

}  // namespace
