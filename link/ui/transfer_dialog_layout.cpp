// The read and write dialogs' controls: the progress bar and label over the
// start, Cancel and Help buttons. They keep their design places whatever the
// dialog's size; the buttons come first in the tab order.
#include "link/ui/Form_Comm_Read.h"
#include "link/ui/Form_Comm_Write.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

using layout::Into;
using layout::New;

constexpr double kButtonTop = 1320, kButtonWidth = 975, kButtonHeight = 495;

// The dialog's rows with its start button.
template <const char* Start>
constexpr layout::Row kRows[] = {
    {.make = New<QPushButton>, .name = Start, .at = {1320, kButtonTop, kButtonWidth, kButtonHeight}},
    {.make = Into<&TransferDialog::Command_Cancel>,
     .name = "Command_Cancel",
     .at = {2760, kButtonTop, kButtonWidth, kButtonHeight}},
    {.make = Into<&TransferDialog::Command_Help>,
     .name = "Command_Help",
     .at = {4200, kButtonTop, kButtonWidth, kButtonHeight}},
    {.make = Into<&TransferDialog::ProgressBar1>, .name = "ProgressBar1", .at = {120, 240, 5775, 495}},
    {.make = Into<&TransferDialog::Label_tr_count>, .name = "Label_tr_count", .at = {120, 840, 5775, 375}},
};

constexpr char kRead[] = "Command_read";
constexpr char kWrite[] = "Command_Write";

}  // namespace

const WindowLayout Form_Comm_Read::kLayout{kRows<kRead>};
const WindowLayout Form_Comm_Write::kLayout{kRows<kWrite>};
