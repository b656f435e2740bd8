// IBigspaceParams: the hall reverb's parameter interface, the shape both nested allpass reverbs
// share (corvane/nested_reverb_params_shape.h).
#pragma once

#include "corvane/nested_reverb_params_shape.h"
#include "corvane/series_guid.h"

struct IBigspaceParams : public corvane::nested_reverb::INestedReverbParams {};

CORVANE_SERIES_INTERFACE_ID(IBigspaceParams, 0x55)
