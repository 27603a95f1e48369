/*
 * Checks the scope objects that log a function's entry and exit, and the line writer they share a
 * logger with. A test puts a recording logger in place, lets a trace live for one block and
 * compares the recorded texts. The logger has to be built before the trace, because the trace
 * takes its logger at entry. The set passed to the recording logger names the levels it takes: 1
 * for trace lines, 2 for debug lines.
 */
#include "frame/FunktionsTrace.h"

#include <gtest/gtest.h>

#include <locale>
#include <stdexcept>

#include "frame/Logging.h"
#include "kesu/tools/LoggerImEinsatz.h"
#include "support/AufzeichnenderLogger.h"

namespace {

using kesu::pluginbasis::intern::FunktionsTrace;
using kesu::pluginbasis::intern::FunktionsTraceMitErgebnis;
using kesu::pluginbasis::intern::holeLogger;

std::vector<std::string> texte(const orlutest::AufzeichnenderLogger& logger) {
    std::vector<std::string> result;
    for (const auto& z : logger.zeilen()) result.push_back(z.text);
    return result;
}

// The exit line is written while the exception unwinds the block, so it must come from the
// destructor.
TEST(FunktionsTrace, WritesEntryAndExitAlsoWhenAnExceptionLeaves) {
    orlutest::AufzeichnenderLogger logger({1});
    try {
        FunktionsTrace trace("f");
        throw std::runtime_error("x");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(texte(logger), (std::vector<std::string>{"{{ Einstieg >>f<< ", "}} Ausstieg >>f<< "}));
}

TEST(FunktionsTrace, LevelNotTakenWritesNothing) {
    orlutest::AufzeichnenderLogger logger({4});
    { FunktionsTrace trace("f"); }
    EXPECT_TRUE(logger.zeilen().empty());
}

TEST(FunktionsTrace, ExitGoesToTheLoggerOfTheEntry) {
    auto erster = std::make_unique<orlutest::AufzeichnenderLogger>(std::set<int>{1});
    kesu::tools::RecordingLogger anderer;
    {
        FunktionsTrace trace("f");
        // This changes what holeLogger returns while the trace is still open. Both trace lines are
        // still expected at the first logger.
        const kesu::tools::LoggerImEinsatz anderesRegister(anderer);
        EXPECT_EQ(holeLogger(), &anderer);
    }
    EXPECT_EQ(erster->zeilen().size(), 2u);
    EXPECT_TRUE(anderer.zeilen().empty());
}

TEST(FunktionsTraceMitErgebnis, ExitLineCarriesTheFlagAtTheEnd) {
    const struct {
        const char* name;
        bool mitFlag;
        bool endwert;
        std::vector<std::string> zeilen;
    } faelle[] = {
        {"flag false", true, false, {"{{ Einstieg >>g<< ", "}} Ausstieg >>g<< result = 0"}},
        {"flag true", true, true, {"{{ Einstieg >>g<< ", "}} Ausstieg >>g<< result = 1"}},
        {"no flag", false, true, {"{{ Einstieg >>g<< "}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        orlutest::AufzeichnenderLogger logger({1});
        // Starts as the opposite of the final value, so a trace that read the flag at entry would
        // print the wrong digit.
        bool flag = !fall.endwert;
        {
            FunktionsTraceMitErgebnis trace(holeLogger(), KESU_LOG_TRACE, "g", fall.mitFlag ? &flag : nullptr);
            flag = fall.endwert;
        }
        EXPECT_EQ(texte(logger), fall.zeilen);
    }
}

TEST(Logging, NoManagerMeansNoLogger) {
    kesu::tools::LoggerManager::setThreadLocalLoggerManager(nullptr);
    EXPECT_EQ(holeLogger(), nullptr);
    // There is nothing to compare here: building and ending a trace without a logger must simply
    // not crash.
    FunktionsTrace trace("f");
}

TEST(Logging, LinesUseTheClassicLocaleWhateverTheGlobalOne) {
    std::locale vorher;
    try {
        vorher = std::locale::global(std::locale("de_DE.ISO-8859-15"));
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "locale de_DE.ISO-8859-15 is not installed";
    }
    orlutest::AufzeichnenderLogger logger({2});
    kesu::pluginbasis::intern::schreibeLogZeile(KESU_LOG_DEBUG, [](std::ostream& out) { out << 1234567 << " " << 1.5; });
    // Restored before the comparison, so the rest of the process does not run under the German
    // locale.
    std::locale::global(vorher);
    EXPECT_EQ(texte(logger), std::vector<std::string>{"1234567 1.5"});
}

}  // namespace
