// The filter's COM surface: its interfaces, one object with one reference count; its page and
// class; the media types it takes from a host.
#include "every_plugin_fixture.h"

#include <mmreg.h>

namespace {

class ComSurfaceTest : public EveryPluginTest {};
CORVANE_FOR_EVERY_PLUGIN(ComSurfaceTest);

// Release returns the count left after it. Pairing it with AddRef therefore reads the object's
// current count and leaves that count as it was.
ULONG CountOf(IUnknown* object) {
    object->AddRef();
    return object->Release();
}

TEST_P(ComSurfaceTest, InterfacesAreOneObjectWithOneReferenceCount) {
    ComPtr<IUnknown> identity;
    ASSERT_EQ(S_OK, filter.As(&identity));
    // Taken after identity, whose reference is thus already part of the baseline and stays held
    // through the last comparison.
    const ULONG before = CountOf(filter.Get());
    // IBaseFilter derives from IMediaFilter and that from IPersist, which IPersistStream also
    // derives from, so the list asks for base interfaces as well as the ones a host names
    // directly.
    const IID* iids[] = {
        &entry().paramsIid, &IID_ISpecifyPropertyPages, &IID_IPersistStream, &IID_IEffectPresets,
        &IID_IBaseFilter,   &IID_IMediaFilter,          &IID_IPersist,       &IID_IUnknown};
    std::vector<ComPtr<IUnknown>> held;
    for (const IID* iid : iids) {
        ComPtr<IUnknown> object;
        ASSERT_EQ(S_OK, filter->QueryInterface(*iid, &object));
        // COM promises a stable pointer only for IUnknown; other interfaces of one object may have
        // different addresses. Each is therefore turned into its IUnknown before comparing. This
        // extra reference ends with the iteration, which leaves one per IID, the one in held.
        ComPtr<IUnknown> itsIdentity;
        ASSERT_EQ(S_OK, object.As(&itsIdentity));
        EXPECT_EQ(identity.Get(), itsIdentity.Get()) << "every interface answers one IUnknown";
        held.push_back(object);
    }
    // Eight IIDs give eight references in held, so the filter must report before + 8. An interface
    // with a count of its own would leave this sum short.
    EXPECT_EQ(before + held.size(), CountOf(filter.Get()));
    ComPtr<IUnknown> viaParams;
    ASSERT_EQ(S_OK, params->QueryInterface(IID_IEffectPresets, &viaParams));
    // Here the count is read through the effect's own interface, with viaParams as the ninth extra
    // reference. It must be the same counter that the filter pointer reads.
    EXPECT_EQ(before + held.size() + 1, CountOf(params.Get()));
    held.clear();
    viaParams.Reset();
    // With the nine extra references gone the count must be back at the baseline, which shows that
    // no QueryInterface took more than one.
    EXPECT_EQ(before, CountOf(filter.Get()));

    ComPtr<IUnknown> none;
    EXPECT_EQ(E_NOINTERFACE, filter->QueryInterface(IID_IDispatch, &none));
    EXPECT_EQ(nullptr, none.Get());
}

TEST_P(ComSurfaceTest, NamesItsPageAndClass) {
    ComPtr<ISpecifyPropertyPages> pages;
    ASSERT_EQ(S_OK, filter.As(&pages));
    CAUUID list{};
    ASSERT_EQ(S_OK, pages->GetPages(&list));
    ASSERT_EQ(1u, list.cElems);
    EXPECT_TRUE(IsEqualGUID(entry().pageClsid, list.pElems[0]));
    // GetPages allocates the array with the COM task allocator and hands it to the caller, who has
    // to free it with CoTaskMemFree.
    CoTaskMemFree(list.pElems);

    CLSID viaFilter{}, viaStream{};
    // IBaseFilter and IPersistStream both inherit GetClassID from IPersist, so the class is asked
    // for along both paths and must be the filter's on each.
    EXPECT_EQ(S_OK, filter->GetClassID(&viaFilter));
    EXPECT_EQ(S_OK, persist->GetClassID(&viaStream));
    EXPECT_TRUE(IsEqualGUID(entry().filterClsid, viaFilter));
    EXPECT_TRUE(IsEqualGUID(entry().filterClsid, viaStream));
}

// One offer to the input pin and the answer expected. formatBytes is the length the media type
// claims for its format block; the buffer behind it is the same size for all rows.
struct TypeCase {
    const char* name;
    GUID major;
    WORD tag;
    WORD channels;
    DWORD rate;
    WORD bits;
    ULONG formatBytes;
    BOOL temporal;
    GUID subformat;
    bool accepted;
};

TEST_P(ComSurfaceTest, AcceptsOnlyAudioItCanWalk) {
    // Extensible subformats share their GUIDs with the media subtypes.
    const GUID pcm = MEDIASUBTYPE_PCM, ieee = MEDIASUBTYPE_IEEE_FLOAT;
    const GUID audio = MEDIATYPE_Audio;
    // The rejected rows with the WAVE_FORMAT_PCM tag each change one field of the first row, so a
    // wrong answer points at a single check. The 0x1234 row is accepted at 32 bits while 32 bits
    // under the PCM tag are refused, so the tag matters only for some values.
    const TypeCase cases[] = {
        {"16-bit stereo PCM", audio, WAVE_FORMAT_PCM, 2, 44100, 16, 18, FALSE, {}, true},
        {"float mono, odd tag", audio, 0x1234, 1, 8000, 32, 16, FALSE, {}, true},
        {"extensible float", audio, WAVE_FORMAT_EXTENSIBLE, 2, 96000, 32, 40, FALSE, ieee, true},
        {"extensible 16-bit", audio, WAVE_FORMAT_EXTENSIBLE, 2, 48000, 16, 40, FALSE, pcm, true},
        {"24-bit", audio, WAVE_FORMAT_PCM, 2, 44100, 24, 18, FALSE, {}, false},
        {"8-bit", audio, WAVE_FORMAT_PCM, 2, 44100, 8, 18, FALSE, {}, false},
        {"14-byte format", audio, WAVE_FORMAT_PCM, 2, 44100, 16, 14, FALSE, {}, false},
        {"temporally compressed", audio, WAVE_FORMAT_PCM, 2, 44100, 16, 18, TRUE, {}, false},
        {"video", MEDIATYPE_Video, WAVE_FORMAT_PCM, 2, 44100, 16, 18, FALSE, {}, false},
        {"no channels", audio, WAVE_FORMAT_PCM, 0, 44100, 16, 18, FALSE, {}, false},
        {"six channels", audio, WAVE_FORMAT_PCM, 6, 44100, 16, 18, FALSE, {}, false},
        {"rate 0", audio, WAVE_FORMAT_PCM, 2, 0, 16, 18, FALSE, {}, false},
        {"rate above 2^31-1", audio, WAVE_FORMAT_PCM, 2, 0x80000000u, 16, 18, FALSE, {}, false},
        {"32-bit integer PCM", audio, WAVE_FORMAT_PCM, 2, 44100, 32, 18, FALSE, {}, false},
        {"extensible 32-bit PCM", audio, WAVE_FORMAT_EXTENSIBLE, 2, 44100, 32, 40, FALSE, pcm,
         false},
    };
    const ComPtr<IPin> input = PinOf(filter.Get(), PINDIR_INPUT);
    ASSERT_TRUE(input);
    for (const TypeCase& c : cases) {
        WAVEFORMATEXTENSIBLE format{};
        format.Format.wFormatTag = c.tag;
        format.Format.nChannels = c.channels;
        format.Format.nSamplesPerSec = c.rate;
        format.Format.wBitsPerSample = c.bits;
        // Derived as for real audio: 2 channels of 16 bits give 4 bytes a frame, and 44100 frames
        // give 176400 bytes a second. For the rate 0x80000000 the unsigned product wraps to 0.
        format.Format.nBlockAlign = static_cast<WORD>(c.channels * c.bits / 8);
        format.Format.nAvgBytesPerSec = c.rate * format.Format.nBlockAlign;
        format.SubFormat = c.subformat;
        AM_MEDIA_TYPE type{};
        type.majortype = c.major;
        // The same subtype goes with the float rows, two of which are accepted, so the pin must
        // judge the sample format by the format block and not by this field.
        type.subtype = MEDIASUBTYPE_PCM;
        type.bTemporalCompression = c.temporal;
        type.formattype = FORMAT_WaveFormatEx;
        type.cbFormat = c.formatBytes;
        type.pbFormat = reinterpret_cast<BYTE*>(&format);
        // QueryAccept reports a refusal as S_FALSE, which is also a success code, so the answer
        // has to be compared with S_OK rather than tested with SUCCEEDED.
        EXPECT_EQ(c.accepted, input->QueryAccept(&type) == S_OK) << c.name;
    }
    // Only the major type and the length are set. pbFormat stays null while cbFormat claims 18
    // bytes, and the length alone must not get the type accepted.
    AM_MEDIA_TYPE noFormat{};
    noFormat.majortype = MEDIATYPE_Audio;
    noFormat.cbFormat = 18;
    EXPECT_NE(S_OK, input->QueryAccept(&noFormat)) << "null format block";
}

}  // namespace
