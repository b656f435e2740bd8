/*
 * Runs the reverb one frame at a time: sixteen delay lines feed each other through a mixing
 * matrix, their sum passes a chain of allpass sections, and the result is blended with early
 * reflections, low-passed, pre-delayed and mixed with the dry input. Process gives a kernel copies
 * of the state and heads, walks the buffer and stores them back, while samples live in one shared
 * allocation. Control targets are glided toward in Update; a new room is laid only once the wet
 * signal has faded out.
 */
#include "ambiora_dsp.h"

#include <new>

#include "dsp/finite.h"
#include "dsp/tap_pair_allpass.h"
#include "dsp/zero_floats.h"

namespace corvane::ambiora {
namespace {

// 16-bit output is y x 32768, rounded half up in mono and truncated in stereo.
constexpr dsp::FrameLoopSettings kFrameLoop{.outputScale = 32768.0f, .monoWriteBias = 0.5f};
// Below this the crossfade counts as silent and the new layout takes over.
constexpr float kCrossfadeFloor = 3.0517578e-5f;

// One pre-delay ring: the write position moves down by one float per frame, the read lies D
// floats above it.
float PreDelay(float* ring, int& write, float wet, int frames) noexcept {
    // Both terms are at most 47999, so one subtraction wraps the read: 47000 + 1102 reads slot
    // 102.
    int read = write + frames;
    if (read >= kPreDelayRingFloats) read -= kPreDelayRingFloats;
    // Written before the read, so a delay of 0 returns this very sample.
    ring[write] = wet;
    write = write == 0 ? kPreDelayRingFloats - 1 : write - 1;
    return ring[read];
}

// The state-variable low-pass at damping 1; returns the low output.
float LowPass(float wet, float f, float& band, float& low) noexcept {
    // The low output takes the band value of the previous frame, and the high one the new low, so
    // the order of these lines matters. From rest with f = 0.5, an input of 1 returns 0 and the
    // next call 0.25.
    low = low + f * band;
    const float high = wet - low - band;
    band = band + f * high;
    return low;
}

// The walk over one buffer, on local copies of the streaming state and the heads.
class Kernel {
  public:
    // The ring pointers are shared, not copied, so pre-delay samples are written in place; their
    // write positions travel in the state.
    Kernel(const AmbioraControls& controls, const AmbioraState& state,
           const ReverbDelayMemory& memory, float* rings[2]) noexcept
        : controls_(controls), s_(state), m_(memory), rings_{rings[0], rings[1]} {}

    const AmbioraState& state() const noexcept { return s_; }
    const ReverbDelayMemory& memory() const noexcept { return m_; }

    // The second channel is a scratch value: Frame<false> reads it for the early reflections and
    // never writes it.
    float Mono(float x) noexcept {
        float right = x;
        Frame<false>(x, right);
        return x;
    }
    void Stereo(float& l, float& r) noexcept { Frame<true>(l, r); }

  private:
    template <bool kStereo>
    void Frame(float& left, float& right) noexcept {
        // Comes first because Update may lay a new room, and the whole frame must then use the new
        // heads.
        if (s_.smoother.Step()) Update();
        const float xl = left;
        const float xr = right;

        float y[kLineCount];
        for (int k = 0; k < kLineCount; ++k) {
            // In stereo odd lines take the right input and even lines the left; in mono all take
            // the one input.
            m_[head::LineInput(k)] += kStereo && (k & 1) ? xr : xl;
            y[k] = s_.lineGain[k] * m_[head::LineRead(k)] + s_.damping * s_.lineOutput[k];
            s_.lineOutput[k] = y[k];
        }
        if constexpr (kStereo) {
            // Lines enter with alternating signs, and even and odd lines stay apart, so each side
            // hears the lines its own input fed.
            const float sumL = (y[12] - y[14]) + (y[8] - y[10]) + (y[4] - y[6]) + (y[0] - y[2]);
            const float sumR = (y[13] - y[15]) + (y[9] - y[11]) + (y[5] - y[7]) + (y[1] - y[3]);
            m_[head::DiffuserNear(0, 0)] = static_cast<float>(sumL * s_.lateScale[0]);
            m_[head::DiffuserNear(1, 0)] = static_cast<float>(sumR * s_.lateScale[1]);
        } else {
            const float sum = (y[12] - y[14]) + (y[8] - y[10]) + (y[4] - y[6]) + (y[13] - y[15]) +
                              (y[9] - y[11]) + (y[5] - y[7]) + (y[1] - y[3]) + (y[0] - y[2]);
            // Mono sums all sixteen lines into side 0, the one diffuser it runs.
            m_[head::DiffuserNear(0, 0)] = static_cast<float>(sum * s_.lateScale[1]);
        }
        // Has to follow the loop above, since it overwrites the read heads whose samples the loop
        // takes.
        FeedBack(y);

        // Sets earlyLeft and earlyRight, which LateDiffuser receives below.
        EarlyReflections(xl, xr);
        // These two are read afresh each frame and not glided, so a setter's change acts at once,
        // even within a buffer.
        const float f = controls_.lowPassCoefficient.Load();
        const int delay = controls_.preDelayFrames.Load();
        // The room fade acts on the wet signal ahead of the low-pass and pre-delay; the dry signal
        // is never faded.
        float wet = LateDiffuser(0, s_.earlyLeft) * s_.crossfadeGain;
        wet = LowPass(wet, f, s_.bandLeft, s_.lowLeft);
        left =
            PreDelay(rings_[0], s_.preDelayWrite[0], wet, delay) * s_.wetShare + xl * s_.dryShare;
        if constexpr (kStereo) {
            float wetR = LateDiffuser(1, s_.earlyRight) * s_.crossfadeGain;
            wetR = LowPass(wetR, f, s_.bandRight, s_.lowRight);
            right = PreDelay(rings_[1], s_.preDelayWrite[1], wetR, delay) * s_.wetShare +
                    xr * s_.dryShare;
        }
        // Moves the heads last, when every read and write of this frame is done.
        m_.Advance<kStereo>();
    }

    // The Hadamard mixing of the line outputs, each result written at the line it feeds (lines
    // 0 and 15 traded).
    void FeedBack(const float (&y)[kLineCount]) noexcept {
        float p[8], d[8];
        for (int j = 0; j < 8; ++j) {
            p[j] = y[2 * j + 1] + y[2 * j];
            d[j] = y[2 * j + 1] - y[2 * j];
        }
        m_[head::LineRead(14)] = p[0] + p[1];
        m_[head::LineRead(3)] = p[1] - p[0];
        m_[head::LineRead(7)] = d[0] + d[1];
        m_[head::LineRead(11)] = d[1] - d[0];
        m_[head::LineRead(0)] = p[2] + p[3];
        m_[head::LineRead(4)] = p[3] - p[2];
        m_[head::LineRead(8)] = d[2] + d[3];
        m_[head::LineRead(12)] = d[3] - d[2];
        m_[head::LineRead(1)] = p[4] + p[5];
        m_[head::LineRead(5)] = p[5] - p[4];
        m_[head::LineRead(9)] = d[4] + d[5];
        m_[head::LineRead(13)] = d[5] - d[4];
        m_[head::LineRead(2)] = p[6] + p[7];
        m_[head::LineRead(6)] = p[7] - p[6];
        m_[head::LineRead(10)] = d[6] + d[7];
        m_[head::kFeedbackTop] = d[7] - d[6];
    }

    // Sixteen taps (tap 5 of each side feeds the other side), the output comb stages written
    // through tap 7, then the input comb stages; both sides run in mono too, on the one input.
    void EarlyReflections(float xl, float xr) noexcept {
        const auto tl = [&](int i) -> float& { return m_[head::kLeftTap + i]; };
        const auto tr = [&](int i) -> float& { return m_[head::kRightTap + i]; };
        // Both sums are taken before anything is written, because they read tap 7, which the comb
        // stages below overwrite.
        const float sL = (tl(0) - 0.75f * tl(1) - 0.5f * tl(2) + 0.17f * tr(5) + 0.1f * tl(7) +
                          0.35f * tl(3) + 0.13f * tl(6) + 0.24f * tl(4)) *
                         0.25f;
        const float sR = (0.35f * tr(3) + 0.75f * tr(1) + 0.17f * tl(5) + 0.24f * tr(4) +
                          0.5f * tr(2) + tr(0) - 0.13f * tr(6) + 0.1f * tr(7)) *
                         0.25f;
        const float dL = m_[head::kLeftOutputRead];
        const float dR = m_[head::kRightOutputRead];
        // The delayed value returns at -0.62, so echoes alternate in sign and shrink: with no new
        // input, 0.5 comes back as -0.31.
        tl(7) = sL - 0.62f * dL;
        tr(7) = sR - 0.62f * dR;
        // A fifth of the other side's delayed value leaks across and widens the reflections.
        s_.earlyLeft = static_cast<float>(dL + sL + 0.2 * dR);
        s_.earlyRight = static_cast<float>(dR + sR + 0.2 * dL);
        // Saved first, since the read slots are overwritten below with the stage's output, delayed
        // value plus input.
        const float uL = m_[head::kLeftInputRead];
        const float uR = m_[head::kRightInputRead];
        m_[head::kLeftInputWrite] = xl - 0.62f * uL;
        m_[head::kRightInputWrite] = xr - 0.62f * uR;
        m_[head::kLeftInputRead] = uL + xl;
        m_[head::kRightInputRead] = uR + xr;
    }

    // One side's five allpass sections, then the early/late blend with section 5's output.
    float LateDiffuser(int side, float early) noexcept {
        // The first two sections follow the inner diffusion gain and the last two the outer; the
        // middle one stays at 0.5 whatever the setting. With a gain of 0 a section is a plain
        // delay.
        const float gains[kSectionCount] = {s_.diffusionB, s_.diffusionB, 0.5f, s_.diffusionA,
                                            s_.diffusionA};
        for (int section = 0; section < kSectionCount; ++section) {
            dsp::TapPairAllpass(m_[head::DiffuserNear(side, section)],
                                m_[head::DiffuserFar(side, section)], gains[section]);
        }
        const float late = m_[head::DiffuserFar(side, kSectionCount - 1)];
        return s_.earlyShare * early + s_.lateShare * late;
    }

    // The glide update: line gains by the gain step, the other values by the control step, the
    // room crossfade, then the steps return to their normal rates.
    void Update() noexcept {
        for (int k = 0; k < kLineCount; ++k) {
            // A non-finite target is replaced by the present gain, so the line holds its value. At
            // the normal step a gain of 0.4 with target 0.2 moves to 0.39.
            const float target = dsp::FiniteOr(controls_.lineGainTarget[k].Load(), s_.lineGain[k]);
            s_.lineGain[k] = s_.gainStep * target + s_.gainComplement * s_.lineGain[k];
        }
        const auto glide = [this](float& value, const SharedFloat& target) {
            value = s_.smoother.Glide(value, dsp::FiniteOr(target.Load(), value));
        };
        glide(s_.damping, controls_.dampingTarget);
        glide(s_.diffusionA, controls_.diffusionTargetA);
        glide(s_.diffusionB, controls_.diffusionTargetB);
        glide(s_.wetShare, controls_.mixTarget);
        glide(s_.lateShare, controls_.earlyLateTarget);
        // Derived from the glided shares, so each pair still adds up to 1 during a glide.
        s_.dryShare = 1.0f - s_.wetShare;
        s_.earlyShare = 1.0f - s_.lateShare;
        // Evens out the late level as the decay time changes: a line gain of 0.4 gives about 0.74.
        // The 0.005 keeps the division finite, at most 60 when the gain is 0.
        for (int k = 0; k < 2; ++k) s_.lateScale[k] = 0.3 / (s_.lineGain[k] + 0.005f);

        // Loaded once, so the comparison, the layout and laidRequest use the same word. A call
        // arriving meanwhile leaves a different word and starts another fade at a later update.
        const RoomRequest request{controls_.roomRequest.Load()};
        const float target = request.word == s_.laidRequest ? 1.0f : 0.0f;
        s_.crossfadeGain = s_.smoother.Glide(s_.crossfadeGain, target);
        // Written as a negation so that a NaN gain also leads to a new layout.
        if (!(s_.crossfadeGain >= kCrossfadeFloor)) {
            // Full gain can return at once because the network memory is emptied here.
            s_.crossfadeGain = 1.0f;
            m_.Clear();
            m_.Layout(request.room(), request.spread(), controls_.layoutRate.Load());
            s_.laidRequest = request.word;
        }
        // Ends the full-size steps that Reset sets, so they last for a single update.
        s_.smoother.k = 0.2f;
        s_.smoother.complement = 0.8f;
        s_.gainStep = 0.05f;
        s_.gainComplement = 0.95f;
    }

    const AmbioraControls& controls_;
    AmbioraState s_;
    ReverbDelayMemory m_;
    float* rings_[2];
};

bool IsWalkable(dsp::PcmLayout layout) noexcept {
    return (layout.channels == 1 || layout.channels == 2) &&
           (layout.bytesPerSample == 2 || layout.bytesPerSample == 4);
}

// Tests the running values instead of scanning the delay memory. A non-finite line output would
// keep itself alive through the damping term.
bool NetworkIsFinite(const AmbioraState& s) noexcept {
    for (const float y : s.lineOutput) {
        if (!std::isfinite(y)) return false;
    }
    return dsp::AllFinite(
        {s.earlyLeft, s.earlyRight, s.bandLeft, s.lowLeft, s.bandRight, s.lowRight});
}

}  // namespace

// One allocation holds the network memory and both pre-delay rings. It arrives uninitialised, so
// it is zeroed before use; if it fails, the object stays constructed and Reset and Process do
// nothing.
AmbioraDsp::AmbioraDsp() noexcept
    : floats_(new (std::nothrow) float[kMemoryFloats + 2 * kPreDelayRingFloats]),
      memory_(floats_.get()) {
    state_.lineGain.fill(0.4f);
    for (int k = 0; k < 2; ++k) state_.lateScale[k] = 0.3 / (state_.lineGain[k] + 0.005f);
    // Marks the initial request as already laid, so the first update does not start a fade.
    state_.laidRequest = controls_.roomRequest.Load();
    if (!HasMemory()) return;
    dsp::ZeroFloats(floats_.get(), kMemoryFloats + 2 * kPreDelayRingFloats);
    const RoomRequest request{state_.laidRequest};
    memory_.Layout(request.room(), request.spread(), controls_.layoutRate.Load());
}

void AmbioraDsp::Reset() noexcept {
    if (!HasMemory()) return;
    const RoomRequest request{controls_.roomRequest.Load()};
    memory_.Layout(request.room(), request.spread(), controls_.layoutRate.Load());
    // Zero means no buffer has moved the heads since the layout, so the next one may be mono or
    // stereo without a new layout.
    state_.advancedChannels = 0;
    ClearNetwork();
    state_.smoother.countdown = 0;
    // With a step of 1 the next update lands on the targets instead of gliding from the old
    // values.
    state_.smoother.k = 1.0f;
    state_.smoother.complement = 1e-12f;
    state_.gainStep = 1.0f;
    state_.gainComplement = 1e-12f;
}

// Keeps gains, crossfade and head positions, so sound resumes with the present settings. The
// pre-delay write positions need no reset, as a zeroed ring is silent from anywhere.
void AmbioraDsp::ClearNetwork() noexcept {
    dsp::ZeroFloats(floats_.get(), kMemoryFloats + 2 * kPreDelayRingFloats);
    state_.lineOutput.fill(0.0f);
    state_.earlyLeft = state_.earlyRight = 0.0f;
    state_.bandLeft = state_.lowLeft = state_.bandRight = state_.lowRight = 0.0f;
}

void AmbioraDsp::Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                         double gainR) noexcept {
    // Leaves the buffer untouched, without even applying the output gains.
    if (!HasMemory() || !IsWalkable(layout)) return;
    // Heads advance differently in mono and stereo, so a changed channel count needs a fresh
    // layout and empty memory. It uses the room already laid, so a pending request still goes
    // through its fade.
    if (state_.advancedChannels != 0 && state_.advancedChannels != layout.channels) {
        const RoomRequest laid{state_.laidRequest};
        memory_.Layout(laid.room(), laid.spread(), controls_.layoutRate.Load());
        ClearNetwork();
    }
    state_.advancedChannels = layout.channels;
    float* rings[2] = {preDelayRing(0), preDelayRing(1)};
    Kernel kernel(controls_, state_, memory_, rings);
    dsp::PcmFrameLoop(data, length, layout, gainL, gainR, kernel, kFrameLoop);
    state_ = kernel.state();
    memory_ = kernel.memory();
    // Checked once per buffer, after the copies are stored, so a non-finite value cannot circulate
    // into the next one.
    if (!NetworkIsFinite(state_)) ClearNetwork();
}

}  // namespace corvane::ambiora
