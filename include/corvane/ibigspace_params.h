// IBigspaceParams: the hall reverb's parameter interface, the shape both nested allpass reverbs
// share (corvane/nested_reverb_params_shape.h).
#pragma once

#include "corvane/nested_reverb_params_shape.h"
#include "corvane/series_guid.h"

// {C0B5EE55-8299-11D0-BCBB-444553540000}
inline constexpr IID IID_IBigspaceParams = corvane::SeriesGuid(0x55);

struct IBigspaceParams : public corvane::nested_reverb::INestedReverbParams {};

#ifdef __CRT_UUID_DECL
__CRT_UUID_DECL(IBigspaceParams, 0xc0b5ee55, 0x8299, 0x11d0, 0xbc, 0xbb, 0x44, 0x45, 0x53, 0x54,
                0x00, 0x00)
#endif
