// The large reverb's setters' side, under the filter lock: each setter stores its value and
// derives the targets the network glides toward, at the current rate.
//   PreDelay ms       D = trunc(ms x rate / 1000) frames, held to 0..47999 (the ring)
//   Diffusion %       x = % / 100 held to 0..1; the outer diffuser gain A rises to 0.65 over the
//                     first half, the inner gain B over the second
//   Brightness Hz     q = Hz / rate, at least 500 Hz / rate; low-pass f = sin(pi min(q, 0.5)),
//                     line damping c = 1 - exp(-2 pi q)
//   ReverbTime s      line k's gain 0.5 c 10^(L[k] e), e = -3 / (1.2 T rate): 60 dB in 1.2 T;
//                     a time not above 0 (or NaN) gives no tail
//   Early/Late, MasterMix %   the two blend targets, % / 100
//   RoomSize 1..10, EarlyReflectionSpread 0 (Auto: the room size) or 1..10
// A room or spread call always asks for a new layout: the network fades out, clears and starts
// again in the new room. The request is one word (serial, room, spread), so a layout never pairs
// one call's room with another's spread, and a call made while a layout runs is never lost.
// Indexes outside the tables are stored as given; the room then counts as the nearer of 1 and
// 10, a spread below 1 as Auto and above 10 as 10.
#pragma once

#include <array>
#include <cstdint>

#include "ambiora_tables.h"
#include "dsp/construction_rate.h"
#include "dsp/shared_word.h"

namespace corvane::ambiora {

inline constexpr int kPreDelayRingFloats = 48000;

// The room size and spread one layout is asked for, and the call that asked.
struct RoomRequest {
    std::uint32_t word;

    static RoomRequest Of(std::uint32_t serial, int room, int spread) noexcept {
        return {serial << 8 | std::uint32_t(room) << 4 | std::uint32_t(spread)};
    }
    int room() const noexcept { return (word >> 4) & 15; }
    int spread() const noexcept { return word & 15; }
};

class AmbioraControls {
  public:
    // Every target derived from the default block at the construction rate, except the
    // pre-delay, which starts at 1000 frames until its setter runs.
    AmbioraControls() noexcept;

    void SetPreDelay(float ms) noexcept;
    void SetDiffusion(float percent) noexcept;
    void SetBrightness(float hz) noexcept;
    void SetReverbTime(float seconds) noexcept;
    void SetEarlyLate(float percent) noexcept;
    void SetMasterMix(float percent) noexcept;
    void SetRoomSize(std::int32_t size) noexcept;
    void SetEarlyReflectionSpread(std::int32_t spread) noexcept;
    // The rate-derived targets (pre-delay, low-pass, damping, line gains) follow a new rate.
    void Prepare(int sampleRate) noexcept;

    // Read by the streaming thread.
    std::array<SharedFloat, kLineCount> lineGainTarget;
    SharedFloat dampingTarget;  // 1 - c
    SharedFloat diffusionTargetA;
    SharedFloat diffusionTargetB;
    SharedFloat earlyLateTarget;
    SharedFloat mixTarget;
    SharedFloat lowPassCoefficient;
    SharedInt preDelayFrames{1000};
    SharedWord<std::uint32_t> roomRequest;
    SharedInt layoutRate{dsp::kConstructionRate};

  private:
    void DerivePreDelay() noexcept;
    void DeriveBrightness() noexcept;
    void DeriveLineGains() noexcept;
    void RequestLayout() noexcept;

    float preDelayMs_ = 25.0f;
    bool preDelaySet_ = false;
    float brightnessHz_ = 10000.0f;
    float reverbTime_ = 1.5f;
    std::int32_t roomSize_ = 3;
    std::int32_t spread_ = 4;
    int room_ = 3;
    int spreadInUse_ = 4;
    std::uint32_t serial_ = 0;
    float dampingCoefficient_ = 0.0f;
    int rate_ = dsp::kConstructionRate;
};

}  // namespace corvane::ambiora
