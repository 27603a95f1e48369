/*
 * Joins sub-type name and period text with one space.
 */
#include "kesu/data/Label.h"

namespace kesu::data {

std::string getLabel(const std::string& unterfallartName, const std::string& zeitraumText) {
    return unterfallartName + " " + zeitraumText;
}

}  // namespace kesu::data
