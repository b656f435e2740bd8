// The pad-axis methods of an effect's interface, whatever its row count: GetPadAxes and
// SetPadAxes take one argument per row (a pointer to read into, or a value), and are
// implemented here once over the list of those arguments, in row order.
#pragma once

#include <unknwn.h>

#include <initializer_list>

namespace corvane {

template <class Params, class Getter = decltype(&Params::GetPadAxes),
          class Setter = decltype(&Params::SetPadAxes)>
class PadAxesMethods;

template <class Params, class GetterOwner, class SetterOwner, class... Pointers, class... Values>
class PadAxesMethods<Params, HRESULT (STDMETHODCALLTYPE GetterOwner::*)(Pointers...),
                     HRESULT (STDMETHODCALLTYPE SetterOwner::*)(Values...)> : public Params {
  public:
    STDMETHODIMP GetPadAxes(Pointers... axes) override { return ReadPadAxes({axes...}); }
    STDMETHODIMP SetPadAxes(Values... axes) override { return StorePadAxes({axes...}); }

  protected:
    virtual HRESULT ReadPadAxes(std::initializer_list<int*> axes) = 0;
    virtual HRESULT StorePadAxes(std::initializer_list<int> axes) = 0;
};

}  // namespace corvane
