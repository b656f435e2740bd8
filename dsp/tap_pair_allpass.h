// An allpass section formed by two slots of one delay ring: the near slot (the section's input
// end) and the far slot N samples further back, with gain g. With s the sample at the near slot
// and w the one that entered it N frames ago (now at the far slot), the far slot becomes the
// section's output y = w - g x s and the near slot the value s + g x y that travels on. Sections
// nested inside another lie wholly between its two slots. Stable for |g| < 1.
#pragma once

namespace corvane::dsp {

inline void TapPairAllpass(float& nearSlot, float& farSlot, float g) noexcept {
    farSlot = farSlot - g * nearSlot;
    nearSlot = nearSlot + g * farSlot;
}

}  // namespace corvane::dsp
