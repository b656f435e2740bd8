// The parameters a page sees while it holds no filter: every call does nothing and fails, so
// the page's controls keep working on its own copy without reaching any filter.
#pragma once

#include "framework/params_port.h"

namespace corvane {

ParamsPort& DetachedParams();

}  // namespace corvane
