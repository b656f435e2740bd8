// The rows of INotchParams (declared in corvane/inotch_params.h), for the framework's binding.
#pragma once

#include "corvane/inotch_params.h"
#include "effects/filters/biquad_common/biquad_params.h"
