// The print-template services through their factory exports.
#include <gtest/gtest.h>

#include "printtemplates/Druckvorlagen.h"

namespace {

using kesu::kesuplugin::Unterfallart;
using kesu::kesuplugin::Veranlagungszeitraum;
using kesu::kesuplugin::iface::DruckvorlagenInfo;
using kesu::kesuplugin::iface::IDruckvorlagenService;
using orlutest::alsDruckvorlagen;
using orlutest::neuerDruckvorlagenService;

// The line feed is part of the comparison, so a carriage return after the declaration would fail
// too.
const char* const DEKLARATION = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n";

// daten only points at the bytes the service hands out; nothing here copies or frees them. The
// defaults null and 0 make the caller's ASSERTs fail if a service leaves them unset.
struct Abruf {
    DruckvorlagenInfo info;
    const unsigned char* daten = nullptr;
    int laenge = 0;
};

// EXPECT is used because the ASSERT macros need a function that returns void. After a failed call
// the caller therefore still gets an Abruf, possibly with its defaults, and has to check daten and
// laenge before reading.
Abruf rufeAb(const IDruckvorlagenService& service, const Unterfallart& unterfallart,
             const Veranlagungszeitraum& zeitraum) {
    Abruf abruf;
    EXPECT_TRUE(service.getDruckvorlagenInfo(unterfallart, zeitraum, abruf.info));
    EXPECT_TRUE(service.getDruckvorlage(unterfallart, zeitraum, abruf.daten, abruf.laenge));
    return abruf;
}

TEST(DruckvorlagenService, EachYearHandsOutItsDescriptorAndAStreamThatInflatesToItsSize) {
    for (const auto& jahr : orlutest::jahresvorlagen()) {
        SCOPED_TRACE(jahr.jahr);
        const auto service = neuerDruckvorlagenService(jahr.jahr);
        ASSERT_NE(service, nullptr);
        EXPECT_TRUE(service->isValid());
        const auto abruf = rufeAb(alsDruckvorlagen(service), Unterfallart(77), Veranlagungszeitraum(jahr.jahr, "YYYY"));
        EXPECT_EQ(abruf.info.label, jahr.label);
        EXPECT_EQ(abruf.info.datenart, "77");
        EXPECT_EQ(abruf.info.veranlagungszeitraum, std::to_string(jahr.jahr));
        EXPECT_EQ(abruf.info.dateiname, std::to_string(jahr.jahr) + "_77.xml");
        // Both ASSERTs guard the two header bytes read next: a null pointer or a stream of two
        // bytes or fewer ends the test here.
        ASSERT_NE(abruf.daten, nullptr);
        ASSERT_GT(abruf.laenge, 2);
        // zlib header of the highest compression level.
        EXPECT_EQ(abruf.daten[0], 0x78);
        EXPECT_EQ(abruf.daten[1], 0xDA);
        std::string fehler;
        // laenge is the length of the compressed stream, groesse the announced size after
        // inflating. Trouble is reported as text in fehler, so an empty text means success.
        const auto dokument = orlutest::entpacke(abruf.daten, abruf.laenge, abruf.info.groesse, fehler);
        EXPECT_EQ(fehler, "");
        EXPECT_EQ(dokument.size(), static_cast<std::size_t>(abruf.info.groesse));
        // With position 0, rfind looks at the start of the text only: 0 means the document begins
        // with the declaration, npos that it does not.
        EXPECT_EQ(dokument.rfind(DEKLARATION, 0), 0u);
    }
}

TEST(DruckvorlagenService, IgnoresTheSubTypeAndPeriodItIsAskedFor) {
    const auto service = neuerDruckvorlagenService(2010);
    ASSERT_NE(service, nullptr);
    const auto& vorlagen = alsDruckvorlagen(service);
    const auto erwartet = rufeAb(vorlagen, Unterfallart(77), Veranlagungszeitraum(2010, "YYYY"));
    // Neither sub-type 1 nor 2005 fits the service created for 2010, yet its answers must stay
    // those of 2010.
    const auto anders = rufeAb(vorlagen, Unterfallart(1), Veranlagungszeitraum(2005, "YYYY"));
    EXPECT_EQ(anders.info.label, "2.2");
    EXPECT_EQ(anders.info.veranlagungszeitraum, "2010");
    EXPECT_EQ(anders.info.dateiname, "2010_77.xml");
    EXPECT_EQ(anders.info.groesse, erwartet.info.groesse);
    // Compares addresses, not contents: both calls must hand out the very same bytes.
    EXPECT_EQ(anders.daten, erwartet.daten);
    EXPECT_EQ(anders.laenge, erwartet.laenge);
}

TEST(DruckvorlagenService, EveryCallGivesANewObjectOverTheOneSharedStream) {
    auto erster = neuerDruckvorlagenService(2008);
    const auto zweiter = neuerDruckvorlagenService(2008);
    ASSERT_NE(erster, nullptr);
    ASSERT_NE(zweiter, nullptr);
    EXPECT_NE(erster.get(), zweiter.get());
    const Unterfallart unterfallart(77);
    const Veranlagungszeitraum zeitraum(2008, "YYYY");
    const auto vorher = rufeAb(alsDruckvorlagen(erster), unterfallart, zeitraum);
    // The first object is destroyed before the second is asked, so inflating the stream afterwards
    // shows that it does not depend on the first object's lifetime. The pointer in vorher is only
    // compared from here on, never read through.
    erster.reset();
    const auto nachher = rufeAb(alsDruckvorlagen(zweiter), unterfallart, zeitraum);
    EXPECT_EQ(nachher.daten, vorher.daten);
    std::string fehler;
    orlutest::entpacke(nachher.daten, nachher.laenge, nachher.info.groesse, fehler);
    EXPECT_EQ(fehler, "");
}

}  // namespace
