// The page side of a ChoiceBox: the page's copy of the choice, read wherever the page reads
// every parameter, and the drop-down list that shows it.
#pragma once

#include <windows.h>

#include "framework/page/page_part_descriptions.h"

namespace corvane {

class ChoiceBoxControl {
  public:
    explicit ChoiceBoxControl(const ChoiceBox& description) : description_(&description) {}

    void Read(ParamsPort& params);
    // Fills the list with the items and selects the copy's.
    void Attach(HWND dialog);
    void Detach() { list_ = nullptr; }
    // Selects the copy's item, or none; a selection made here calls no setter.
    void Show() const;
    // True when the command came from this list.
    bool OnCommand(ParamsPort& params, int controlId, int code);

  private:
    int ItemCount() const { return static_cast<int>(description_->items.size()); }

    const ChoiceBox* description_;
    HWND list_ = nullptr;
    int copy_ = 0;
};

}  // namespace corvane
