// ISmallspaceParams: the room reverb's parameter interface, the shape both nested allpass
// reverbs share (corvane/nested_reverb_params_shape.h).
#pragma once

#include "corvane/nested_reverb_params_shape.h"
#include "corvane/series_guid.h"

struct ISmallspaceParams : public corvane::nested_reverb::INestedReverbParams {};

CORVANE_SERIES_INTERFACE_ID(ISmallspaceParams, 0x5E)
