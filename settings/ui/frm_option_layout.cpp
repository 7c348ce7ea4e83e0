// The options window's controls: eight frames in three columns and two
// buttons. Frames stand in the window's client area, the controls of a frame
// inside it: a row is a label on the left, its control beside it (the label
// names the control for assistive technology). A label too long for its
// column takes two lines where they fit its row; the load widens what is
// still too narrow (Fit_texts, below).
#include "platform/choice_buttons.h"
#include "platform/combo_list.h"
#include "platform/text_box.h"
#include "platform/text_fit.h"
#include "settings/ui/frm_option.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace {

using layout::Make;
using layout::New;
using layout::Row;

// Design positions, twips, for an 8-point font.
constexpr int kFontPoints = 8;
constexpr double kRowTop = 240, kRowHeight = 315;
constexpr double kRowPitch = 375;    // the left column and the VFO frames
constexpr double kTightPitch = 360;  // the backlight and alarm frames
constexpr double kWidePitch = 420;   // the channel-mode frame
constexpr double kLabelGap = 60, kLabelHeight = 390;

// Columns of the rows: where the label starts, where the control starts and
// how wide it is.
struct Columns {
  double labelLeft, controlLeft, controlWidth;
};
constexpr Columns kGeneralCols{120, 2220, 1515};
constexpr Columns kChannCols{120, 1560, 2175};
constexpr Columns kFunctionCols{120, 1080, 1560};
constexpr double kFunctionCheckLeft = 2760, kFunctionCheckWidth = 1020;
constexpr Columns kVfoCols{120, 1200, 1320};
constexpr double kVfoBoxWidth = 1200, kVfoRangeWidth = 1680, kUnitGap = 45, kUnitWidth = 360;
constexpr Columns kBandCols{120, 1680, 1215};
constexpr Columns kAlarmCols{120, 1680, 1215};

// The left column: general settings, work mode, channel mode, functions; the
// VFO frames with, under VFO A, the backlight frame and, under VFO B, the
// alarm frame. The VFO frames end where the frames under them begin.
constexpr TwipsRect kGeneral{120, 120, 3855, 2175};
constexpr const char* kAlarm = "Frame_alarm";
// The buttons at the bottom right, under the right end of the alarm frame.
constexpr double kButtonTop = 7440, kButtonWidth = 855, kButtonHeight = 495;

constexpr double RowTop(int row, double pitch) { return kRowTop + row * pitch; }

// A frame of the window.
constexpr Row Frame(const char* name, const TwipsRect& at) { return {.make = New<QGroupBox>, .name = name, .at = at}; }
// The control of row `row` of a frame, in its column (`width` 0: the column's width).
constexpr Row Control(Make make, const char* frame, const char* name, const Columns& c, int row, double pitch,
                      double width = 0) {
  return {.make = make,
          .name = name,
          .in = frame,
          .at = {c.controlLeft, RowTop(row, pitch), width > 0 ? width : c.controlWidth, kRowHeight}};
}
constexpr Row List(const char* frame, const char* name, const Columns& c, int row, double pitch) {
  return Control(New<ComboList>, frame, name, c, row, pitch);
}
// The label of row `row`, centred on its control and no taller than the
// row's pitch, so that the labels of two rows never lie over one another.
constexpr Row Label(const char* frame, const char* name, const char* control, const Columns& c, int row, double pitch) {
  const double height = std::min(kLabelHeight, pitch);
  return {.make = New<QLabel>,
          .name = name,
          .in = frame,
          .at = {c.labelLeft, RowTop(row, pitch) - (height - kRowHeight) / 2, c.controlLeft - c.labelLeft - kLabelGap,
                 height},
          .buddy = control,
          .wrap = true};
}
constexpr Row Check(const char* frame, const char* name, double left, int row, double pitch, double width) {
  return {.make = New<CheckBox>, .name = name, .in = frame, .at = {left, RowTop(row, pitch), width, kRowHeight}};
}
constexpr Row Hidden(Row r) {
  r.hidden = true;
  return r;
}
constexpr Row Disabled(Row r) {
  r.disabled = true;
  return r;
}

// A VFO frame, for VFO A (side 0) or B. The optional-signal and speaker-mute
// rows are never shown, yet filled, shown and written back like the others.
constexpr std::array<Row, 29> VfoRows(int side, const TwipsRect& at) {
  const frm_option::VfoNames& v = frm_option::kVfoNames[static_cast<std::size_t>(side)];
  const auto n = [side](const char* forA, const char* forB) { return side == 0 ? forA : forB; };
  const auto list = [side](std::size_t k) { return frm_option::kVfoLists[k].name[static_cast<std::size_t>(side)]; };
  const auto unit = [&](const char* name, int row) {
    return Row{.make = New<QLabel>,
               .name = name,
               .in = v.frame,
               .at = {kVfoCols.controlLeft + kVfoBoxWidth + kUnitGap, RowTop(row, kRowPitch), kUnitWidth, kRowHeight}};
  };
  const char* f = v.frame;
  const double p = kRowPitch;
  const Columns& c = kVfoCols;
  return {{
      Frame(f, at),
      Control(New<TextBox>, f, v.freq, c, 0, p, kVfoBoxWidth),
      Label(f, n("Label_Freq_a", "Label_Freq_b"), v.freq, c, 0, p),
      unit(n("Label_unit_freq_a", "Label_unit_freq_b"), 0),
      List(f, v.band, c, 1, p),
      Label(f, n("Label_Band_A", "Label_Band_B"), v.band, c, 1, p),
      Disabled(Control(New<TextBox>, f, v.range, c, 2, p, kVfoRangeWidth)),
      Label(f, n("Label_Range_A", "Label_Range_B"), v.range, c, 2, p),
      List(f, list(0), c, 3, p),
      Label(f, n("Label_Txp_a", "Label_txp_b"), list(0), c, 3, p),
      List(f, v.tones[0], c, 4, p),
      Label(f, n("Label_r_ctdcs_a", "Label_r_ctdcs_b"), v.tones[0], c, 4, p),
      List(f, v.tones[1], c, 5, p),
      Label(f, n("Label_t_ctdcs_a", "Label_t_ctdcs_b"), v.tones[1], c, 5, p),
      List(f, list(1), c, 6, p),
      Label(f, n("Label_wn_a", "Label_wn_b"), list(1), c, 6, p),
      List(f, list(2), c, 7, p),
      Label(f, n("Label_step_a", "Label_step_b"), list(2), c, 7, p),
      List(f, list(3), c, 8, p),
      Label(f, n("Label_sft_d_a", "Label_sft_d_b"), list(3), c, 8, p),
      Control(New<TextBox>, f, v.offset, c, 9, p, kVfoBoxWidth),
      Label(f, n("Label_Offset_A", "Label_Offset_B"), v.offset, c, 9, p),
      unit(n("Label_unit_offset_a", "Label_unit_offset_b"), 9),
      List(f, list(4), c, 10, p),
      Label(f, n("Label_S_info_a", "Label_S_info_b"), list(4), c, 10, p),
      Hidden(List(f, list(5), c, 11, p)),
      Hidden(Label(f, n("Label_Optsig_a", "Label_OptSig_b"), list(5), c, 11, p)),
      Hidden(List(f, list(6), c, 12, p)),
      Hidden(Label(f, n("Label_Spmute_a", "Label_Spmute_b"), list(6), c, 12, p)),
  }};
}

constexpr auto kLeftColumn = std::to_array<Row>({
    Frame("Frame_general", kGeneral),
    List("Frame_general", "Combo_tot", kGeneralCols, 0, kRowPitch),
    Label("Frame_general", "Label_Tot", "Combo_tot", kGeneralCols, 0, kRowPitch),
    List("Frame_general", "Combo_sql", kGeneralCols, 1, kRowPitch),
    Label("Frame_general", "Label_Sql", "Combo_sql", kGeneralCols, 1, kRowPitch),
    List("Frame_general", "Combo_vox", kGeneralCols, 2, kRowPitch),
    Label("Frame_general", "Label_Vox", "Combo_vox", kGeneralCols, 2, kRowPitch),
    List("Frame_general", "Combo_voice", kGeneralCols, 3, kRowPitch),
    Label("Frame_general", "Label_voice", "Combo_voice", kGeneralCols, 3, kRowPitch),
    List("Frame_general", "Combo_abr", kGeneralCols, 4, kRowPitch),
    Label("Frame_general", "Label_Abr", "Combo_abr", kGeneralCols, 4, kRowPitch),

    Frame("Frame_Mode", {120, 2400, 3855, 855}),
    {.make = New<OptionButton>, .name = "Option_freq", .in = "Frame_Mode", .at = {240, 330, 1680, kRowHeight}},
    {.make = New<OptionButton>, .name = "Option_chann", .in = "Frame_Mode", .at = {2040, 330, 1680, kRowHeight}},

    Frame("Frame_Chann", {120, 3360, 3855, 1575}),
    Check("Frame_Chann", "Check_chann_menu", 240, 0, kRowPitch, 1260),
    Check("Frame_Chann", "Check_chann_init", 1560, 0, kRowPitch, 1260),
    Hidden(Check("Frame_Chann", "Check_chann_syn", 2880, 0, kRowPitch, 900)),
    {.make = New<QLabel>,
     .name = "Label_Cht",
     .in = "Frame_Chann",
     .at = {2880, RowTop(0, kRowPitch), 480, kRowHeight},
     .hidden = true},
    {.make = New<TextBox>,
     .name = "Text_chann_total",
     .in = "Frame_Chann",
     .at = {3360, RowTop(0, kRowPitch), 420, kRowHeight},
     .disabled = true,
     .hidden = true},
    List("Frame_Chann", "Combo_MDF_A", kChannCols, 1, kWidePitch),
    Label("Frame_Chann", "Label_MDF_A", "Combo_MDF_A", kChannCols, 1, kWidePitch),
    List("Frame_Chann", "Combo_MDF_B", kChannCols, 2, kWidePitch),
    Label("Frame_Chann", "Label_MDF_B", "Combo_MDF_B", kChannCols, 2, kWidePitch),

    Frame("Frame_functions", {120, 5040, 3855, 2295}),
    List("Frame_functions", "Combo_dtmfst", kFunctionCols, 0, kRowPitch),
    Label("Frame_functions", "Label_Stdtmf", "Combo_dtmfst", kFunctionCols, 0, kRowPitch),
    List("Frame_functions", "Combo_save", kFunctionCols, 1, kRowPitch),
    Label("Frame_functions", "Label_save", "Combo_save", kFunctionCols, 1, kRowPitch),
    List("Frame_functions", "Combo_sc_rev", kFunctionCols, 2, kRowPitch),
    Label("Frame_functions", "Label_Scan_rev", "Combo_sc_rev", kFunctionCols, 2, kRowPitch),
    List("Frame_functions", "Combo_ptt_id", kFunctionCols, 3, kRowPitch),
    Label("Frame_functions", "Label_ptt_id", "Combo_ptt_id", kFunctionCols, 3, kRowPitch),
    List("Frame_functions", "Combo_ptt_lt", kFunctionCols, 4, kRowPitch),
    Label("Frame_functions", "Label_Ptt_Lt", "Combo_ptt_lt", kFunctionCols, 4, kRowPitch),
    Check("Frame_functions", "Check_Lock", kFunctionCheckLeft, 0, kRowPitch, kFunctionCheckWidth),
    Check("Frame_functions", "Check_Autolk", kFunctionCheckLeft, 1, kRowPitch, kFunctionCheckWidth),
    Check("Frame_functions", "Check_bcl", kFunctionCheckLeft, 2, kRowPitch, kFunctionCheckWidth),
    Check("Frame_functions", "Check_Beep", kFunctionCheckLeft, 3, kRowPitch, kFunctionCheckWidth),
});

constexpr auto kBand = std::to_array<Row>({
    Frame("Frame_band", {4080, 4560, 3015, 2775}),
    List("Frame_band", "Combo_wt_led", kBandCols, 0, kTightPitch),
    Label("Frame_band", "Label_wt_led", "Combo_wt_led", kBandCols, 0, kTightPitch),
    List("Frame_band", "Combo_rx_led", kBandCols, 1, kTightPitch),
    Label("Frame_band", "Label_rx_led", "Combo_rx_led", kBandCols, 1, kTightPitch),
    List("Frame_band", "Combo_tx_led", kBandCols, 2, kTightPitch),
    Label("Frame_band", "Label_tx_led", "Combo_tx_led", kBandCols, 2, kTightPitch),
    List("Frame_band", "Combo_ste", kBandCols, 3, kTightPitch),
    Label("Frame_band", "Label_ste", "Combo_ste", kBandCols, 3, kTightPitch),
    List("Frame_band", "Combo_Rp_Ste", kBandCols, 4, kTightPitch),
    Label("Frame_band", "Label_rp_ste", "Combo_Rp_Ste", kBandCols, 4, kTightPitch),
    List("Frame_band", "Combo_RPT_RL", kBandCols, 5, kTightPitch),
    Label("Frame_band", "Label_Rpt_RL", "Combo_RPT_RL", kBandCols, 5, kTightPitch),
    List("Frame_band", "Combo_ponmsg", kBandCols, 6, kTightPitch),
    Label("Frame_band", "Label_ponmsg", "Combo_ponmsg", kBandCols, 6, kTightPitch),
});

constexpr auto kAlarmAndButtons = std::to_array<Row>({
    Frame(kAlarm, {7200, 4560, 3015, 2775}),
    Check(kAlarm, "Check_radio", 120, 0, kTightPitch, 2820),
    Check(kAlarm, "Check_Alarm_Sound", 120, 1, kTightPitch, 2820),
    List(kAlarm, "Combo_AL_Mode", kAlarmCols, 2, kTightPitch),
    Label(kAlarm, "Label_Alarm_mode", "Combo_AL_Mode", kAlarmCols, 2, kTightPitch),
    List(kAlarm, "Combo_roger", kAlarmCols, 3, kTightPitch),
    Label(kAlarm, "Label_roger", "Combo_roger", kAlarmCols, 3, kTightPitch),
    List(kAlarm, "Combo_ab_Beep", kAlarmCols, 4, kTightPitch),
    Label(kAlarm, "Label_ab_Beep", "Combo_ab_Beep", kAlarmCols, 4, kTightPitch),
    List(kAlarm, "Combo_Tdr_ab", kAlarmCols, 5, kTightPitch),
    Label(kAlarm, "Label_TX_Band", "Combo_Tdr_ab", kAlarmCols, 5, kTightPitch),
    Check(kAlarm, "Check_tdr", 120, 6, kTightPitch, 1380),
    Check(kAlarm, "Check_db_PTT", 1560, 6, kTightPitch, 1380),

    {.make = layout::Into<&frm_option::Command_def>,
     .name = "Command_def",
     .at = {7440, kButtonTop, kButtonWidth, kButtonHeight}},
    {.make = layout::Into<&frm_option::Command_close>,
     .name = "Command_close",
     .at = {8880, kButtonTop, kButtonWidth, kButtonHeight}},
});

template <std::size_t... N>
constexpr std::array<Row, (N + ...)> Join(const std::array<Row, N>&... parts) {
  std::array<Row, (N + ...)> all{};
  std::size_t k = 0;
  ((std::copy(parts.begin(), parts.end(), all.begin() + static_cast<std::ptrdiff_t>(k)), k += N), ...);
  return all;
}

constexpr auto kRows = Join(kLeftColumn, VfoRows(0, {4080, 120, 3015, 4440}), kBand,
                            VfoRows(1, {7200, 120, 3015, 4440}), kAlarmAndButtons);

}  // namespace

const WindowLayout frm_option::kLayout{kRows, kFontPoints};

void frm_option::Fit_texts() {
  auto* alarm = findChild<QGroupBox*>(QString::fromLatin1(kAlarm));
  const QRect alarmDesign = alarm->geometry();
  const FitResult fit = FitTexts(this);
  // The buttons stay at the bottom right, under the right end of the alarm frame.
  const int moved = alarm->geometry().right() - alarmDesign.right();
  for (QPushButton* b : {Command_def, Command_close}) b->move(b->x() + moved, b->y());
  // What the widening added never falls off the window's right edge (what
  // the design itself puts beyond a small window's edge stays cut off).
  if (ctx.main && widenFor(fit, kGeneral.left)) centreInMain();
}
