// The DTMF window's controls, as one block that the load centres in the
// client area: the code-group frame on the left, one row per group under the
// two heads; the settings on the right, the ANI frame below them, the buttons
// at the bottom.
#include "platform/choice_buttons.h"
#include "platform/combo_list.h"
#include "platform/text_box.h"
#include "settings/ui/frm_dtmf.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

#include <algorithm>

namespace {

using layout::Into;

// Design positions, twips: the window's own controls from the block's top
// left corner, those of a frame in the frame.
constexpr double kBlockWidth = 9060, kBlockHeight = 5880, kMargin = 60;
constexpr double kBoxHeight = 315, kListHeight = 345;
constexpr double kRightLeft = 4140, kLabelWidth = 3600, kFieldLeft = 7860, kFieldWidth = 1200;
constexpr double kAniLeft = 240;
constexpr double kButtonTop = 5400, kButtonWidth = 1275, kButtonHeight = 480;
constexpr Qt::Alignment kCentred = Qt::AlignCenter;

// A setting's label and its field, `top` from the block's top.
constexpr TwipsRect SettingLabel(double top, double height) { return {kRightLeft, top, kLabelWidth, height}; }
constexpr TwipsRect SettingField(double top, double height) { return {kFieldLeft, top, kFieldWidth, height}; }

using Win = frm_dtmf;

// clang-format off
constexpr layout::Row kRows[] = {
    // Shown by the load.
    {.make = Into<&Win::Frame_encode>, .name = "Frame_encode", .at = {0, 0, 3900, kBlockHeight}, .hidden = true},
    {.make = Into<&Win::Label_encode_xh>, .name = "Label_encode_xh", .in = "Frame_encode", .at = {120, 300, 1080, 255},
     .align = kCentred},
    {.make = Into<&Win::Label_tx_encode>, .name = "Label_tx_encode", .in = "Frame_encode", .at = {1320, 300, 2400, 255},
     .align = kCentred},
    {.make = Into<&Win::Label_xh>, .name = "Label_xh", .in = "Frame_encode", .at = {120, 600, 1080, kBoxHeight},
     .naming = layout::Naming::Parenthesized, .count = dtmf::kGroups, .across = {0, 345}, .buddy = "Text_tx_Encode",
     .withNext = true, .align = kCentred},
    {.make = Into<&Win::Text_tx_Encode>, .name = "Text_tx_Encode", .in = "Frame_encode",
     .at = {1320, 600, 2400, kBoxHeight}, .naming = layout::Naming::Parenthesized, .count = dtmf::kGroups,
     .across = {0, 345}},

    {.make = Into<&Win::Label_dtmf_ontime>, .name = "Label_dtmf_ontime", .at = SettingLabel(180, kListHeight),
     .buddy = "Combo_Enc_ys1"},
    {.make = Into<&Win::Combo_Enc_ys1>, .name = "Combo_Enc_ys1", .at = SettingField(180, kListHeight)},
    {.make = Into<&Win::Label_dtmf_offtime>, .name = "Label_dtmf_offtime", .at = SettingLabel(660, kListHeight),
     .buddy = "Combo_Enc_ys2"},
    {.make = Into<&Win::Combo_Enc_ys2>, .name = "Combo_Enc_ys2", .at = SettingField(660, kListHeight)},
    {.make = Into<&Win::Label_Group_code>, .name = "Label_Group_code", .at = SettingLabel(1140, kListHeight),
     .buddy = "Combo_Enc_qh"},
    // The group call only shows the stored code.
    {.make = Into<&Win::Combo_Enc_qh>, .name = "Combo_Enc_qh", .at = SettingField(1140, kListHeight), .disabled = true},
    {.make = Into<&Win::Label_bj>, .name = "Label_bj", .at = SettingLabel(1620, kBoxHeight), .buddy = "Text_BJ"},
    {.make = Into<&Win::Text_BJ>, .name = "Text_BJ", .at = SettingField(1620, kBoxHeight)},

    {.make = Into<&Win::Frame_ANI_Code>, .name = "Frame_ANI_Code",
     .at = {kRightLeft, 2160, kBlockWidth - kRightLeft, 1620}},
    {.make = Into<&Win::Text_Ani>, .name = "Text_Ani", .in = "Frame_ANI_Code",
     .at = {kAniLeft, 360, kFieldWidth, kBoxHeight}},
    {.make = Into<&Win::Check_Ptt_P>, .name = "Check_Ptt_P", .in = "Frame_ANI_Code",
     .at = {kAniLeft, 780, 4400, kBoxHeight}},
    {.make = Into<&Win::Check_Ptt_S>, .name = "Check_Ptt_S", .in = "Frame_ANI_Code",
     .at = {kAniLeft, 1140, 4400, kBoxHeight}},

    {.make = Into<&Win::Command_def>, .name = "Command_def", .at = {5700, kButtonTop, kButtonWidth, kButtonHeight}},
    {.make = Into<&Win::Command_close>, .name = "Command_close",
     .at = {kBlockWidth - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight}},
};
// clang-format on

}  // namespace

const WindowLayout frm_dtmf::kLayout{kRows};

void frm_dtmf::Lay_out(double grownBy) {
  // The client area is laid out first: the block is centred in it.
  if (frame()->layout()) frame()->layout()->activate();
  Place_controls(std::max(kMargin, (ScaleWidth() - kBlockWidth - grownBy) / 2),
                 std::max(kMargin, (ScaleHeight() - kBlockHeight) / 2));
}
