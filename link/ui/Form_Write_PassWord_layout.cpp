// The password dialog's controls: three password boxes, each with its label
// on the left, and the two buttons under them, which come first in the tab
// order. They keep their design places whatever the dialog's size.
#include "link/ui/Form_Write_PassWord.h"
#include "platform/text_box.h"

#include <QLabel>
#include <QPushButton>

namespace {

using layout::Into;

constexpr double kLabelHeight = 255, kBoxLeft = 2160, kBoxWidth = 1215, kBoxHeight = 285;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

using Win = Form_Write_PassWord;

// clang-format off
constexpr layout::Row kRows[] = {
    {.make = Into<&Win::Command_Write>, .name = "Command_Write", .at = {1200, 2040, 975, 375}},
    {.make = Into<&Win::Command_Cancel>, .name = "Command_Cancel", .at = {2880, 2040, 975, 375}},
    {.make = Into<&Win::Label_old_PassWord>, .name = "Label_old_PassWord", .at = {120, 480, 1935, kLabelHeight},
     .align = kRight},
    {.make = Into<&Win::Text_Old_PassWord>, .name = "Text_Old_PassWord", .at = {kBoxLeft, 480, kBoxWidth, kBoxHeight}},
    {.make = Into<&Win::Label_New_Password_1>, .name = "Label_New_Password_1", .at = {240, 960, 1815, kLabelHeight},
     .align = kRight},
    {.make = Into<&Win::Text_New_Password_1>, .name = "Text_New_Password_1",
     .at = {kBoxLeft, 960, kBoxWidth, kBoxHeight}},
    {.make = Into<&Win::Label_New_PassWord_2>, .name = "Label_New_PassWord_2", .at = {120, 1440, 1935, kLabelHeight},
     .align = kRight},
    {.make = Into<&Win::Text_New_PassWord_2>, .name = "Text_New_PassWord_2",
     .at = {kBoxLeft, 1440, kBoxWidth, kBoxHeight}},
};
// clang-format on

}  // namespace

const WindowLayout Form_Write_PassWord::kLayout{kRows};
