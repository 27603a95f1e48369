// The unload clean-ups, called directly as the platform's hook calls them.
#include "frame/Entladen.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "frame/CheckOrluValidierungsService.h"

namespace {

using kesu::pluginbasis::intern::beimEntladen;
using kesu::pluginbasis::intern::raeumeBeimEntladenAuf;

std::string protokoll;

TEST(Entladen, RunsEachCleanUpOnceLastRegisteredFirst) {
    raeumeBeimEntladenAuf();
    protokoll.clear();
    beimEntladen([] { protokoll += "a"; });
    beimEntladen([] { protokoll += "b"; });
    beimEntladen([] { protokoll += "c"; });
    raeumeBeimEntladenAuf();
    EXPECT_EQ(protokoll, "cba");
    raeumeBeimEntladenAuf();
    EXPECT_EQ(protokoll, "cba");
}

// After the clean-up the holder is empty: the next request builds a new,
// valid service instead of handing out the deleted one.
TEST(Entladen, CheckServiceHolderIsClearedByTheCleanUp) {
    EXPECT_TRUE(checkorlu::getCheckServiceInstance().isValid());
    raeumeBeimEntladenAuf();
    EXPECT_TRUE(checkorlu::getCheckServiceInstance().isValid());
    raeumeBeimEntladenAuf();
}

TEST(Entladen, ThreadsAskingAtOnceGetOneCheckService) {
    raeumeBeimEntladenAuf();
    std::vector<const void*> gesehen(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < gesehen.size(); ++i) {
        threads.emplace_back([&gesehen, i] { gesehen[i] = &checkorlu::getCheckServiceInstance(); });
    }
    for (auto& t : threads) t.join();
    for (const void* s : gesehen) EXPECT_EQ(s, gesehen[0]);
    raeumeBeimEntladenAuf();
}

}  // namespace
