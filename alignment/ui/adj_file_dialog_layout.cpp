// The alignment-file dialogs' controls: the controls of the parameter-file
// dialogs at other places. The directory list comes first in the tab order
// and has the focus when a dialog opens; the drive list comes last.
#include "alignment/ui/adj_file_dialog.h"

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
    {.make = Into<&Win::Dir1>, .name = "Dir1", .at = {240, 720, 5775, 1770}},
    {.make = Into<&Win::File1>, .name = "File1", .at = {240, 2520, 5775, 1650}},
    {.make = Into<&Win::Label_name>, .name = "Label_name", .at = {240, 4560, 1095, 255}, .buddy = "Text1"},
    {.make = Into<&Win::Text1>, .name = "Text1", .at = {1440, 4560, 1695, 270}},
    {.make = Into<&Win::Command_enter>, .name = "Command_enter", .at = {3480, 4440, 975, 495}},
    {.make = Into<&Win::Command_close>, .name = "Command_close", .at = {4920, 4440, 975, 495}},
    {.make = Into<&Win::Label_drive>, .name = "Label_drive", .at = {240, 240, 975, 255}, .buddy = "Drive1"},
    {.make = Into<&Win::Drive1>, .name = "Drive1", .at = {1320, 240, 1695, 300}},
};
// clang-format on

}  // namespace

// Where the dialogs were designed: near the middle of the main window's
// client area on the smallest screen the program supports.
const ParaFileLayout kAdjFileLayout{
    .controls = {kRows},
    .width = 6195,
    .height = 5145,
    .centredAtLoad = false,
    .left = 4500,
    .top = 1500,
    .dirFocused = true,
};
