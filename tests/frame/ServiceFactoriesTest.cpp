// The service factories and the services' own operations, through the built library.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "kesu/kesuplugin/iface/IValidierungsService.h"
#include "kesu/kesuplugin/iface/IVerarbeitungsinformationsservice.h"
#include "support/AufzeichnenderLogger.h"
#include "support/GeladenesPlugin.h"

namespace {

using kesu::kesuplugin::iface::IService;
using kesu::kesuplugin::iface::IValidierungsService;
using kesu::kesuplugin::iface::IVerarbeitungsinformationsservice;
using FactoryFn = IService* (*)();

// Returns a pointer the caller must not delete: the library hands out the same object on every
// call. Wrapping it in a unique_ptr, as is done for the information service, would destroy the
// shared service.
IService* checkService() { return orlutest::pluginExport<FactoryFn>("kesu_plugin_get_check_service")(); }

// Takes ownership, because each call of this factory creates a separate object for the caller.
std::unique_ptr<IService> neuerInfoService() {
    return std::unique_ptr<IService>(
        orlutest::pluginExport<FactoryFn>("kesu_plugin_get_verarbeitungsinformationsservice")());
}

// The reference is valid only while the unique_ptr keeps the object. A service of another kind
// ends in std::bad_cast.
IVerarbeitungsinformationsservice& alsInfo(const std::unique_ptr<IService>& service) {
    return dynamic_cast<IVerarbeitungsinformationsservice&>(*service);
}

// Folds the found flag and the output parameter into one text. "<absent>" means the service does
// not know the name, while "<unset>" would show that it reported a hit without writing a value.
std::string option(const IVerarbeitungsinformationsservice& service, const std::string& name) {
    std::string wert = "<unset>";
    return service.getVerarbeitungsinformation(name, wert) ? wert : "<absent>";
}

TEST(CheckService, IsOneValidObjectPerProcess) {
    IService* erster = checkService();
    ASSERT_NE(erster, nullptr);
    EXPECT_EQ(checkService(), erster);
    EXPECT_TRUE(erster->isValid());
    EXPECT_NE(dynamic_cast<IValidierungsService*>(erster), nullptr);
}

TEST(CheckService, KnowsNoFlagsAndRefusesToSetThem) {
    auto& service = dynamic_cast<IValidierungsService&>(*checkService());
    EXPECT_FALSE(service.getFlag(7));
    EXPECT_FALSE(service.isKnown(7));
    EXPECT_FALSE(service.setFlag(7, true));
    // Asked again after the refused call, since a setter could return false and still have stored
    // the flag.
    EXPECT_FALSE(service.getFlag(7));
}

TEST(CheckService, AnswersFourForUnsupportedOperations) {
    auto& service = dynamic_cast<IValidierungsService&>(*checkService());
    int daten = 0;
    EXPECT_EQ(service.nichtUnterstuetzteOperation(0, 0, nullptr, nullptr), 4);
    // The second call uses other numbers and real pointers, so the answer 4 is shown not to depend
    // on the arguments.
    EXPECT_EQ(service.nichtUnterstuetzteOperation(-1, 99, &daten, &daten), 4);
}

TEST(InfoService, EveryCallGivesANewObjectWithTheOptions) {
    const auto erster = neuerInfoService();
    const auto zweiter = neuerInfoService();
    ASSERT_NE(erster.get(), zweiter.get());
    const struct {
        const char* name;
        const char* wert;
    } optionen[] = {{"forceNoPreviewIfTransmitting", "true"},
                    {"transformNutzdaten", "true"},
                    {"forcePrintForSendNoSig", "true"},
                    {"isBetaVersion", "false"},
                    {"validateXmlFull", "<absent>"},
                    {"somethingElse", "<absent>"}};
    // Asks both objects, so defaults given only to the first one created would be noticed.
    // "validateXmlFull" must look just like an unknown name.
    for (const auto* service : {erster.get(), zweiter.get()}) {
        EXPECT_TRUE(service->isValid());
        for (const auto& o : optionen) {
            EXPECT_EQ(option(dynamic_cast<const IVerarbeitungsinformationsservice&>(*service), o.name), o.wert)
                << o.name;
        }
    }
}

TEST(InfoService, ProtectedNamesCannotBeSet) {
    const auto service = neuerInfoService();
    auto& info = alsInfo(service);
    // The refusal is silent: no exception is expected, and only reading the option back shows that
    // the old state was kept.
    info.setVerarbeitungsinformation("isBetaVersion", "true");
    info.setVerarbeitungsinformation("validateXmlFull", "true");
    EXPECT_EQ(option(info, "isBetaVersion"), "false");
    EXPECT_EQ(option(info, "validateXmlFull"), "<absent>");
    // Only the exact names are protected.
    info.setVerarbeitungsinformation("IsBetaVersion", "true");
    EXPECT_EQ(option(info, "IsBetaVersion"), "true");
}

TEST(InfoService, ChangedOptionStaysWithItsObject) {
    const auto geaendert = neuerInfoService();
    const auto anderer = neuerInfoService();
    alsInfo(geaendert).setVerarbeitungsinformation("transformNutzdaten", "false");
    EXPECT_EQ(option(alsInfo(geaendert), "transformNutzdaten"), "false");
    // A new value must not reach other objects, so the options cannot live in shared storage.
    EXPECT_EQ(option(alsInfo(anderer), "transformNutzdaten"), "true");
}

TEST(Factories, TraceUnderTheirOwnNames) {
    orlutest::AufzeichnenderLogger logger({1});
    checkService();
    neuerInfoService();
    // Two lines for each factory: index 0 is the entry of the first call and index 3 the exit of
    // the second.
    ASSERT_EQ(logger.zeilen().size(), 4u);
    EXPECT_EQ(logger.zeilen()[0].text, "{{ Einstieg >>kesu_plugin_get_check_service<< ");
    EXPECT_EQ(logger.zeilen()[3].text, "}} Ausstieg >>kesu_plugin_get_verarbeitungsinformationsservice<< ");
}

TEST(Factories, WorkWithoutAnyLoggerManager) {
    kesu::tools::LoggerManager::setThreadLocalLoggerManager(nullptr);
    EXPECT_NE(checkService(), nullptr);
    EXPECT_NE(neuerInfoService(), nullptr);
}

}  // namespace
