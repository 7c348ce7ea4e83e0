// The parameter-file dialogs' controls: the drive list, the directory and
// file lists under it, the name box and the buttons at the bottom, in this
// order down the dialog, which is the tab order. The dialogs keep their
// designed size and centre at every load.
#include "image/ui/para_file_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

using layout::Into;

using Win = ParaFileDialog;

// clang-format off
constexpr layout::Row kRows[] = {
    {.make = Into<&Win::Label_drive>, .name = "Label_drive", .at = {120, 165, 900, 255}, .buddy = "Drive1"},
    {.make = Into<&Win::Drive1>, .name = "Drive1", .at = {1080, 120, 4335, 345}},
    {.make = Into<&Win::Dir1>, .name = "Dir1", .at = {120, 585, 5295, 2040}},
    {.make = Into<&Win::File1>, .name = "File1", .at = {120, 2745, 5295, 1530}},
    {.make = Into<&Win::Label_name>, .name = "Label_name", .at = {120, 4470, 1200, 255}, .buddy = "Text1"},
    {.make = Into<&Win::Text1>, .name = "Text1", .at = {1320, 4425, 1815, 345}},
    {.make = Into<&Win::Command_enter>, .name = "Command_enter", .at = {3240, 4410, 1035, 375}},
    {.make = Into<&Win::Command_close>, .name = "Command_close", .at = {4380, 4410, 1035, 375}},
};
// clang-format on

}  // namespace

const ParaFileLayout kParaFileLayout{
    .controls = {kRows},
    .width = 5535,
    .height = 4920,
    .centredAtLoad = true,
    .left = 0,
    .top = 0,
    .dirFocused = false,
};
