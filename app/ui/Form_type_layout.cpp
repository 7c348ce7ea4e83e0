// The model dialog's controls: the model list and the two band ranges, each
// with its label on the left, in one frame; Confirm and Cancel under it. They
// keep their design sizes whatever the dialog's size, as one block in its
// middle (the dialog grows to hold them on a small screen).
#include "app/ui/Form_type.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using layout::Into;

// A line of the frame: its label and its field.
constexpr double kLabelLeft = 150, kLabelWidth = 540, kFieldLeft = 780, kFieldWidth = 4860, kLineHeight = 330;
constexpr TwipsRect LineLabel(int line) { return {kLabelLeft, 615 + line * 885.0, kLabelWidth, kLineHeight}; }
constexpr TwipsRect LineField(int line) { return {kFieldLeft, 615 + line * 885.0, kFieldWidth, kLineHeight}; }
constexpr double kButtonTop = 3615, kButtonWidth = 1200, kButtonHeight = 330;

using Win = Form_type;

// clang-format off
constexpr layout::Row kRows[] = {
    {.make = Into<&Win::Frame1>, .name = "Frame1", .at = {165, 165, 5790, 3360}},
    {.make = Into<&Win::Label1>, .name = "Label1", .in = "Frame1", .at = LineLabel(0), .buddy = "Combo_type"},
    {.make = Into<&Win::Combo_type>, .name = "Combo_type", .in = "Frame1", .at = LineField(0)},
    {.make = Into<&Win::Label_VHF>, .name = "Label_VHF", .in = "Frame1", .at = LineLabel(1), .buddy = "Text_VHF"},
    {.make = Into<&Win::Text_VHF>, .name = "Text_VHF", .in = "Frame1", .at = LineField(1), .disabled = true},
    {.make = Into<&Win::Label_UHF>, .name = "Label_UHF", .in = "Frame1", .at = LineLabel(2), .buddy = "Text_UHF"},
    {.make = Into<&Win::Text_UHF>, .name = "Text_UHF", .in = "Frame1", .at = LineField(2), .disabled = true},
    {.make = Into<&Win::Command_enter>, .name = "Command_enter", .at = {1260, kButtonTop, kButtonWidth, kButtonHeight}},
    {.make = Into<&Win::Command_Cancel>, .name = "Command_Cancel",
     .at = {3660, kButtonTop, kButtonWidth, kButtonHeight}},
};
// clang-format on

}  // namespace

const WindowLayout Form_type::kLayout{kRows};
