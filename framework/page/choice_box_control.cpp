/*
 * Keeps a drop-down list and the page's copy of a choice in step. Read fills the copy from the
 * filter, Show turns it into a list selection, and OnCommand takes the user's selection back into
 * the copy and passes it to the setter.
 */
#include "framework/page/choice_box_control.h"

namespace corvane {

void ChoiceBoxControl::Read(ParamsPort& params) {
    int choice = 0;
    // A failed read keeps the previous copy.
    if (SUCCEEDED(ReadPart(params, description_->getter, &choice))) copy_ = choice;
}

void ChoiceBoxControl::Attach(HWND dialog) {
    list_ = GetDlgItem(dialog, description_->controlId);
    SendMessage(list_, CB_RESETCONTENT, 0, 0);
    for (const char* item : description_->items) {
        SendMessageA(list_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    }
    Show();
}

void ChoiceBoxControl::Show() const {
    if (!list_) return;
    // Widened: a stored choice may be any int.
    const long long item = static_cast<long long>(copy_) - description_->firstValue;
    // With firstValue 1 and three items, choice 3 selects index 2, while choice 0 gives -1, which
    // clears the selection.
    const WPARAM selection =
        0 <= item && item < ItemCount() ? static_cast<WPARAM>(item) : static_cast<WPARAM>(-1);
    SendMessage(list_, CB_SETCURSEL, selection, 0);
}

bool ChoiceBoxControl::OnCommand(ParamsPort& params, int controlId, int code) {
    if (controlId != description_->controlId) return false;
    if (!list_ || code != CBN_SELCHANGE) return true;
    const LRESULT item = SendMessage(list_, CB_GETCURSEL, 0, 0);
    if (item < 0 || item >= ItemCount()) return true;
    copy_ = static_cast<int>(item) + description_->firstValue;
    WritePart(params, description_->setter, copy_);
    return true;
}

}  // namespace corvane
