/*
 * Runs the left and right output levels, each shown by a fader and an edit, with a button that
 * links them. Fader moves and zero buttons go through SetBoth, which updates the level, its edit
 * and the filter, and repeats this for the other channel while linked. Edits go through
 * OnEditNotify, which also positions the fader. Attach must come before OnCommand, which reads the
 * description stored there.
 */
#include "framework/page/output_faders.h"

#include <commctrl.h>

#include "framework/page/edit_text.h"
#include "framework/page/slider_maps.h"

namespace corvane {
namespace {

constexpr char kLevelFormat[] = "%.1f";
constexpr int kFaderTickEvery = 50;

}  // namespace

void OutputFader::Attach(HWND dialog, const FaderControlIds& ids, int sliderMinimum) {
    fader_ = GetDlgItem(dialog, ids.fader);
    edit_ = GetDlgItem(dialog, ids.edit);
    SendMessage(fader_, TBM_SETRANGE, TRUE, MAKELPARAM(sliderMinimum, kFaderTop));
    SendMessage(fader_, TBM_SETTICFREQ, kFaderTickEvery, 0);
}

void OutputFader::Read(ParamsPort& params) {
    if (channel_ == Channel::kLeft) {
        params.GetOutputLevelL(&level);
    } else {
        params.GetOutputLevelR(&level);
    }
}

void OutputFader::Store(ParamsPort& params) const {
    if (channel_ == Channel::kLeft) {
        params.SetOutputLevelL(level);
    } else {
        params.SetOutputLevelR(level);
    }
}

void OutputFader::WriteEdit() const { WriteEditNumber(edit_, kLevelFormat, level); }

// Typed text counts only when the edit loses focus: it is then parsed, clamped and written back.
// An EN_CHANGE leaves the text unread and just brings the fader and the filter to the level
// already held.
void OutputFader::OnEditNotify(ParamsPort& params, int code) {
    if (code == EN_KILLFOCUS) {
        level = ReadEditNumber(edit_);
        // Negated so that NaN also becomes the bottom level.
        if (!(level >= kFaderBottomDb)) level = kFaderBottomDb;
        if (level > kFaderTopDb) level = kFaderTopDb;
        WriteEdit();
    }
    // TBM_SETPOS sends no scroll message, so this does not come back through OnScroll.
    SendMessage(fader_, TBM_SETPOS, TRUE, FaderPosition(level));
    Store(params);
}

float OutputFader::LevelAtFader() const {
    return FaderLevel(static_cast<int>(SendMessage(fader_, TBM_GETPOS, 0, 0)));
}

void OutputFader::SetLevel(float levelDb) {
    // Set before the edit is written, because the write raises EN_CHANGE synchronously and
    // OnEditNotify moves the fader to this member.
    level = levelDb;
    WriteEdit();
}

void OutputFaders::Attach(HWND dialog, const PageDescription& description, HINSTANCE resources) {
    description_ = &description;
    left_.Attach(dialog, description.leftFader, description.sliderMinimum);
    right_.Attach(dialog, description.rightFader, description.sliderMinimum);
    linkButton_ = GetDlgItem(dialog, description.linkButton);
    // Each new dialog starts unlinked, whatever the last one showed.
    linked_ = false;
    linkImages_[0] = LoadBitmap(resources, MAKEINTRESOURCE(IDB_LINK_OFF));
    linkImages_[1] = LoadBitmap(resources, MAKEINTRESOURCE(IDB_LINK_ON));
    ShowLink();
}

void OutputFaders::Detach() {
    for (HBITMAP& image : linkImages_) {
        if (image) DeleteObject(image);
        // Cleared so that a second Detach does not delete the same bitmap twice.
        image = nullptr;
    }
}

void OutputFaders::Read(ParamsPort& params) {
    left_.Read(params);
    right_.Read(params);
}

void OutputFaders::WriteEdits() const {
    left_.WriteEdit();
    right_.WriteEdit();
}

bool OutputFaders::OnCommand(ParamsPort& params, int controlId, int code) {
    const bool editNotice = code == EN_CHANGE || code == EN_KILLFOCUS;
    if (controlId == description_->leftFader.edit) {
        if (editNotice) left_.OnEditNotify(params, code);
        return true;
    }
    if (controlId == description_->rightFader.edit) {
        if (editNotice) right_.OnEditNotify(params, code);
        return true;
    }
    // Other notifications from these three buttons are claimed but do nothing.
    if (code != BN_CLICKED) {
        return controlId == description_->leftFader.zeroButton ||
               controlId == description_->rightFader.zeroButton ||
               controlId == description_->linkButton;
    }
    if (controlId == description_->leftFader.zeroButton) {
        SetBoth(params, left_, 0.0f);
    } else if (controlId == description_->rightFader.zeroButton) {
        SetBoth(params, right_, 0.0f);
    } else if (controlId == description_->linkButton) {
        linked_ = !linked_;
        ShowLink();
    } else {
        return false;
    }
    return true;
}

bool OutputFaders::OnScroll(ParamsPort& params, HWND bar) {
    OutputFader* moved = bar == left_.fader() ? &left_ : bar == right_.fader() ? &right_ : nullptr;
    if (!moved) return false;
    SetBoth(params, *moved, moved->LevelAtFader());
    return true;
}

// While linked, both channels take the same absolute level, not the same change: with left at 0
// and right at -10, moving left to -6 puts both at -6.
void OutputFaders::SetBoth(ParamsPort& params, OutputFader& moved, float levelDb) {
    moved.SetLevel(levelDb);
    moved.Store(params);
    if (!linked_) return;
    OutputFader& other = &moved == &left_ ? right_ : left_;
    other.SetLevel(levelDb);
    other.Store(params);
}

void OutputFaders::ShowLink() const {
    SendMessage(linkButton_, BM_SETIMAGE, IMAGE_BITMAP,
                reinterpret_cast<LPARAM>(linkImages_[linked_ ? 1 : 0]));
}

}  // namespace corvane
