// Exceptions that cross library boundaries: thrown in the host library or in
// the program, passing through the plug-in's exports, caught in the program.
// On Windows each module has its own copy of a type's type information, and
// the unwinder must pass the plug-in DLL's frames.
#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kesu/exception/KesuException.h"
#include "kesu/kesubasis/KesuNumber.h"
#include "kesu/kesuplugin/KesuPlugin.h"
#include "kesu/kesuplugin/PluginBibliothek.h"
#include "kesu/tools/Logger.h"
#include "support/GeladenesPlugin.h"
#include "support/LoggerImEinsatz.h"

namespace {

using kesu::exception::KesuException;
using kesu::exception::KesuInvalidFormatException;
using kesu::kesuplugin::KesuPluginV1;
using kesu::kesuplugin::PluginBibliothek;
using InitializeFn = bool (*)(KesuPluginV1&);
using GetTypesFn = void (*)(std::vector<int32_t>&);

// A host logger that fails on its first line, as a host's might.
class WerfenderLogger : public kesu::tools::Logger {
public:
    // Takes the action to run instead of an exception, so that each case throws its own static
    // type. A stored exception thrown through a base type would lose it.
    explicit WerfenderLogger(std::function<void()> werfen) : werfen_(std::move(werfen)) {}
    // True for each level, so code that asks before it logs still reaches log.
    bool willBeLogged(kesu_log_level_t) const override { return true; }
    void log(kesu_log_level_t, const std::string&) override { werfen_(); }

private:
    std::function<void()> werfen_;
};

// Turns the outcome of a call into a name that can be compared. The handlers are tried from top to
// bottom, so the specific format exception has to come before the more general one. "nothing"
// means that the call returned normally.
std::string gefangen(const std::function<void()>& aufruf) {
    try {
        aufruf();
    } catch (const KesuInvalidFormatException&) {
        return "KesuInvalidFormatException";
    } catch (const KesuException&) {
        return "KesuException";
    } catch (const boost::bad_lexical_cast&) {
        return "bad_lexical_cast";
    } catch (...) {
        return "another exception";
    }
    return "nothing";
}

class AusnahmenTest : public ::testing::Test {
protected:
    // Each test gets a new fixture and with it its own library object, which lives until the test
    // body has ended. The function pointers taken from it are used only within that time.
    PluginBibliothek bibliothek{orlutest::pluginPfad()};
};

TEST_F(AusnahmenTest, ReachTheProgramWithTheirOwnType) {
    const auto getTypes = bibliothek.exportAls<GetTypesFn>("kesu_plugin_get_types");
    const auto initialize = bibliothek.exportAls<InitializeFn>("kesu_plugin_initialize");
    ASSERT_NE(getTypes, nullptr);
    ASSERT_NE(initialize, nullptr);
    const struct {
        const char* name;
        // Null in the first row: the error there comes from the host library itself and no logger
        // is put in use.
        std::function<void()> werfen;   // raised in the program, by the host logger
        std::function<void()> aufrufen;  // what the program calls
        const char* erwartet;
    } faelle[] = {
        {"a format error of the host library", nullptr, [] { kesu::kesubasis::KesuNumber zahl(static_cast<const char*>(nullptr)); },
         "KesuInvalidFormatException"},
        {"a host logger's format error through the plug-in's type export",
         [] { throw KesuInvalidFormatException("logger"); },
         [&] {
             std::vector<int32_t> typen;
             getTypes(typen);
         },
         "KesuInvalidFormatException"},
        {"a host logger's conversion error through the plug-in's initialisation",
         [] { throw boost::bad_lexical_cast(); },
         [&] {
             KesuPluginV1 plugin;
             initialize(plugin);
         },
         "bad_lexical_cast"},
    };
    for (const auto& fall : faelle) {
        // Both pointers stand outside the if so that the logger is still in use during the call
        // below. The logger comes first, because destruction runs in reverse and the object that
        // refers to it must go before it.
        std::unique_ptr<WerfenderLogger> logger;
        std::unique_ptr<orlutest::LoggerImEinsatz> imEinsatz;
        if (fall.werfen) {
            logger = std::make_unique<WerfenderLogger>(fall.werfen);
            imEinsatz = std::make_unique<orlutest::LoggerImEinsatz>(*logger);
        }
        // Also proves that the export logs at all in the two logger rows: without a log line
        // nothing would be thrown and the result would be "nothing".
        EXPECT_EQ(gefangen(fall.aufrufen), fall.erwartet) << fall.name;
    }
}

TEST_F(AusnahmenTest, ThePluginStaysUsableAfterAnExceptionPassedThrough) {
    const auto getTypes = bibliothek.exportAls<GetTypesFn>("kesu_plugin_get_types");
    ASSERT_NE(getTypes, nullptr);
    std::vector<int32_t> typen;
    {
        // The inner block ends the use of the throwing logger before getTypes is called again;
        // otherwise the second call would meet the same exception.
        WerfenderLogger logger([] { throw KesuException("logger"); });
        orlutest::LoggerImEinsatz imEinsatz(logger);
        EXPECT_EQ(gefangen([&] { getTypes(typen); }), "KesuException");
    }
    getTypes(typen);
    // The interrupted call was given the same vector, and still exactly one entry, the 1, is
    // expected after the second call.
    EXPECT_EQ(typen, std::vector<int32_t>{1});
}

}  // namespace
