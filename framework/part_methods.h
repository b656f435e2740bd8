// Typed handles on an effect's own getters and setters beyond its rows (meters, states, flags,
// choices), as the page's parts name them: `Getter<&IMyParams::GetInputLevel>` or
// `Setter<&IMyParams::SetQualityLevel>`. A handle remembers the interface it was written for, and
// a port answers it only when bound to that interface, so a part never calls a method through an
// object of another type.
#pragma once

#include <type_traits>

#include "framework/params_port.h"

namespace corvane {

// One object per interface type; its address identifies the type.
template <class I>
inline constexpr char kInterfaceTag = 0;

template <class Value>
struct PartGetter {
    const void* interfaceTag;
    HRESULT (*call)(IUnknown* target, Value* value);
};
using IntGetter = PartGetter<int>;
using FloatGetter = PartGetter<float>;

struct IntSetter {
    const void* interfaceTag;
    HRESULT (*call)(IUnknown* target, int value);
};

namespace detail {

template <class Method>
struct MethodOf;
template <class I, class Argument>
struct MethodOf<HRESULT (STDMETHODCALLTYPE I::*)(Argument)> {
    using Interface = I;
    using Value = std::remove_pointer_t<Argument>;
};

template <auto Method>
using InterfaceOf = typename MethodOf<decltype(Method)>::Interface;
template <auto Method>
using ValueOf = typename MethodOf<decltype(Method)>::Value;

// `target` is the interface the handle's tag names: the port checked it.
template <auto Method>
HRESULT CallGetter(IUnknown* target, ValueOf<Method>* value) {
    return (static_cast<InterfaceOf<Method>*>(target)->*Method)(value);
}

template <auto Method>
HRESULT CallSetter(IUnknown* target, int value) {
    return (static_cast<InterfaceOf<Method>*>(target)->*Method)(value);
}

}  // namespace detail

template <auto Method>
inline constexpr PartGetter<detail::ValueOf<Method>> Getter = {
    &kInterfaceTag<detail::InterfaceOf<Method>>, &detail::CallGetter<Method>};

template <auto Method>
inline constexpr IntSetter Setter = {&kInterfaceTag<detail::InterfaceOf<Method>>,
                                     &detail::CallSetter<Method>};

// Calls the handle's method on the port's interface; E_NOINTERFACE when the port is bound to
// another interface or to none, `value` then untouched.
template <class Value>
HRESULT ReadPart(ParamsPort& port, const PartGetter<Value>& getter, Value* value) {
    IUnknown* target = port.PartsTarget(getter.interfaceTag);
    return target ? getter.call(target, value) : E_NOINTERFACE;
}

inline HRESULT WritePart(ParamsPort& port, const IntSetter& setter, int value) {
    IUnknown* target = port.PartsTarget(setter.interfaceTag);
    return target ? setter.call(target, value) : E_NOINTERFACE;
}

}  // namespace corvane
