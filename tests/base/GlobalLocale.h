#pragma once
// Runs a test under a given global C and C++ locale and restores both afterwards.
#include <clocale>
#include <locale>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace kesu::util::testing {

#if defined(_WIN32)
// Windows names the locale by language, country and code page (ISO-8859-15).
// MinGW's libstdc++ has only the classic C++ locale: there the German locale
// is the C runtime's alone.
inline constexpr const char* kGermanLocale = "German_Germany.28605";
inline std::locale cppLocale(const std::string&) { return std::locale::classic(); }
#else
inline constexpr const char* kGermanLocale = "de_DE.ISO-8859-15";
inline std::locale cppLocale(const std::string& name) { return std::locale(name.c_str()); }
#endif

class GlobalLocale {
public:
    // Throws std::runtime_error when the locale cannot be created.
    explicit GlobalLocale(const std::string& name)
        : savedCpp_(std::locale()), savedC_(std::setlocale(LC_ALL, nullptr)) {
        std::locale::global(cppLocale(name));
        if (std::setlocale(LC_ALL, name.c_str()) == nullptr) {
            std::locale::global(savedCpp_);
            throw std::runtime_error("no C locale " + name);
        }
    }
    ~GlobalLocale() {
        std::locale::global(savedCpp_);
        std::setlocale(LC_ALL, savedC_.c_str());
    }
    GlobalLocale(const GlobalLocale&) = delete;
    GlobalLocale& operator=(const GlobalLocale&) = delete;

private:
    std::locale savedCpp_;
    std::string savedC_;
};

// Parameterised by a locale name: each test runs in the classic and in the German locale.
class InLocale : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        try {
            locale_ = std::make_unique<GlobalLocale>(GetParam());
        } catch (const std::runtime_error&) {
            GTEST_SKIP() << "locale " << GetParam() << " cannot be created on this machine; generate it with "
                         << "locale-gen to run this test";
        }
    }
    void TearDown() override { locale_.reset(); }

    bool german() const { return std::string(GetParam()) != "C"; }
    // Whether the C++ global locale is German too (never with MinGW's libstdc++).
    bool germanCppLocale() const { return german() && std::locale().name() != "C"; }

private:
    std::unique_ptr<GlobalLocale> locale_;
};

inline std::string localeLabel(const ::testing::TestParamInfo<const char*>& info) {
    return std::string(info.param) == "C" ? "classic" : "German";
}

}  // namespace kesu::util::testing

#define KESU_INSTANTIATE_IN_LOCALES(Fixture)                                                          \
    INSTANTIATE_TEST_SUITE_P(Locales, Fixture,                                                        \
                             ::testing::Values("C", ::kesu::util::testing::kGermanLocale),            \
                             ::kesu::util::testing::localeLabel)
