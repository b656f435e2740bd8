/*
 * Runs a two-image button from the page's copy of a flag: Read refreshes the copy, and a click
 * flips it, sends it to the setter and swaps the image. The control owns both bitmaps from Attach
 * until Detach.
 */
#include "framework/page/mode_toggle_control.h"

#include "platform/dshow/module_instance.h"

namespace corvane {

void ModeToggleControl::Read(ParamsPort& params) {
    int flag = 0;
    if (SUCCEEDED(ReadPart(params, description_->getter, &flag))) copy_ = flag;
}

void ModeToggleControl::Attach(HWND dialog) {
    // Frees the bitmaps of an earlier Attach before their handles are overwritten.
    Detach();
    button_ = GetDlgItem(dialog, description_->controlId);
    off_ = LoadBitmap(g_hInst, MAKEINTRESOURCE(description_->offImage));
    on_ = LoadBitmap(g_hInst, MAKEINTRESOURCE(description_->onImage));
    Show();
}

void ModeToggleControl::Detach() {
    if (off_) DeleteObject(off_);
    if (on_) DeleteObject(on_);
    off_ = on_ = nullptr;
    button_ = nullptr;
}

void ModeToggleControl::Show() const {
    // A copy other than 0 or 1 has no image, so the button keeps its last one, and OnCommand
    // ignores clicks too.
    if (!button_ || (copy_ != 0 && copy_ != 1)) return;
    SendMessage(button_, BM_SETIMAGE, IMAGE_BITMAP,
                reinterpret_cast<LPARAM>(copy_ == 1 ? on_ : off_));
}

bool ModeToggleControl::OnCommand(ParamsPort& params, int controlId, int code) {
    if (controlId != description_->controlId) return false;
    if (button_ && code == BN_CLICKED && (copy_ == 0 || copy_ == 1)) {
        copy_ = 1 - copy_;
        WritePart(params, description_->setter, copy_);
        Show();
    }
    return true;
}

}  // namespace corvane
