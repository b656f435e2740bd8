// EffectFilter: the in-place audio effect filter that every plug-in instantiates once. On top of
// its parameter side (EffectParams: the block, the lock, the changed flag) it owns the dirty
// flag, the stream format, the COM interfaces (property pages, parameters, saved stream,
// presets) and the streaming entry; the plug-in supplies its identity, block, presets, setter
// side effects and processing.
//
// A plug-in's traits provide:
//   Params, Block                        its interface and parameter block types
//   kParamsIid, kFilterClsid, kPageClsid its three GUIDs
//   kFilterName                          the filter's registered name
//   kLayout                              where each field of Block lies
//   kRows                                its row methods, for BoundParams
//   kDefaults, kPresets                  the default block and the factory presets
//   kPadAxesMarkDirty                    whether SetPadAxes marks the filter dirty
//   Dsp                                  its platform-free processing, in the lifecycle below
// and may provide:
//   kInitialChanged                      the changed flag after construction (default 0)
//   kInitialDirty                        whether a new filter is dirty (default false)
//   kApplyOrder                          the rows in the order a block applies them
//                                        (default: block order)
//   kPadAxisArgumentRows                 the row of each GetPadAxes/SetPadAxes argument
//                                        (default: the arguments follow the rows)
//   StoredValue(row, value)              what a row's value setter stores (default: the value;
//                                        the processing's setter is given the value)
//   LevelTable                           the output-level table (default LevelGainTable)
//
// The processing lifecycle, the one way the filter drives every effect's Dsp:
//   Dsp()                  designs at the construction rate; allocates what it ever needs
//   HasMemory()            optional: false when that allocation failed (the factory then gives
//                          E_OUTOFMEMORY)
//   controls()             the setters' side: each row's value setter (Dsp::kRowSetters, in row
//                          order; null for a row that drives nothing) stores the value and
//                          re-derives its targets at the current rate; under the lock.
//                          Dsp::kWordSetters (optional) are the setters of the effect's own
//                          words after the pad axes, in block order (the native suites apply
//                          whole blocks through both tables)
//   Prepare(rate)          the effective rate (the stream's, or the construction rate before a
//                          format is set): every rate-derived target is re-derived from the
//                          values the setters last stored; under the lock
//   Reset()                StartStreaming and every discontinuity
//   BeginBuffer()          optional: a per-buffer step before Process, on the streaming thread
//   Process(data, length, layout, gainL, gainR)   one buffer in place
//   published()            optional: meters and state the streaming thread writes as single
//                          words, read by getters without the lock (ReadPublished)
#pragma once

#include <cstring>
#include <functional>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <utility>

#include "dsp/level_gain_table.h"
#include "dsp/pcm_frame_loop.h"
#include "framework/apply_block.h"
#include "framework/effect_params.h"
#include "framework/effect_setup.h"
#include "corvane/ieffect_presets.h"
#include "framework/param_block.h"
#include "framework/params_binding.h"
#include "framework/preset_record.h"
#include "framework/saved_stream.h"
#include "framework/stream_format.h"

namespace corvane {

template <class Traits>
constexpr auto LevelTableOf() {
    if constexpr (requires { typename Traits::LevelTable; }) {
        return std::type_identity<typename Traits::LevelTable>{};
    } else {
        return std::type_identity<dsp::LevelGainTable>{};
    }
}

template <class Traits>
constexpr std::span<const int> ApplyOrderOf() {
    if constexpr (requires { Traits::kApplyOrder; }) {
        return Traits::kApplyOrder;
    } else {
        return {};
    }
}

// Converts a preset's ANSI name into `name`, cut to `length` characters and always terminated.
void CopyPresetName(const char* ansiName, WCHAR* name, int length);

template <class Traits>
class EffectFilter : public CTransInPlaceFilter,
                     public ISpecifyPropertyPages,
                     public EffectParams<Traits>,
                     public CPersistStream,
                     public IEffectPresets {
  public:
    using Params = typename Traits::Params;
    using Block = typename Traits::Block;

    DECLARE_IUNKNOWN

    STDMETHODIMP NonDelegatingQueryInterface(REFIID iid, void** object) override {
        if (IsEqualIID(iid, Traits::kParamsIid)) {
            return GetInterface(static_cast<Params*>(this), object);
        }
        if (IsEqualIID(iid, IID_ISpecifyPropertyPages)) {
            return GetInterface(static_cast<ISpecifyPropertyPages*>(this), object);
        }
        if (IsEqualIID(iid, IID_IPersistStream)) {
            return GetInterface(static_cast<IPersistStream*>(this), object);
        }
        if (IsEqualIID(iid, IID_IEffectPresets)) {
            return GetInterface(static_cast<IEffectPresets*>(this), object);
        }
        return CTransInPlaceFilter::NonDelegatingQueryInterface(iid, object);
    }

    // IPersist, reached through IBaseFilter and IPersistStream alike.
    STDMETHODIMP GetClassID(CLSID* clsid) override {
        if (!clsid) return E_POINTER;
        *clsid = Traits::kFilterClsid;
        return S_OK;
    }

    // ISpecifyPropertyPages
    STDMETHODIMP GetPages(CAUUID* pages) override {
        if (!pages) return E_POINTER;
        pages->cElems = 1;
        pages->pElems = static_cast<GUID*>(CoTaskMemAlloc(sizeof(GUID)));
        if (!pages->pElems) {
            pages->cElems = 0;
            return E_OUTOFMEMORY;
        }
        pages->pElems[0] = Traits::kPageClsid;
        return S_OK;
    }

    // IEffectPresets
    STDMETHODIMP GetPresetCount(int* count) override {
        if (!count) return E_POINTER;
        *count = static_cast<int>(Traits::kPresets.size());
        return S_OK;
    }
    STDMETHODIMP GetPresetName(int index, WCHAR* name, int length) override {
        if (!IsPresetIndex(index)) return E_INVALIDARG;
        if (!name) return E_POINTER;
        if (length <= 0) return E_INVALIDARG;
        CopyPresetName(Traits::kPresets[index].name, name, length);
        return S_OK;
    }
    STDMETHODIMP ApplyPreset(int index) override {
        if (!IsPresetIndex(index)) return E_INVALIDARG;
        ApplyBlockFrom(BlockSource::kPreset, Traits::kPresets[index].block);
        this->RaiseChanged();
        return S_OK;
    }

  protected:
    EffectFilter(LPUNKNOWN outer, HRESULT* result)
        : CTransInPlaceFilter(nullptr, outer, Traits::kFilterClsid, result),
          CPersistStream(outer, result) {
        if constexpr (requires { dsp_.HasMemory(); }) {
            if (!dsp_.HasMemory()) *result = E_OUTOFMEMORY;
        }
        dsp_.Prepare(format_.sampleRate.Load());
        if (InitialDirtyOf<Traits>()) SetDirty(TRUE);
    }

    // The body of a read-only getter over what the processing publishes (meters, states): the
    // reading, a member of the Dsp or a callable taking it, reads Dsp::published()'s single
    // words, which the streaming thread writes without the lock. E_POINTER for a null pointer.
    template <class Value, class Reading>
    HRESULT ReadPublished(Value* value, Reading&& reading) {
        if (!value) return E_POINTER;
        CAutoLock lock(&this->ParamLock());
        *value = std::invoke(reading, std::as_const(dsp_));
        return S_OK;
    }

    // A row's value setter hands the value to the processing's setter for that row.
    void OnValueSet(int row, float value) override {
        constexpr auto& kSetters = Traits::Dsp::kRowSetters;
        static_assert(kSetters.size() == Traits::kLayout.rows, "one value setter per row");
        if (row < 0 || row >= static_cast<int>(kSetters.size()) || !kSetters[row]) return;
        (dsp_.controls().*kSetters[row])(value);
    }
    // Sets the effect-specific words of a block being applied, through the effect's setters.
    virtual void ApplyExtraWords(const Block& /*block*/) {}
    // Every media type set, under the lock, after the format is recorded: the processing is
    // prepared for a new rate. Effects that set themselves up on every media type override it.
    virtual void OnFormatRecorded(bool rateChanged) {
        if (rateChanged) dsp_.Prepare(format_.sampleRate.Load());
    }

    // Where a block being applied comes from.
    enum class BlockSource { kPreset, kSavedStream };
    // Applies a preset's or a loaded block through the filter's own interface, as a host's calls
    // would; the filter then tells an open page to refresh. By default both sources run one
    // order (ApplyBlock); an effect whose presets and loads call its setters in orders of their
    // own gives them here.
    virtual void ApplyBlockFrom(BlockSource /*source*/, const Block& block) {
        BoundParams<Params, Traits::kRows.size()> own(static_cast<Params*>(this), Traits::kRows,
                                                      PadAxisArgumentRowsOf<Traits>());
        ApplyBlock(own, Traits::kLayout, &block, ApplyOrderOf<Traits>(),
                   [&] { ApplyExtraWords(block); });
    }

    StreamFormat format_;
    typename Traits::Dsp dsp_;

  private:
    void MarkDirtyUnderLock() override { SetDirty(TRUE); }

    // Walks one buffer in place with the output levels' gains; the format is walkable and
    // `length` lies within the sample.
    void Process(BYTE* data, long length) {
        const dsp::PcmLayout layout{format_.channels.Load(), format_.bytesPerSample.Load()};
        dsp_.Process(data, length, layout, levels_.Gain(this->StreamOutputLevelL()),
                     levels_.Gain(this->StreamOutputLevelR()));
    }

    // CTransInPlaceFilter
    HRESULT CheckInputType(const CMediaType* type) override { return CheckEffectInputType(type); }

    HRESULT SetMediaType(PIN_DIRECTION direction, const CMediaType* type) override {
        const int previousRate = format_.sampleRate.Load();
        format_.Record(*type);
        {
            CAutoLock lock(&this->ParamLock());
            OnFormatRecorded(format_.sampleRate.Load() != previousRate);
        }
        CTransInPlaceFilter::SetMediaType(direction, type);
        if (direction == PINDIR_OUTPUT) RequestReconnectIfTypesDiffer(*type);
        return S_OK;
    }

    HRESULT StartStreaming() override {
        dsp_.Reset();
        return S_OK;
    }
    HRESULT StopStreaming() override { return S_OK; }

    HRESULT Transform(IMediaSample* sample) override {
        BYTE* data = nullptr;
        if (FAILED(sample->GetPointer(&data)) || !data) return S_OK;
        long length = sample->GetActualDataLength();
        if (length > sample->GetSize()) length = sample->GetSize();
        if (sample->IsDiscontinuity() == S_OK) dsp_.Reset();
        if (!format_.IsWalkable()) return S_OK;
        if constexpr (requires { dsp_.BeginBuffer(); }) dsp_.BeginBuffer();
        if (length > 0) Process(data, length);
        return S_OK;
    }

    AMOVIESETUP_FILTER* GetSetupData() override {
        return const_cast<AMOVIESETUP_FILTER*>(&kEffectSetup<Traits>);
    }

    // CPersistStream
    int SizeMax() override { return SavedStreamSizeMax(sizeof(Block)); }

    HRESULT WriteToStream(IStream* stream) override {
        const Block copy = this->Snapshot();
        return WriteSavedStream(stream, Traits::kParamsIid, &copy, sizeof(copy));
    }

    HRESULT ReadFromStream(IStream* stream) override {
        Block loaded;
        const HRESULT hr = ReadSavedStream(stream, Traits::kParamsIid, &loaded, sizeof(loaded));
        if (FAILED(hr)) return hr;
        ApplyBlockFrom(BlockSource::kSavedStream, loaded);
        this->RaiseChanged();
        return S_OK;
    }

    void RequestReconnectIfTypesDiffer(const CMediaType& outputType) {
        if (reconnecting_ || !m_pInput || !m_pOutput) return;
        if (!m_pInput->IsConnected() || !m_pOutput->IsConnected()) return;
        if (outputType == m_pInput->CurrentMediaType()) return;
        FILTER_INFO info{};
        if (FAILED(QueryFilterInfo(&info)) || !info.pGraph) return;
        // The runtime may reconnect synchronously, re-entering SetMediaType from inside the call.
        reconnecting_ = true;
        info.pGraph->Reconnect(m_pInput);
        reconnecting_ = false;
        info.pGraph->Release();
    }

    bool IsPresetIndex(int index) const {
        return index >= 0 && index < static_cast<int>(Traits::kPresets.size());
    }

    bool reconnecting_ = false;
    typename decltype(LevelTableOf<Traits>())::type levels_;
};

}  // namespace corvane
