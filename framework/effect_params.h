// EffectParams: the parameter side of every effect filter. It owns the parameter block, the
// filter's lock that guards it and the changed flag, and implements the parameter methods that
// every effect's interface shares; the effect's own row and pad-axis methods are one-line calls
// into the bodies here. Every method holds the lock for its whole body and stores what it is
// given; every getter answers E_POINTER for a null pointer and then changes nothing (nor marks
// the filter dirty). The streaming thread reads only the output levels, each as one whole word.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "dsp/shared_word.h"
#include "framework/pad_axes_methods.h"
#include "framework/param_block.h"
#include "platform/dshow_base.h"

namespace corvane {

template <class Traits>
constexpr int InitialChangedOf() {
    if constexpr (requires { Traits::kInitialChanged; }) {
        return Traits::kInitialChanged;
    } else {
        return 0;
    }
}

// Whether a new filter is already dirty for persistence (effects whose set-up runs through
// their setters say so).
template <class Traits>
constexpr bool InitialDirtyOf() {
    if constexpr (requires { Traits::kInitialDirty; }) {
        return Traits::kInitialDirty;
    } else {
        return false;
    }
}

template <class Traits>
class EffectParams : public PadAxesMethods<typename Traits::Params> {
  public:
    using Block = typename Traits::Block;
    static_assert(sizeof(Block) == Traits::kLayout.size, "block layout and type disagree");

    // The parameter methods every effect's interface shares.
    STDMETHODIMP GetOutputLevelL(float* level) override {
        return ReadField(Traits::kLayout.levelL, level);
    }
    STDMETHODIMP GetOutputLevelR(float* level) override {
        return ReadField(Traits::kLayout.levelR, level);
    }
    STDMETHODIMP SetOutputLevelL(float level) override {
        return StoreLevel(Traits::kLayout.levelL, level);
    }
    STDMETHODIMP SetOutputLevelR(float level) override {
        return StoreLevel(Traits::kLayout.levelR, level);
    }

    STDMETHODIMP GetPadPosition(int* xy) override {
        if (!xy) return E_POINTER;
        CAutoLock lock(&paramLock_);
        xy[0] = FieldAt<std::int32_t>(&block_, Traits::kLayout.padX);
        xy[1] = FieldAt<std::int32_t>(&block_, Traits::kLayout.padY);
        return S_OK;
    }
    STDMETHODIMP SetPadPosition(int x, int y) override {
        CAutoLock lock(&paramLock_);
        FieldAt<std::int32_t>(&block_, Traits::kLayout.padX) = x;
        FieldAt<std::int32_t>(&block_, Traits::kLayout.padY) = y;
        MarkDirtyUnderLock();
        return S_OK;
    }

    STDMETHODIMP GetChanged(int* changed) override {
        if (!changed) return E_POINTER;
        CAutoLock lock(&paramLock_);
        *changed = changed_.Load();
        return S_OK;
    }
    STDMETHODIMP SetChanged(int changed) override {
        CAutoLock lock(&paramLock_);
        changed_.Store(changed);
        MarkDirtyUnderLock();
        return S_OK;
    }

  protected:
    EffectParams() : block_(Traits::kDefaults) {}

    // The persistence flag lives with the filter's saved stream; the lock is already held.
    virtual void MarkDirtyUnderLock() = 0;
    // A row's value setter also updates the effect's working copy or targets; under the lock.
    virtual void OnValueSet(int row, float value) = 0;

    // Locked access to one 32-bit word of the block, for the effect-specific words.
    // `markDirty`: for the getters that mark the filter dirty in some effects.
    // A getter of the effect's own beyond the block (a meter, a state): E_POINTER for a null
    // pointer, else what `read` gives, taken under the lock.
    template <class T, class Read>
    HRESULT ReadUnderLock(T* value, Read read) {
        if (!value) return E_POINTER;
        CAutoLock lock(&paramLock_);
        *value = read();
        return S_OK;
    }
    template <class T>
    HRESULT ReadField(std::size_t offset, T* value, bool markDirty = false) {
        if (!value) return E_POINTER;
        CAutoLock lock(&paramLock_);
        *value = FieldAt<T>(&block_, offset);
        if (markDirty) MarkDirtyUnderLock();
        return S_OK;
    }
    // `alsoUnderLock` updates the effect's working copy in the same locked step.
    template <class T, class Also = void (*)()>
    HRESULT StoreField(
        std::size_t offset, T value, Also&& alsoUnderLock = [] {}) {
        CAutoLock lock(&paramLock_);
        FieldAt<T>(&block_, offset) = value;
        alsoUnderLock();
        MarkDirtyUnderLock();
        return S_OK;
    }

    // Bodies of the per-row methods, and the pad-axis methods over their argument lists.
    HRESULT GetRowImpl(int row, float* value, float* low, float* high, bool markDirty = false) {
        if (!value || !low || !high) return E_POINTER;
        CAutoLock lock(&paramLock_);
        *value = FieldAt<float>(&block_, Traits::kLayout.value[row]);
        *low = FieldAt<float>(&block_, Traits::kLayout.low[row]);
        *high = FieldAt<float>(&block_, Traits::kLayout.high[row]);
        if (markDirty) MarkDirtyUnderLock();
        return S_OK;
    }
    HRESULT SetValueImpl(int row, float value) {
        CAutoLock lock(&paramLock_);
        FieldAt<float>(&block_, Traits::kLayout.value[row]) = value;
        OnValueSet(row, value);
        MarkDirtyUnderLock();
        return S_OK;
    }
    HRESULT SetLowImpl(int row, float low) { return StoreField(Traits::kLayout.low[row], low); }
    HRESULT SetHighImpl(int row, float high) { return StoreField(Traits::kLayout.high[row], high); }
    HRESULT ReadPadAxes(std::initializer_list<int*> axes) override {
        for (const int* axis : axes) {
            if (!axis) return E_POINTER;
        }
        CAutoLock lock(&paramLock_);
        int row = 0;
        for (int* axis : axes) *axis = FieldAt<PadAxis>(&block_, Traits::kLayout.axis[row++]);
        return S_OK;
    }
    HRESULT StorePadAxes(std::initializer_list<int> axes) override {
        CAutoLock lock(&paramLock_);
        int row = 0;
        for (int axis : axes) FieldAt<PadAxis>(&block_, Traits::kLayout.axis[row++]) = axis;
        if (Traits::kPadAxesMarkDirty) MarkDirtyUnderLock();
        return S_OK;
    }

    // Output levels as the streaming thread reads them: each one whole word, without the lock.
    float StreamOutputLevelL() const {
        return LoadShared(FieldAt<float>(&block_, Traits::kLayout.levelL));
    }
    float StreamOutputLevelR() const {
        return LoadShared(FieldAt<float>(&block_, Traits::kLayout.levelR));
    }

    // A copy of the whole block, taken under the lock.
    Block Snapshot() {
        CAutoLock lock(&paramLock_);
        return block_;
    }
    void RaiseChanged() { changed_.Store(1); }
    CCritSec& ParamLock() { return paramLock_; }

  private:
    HRESULT StoreLevel(std::size_t offset, float level) {
        CAutoLock lock(&paramLock_);
        StoreShared(FieldAt<float>(&block_, offset), level);
        MarkDirtyUnderLock();
        return S_OK;
    }

    CCritSec paramLock_;
    Block block_;
    SharedInt changed_{InitialChangedOf<Traits>()};
};

}  // namespace corvane
