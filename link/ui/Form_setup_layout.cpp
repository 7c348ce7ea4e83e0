// The port dialog's controls: the sixteen port choices in four rows of four
// in their frame, Confirm and Cancel under it. They keep their design sizes
// whatever the dialog's size, as one block in its middle (the dialog grows to
// hold them on a small screen).
#include "link/ui/Form_setup.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

using layout::Into;

constexpr double kButtonTop = 3855, kButtonWidth = 1200, kButtonHeight = 330;

using Win = Form_setup;

// clang-format off
constexpr layout::Row kRows[] = {
    {.make = Into<&Win::Frame1>, .name = "Frame1", .at = {90, 90, 5100, 3675}},
    // Option_Port_i stands for port i + 1; the columns 81.5 pixels apart at 96 dpi.
    {.make = Into<&Win::Option_Port>, .name = "Option_Port", .in = "Frame1", .at = {135, 720, 1162.5, 300},
     .naming = layout::Naming::Suffixed, .count = 16, .perLine = 4, .along = {1222.5, 0}, .across = {0, 720}},
    {.make = Into<&Win::Command_ok>, .name = "Command_ok", .at = {960, kButtonTop, kButtonWidth, kButtonHeight}},
    {.make = Into<&Win::Command1>, .name = "Command1", .at = {3120, kButtonTop, kButtonWidth, kButtonHeight}},
};
// clang-format on

}  // namespace

const WindowLayout Form_setup::kLayout{kRows};
