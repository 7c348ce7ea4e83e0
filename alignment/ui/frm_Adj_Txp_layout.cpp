// The alignment window's controls: six pages over one tab strip, the band
// check box, the progress display and the buttons below them.
#include "alignment/ui/frm_Adj_Txp.h"
#include "platform/choice_buttons.h"
#include "platform/combo_list.h"
#include "platform/tab_strip.h"
#include "platform/text_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace {

using layout::Into;
using layout::Naming;
using layout::New;
using layout::Step;

// The tab strip's rectangle as left, top, width and height. It runs from 200 to 10295 across and
// from 100 to 7555 down. Check_Band, at 7150 to 7450, therefore lies on its lower panel, while the
// progress bar at 7680 and the buttons at 8160 lie below it.
constexpr TwipsRect kTabStrip{200, 100, 10095, 7455};
// These are the shared control heights. Where a box stands beside its label, its row starts 30
// higher: a 255 label at 600 has its centre at 727.5, and a 330 box at 570 has its centre at 735,
// so both read as one line. The deviation lists, at 360, start 50 above their labels for the same
// reason.
constexpr double kLabelHeight = 255, kBoxHeight = 330, kListHeight = 360;
// Centring in both directions. It is given to the labels that head a column or stand over or
// beside a box of a different width, such as Label1 (1050 wide) over Text1 (870 wide).
constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignVCenter;

// The page groups, placed at the load from the window's outer size
// (Frame_Frame's height from its width, as it was designed).
constexpr double kGroupLeft = 300, kGroupTop = 600;
// The group shared by the first three pages (Frame_Frame). Its width is 1/1.1 of the window's
// outer width, and its height is half that width. A window 11000 twips wide therefore gets a 10000
// by 5500 group, whatever its height.
TwipsRect PowerPages(const RadioWindow& w) { return {kGroupLeft, kGroupTop, w.TwipsWidth() / 1.1, w.TwipsWidth() / 2}; }
// The squelch page's group. Its width is the same as in PowerPages, and its height is 1/1.49 of
// the outer height: 8940 twips tall gives 6000.
TwipsRect SquelchPage(const RadioWindow& w) {
  // All four page groups start at the same 300, 600, so they lie on top of one another on the tab
  // strip's panel and differ only in size.
  return {kGroupLeft, kGroupTop, w.TwipsWidth() / 1.1, w.TwipsHeight() / 1.49};
}
// The deviation page's group takes 1/1.15 of the outer width and 1/1.6 of the outer height, so a
// window of 11500 by 9600 twips gives a group of 10000 by 6000.
TwipsRect DeviationPage(const RadioWindow& w) {
  return {kGroupLeft, kGroupTop, w.TwipsWidth() / 1.15, w.TwipsHeight() / 1.6};
}
// The last page's group (Frame_Other) takes 1/1.4 of the outer width and 1/1.7 of the outer
// height: 14000 by 8500 gives 10000 by 5000.
TwipsRect OtherPage(const RadioWindow& w) {
  // Its visible frames are placed in fixed twips. They reach 7250 across (Frame_vox) and 5000 down
  // (Frame3 and Frame4), but the group is sized only by these fractions. A window under 10150 by
  // 8500 twips therefore gives a group smaller than that content.
  return {kGroupLeft, kGroupTop, w.TwipsWidth() / 1.4, w.TwipsHeight() / 1.7};
}
// The progress label keeps its place and takes the room the window has to
// its right, so that the English progress texts are not cut where there is
// room for them.
TwipsRect ProgressLabel(const RadioWindow& w) {
  // The label's design place starts just right of the progress bar, which ends at 120 + 7575 =
  // 7695.
  constexpr TwipsRect kDesign{7800, 7800, 2415, 255};
  // The room kept free between the label's right end and the window's inner right edge. It is the
  // same 120 as the progress bar's left inset.
  constexpr double kMargin = 120;
  // The width can only grow past the design, never shrink below it. It is measured from the inner
  // ScaleWidth, where the page groups use the outer TwipsWidth. At a ScaleWidth of 12000 the width
  // is 12000 - 7800 - 120 = 4080. At 10000 the result, 2080, is below 2415, so the design width
  // stays.
  return {kDesign.left, kDesign.top, std::max(kDesign.width, w.ScaleWidth() - kDesign.left - kMargin), kDesign.height};
}

// The modulation and volume page: a label and its list per line.
constexpr TwipsRect DevLabel(int line) { return {200, 430 + line * 420.0, 1900, kLabelHeight}; }
constexpr TwipsRect DevList(int line) { return {2150, 380 + line * 420.0, 1300, kListHeight}; }

// The frequency range page's band lines, the text lines' boxes.
constexpr Step kBandLine{0, 360};
// The left box of a two-box line in Frame3 and Frame4, which are each 3500 by 800. It covers 150
// to 1650 across and 330 to 660 down.
constexpr TwipsRect kLineLeft{150, 330, 1500, kBoxHeight};
// The right box covers 1800 to 3300 across. That leaves 150 between the two boxes and 200 to the
// frame's right edge, and both frames take the same pair.
constexpr TwipsRect kLineRight{1800, 330, 1500, kBoxHeight};

using Win = frm_Adj_Txp;

// One row a line or two, as the design is read.
// clang-format off
constexpr layout::Row kRows[] = {
    // The tab strip first: the page groups lie over its panel.
    {.make = Into<&Win::TabStrip1>, .name = "TabStrip1", .at = kTabStrip},
    {.make = Into<&Win::Frame_Frame>, .name = "Frame_Frame", .atLoad = PowerPages},
    {.make = Into<&Win::Frame_Sql>, .name = "Frame_Sql", .atLoad = SquelchPage},
    {.make = Into<&Win::Frame_Dev>, .name = "Frame_Dev", .atLoad = DeviationPage},
    {.make = Into<&Win::Frame_Other>, .name = "Frame_Other", .atLoad = OtherPage},

    // Pages 0..2: each band's sixteen power points in two lines of eight,
    // the point's label above its box; the members of both bands in turn.
    {.make = Into<&Win::Frame_B0>, .name = "Frame_B0", .in = "Frame_Frame", .at = {150, 300, 9100, 2000},
     .naming = Naming::Indexed, .count = 2, .across = {0, 2150}},
    {.make = Into<&Win::Label1>, .name = "Label1", .in = "Frame_B0", .at = {120, 330, 1050, kLabelHeight},
     .naming = Naming::Indexed, .count = 16, .perLine = 8, .along = {1120, 0}, .across = {0, 850}, .buddy = "Text1",
     .withNext = true, .align = kCentred},
    {.make = Into<&Win::Text1>, .name = "Text1", .in = "Frame_B0", .at = {210, 600, 870, kBoxHeight},
     .naming = Naming::Indexed, .count = 16, .perLine = 8, .along = {1120, 0}, .across = {0, 850}, .withNext = true},
    {.make = Into<&Win::Label_UHF>, .name = "Label_UHF", .in = "Frame_B0", .inMember = 1,
     .at = {120, 330, 1050, kLabelHeight}, .naming = Naming::Indexed, .count = 16, .perLine = 8, .along = {1120, 0},
     .across = {0, 850}, .buddy = "Text2", .withNext = true, .align = kCentred},
    {.make = Into<&Win::Text2>, .name = "Text2", .in = "Frame_B0", .inMember = 1, .at = {210, 600, 870, kBoxHeight},
     .naming = Naming::Indexed, .count = 16, .perLine = 8, .along = {1120, 0}, .across = {0, 850}},

    // Page 3: per band the headings, the ten levels, then the sixteen points
    // in two columns of eight.
    {.make = Into<&Win::Frame1>, .name = "Frame1", .in = "Frame_Sql", .at = {150, 300, 4500, 4300}},
    {.make = Into<&Win::Frame_Sql_UHF>, .name = "Frame_Sql_UHF", .in = "Frame_Sql", .at = {4800, 300, 4500, 4300}},
    {.make = New<QLabel>, .name = "Label_Level_VHF", .in = "Frame1", .at = {150, 300, 500, kLabelHeight},
     .align = kCentred},
    {.make = New<QLabel>, .name = "Label_Open_VHF", .in = "Frame1", .at = {650, 300, 800, kLabelHeight},
     .align = kCentred},
    {.make = New<QLabel>, .name = "Label_Point_VHF_0", .in = "Frame1", .at = {1550, 300, 650, kLabelHeight},
     .align = kCentred},
    {.make = New<QLabel>, .name = "Label_Offset_VHF_0", .in = "Frame1", .at = {2200, 300, 700, kLabelHeight},
     .align = kCentred},
    {.make = New<QLabel>, .name = "Label_Point_VHF_1", .in = "Frame1", .at = {2950, 300, 650, kLabelHeight},
     .align = kCentred},
    {.make = New<QLabel>, .name = "Label_Offset_VHF_1", .in = "Frame1", .at = {3600, 300, 700, kLabelHeight},
     .align = kCentred},
    {.make = Into<&Win::Label_Sql_VHF>, .name = "Label_Sql_VHF", .in = "Frame1", .at = {150, 600, 450, kLabelHeight},
     .naming = Naming::Indexed, .count = 10, .across = {0, 360}, .buddy = "Text_SQ_VHF", .withNext = true,
     .align = kCentred},
    {.make = Into<&Win::Text_SQ_VHF>, .name = "Text_SQ_VHF", .in = "Frame1", .at = {650, 570, 750, kBoxHeight},
     .naming = Naming::Indexed, .count = 10, .across = {0, 360}},
    {.make = Into<&Win::Label_Sq_Offset_Vhf>, .name = "Label_Sq_Offset_Vhf", .in = "Frame1",
     .at = {1550, 600, 600, kLabelHeight}, .naming = Naming::Indexed, .count = 16, .perLine = 8, .along = {0, 360},
     .across = {1400, 0}, .buddy = "Text_Sq_Offset_VHF", .withNext = true, .align = kCentred},
    {.make = Into<&Win::Text_Sq_Offset_VHF>, .name = "Text_Sq_Offset_VHF", .in = "Frame1",
     .at = {2200, 570, 650, kBoxHeight}, .naming = Naming::Indexed, .count = 16, .perLine = 8, .along = {0, 360},
     .across = {1400, 0}},
    {.make = New<QLabel>, .name = "Label_Level_UHF", .in = "Frame_Sql_UHF", .at = {150, 300, 500, kLabelHeight},
     .align = kCentred},
    {.make = New<QLabel>, .name = "Label_Open_UHF", .in = "Frame_Sql_UHF", .at = {650, 300, 800, kLabelHeight},
     .align = kCentred},
    {.make = New<QLabel>, .name = "Label_Point_UHF_0", .in = "Frame_Sql_UHF", .at = {1550, 300, 650, kLabelHeight},
     .align = kCentred},
    {.make = New<QLabel>, .name = "Label_Offset_UHF_0", .in = "Frame_Sql_UHF", .at = {2200, 300, 700, kLabelHeight},
     .align = kCentred},
    {.make = New<QLabel>, .name = "Label_Point_UHF_1", .in = "Frame_Sql_UHF", .at = {2950, 300, 650, kLabelHeight},
     .align = kCentred},
    {.make = New<QLabel>, .name = "Label_Offset_UHF_1", .in = "Frame_Sql_UHF", .at = {3600, 300, 700, kLabelHeight},
     .align = kCentred},
    {.make = Into<&Win::Label_Sql_UHF>, .name = "Label_Sql_UHF", .in = "Frame_Sql_UHF",
     .at = {150, 600, 450, kLabelHeight}, .naming = Naming::Indexed, .count = 10, .across = {0, 360},
     .buddy = "Text_SQ_UHF", .withNext = true, .align = kCentred},
    {.make = Into<&Win::Text_SQ_UHF>, .name = "Text_SQ_UHF", .in = "Frame_Sql_UHF", .at = {650, 570, 750, kBoxHeight},
     .naming = Naming::Indexed, .count = 10, .across = {0, 360}},
    {.make = Into<&Win::Label_Sq_Offset_UHF>, .name = "Label_Sq_Offset_UHF", .in = "Frame_Sql_UHF",
     .at = {1550, 600, 600, kLabelHeight}, .naming = Naming::Indexed, .count = 16, .perLine = 8, .along = {0, 360},
     .across = {1400, 0}, .buddy = "Text_Sq_Offset_UHF", .withNext = true, .align = kCentred},
    {.make = Into<&Win::Text_Sq_Offset_UHF>, .name = "Text_Sq_Offset_UHF", .in = "Frame_Sql_UHF",
     .at = {2200, 570, 650, kBoxHeight}, .naming = Naming::Indexed, .count = 16, .perLine = 8, .along = {0, 360},
     .across = {1400, 0}},

    // Page 4: deviation, tone gain and oscillator lists; the receive volumes.
    {.make = Into<&Win::Frame_Dev_1>, .name = "Frame_Dev_1", .in = "Frame_Dev", .at = {150, 300, 4300, 3000},
     .naming = Naming::Indexed},
    {.make = Into<&Win::Frame_Dev_2>, .name = "Frame_Dev_2", .in = "Frame_Dev", .at = {4600, 300, 4300, 3000},
     .naming = Naming::Indexed, .firstIndex = 1},
    {.make = New<QLabel>, .name = "Label_dev_voice", .in = "Frame_Dev_1", .at = DevLabel(0), .buddy = "Combo_dev_voice",
     .withNext = true},
    {.make = Into<&Win::Combo_dev_voice>, .name = "Combo_dev_voice", .in = "Frame_Dev_1", .at = DevList(0),
     .naming = Naming::Indexed},
    {.make = New<QLabel>, .name = "Label_dev_ctcss", .in = "Frame_Dev_1", .at = DevLabel(1), .buddy = "Combo_dev_ctcss",
     .withNext = true},
    {.make = Into<&Win::Combo_dev_ctcss>, .name = "Combo_dev_ctcss", .in = "Frame_Dev_1", .at = DevList(1),
     .naming = Naming::Indexed},
    {.make = New<QLabel>, .name = "Label_dev_dcs", .in = "Frame_Dev_1", .at = DevLabel(2), .buddy = "Combo_dev_dcs",
     .withNext = true},
    {.make = Into<&Win::Combo_dev_dcs>, .name = "Combo_dev_dcs", .in = "Frame_Dev_1", .at = DevList(2),
     .naming = Naming::Indexed},
    {.make = New<QLabel>, .name = "Label_dev_tone", .in = "Frame_Dev_1", .at = DevLabel(3), .buddy = "Combo_dev_tone",
     .withNext = true},
    {.make = Into<&Win::Combo_dev_tone>, .name = "Combo_dev_tone", .in = "Frame_Dev_1", .at = DevList(3)},
    {.make = New<QLabel>, .name = "Label_OSC_Add", .in = "Frame_Dev_1", .at = DevLabel(4), .buddy = "Combo_OSC_Add",
     .withNext = true},
    {.make = Into<&Win::Combo_OSC_Add>, .name = "Combo_OSC_Add", .in = "Frame_Dev_1", .at = DevList(4)},
    {.make = New<QLabel>, .name = "Label_OSC_Dec", .in = "Frame_Dev_1", .at = DevLabel(5), .buddy = "Combo_OSC_Dec",
     .withNext = true},
    {.make = Into<&Win::Combo_OSC_Dec>, .name = "Combo_OSC_Dec", .in = "Frame_Dev_1", .at = DevList(5)},
    // Wide band then narrow band, each coarse then fine: a list, then its label.
    {.make = Into<&Win::Combo_RX_VH>, .name = "Combo_RX_VH", .in = "Frame_Dev_2", .at = DevList(0),
     .naming = Naming::Indexed, .count = 2, .across = {0, 840}, .withNext = true},
    {.make = New<QLabel>, .name = "Label_RX_VH", .in = "Frame_Dev_2", .at = DevLabel(0), .naming = Naming::Suffixed,
     .count = 2, .across = {0, 840}, .buddy = "Combo_RX_VH", .withNext = true},
    {.make = Into<&Win::Combo_RX_VL>, .name = "Combo_RX_VL", .in = "Frame_Dev_2", .at = DevList(1),
     .naming = Naming::Indexed, .count = 2, .across = {0, 840}, .withNext = true},
    {.make = New<QLabel>, .name = "Label_RX_VL", .in = "Frame_Dev_2", .at = DevLabel(1), .naming = Naming::Suffixed,
     .count = 2, .across = {0, 840}, .buddy = "Combo_RX_VL"},

    // Page 5: the band limits, battery thresholds, VOX levels, the text lines.
    {.make = New<QLabel>, .name = "Label_band", .in = "Frame_Other", .at = {150, 300, 700, kLabelHeight}},
    {.make = New<QLabel>, .name = "Label_band_range", .in = "Frame_Other", .at = {850, 300, 2300, kLabelHeight}},
    {.make = New<QLabel>, .name = "Label_band_limit", .in = "Frame_Other", .at = {3200, 300, 2600, kLabelHeight}},
    {.make = New<QLabel>, .name = "Label_band_tx", .in = "Frame_Other", .at = {5900, 300, 1300, kLabelHeight}},
    {.make = Into<&Win::Label_F0>, .name = "Label_F0", .in = "Frame_Other", .at = {150, 640, 3000, kLabelHeight}},
    {.make = Into<&Win::Label_F1>, .name = "Label_F1", .in = "Frame_Other", .at = {150, 1000, 3000, kLabelHeight}},
    {.make = New<QLabel>, .name = "Label_from", .in = "Frame_Other", .at = {3200, 640, 250, kLabelHeight},
     .naming = Naming::Suffixed, .count = 2, .across = kBandLine, .buddy = "Text_Freq_L", .withNext = true},
    {.make = Into<&Win::Text_Freq_L>, .name = "Text_Freq_L", .in = "Frame_Other", .at = {3450, 610, 800, 315},
     .naming = Naming::Indexed, .count = 2, .across = kBandLine, .withNext = true},
    {.make = New<QLabel>, .name = "Label_to", .in = "Frame_Other", .at = {4350, 640, 250, kLabelHeight},
     .naming = Naming::Suffixed, .count = 2, .across = kBandLine, .buddy = "Text_Freq_H", .withNext = true},
    {.make = Into<&Win::Text_Freq_H>, .name = "Text_Freq_H", .in = "Frame_Other", .at = {4600, 610, 800, 315},
     .naming = Naming::Indexed, .count = 2, .across = kBandLine, .withNext = true},
    // Shows the radio's transmit permission only.
    {.make = Into<&Win::Check_Tx>, .name = "Check_Tx", .in = "Frame_Other", .at = {6200, 625, 300, 300},
     .naming = Naming::Indexed, .count = 2, .across = kBandLine, .disabled = true},
    {.make = Into<&Win::Frame2>, .name = "Frame2", .in = "Frame_Other", .at = {150, 1450, 2400, 2650}},
    {.make = New<QLabel>, .name = "Label_batt", .in = "Frame2", .at = {120, 330, 1050, kLabelHeight},
     .naming = Naming::Suffixed, .count = 6, .across = {0, 380}, .buddy = "Combo_batt_comp", .withNext = true},
    {.make = Into<&Win::Combo_batt_comp>, .name = "Combo_batt_comp", .in = "Frame2",
     .at = {1200, 285, 1050, kListHeight}, .naming = Naming::Indexed, .count = 6, .across = {0, 380}},
    {.make = Into<&Win::Frame_vox>, .name = "Frame_vox", .in = "Frame_Other", .at = {2700, 1450, 4550, 2650}},
    {.make = New<QLabel>, .name = "Label_vox_level_0", .in = "Frame_vox", .at = {100, 270, 900, kLabelHeight},
     .align = kCentred},
    {.make = New<QLabel>, .name = "Label_vox_value_0", .in = "Frame_vox", .at = {1000, 270, 1100, kLabelHeight},
     .align = kCentred},
    {.make = New<QLabel>, .name = "Label_vox_level_1", .in = "Frame_vox", .at = {2300, 270, 900, kLabelHeight},
     .align = kCentred},
    {.make = New<QLabel>, .name = "Label_vox_value_1", .in = "Frame_vox", .at = {3200, 270, 1100, kLabelHeight},
     .align = kCentred},
    {.make = Into<&Win::Label_Vox>, .name = "Label_Vox", .in = "Frame_vox", .at = {150, 600, 800, kLabelHeight},
     .naming = Naming::Indexed, .count = 11, .perLine = 6, .along = {0, 330}, .across = {2200, 0}, .buddy = "Combo_vox",
     .withNext = true, .align = kCentred},
    {.make = Into<&Win::Combo_vox>, .name = "Combo_vox", .in = "Frame_vox", .at = {1050, 555, 1000, kBoxHeight},
     .naming = Naming::Indexed, .count = 11, .perLine = 6, .along = {0, 330}, .across = {2200, 0}},
    {.make = Into<&Win::Frame3>, .name = "Frame3", .in = "Frame_Other", .at = {150, 4200, 3500, 800}},
    {.make = Into<&Win::Text_PON_MSG_U>, .name = "Text_PON_MSG_U", .in = "Frame3", .at = kLineLeft},
    {.make = Into<&Win::Text_PON_MSG_D>, .name = "Text_PON_MSG_D", .in = "Frame3", .at = kLineRight},
    {.make = Into<&Win::Frame4>, .name = "Frame4", .in = "Frame_Other", .at = {3750, 4200, 3500, 800}},
    {.make = Into<&Win::Text_info_0>, .name = "Text_info_0", .in = "Frame4", .at = kLineLeft},
    {.make = Into<&Win::Text_info_1>, .name = "Text_info_1", .in = "Frame4", .at = kLineRight},

    // Made hidden and never shown: the squelch registers of row 15 and the
    // passwords, which the window carries unchanged.
    {.make = Into<&Win::Frame9>, .name = "Frame9", .in = "Frame_Sql", .at = {150, 4700, 9100, 1500}, .hidden = true},
    {.make = New<TextBox>, .name = "Text_Sq_Reg", .in = "Frame9", .at = {150, 300, 1300, kBoxHeight},
     .naming = Naming::Indexed, .count = 12, .perLine = 6, .along = {1450, 0}, .across = {0, 360}},
    {.make = New<CheckBox>, .name = "Check_Rssi_Det", .in = "Frame9", .at = {150, 1050, 1000, 300}},
    {.make = New<CheckBox>, .name = "Check_Noise_Det", .in = "Frame9", .at = {1250, 1050, 1000, 300}},
    {.make = New<CheckBox>, .name = "Check_Modu_Det", .in = "Frame9", .at = {2350, 1050, 1000, 300}},
    {.make = New<CheckBox>, .name = "Check_Pkdet_Det", .in = "Frame9", .at = {3450, 1050, 1000, 300}},
    {.make = New<ComboList>, .name = "Combo_Pkdet_Count", .in = "Frame9", .at = {4600, 1020, 850, kListHeight},
     .disabled = true},
    {.make = New<ComboList>, .name = "Combo_Rssi_Count", .in = "Frame9", .at = {5500, 1020, 850, kListHeight},
     .disabled = true},
    {.make = New<ComboList>, .name = "Combo_Modu_Count", .in = "Frame9", .at = {6400, 1020, 850, kListHeight},
     .disabled = true},
    {.make = New<ComboList>, .name = "Combo_Sif_COunt", .in = "Frame9", .at = {7300, 1020, 850, kListHeight},
     .disabled = true},
    {.make = New<ComboList>, .name = "Combo_Noise_Count", .in = "Frame9", .at = {8200, 1020, 850, kListHeight},
     .disabled = true},
    {.make = Into<&Win::Frame5>, .name = "Frame5", .in = "Frame_Other", .at = {150, 5050, 7100, 550}, .hidden = true},
    {.make = New<QLabel>, .name = "Label_PassWord_User", .in = "Frame5", .at = {150, 220, 900, kLabelHeight}},
    {.make = New<TextBox>, .name = "Text_PassWord_User", .in = "Frame5", .at = {1100, 190, 1500, kBoxHeight}},
    {.make = New<QLabel>, .name = "Label_PassWord_Super", .in = "Frame5", .at = {3000, 220, 900, kLabelHeight}},
    {.make = New<TextBox>, .name = "Text_PassWord_Super", .in = "Frame5", .at = {3950, 190, 1500, kBoxHeight}},

    // Below the groups, over the tab strip's panel: it shows on every page.
    {.make = Into<&Win::Check_Band>, .name = "Check_Band", .at = {300, 7150, 6000, 300}, .raised = true},
    {.make = Into<&Win::ProgressBar1>, .name = "ProgressBar1", .at = {120, 7680, 7575, 495}, .raised = true},
    {.make = Into<&Win::Label_tr_count>, .name = "Label_tr_count", .raised = true, .atLoad = ProgressLabel},
    {.make = Into<&Win::Command_read>, .name = "Command_read", .at = {600, 8160, 855, 495}, .raised = true},
    {.make = Into<&Win::Command_Write>, .name = "Command_Write", .at = {1920, 8160, 855, 495}, .raised = true},
    {.make = Into<&Win::Command_save>, .name = "Command_save", .at = {4560, 8160, 855, 495}, .raised = true},
    {.make = Into<&Win::Command_open>, .name = "Command_open", .at = {5880, 8160, 855, 495}, .raised = true},
    {.make = Into<&Win::Command_close>, .name = "Command_close", .at = {7200, 8160, 855, 495}, .raised = true},
};
// clang-format on

}  // namespace

// The window's layout is read from kRows in order. In this table each .in names a row above it,
// the tab strip row comes before the page groups that lie over its panel, and the raised rows come
// last. Rows made with Into fill the named frm_Adj_Txp member; rows made with New name no member.
// Five rows, the four page groups and Label_tr_count, have no .at and take their rectangle from
// .atLoad instead.
const WindowLayout frm_Adj_Txp::kLayout{kRows};
