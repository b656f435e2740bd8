/*
 * Distorts and limits the band below the crossover and mixes it with the band above.
 * LowboostControls keeps the setters' raw values and publishes targets; LowboostKernel glides
 * LowboostState toward them and takes each frame through split, drive, shaper, limiter, mix and
 * low cut. The two channels share the limiter and the glided values but keep their own filter
 * histories and delays. Prepare comes before Reset, which snaps the glided values to the targets
 * Prepare derives. Process resets the whole state when a recursive part of it is left non-finite.
 */
#include "lowboost_dsp.h"

#include <cmath>

#include "effects/harmonic/common/harmonic_values.h"
#include "dsp/construction_rate.h"
#include "dsp/design_range.h"
#include "dsp/finite.h"
#include "dsp/shaper_lookup.h"

namespace corvane::lowboost {
namespace {

constexpr double kPi = 3.141592653589793;
// Derivations read Harmonics and Mix within this range, so that the drive and gains stay finite.
constexpr double kPercentLimit = 1e6;

dsp::ShaperCurve CurveOf(std::int32_t type) {
    return type == 1 ? dsp::ShaperCurve::kOddEven : dsp::ShaperCurve::kOdd;
}

// The limiter's gain law: a block at or below h is lifted by 1/h, a louder one scaled so that its
// envelope becomes 1. The envelope takes a block's peak at once and releases toward it.
struct LimiterLaw {
    float threshold;
    float inverse;
    double releaseCoef;
    double releaseKeep;

    // The two results meet at the threshold. With h = 0.5 an envelope of 0.4 gives a gain of 2,
    // and one of 0.8 gives 2 x 0.5 / 0.8 = 1.25. A NaN peak fails the first comparison, enters the
    // envelope and stays there, which is why Process checks the envelopes.
    float operator()(dsp::BlockBuffer, float peak, double& envelope) const noexcept {
        envelope = peak > envelope ? peak : releaseCoef * peak + releaseKeep * envelope;
        if (envelope <= threshold) return inverse;
        return static_cast<float>(inverse * threshold / envelope);
    }
};

void SetMixGains(LowboostState& s) noexcept {
    s.wetGain = 2.0f * s.mixFraction;
    // Taken before the wet gain is capped: a fraction of 0.75 gives wet 1.5 and dry 0.5, then wet
    // 1. Capping first would leave dry at 1. At 0.5 both gains are 1.
    s.dryGain = 2.0f - s.wetGain;
    if (s.wetGain > 1.0f) s.wetGain = 1.0f;
    if (s.dryGain > 1.0f) s.dryGain = 1.0f;
}

// Reads the curve once per frame and the targets at every glide update.
class LowboostKernel {
  public:
    LowboostKernel(LowboostState& state, const LowboostControls& controls,
                   const dsp::ShaperTransferTable& table, const LimiterLaw& law) noexcept
        : s_(state), controls_(controls), table_(table), law_(law) {}

    float Mono(float x) noexcept {
        const dsp::ShaperLookup shaper = BeginFrame();
        LowboostChannel& c = s_.channels[0];
        float low, high;
        dsp::CrossoverStep(s_.crossover, c.crossover, -0.5f * x, low, high);
        low = s_.limiter.Mono(shaper(s_.drive * low), law_);
        return Finish(c, low, high);
    }

    void Stereo(float& left, float& right) noexcept {
        const dsp::ShaperLookup shaper = BeginFrame();
        LowboostChannel& l = s_.channels[0];
        LowboostChannel& r = s_.channels[1];
        float lowL, highL, lowR, highR;
        dsp::CrossoverStep(s_.crossover, l.crossover, -0.5f * left, lowL, highL);
        dsp::CrossoverStep(s_.crossover, r.crossover, -0.5f * right, lowR, highR);
        lowL = shaper(s_.drive * lowL);
        lowR = shaper(s_.drive * lowR);
        // One call takes both shaped bands and rewrites them in place, so it has to stand between
        // the shaper and Finish.
        s_.limiter.Stereo(lowL, lowR, law_);
        left = Finish(l, lowL, highL);
        right = Finish(r, lowR, highR);
    }

  private:
    dsp::ShaperLookup BeginFrame() noexcept {
        if (s_.smoother.Step()) {
            const auto& k = s_.smoother;
            s_.drive = harmonic::GlideInDouble(k, s_.drive, controls_.driveTarget.Load());
            s_.mixFraction = harmonic::GlideInDouble(k, s_.mixFraction, controls_.mixTarget.Load());
            harmonic::GlideCrossover(k, s_.crossover, controls_.crossoverTargets);
            // One load for all five coefficients, so that they glide toward a single design even
            // if a setter stores another meanwhile.
            const dsp::BiquadDesign d = controls_.lowCutDesign.Load();
            dsp::BiquadDesign& b = s_.lowCut;
            b.b0 = harmonic::GlideInDouble(k, b.b0, d.b0);
            b.b1 = harmonic::GlideInDouble(k, b.b1, d.b1);
            b.b2 = harmonic::GlideInDouble(k, b.b2, d.b2);
            b.a1 = harmonic::GlideInDouble(k, b.a1, d.a1);
            b.a2 = harmonic::GlideInDouble(k, b.a2, d.a2);
            SetMixGains(s_);
        }
        return dsp::ShaperLookup(table_.Curve(CurveOf(controls_.curveSelect.Load())));
    }

    // The limited low band and this channel's high band, mixed and cut below.
    float Finish(LowboostChannel& c, float low, float high) noexcept {
        // The limiter returns the low band late, so the high band is held back to meet it.
        high = c.highDelay.PushPop(high);
        const double sum = s_.wetGain * low + s_.dryGain * high;
        const dsp::BiquadDesign& b = s_.lowCut;
        LowCutHistory& h = c.lowCut;
        const double out = b.b0 * sum + b.b1 * h.x1 + b.b2 * h.x2 - b.a1 * h.y1 - b.a2 * h.y2;
        h.x2 = h.x1;
        h.x1 = sum;
        h.y2 = h.y1;
        h.y1 = out;
        return static_cast<float>(out);
    }

    LowboostState& s_;
    const LowboostControls& controls_;
    const dsp::ShaperTransferTable& table_;
    const LimiterLaw law_;
};

}  // namespace

LowboostControls::LowboostControls() noexcept { SetSampleRate(44100.0f); }

// The designer's rate and pi over the rate come first, because the setters derive from them; each
// setter gets back its own stored value.
void LowboostControls::SetSampleRate(float sampleRate) noexcept {
    lowCutDesigner_.SetRate(sampleRate);
    piOverRate_ = static_cast<float>(1.0 / sampleRate * kPi);
    SetCompression(compression_);
    SetHarmonics(harmonics_);
    SetCrossover(crossover_);
    SetLowCut(lowCut_);
    SetResonance(resonance_);
    SetMix(mix_);
}

// The level is negated and so is the fallback, so that a NaN still means the default. 6 dB gives a
// threshold of about 0.501, which the limiter turns into a lift of about 1.995.
void LowboostControls::SetCompression(float db) noexcept {
    compression_ = db;
    // Within +-200 dB the threshold stays within [1e-10, 1e10].
    threshold.Store(static_cast<float>(harmonic::DecibelGain(-db, -kDefaultCompression)));
}

void LowboostControls::SetHarmonics(float percent) noexcept {
    harmonics_ = percent;
    const double h =
        harmonic::DerivedFrom(percent, kDefaultHarmonics, -kPercentLimit, kPercentLimit);
    // 0 % drives at 0.2, 50 % at 0.6 and 100 % at 1.
    driveTarget.Store(static_cast<float>(0.2f + (1.0 - 0.2f) * h * 0.01f));
}

void LowboostControls::SetCrossover(float hz) noexcept {
    crossover_ = hz;
    crossoverTargets.Design(hz, kDefaultCrossover, piOverRate_);
}

void LowboostControls::SetLowCut(float hz) noexcept {
    lowCut_ = hz;
    DesignLowCut();
}

void LowboostControls::SetResonance(float q) noexcept {
    resonance_ = q;
    DesignLowCut();
}

// Frequency and resonance make one filter, so a change of either redesigns it from both stored
// values; a NaN is replaced here, not in the stored copy.
void LowboostControls::DesignLowCut() noexcept {
    lowCutDesign.Store(lowCutDesigner_.HighPass(
        static_cast<float>(harmonic::DerivedFrom(lowCut_, kDefaultLowCut)),
        static_cast<float>(harmonic::DerivedFrom(resonance_, kDefaultResonance))));
}

void LowboostControls::SetMix(float percent) noexcept {
    mix_ = percent;
    const double m = harmonic::DerivedFrom(percent, kDefaultMix, -kPercentLimit, kPercentLimit);
    // A Mix of 0 gives 1e-12, not 0; at 50 the addend is lost in float rounding and the target is
    // 0.5.
    mixTarget.Store(static_cast<float>(m) * 0.01f + 1e-12f);
}

LowboostDsp::LowboostDsp() noexcept {
    Prepare(dsp::kConstructionRate);
    Reset();
}

void LowboostDsp::Prepare(int sampleRate) noexcept {
    const float rate = static_cast<float>(dsp::DesignRate(sampleRate));
    // 2048 is 4 x 512, so the release is timed to a quarter of a second counted in 512-frame
    // blocks: about 21.5 blocks at 44.1 kHz, which gives 0.097.
    releaseCoef_ = 1.0 - std::exp(-2.2 / (rate * (1.0 / 2048.0)));
    state_.smoother = harmonic::kSmoother;
    controls_.SetSampleRate(rate);
}

void LowboostDsp::Reset() noexcept {
    state_.limiter.Reset();
    for (LowboostChannel& channel : state_.channels) {
        channel.highDelay.Clear();
        channel.lowCut = {};
        channel.crossover = {};
    }
    state_.lowCut = controls_.lowCutDesign.Load();
    state_.crossover = controls_.crossoverTargets.Load();
    state_.drive = controls_.driveTarget.Load();
    state_.mixFraction = controls_.mixTarget.Load();
    // Has to follow the new fraction, since the two gains are otherwise recomputed only at a glide
    // update.
    SetMixGains(state_);
    state_.smoother.countdown = 0;
}

void LowboostDsp::Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                          double gainR) noexcept {
    // Read once, so that the threshold and its inverse belong together; a new Compression takes
    // effect with the next buffer.
    const float h = controls_.threshold.Load();
    const LimiterLaw law{h, 1.0f / h, releaseCoef_, 1.0 - releaseCoef_};
    LowboostKernel kernel(state_, controls_, table_, law);
    dsp::PcmFrameLoop(data, length, layout, gainL, gainR, kernel, harmonic::kFrameLoopSettings);
    // A non-finite value must not stay in a recursive state.
    const auto& limiter = state_.limiter;
    bool finite = std::isfinite(limiter.envelope(dsp::BlockBuffer::kA)) &&
                  std::isfinite(limiter.envelope(dsp::BlockBuffer::kB));
    for (const LowboostChannel& c : state_.channels) {
        finite = finite && dsp::AllFinite({c.crossover.s, c.crossover.s1, c.crossover.s2}) &&
                 std::isfinite(c.lowCut.y1) && std::isfinite(c.lowCut.y2) &&
                 std::isfinite(c.lowCut.x1) && std::isfinite(c.lowCut.x2);
    }
    // The limiter is shared, so a bad value from one channel can reach both, and the whole state
    // is cleared.
    if (!finite) Reset();
}

}  // namespace corvane::lowboost
