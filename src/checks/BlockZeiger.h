#pragma once
// The run's identification block as the rule helpers take it: passed on from
// call to call and never read. Only a pointer converts to it, never a text
// literal, so overloads that differ in where the block stands stay unambiguous
// when the neighbouring texts are literals ("01", "2008").
#include <type_traits>

namespace checkORLU {

class BlockZeiger {
public:
    template <class T, std::enable_if_t<!std::is_array_v<T> && std::is_convertible_v<T, const char*>, int> = 0>
    BlockZeiger(const T& zeiger) : zeiger_(zeiger) {}  // NOLINT: implicit on purpose

    const char* zeiger() const { return zeiger_; }

private:
    const char* zeiger_;
};

}  // namespace checkORLU
