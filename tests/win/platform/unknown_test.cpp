/*
 * Tests the reference counting and identity rules of COM objects, using the test filter alone,
 * inside an outer object and through its class factory. Objects made directly by CreateInstance
 * start with a count of zero, so a test takes the first reference through NonDelegatingAddRef and
 * gives it back through NonDelegatingRelease. The exact counts returned along the way are the
 * evidence, so adding or moving a reference changes the expected numbers.
 */
#include <gtest/gtest.h>

#include "test_filters.h"

namespace {

// An outer object that aggregates the test filter and counts its own references.
class Outer : public IUnknown {
  public:
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override {
        if (riid == IID_IUnknown) {
            *ppv = this;
            AddRef();
            return S_OK;
        }
        // Asks the inner object's own lookup. Its delegating QueryInterface would come straight
        // back here and recurse without end.
        return inner->NonDelegatingQueryInterface(riid, ppv);
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++refs; }
    // Does not delete at zero, because the tests keep this object on the stack.
    STDMETHODIMP_(ULONG) Release() override { return --refs; }

    CUnknown* inner = nullptr;
    ULONG refs = 1;
};

ULONG RefCount(IUnknown* unknown) {
    unknown->AddRef();
    // Release returns the count after its decrement, which is the count before this helper ran: 2
    // goes to 3 and back to 2.
    return unknown->Release();
}

TEST(UnknownTest, GetInterfaceRefusesNullOutPointer) {
    IUnknown* unknown = nullptr;
    // The source pointer is null as well, so the out pointer has to be checked before the source
    // is used.
    EXPECT_EQ(GetInterface(unknown, nullptr), E_POINTER);
}

TEST(UnknownTest, InterfacesShareOneCountAndIdentity) {
    HRESULT hr = S_OK;
    CUnknown* filter = TestInvertFilter::CreateInstance(nullptr, &hr);
    ASSERT_EQ(hr, S_OK);
    filter->NonDelegatingAddRef();
    IBaseFilter* base = nullptr;
    ASSERT_EQ(filter->NonDelegatingQueryInterface(IID_IBaseFilter, reinterpret_cast<void**>(&base)),
              S_OK);
    // One reference from NonDelegatingAddRef and one from the query, both on the same counter.
    EXPECT_EQ(RefCount(base), 2u);
    IUnknown* viaBase = nullptr;
    IUnknown* viaNonDelegating = nullptr;
    base->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&viaBase));
    filter->NonDelegatingQueryInterface(IID_IUnknown, reinterpret_cast<void**>(&viaNonDelegating));
    EXPECT_EQ(viaBase, viaNonDelegating);
    // Starts non-null so that the check below proves the failed query cleared it.
    void* seeking = reinterpret_cast<void*>(1);
    EXPECT_EQ(base->QueryInterface(IID_IMediaSeeking, &seeking), E_NOINTERFACE);
    EXPECT_EQ(seeking, nullptr);
    viaBase->Release();
    viaNonDelegating->Release();
    EXPECT_EQ(base->Release(), 1u);
    EXPECT_EQ(filter->NonDelegatingRelease(), 0u);
}

TEST(UnknownTest, AggregatedObjectDelegatesToOuter) {
    Outer outer;
    HRESULT hr = S_OK;
    outer.inner = TestInvertFilter::CreateInstance(&outer, &hr);
    ASSERT_EQ(hr, S_OK);
    outer.inner->NonDelegatingAddRef();

    IBaseFilter* base = nullptr;
    ASSERT_EQ(outer.QueryInterface(IID_IBaseFilter, reinterpret_cast<void**>(&base)), S_OK);
    // The reference taken on the inner interface is counted by the outer object, which goes from 1
    // to 2.
    EXPECT_EQ(outer.refs, 2u);
    IUnknown* identity = nullptr;
    base->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity));
    EXPECT_EQ(identity, static_cast<IUnknown*>(&outer));
    identity->Release();
    base->Release();
    EXPECT_EQ(outer.refs, 1u);
    // The inner object's private count never moved from 1 while its interfaces were in use, so
    // this release destroys it.
    EXPECT_EQ(outer.inner->NonDelegatingRelease(), 0u);
}

TEST(UnknownTest, ClassFactoryCreatesAndCountsLocks) {
    IClassFactory* factory = nullptr;
    ASSERT_EQ(DllGetClassObject(CLSID_TestInvertFilter, IID_IClassFactory,
                                reinterpret_cast<void**>(&factory)),
              S_OK);
    EXPECT_EQ(DllCanUnloadNow(), S_FALSE);

    Outer outer;
    void* object = reinterpret_cast<void*>(1);
    // COM lets an outer object ask only for IUnknown at creation, so asking for IBaseFilter is
    // refused.
    EXPECT_EQ(factory->CreateInstance(&outer, IID_IBaseFilter, &object), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(object, nullptr);
    IBaseFilter* filter = nullptr;
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_IBaseFilter, reinterpret_cast<void**>(&filter)),
              S_OK);
    EXPECT_EQ(RefCount(filter), 1u);
    filter->Release();

    factory->LockServer(TRUE);
    factory->Release();
    // The factory is gone, and the lock alone now keeps the module loaded.
    EXPECT_EQ(DllCanUnloadNow(), S_FALSE);
    factory = nullptr;
    DllGetClassObject(CLSID_TestInvertFilter, IID_IClassFactory,
                      reinterpret_cast<void**>(&factory));
    // A second factory undoes the first one's lock, so the lock count belongs to the module and
    // not to a factory. The S_OK below also needs every object made by earlier tests to be
    // released.
    factory->LockServer(FALSE);
    factory->Release();
    EXPECT_EQ(DllCanUnloadNow(), S_OK);

    EXPECT_EQ(DllGetClassObject(GUID_NULL, IID_IClassFactory, reinterpret_cast<void**>(&factory)),
              CLASS_E_CLASSNOTAVAILABLE);
}

}  // namespace
