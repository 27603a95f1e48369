#pragma once
// From 2010: the presence pairs in row 1 of a form instance (a field that
// must come with another one), with the equality and the partial rules among
// them. The first group runs right after the interest sheet's checks, the
// second one last.
#include "checks/rules/Formularlauf.h"

namespace checkORLU {

void pruefeErstePaare2010(const Formularlauf& lauf);
void pruefeLetztePaare2010(const Formularlauf& lauf);

}  // namespace checkORLU
