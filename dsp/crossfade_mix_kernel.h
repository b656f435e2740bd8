// The frame work of a delay on a CrossfadeDelayRing, for PcmFrameLoop: each channel's output is
// mix x tap + (1 - mix) x input, and the ring stores feed(input, tap) for that channel (the input
// alone, or the input plus fed-back tap). Mix is read at every frame; left and right share one
// ring frame and one crossfade angle.
#pragma once

#include "dsp/crossfade_delay_ring.h"
#include "dsp/shared_word.h"

namespace corvane::dsp {

template <class Feed>
class CrossfadeMixKernel {
  public:
    CrossfadeMixKernel(CrossfadeDelayRing& ring, int channels, const SharedFloat& mix, Feed feed)
        : cursor_(ring, channels), mix_(mix), feed_(feed) {}

    float Mono(float x) {
        cursor_.Next();
        float stored;
        const float y = Channel(x, 0, stored);
        cursor_.Write(stored);
        return y;
    }

    void Stereo(float& left, float& right) {
        cursor_.Next();
        float storedLeft, storedRight;
        left = Channel(left, 0, storedLeft);
        right = Channel(right, 1, storedRight);
        cursor_.Write(storedLeft, storedRight);
    }

  private:
    float Channel(float x, int channel, float& stored) const {
        const float t = cursor_.Tap(channel);
        const float mix = mix_.Load();
        stored = feed_(x, t);
        return mix * t + (1.0f - mix) * x;
    }

    CrossfadeDelayRing::Cursor cursor_;
    const SharedFloat& mix_;
    Feed feed_;
};

}  // namespace corvane::dsp
