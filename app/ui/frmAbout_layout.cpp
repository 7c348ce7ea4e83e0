// The About box's controls: the picture and the three product texts beside
// it, the etched rule under them, the warning and the two buttons under the
// rule.
#include "app/ui/frmAbout.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

using layout::Into;

constexpr double kTextLeft = 1050, kTextWidth = 4445;
constexpr double kRuleLeft = 84, kRuleWidth = 5562, kRuleHeight = 15;
constexpr double kButtonLeft = 4245, kButtonWidth = 1260, kButtonHeight = 345;

using Win = frmAbout;

// clang-format off
constexpr layout::Row kRows[] = {
    {.make = Into<&Win::picIcon>, .name = "picIcon", .at = {240, 240, 540, 540}},
    {.make = Into<&Win::lblTitle>, .name = "lblTitle", .at = {kTextLeft, 240, kTextWidth, 480}, .wrap = true},
    {.make = Into<&Win::lblVersion>, .name = "lblVersion", .at = {kTextLeft, 780, kTextWidth, 225}, .wrap = true},
    {.make = Into<&Win::lblDescription>, .name = "lblDescription", .at = {kTextLeft, 1125, kTextWidth, 1170},
     .wrap = true},
    {.make = Into<&Win::Line1>, .name = "Line1", .at = {kRuleLeft, 2430, kRuleWidth, kRuleHeight}},
    {.make = Into<&Win::Line2>, .name = "Line2", .at = {kRuleLeft, 2445, kRuleWidth, kRuleHeight}},
    {.make = Into<&Win::lblDisclaimer>, .name = "lblDisclaimer", .at = {255, 2625, 3870, 1080}, .wrap = true},
    {.make = Into<&Win::cmdOk>, .name = "cmdOk", .at = {kButtonLeft, 2625, kButtonWidth, kButtonHeight}},
    {.make = Into<&Win::cmdSysInfo>, .name = "cmdSysInfo", .at = {kButtonLeft, 3075, kButtonWidth, kButtonHeight}},
};
// clang-format on

}  // namespace

const WindowLayout frmAbout::kLayout{kRows};
