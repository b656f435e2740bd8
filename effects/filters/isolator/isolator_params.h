// The rows of IIsolatorParams (declared in corvane/iisolator_params.h), for the framework's
// binding.
#pragma once

#include "corvane/iisolator_params.h"
#include "effects/filters/biquad_common/biquad_params.h"
