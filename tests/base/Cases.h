#pragma once
// Table rows whose actual value is computed where the table is built, so that a
// table built inside a test sees the test's locale.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace kesu::util::testing {

template <typename T>
struct Case {
    const char* name;
    T actual;
    T expected;
};

template <typename T>
void expectAll(const std::vector<Case<T>>& cases) {
    for (const Case<T>& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

using TextCase = Case<std::string>;
using FlagCase = Case<bool>;

// A text and the conversion that must refuse it with the given error.
template <typename Error>
void expectEachThrows(const std::vector<std::string>& texts, const std::function<void(const std::string&)>& convert,
                      const char* what) {
    for (const std::string& text : texts) EXPECT_THROW(convert(text), Error) << what << " of '" << text << "'";
}

}  // namespace kesu::util::testing
