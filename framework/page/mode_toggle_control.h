// The page side of a ModeToggle: the page's copy of the flag, read wherever the page reads every
// parameter, and the button's two images, loaded from the page's resources while the dialog
// exists.
#pragma once

#include <windows.h>

#include "framework/page/page_part_descriptions.h"

namespace corvane {

class ModeToggleControl {
  public:
    explicit ModeToggleControl(const ModeToggle& description) : description_(&description) {}
    ~ModeToggleControl() { Detach(); }
    ModeToggleControl(const ModeToggleControl&) = delete;
    ModeToggleControl& operator=(const ModeToggleControl&) = delete;

    void Read(ParamsPort& params);
    void Attach(HWND dialog);
    void Detach();
    // Shows the image of the copy.
    void Show() const;
    // True when the command came from this button.
    bool OnCommand(ParamsPort& params, int controlId, int code);

  private:
    const ModeToggle* description_;
    HWND button_ = nullptr;
    HBITMAP off_ = nullptr;
    HBITMAP on_ = nullptr;
    int copy_ = 0;
};

}  // namespace corvane
