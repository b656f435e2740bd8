// The rows of IHighcutParams (declared in corvane/ihighcut_params.h), for the framework's binding.
#pragma once

#include "corvane/ihighcut_params.h"
#include "effects/filters/biquad_common/biquad_params.h"
