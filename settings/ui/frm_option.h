#pragma once
// The options window: the radio's option block (rows 226..229) and its two
// VFO records (rows 240..243) in eight frames. The window owns no data: what
// its controls show and what each handler writes are the core's
// (settings/opt_view.h, whose header tells the rules). Each handler runs a
// rule of the core on copies of the image, the limits and the channel count
// and on the View through the editors' runner (state/ui/editor_runner.h):
// the messages, then what the rule left (the image edit as this window's
// change, the limits, the channel count), the View onto the controls (no
// handler runs meanwhile) and the focus.
#include "platform/radio_window.h"
#include "settings/opt_view.h"
#include "state/ui/app_context.h"
#include "state/ui/editor_runner.h"

#include <array>
#include <functional>

class CheckBox;
class ComboList;
class ImageFollower;
class OptionButton;
class QLabel;
class QPushButton;
class TextBox;

class frm_option : public RadioWindow {
  Q_OBJECT
 public:
  explicit frm_option(AppContext& ctx);
  // Its controls, where they stand and their tab order (frm_option_layout.cpp).
  static const WindowLayout kLayout;
  // The program's context: the session (ctx.st), the image's owner (ctx.image), the host, ...
  AppContext& ctx;
  ~frm_option() override;

  bool isMdiChild() const override { return true; }

  // Load: size and place from the main window, fill the lists, the VFO
  // limits from the band limits, then the show.
  void Form_Load() override;
  // Activation: the VFO limits again, the channel count, the show.
  void Form_Activate() override;
  // Leaving the window (another window, a main-window command) and the
  // unload first commit a VFO box the user typed into, as leaving the box does.
  void Form_Deactivate() override;
  void Form_Unload() override;

  // Every list emptied and filled in the current language.
  void Opt_list_init();

  // Buttons.
  void Command_def_Click();
  void Command_close_Click();

  // The 35 controls of the option block share one handler (Opt_commit knows
  // what each writes) and its lists one key handler; the control is an OptCtl.
  void Opt_setting_Click(int control);
  void Opt_setting_KeyPress(int control, int& key);

  // VFO handlers; `side` is 0 for VFO A, 1 for VFO B.
  void Combo_Band_Click(int side);
  void Combo_Band_Change(int side);
  void Text_Freq_Change(int side);
  void Text_Freq_LostFocus(int side);
  void Text_Offset_Change(int side);
  void Text_Offset_LostFocus(int side);
  // The four boxes' key filter: box = 2 * side + (0 frequency, 1 offset).
  void Text_Vfo_KeyPress(int box, int& key);
  // The seven setting lists of each VFO: list = 7 * side + its place in
  // kVfoLists (frm_option.cpp). Their key handler drops every key.
  void Vfo_list_Click(int list);
  void Vfo_list_KeyPress(int list, int& key);
  // The tone lists: tone = 2 * side + (0 receive, 1 transmit).
  void Combo_ctdcs_Click(int tone);
  void Combo_ctdcs_KeyPress(int tone, int& key);
  void Combo_ctdcs_LostFocus(int tone);

  // The seven setting lists of a VFO frame, by VFO (A, B).
  struct VfoList {
    vfo::List list;
    std::array<const char*, 2> name;
  };
  static constexpr std::array<VfoList, 7> kVfoLists{{
      {vfo::List::Power, {"Combo_txp_a", "Combo_txp_b"}},
      {vfo::List::Bandwidth, {"Combo_wn_a", "Combo_wn_b"}},
      {vfo::List::Step, {"Combo_step_a", "Combo_step_b"}},
      {vfo::List::Shift, {"Combo_sft_d_a", "Combo_sft_d_b"}},
      {vfo::List::SignalCode, {"Combo_S_info_a", "Combo_S_info_b"}},
      {vfo::List::OptSignal, {"Combo_Optsig_a", "Combo_OptSig_b"}},
      {vfo::List::SpeakerMute, {"Combo_Spmute_a", "Combo_Spmute_b"}},
  }};
  // The controls of a VFO frame that the window reaches by name, by VFO; the
  // frequency and offset boxes have the names the rules' focus requests use.
  struct VfoNames {
    const char *frame, *freq, *band, *range, *offset;
    std::array<const char*, 2> tones;  // receive, transmit
  };
  static constexpr std::array<VfoNames, 2> kVfoNames{{
      {"Frame_A",
       opt::kFreqBoxes[0],
       "Combo_Band_A",
       "Text_Range_A",
       opt::kOffsetBoxes[0],
       {"Combo_r_ctdcs_a", "Combo_t_ctdcs_a"}},
      {"Frame_B",
       opt::kFreqBoxes[1],
       "Combo_Band_B",
       "Text_Range_B",
       opt::kOffsetBoxes[1],
       {"Combo_r_ctdcs_b", "Combo_t_ctdcs_b"}},
  }};

  // The controls of one VFO frame.
  struct Vfo {
    TextBox* Text_Freq = nullptr;
    ComboList* Combo_Band = nullptr;
    TextBox* Text_Range = nullptr;
    TextBox* Text_Offset = nullptr;
    std::array<ComboList*, 7> lists{};  // in kVfoLists order
    std::array<ComboList*, 2> tones{};  // receive, transmit
  };
  std::array<Vfo, 2> vfo;

  // The controls of the option block, by OptCtl.
  QWidget* Opt_widget(OptCtl c) const { return opt_[static_cast<std::size_t>(c)]; }
  ComboList* Combo_Tdr_ab = nullptr;
  CheckBox* Check_Alarm_Sound = nullptr;
  CheckBox* Check_tdr = nullptr;
  TextBox* Text_chann_total = nullptr;
  QPushButton* Command_def = nullptr;
  QPushButton* Command_close = nullptr;

 private:
  // Widens what is too narrow for its texts (lists filled, captions set),
  // and the window where the widening would go past its edge.
  void Fit_texts();
  // Runs a rule of the core on copies of what it works on through the
  // runner; what it takes from the event it holds by value.
  void Act(std::function<opt::Outcome(opt::Workspace&)> rule);
  // The session's band limits and the VFO limits, as the rules take them.
  opt::Limits Limits() const;
  // What the controls show into the View: the option block's controls, the
  // VFO boxes' texts and whether the user typed into them, the tone lists'
  // fields.
  void Take_view(opt::View& v) const;
  // The View onto the controls, comparing with what each shows; no handler runs.
  void Show_view();
  void Show_focus(const opt::Control& focus);
  // An edit: the image's rows as this window's change, the VFO limits, the
  // channel count.
  void Store(const opt::Stored& s);
  // The frequency or offset box that the user typed into is committed as if
  // it were left.
  void Commit_typed();

  opt::View view_;
  std::array<QWidget*, kOptControlCount> opt_{};
  std::array<ComboList*, 43> lists_{};  // in Opt_lists() order
  ImageFollower* follow_ = nullptr;
  bool loaded_ = false;
  EditorRunner<opt::Stored, opt::View> runner_;
};
