// The rows of IBalancerParams (declared in corvane/ibalancer_params.h), for the framework's
// binding.
#pragma once

#include <array>

#include "corvane/ibalancer_params.h"
#include "framework/params_binding.h"
#include "balancer_rows.h"

inline constexpr auto kBalancerRows = CORVANE_ROW_BINDING(IBalancerParams, CORVANE_BALANCER_ROWS);
