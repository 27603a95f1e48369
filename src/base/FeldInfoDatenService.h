#pragma once
// Base of the plug-in's field-information service: the validity flag and the
// host's interface, whose operations the subclasses implement.
#include "base/Service.h"
#include "kesu/kesuplugin/iface/IFeldInfoDatenService.h"

namespace kesu::pluginbasis::intern {

class FeldInfoDatenService : public Service, public virtual kesuplugin::iface::IFeldInfoDatenService {};

}  // namespace kesu::pluginbasis::intern
