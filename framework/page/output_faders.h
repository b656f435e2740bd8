// The two OutputFaders (vertical trackbar 0..300 for +18..-18 dB, level edit, "0 dB" button)
// and the LinkToggle that makes a fader move or a "0 dB" press set both channels. The link
// belongs to the page alone: it starts unlinked and is never stored in the filter.
#pragma once

#include <windows.h>

#include "framework/page/page_description.h"
#include "framework/params_port.h"

namespace corvane {

class OutputFader {
  public:
    enum class Channel { kLeft, kRight };

    explicit OutputFader(Channel channel) : channel_(channel) {}

    void Attach(HWND dialog, const FaderControlIds& ids, int sliderMinimum);
    HWND fader() const { return fader_; }

    void Read(ParamsPort& params);
    void Store(ParamsPort& params) const;
    void WriteEdit() const;
    // Parses and clamps to -18..+18 on EN_KILLFOCUS; every notification moves the fader and
    // stores the level.
    void OnEditNotify(ParamsPort& params, int code);
    // The level at the fader's current position.
    float LevelAtFader() const;
    // Sets the level and writes it into the edit.
    void SetLevel(float levelDb);

    float level = 0;

  private:
    const Channel channel_;
    HWND fader_ = nullptr;
    HWND edit_ = nullptr;
};

class OutputFaders {
  public:
    // Fetches the controls, sets the fader ranges, loads the link images and shows "unlinked".
    void Attach(HWND dialog, const PageDescription& description, HINSTANCE resources);
    // Deletes the link images.
    void Detach();

    void Read(ParamsPort& params);
    void WriteEdits() const;

    // True when the message concerned a fader control.
    bool OnCommand(ParamsPort& params, int controlId, int code);
    bool OnScroll(ParamsPort& params, HWND bar);

  private:
    void ShowLink() const;
    void SetBoth(ParamsPort& params, OutputFader& moved, float levelDb);

    const PageDescription* description_ = nullptr;
    OutputFader left_{OutputFader::Channel::kLeft};
    OutputFader right_{OutputFader::Channel::kRight};
    HWND linkButton_ = nullptr;
    HBITMAP linkImages_[2] = {};
    bool linked_ = false;
};

}  // namespace corvane
