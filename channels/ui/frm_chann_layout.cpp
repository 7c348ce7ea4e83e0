// The channel window's controls: the grid, the editors laid over its cells,
// the buttons under it and the progress display.
#include "channels/chann_view.h"
#include "channels/ui/frm_chann.h"
#include "platform/combo_list.h"
#include "platform/grid.h"
#include "platform/text_box.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

using layout::Into;

// Design positions, twips, for an 8-point font: with it the 13 columns, each
// as wide as its header text, fit the grid.
constexpr int kFontPoints = 8;
constexpr double kButtonTop = 7560, kButtonWidth = 855, kButtonHeight = 495;

// The grid, as wide as the client area allows.
TwipsRect GridPlace(const RadioWindow& w) { return {120, 0, w.ScaleWidth() / 1.02, 7335}; }

using Win = frm_chann;

// clang-format off
constexpr layout::Row kRows[] = {
    {.make = Into<&Win::MSF_Chann>, .name = chann::kGrid.name, .atLoad = GridPlace},
    {.make = Into<&Win::Text_Edit>, .name = chann::kTextEdit.name, .unplaced = true},
    {.make = Into<&Win::Combo_edit>, .name = chann::kComboEdit.name, .hidden = true, .unplaced = true},
    {.make = Into<&Win::Command_def>, .name = "Command_def", .at = {8160, kButtonTop, kButtonWidth, kButtonHeight}},
    {.make = Into<&Win::Command_Clear>, .name = "Command_Clear", .at = {9600, kButtonTop, kButtonWidth, kButtonHeight}},
    {.make = Into<&Win::Command_close>, .name = "Command_close", .at = {11040, kButtonTop, kButtonWidth, kButtonHeight}},
    {.make = Into<&Win::Command_read>, .name = "Command_read", .hidden = true, .unplaced = true},
    {.make = Into<&Win::Command_Write>, .name = "Command_Write", .hidden = true, .unplaced = true},
    {.make = Into<&Win::Label_tr_count>, .name = "Label_tr_count", .at = {4560, 8160, 3000, 255}},
    {.make = Into<&Win::ProgressBar1>, .name = "ProgressBar1", .unplaced = true},
};
// clang-format on

}  // namespace

const WindowLayout frm_chann::kLayout{kRows, kFontPoints};
