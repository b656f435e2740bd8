// The controls a page may have beyond its rows, faders and pad, as data in its PageDescription.
// Each names its control id in the dialog resource and the effect's own getters and setters
// (part_methods.h); EffectPropertyPage runs them (page_parts.h).
#pragma once

#include <span>
#include <variant>

#include "framework/part_methods.h"

namespace corvane {

// A read-only progress bar polled on every PageTimer tick. Its position is the reading
// truncated toward zero plus `offset`, held within the bar's range.
struct LevelMeter {
    int controlId;
    // The bar's range, set when the dialog opens.
    int low = 0;
    int high = 100;
    std::variant<IntGetter, FloatGetter> getter;
    int offset = 0;
    // The tick that refreshes the page after a repaint leaves the bar alone.
    bool skipRepaintTick = false;
};

// A push-like check box polled on every PageTimer tick: unchecked for 0, checked for a value
// from `litFirst` to `litLast`, unchanged for any other. A click toggles it until the next tick.
struct StateLight {
    int controlId;
    IntGetter getter;
    int litFirst = 1;
    int litLast = 1;
    bool skipRepaintTick = false;
};

// A bitmap push button over a 0/1 flag: a click turns 0 into 1 and 1 into 0 and calls the
// setter; it shows `offImage` for 0, `onImage` for 1 and keeps its image for any other value,
// which clicks leave alone.
struct ModeToggle {
    int controlId;
    int offImage;
    int onImage;
    IntGetter getter;
    IntSetter setter;
};

// A drop-down list over a choice parameter: item i stands for the value i + `firstValue`. The
// page selects the item of the value it read (none for a value without one) without calling
// the setter; a selection by the user (CBN_SELCHANGE) stores its value and calls the setter.
struct ChoiceBox {
    int controlId;
    std::span<const char* const> items;
    IntGetter getter;
    IntSetter setter;
    int firstValue = 1;
};

using PagePart = std::variant<LevelMeter, StateLight, ModeToggle, ChoiceBox>;

}  // namespace corvane
