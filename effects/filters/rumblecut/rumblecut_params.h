// The rows of IRumblecutParams (declared in corvane/irumblecut_params.h), for the framework's
// binding.
#pragma once

#include "corvane/irumblecut_params.h"
#include "effects/filters/biquad_common/biquad_params.h"
