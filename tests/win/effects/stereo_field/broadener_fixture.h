// Creates the registered broadener filter through COM, as a host does.
#pragma once

#include "com_streams.h"
#include "effect_fixture.h"
#include "effects/stereo_field/broadener/broadener_traits.h"

using BroadenerTest = EffectFilterTest<BroadenerTraits>;
