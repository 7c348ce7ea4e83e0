/*
 * Wires the options window's controls to the rules of the opt core and carries data between them.
 * The constructor finds every control by name, hooks its events through On() with an index that
 * the handler decodes, and gives the runner callbacks that read the controls into the View, show
 * the View, set the focus and store an edit. Each handler captures what it needs from the event by
 * value and calls Act, which runs one rule on fresh copies of the image, the limits and the
 * channel count. Load fills the lists and switches on image following only after its own action.
 * Activation and commits are skipped before that and while another action runs.
 */
#include "settings/ui/frm_option.h"

#include "image/tone_table.h"
#include "platform/choice_buttons.h"
#include "platform/combo_list.h"
#include "platform/text_box.h"
#include "platform/text_fit.h"
#include "platform/window_host.h"
#include "settings/opt_captions.h"
#include "settings/opt_lists.h"
#include "state/image_follower.h"

#include <QAbstractItemView>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <utility>

namespace {

// The unit after the frequency and offset boxes, the same in both languages.
constexpr Caption kUnitCaptions[] = {
    {"Label_unit_freq_a", {"MHZ", "MHZ"}},
    {"Label_unit_offset_a", {"MHZ", "MHZ"}},
    {"Label_unit_freq_b", {"MHZ", "MHZ"}},
    {"Label_unit_offset_b", {"MHZ", "MHZ"}},
};

// Stride of the per-VFO list index, list = 7 * side + place; VFO B's step list (place 2) is 9, and
// Vfo_list_Click gets back side 9 / 7 = 1 and place 9 % 7 = 2.
constexpr int kVfoListCount = static_cast<int>(frm_option::kVfoLists.size());

// Even tone indices are receive lists and odd ones transmit, matching tone = 2 * side + t; tone 3
// is VFO B's transmit list.
constexpr vfo::Tone ToneOf(int tone) { return tone % 2 == 0 ? vfo::Tone::Rx : vfo::Tone::Tx; }

// Searches all descendants by object name and yields null when none matches or the type differs;
// the constructor uses the results unchecked, so every name it asks for must exist in kLayout.
template <class W>
W* Find(const QWidget* w, const char* name) {
  return w->findChild<W*>(QString::fromLatin1(name));
}

}  // namespace

// Members are built in declaration order, and follow_ is declared before runner_, so the runner
// receives a follower that already exists.
frm_option::frm_option(AppContext& c)
    : RadioWindow(c),
      ctx(c),
      // A change of the rows the window edits that the window did not make is
      // shown at once (after an action that is waiting for a message box,
      // which then stores nothing over it).
      follow_(new ImageFollower(c.image, this, opt::kEditedRows, [this] { Act(opt::Image_changed); })),
      runner_({.window = *this,
               .view = view_,
               .take = [this](opt::View& v) { Take_view(v); },
               .show = [this](const opt::View&) { Show_view(); },
               .focus = [this](const opt::Control& f) { Show_focus(f); },
               .apply = [this](const opt::Stored& s) { Store(s); },
               .redraw = [this] { Act(opt::Image_changed); },
               .follower = follow_,
               // The band limits, which an identification of the radio changes.
               .watch =
                   [this] {
                     // Captures the band limits at the moment watch is called and returns a test
                     // that stays true while all four band bounds are unchanged; the VFO limits
                     // are not compared.
                     return [this, was = Limits().bands] {
                       const vfo::Bands now = Limits().bands;
                       return now.first.low == was.first.low && now.first.high == was.first.high &&
                              now.second.low == was.second.low && now.second.high == was.second.high;
                     };
                   }}) {
  setObjectName(QStringLiteral("frm_option"));
  Captions(Opt_captions_general());
  Captions(Opt_captions_band());
  Captions(Opt_captions_vfo());
  Captions(kUnitCaptions);
  // Creates every control from kLayout; all the lookups below depend on it having run.
  Make_controls(kLayout);

  // The option block's controls.
  for (const OptControl& k : Opt_controls()) {
    // opt_ is indexed by OptCtl, so Opt_widget(c) returns this control.
    QWidget* w = Find<QWidget>(this, k.name);
    opt_[static_cast<std::size_t>(k.id)] = w;
    const int id = static_cast<int>(k.id);
    // Lists get click and key handlers and check boxes a click; any other control is taken to be
    // an OptionButton without a check.
    if (auto* l = qobject_cast<ComboList*>(w)) {
      l->onClick = On(&frm_option::Opt_setting_Click, id);
      l->onKeyPress = On(&frm_option::Opt_setting_KeyPress, id);
    } else if (auto* b = qobject_cast<CheckBox*>(w)) {
      b->onClick = On(&frm_option::Opt_setting_Click, id);
    } else {
      static_cast<OptionButton*>(w)->onClick = On(&frm_option::Opt_setting_Click, id);
    }
  }
  // These typed pointers come from opt_, so they must follow the loop that fills it.
  Combo_Tdr_ab = static_cast<ComboList*>(Opt_widget(OptCtl::Combo_Tdr_ab));
  Check_Alarm_Sound = static_cast<CheckBox*>(Opt_widget(OptCtl::Check_Alarm_Sound));
  Check_tdr = static_cast<CheckBox*>(Opt_widget(OptCtl::Check_tdr));
  Text_chann_total = Find<TextBox>(this, "Text_chann_total");

  // Every list, in the order Opt_list_init fills them. A list whose key
  // handler drops every key takes no text at all.
  const std::span<const OptList> lists = Opt_lists();
  // lists_ keeps Opt_lists() order, which Opt_list_init relies on; a list's field accepts typing
  // only when Opt_list_typed says its key handler lets keys through.
  for (std::size_t i = 0; i < lists.size(); ++i) {
    ComboList* l = Find<ComboList>(this, lists[i].control);
    lists_[i] = l;
    l->setMode(ComboList::Mode::Setting);
    l->setFieldReadOnly(!Opt_list_typed(lists[i]));
  }

  // The VFO frames.
  for (int side = 0; side < 2; ++side) {
    Vfo& v = vfo[static_cast<std::size_t>(side)];
    const VfoNames& n = kVfoNames[static_cast<std::size_t>(side)];
    v.Text_Freq = Find<TextBox>(this, n.freq);
    v.Combo_Band = Find<ComboList>(this, n.band);
    v.Text_Range = Find<TextBox>(this, n.range);
    v.Text_Offset = Find<TextBox>(this, n.offset);
    v.Combo_Band->onClick = On(&frm_option::Combo_Band_Click, side);
    v.Combo_Band->onChange = On(&frm_option::Combo_Band_Change, side);
    v.Combo_Band->onKeyPress = On(&frm_option::Vfo_list_KeyPress, side);
    v.Text_Freq->onChange = On(&frm_option::Text_Freq_Change, side);
    v.Text_Freq->onLostFocus = On(&frm_option::Text_Freq_LostFocus, side);
    // The frequency box gets key index 2 * side and the offset box 2 * side + 1, the encoding that
    // Text_Vfo_KeyPress decodes.
    v.Text_Freq->onKeyPress = On(&frm_option::Text_Vfo_KeyPress, 2 * side);
    v.Text_Offset->onChange = On(&frm_option::Text_Offset_Change, side);
    v.Text_Offset->onLostFocus = On(&frm_option::Text_Offset_LostFocus, side);
    v.Text_Offset->onKeyPress = On(&frm_option::Text_Vfo_KeyPress, 2 * side + 1);
    for (int k = 0; k < kVfoListCount; ++k) {
      ComboList* l = Find<ComboList>(this, kVfoLists[static_cast<std::size_t>(k)].name[static_cast<std::size_t>(side)]);
      v.lists[static_cast<std::size_t>(k)] = l;
      l->onClick = On(&frm_option::Vfo_list_Click, kVfoListCount * side + k);
      l->onKeyPress = On(&frm_option::Vfo_list_KeyPress, kVfoListCount * side + k);
    }
    for (int t = 0; t < 2; ++t) {
      ComboList* l = Find<ComboList>(this, n.tones[static_cast<std::size_t>(t)]);
      v.tones[static_cast<std::size_t>(t)] = l;
      // Tone list index 2 * side + t, with t 0 for receive and 1 for transmit, as ToneOf and the
      // tone handlers expect.
      l->onClick = On(&frm_option::Combo_ctdcs_Click, 2 * side + t);
      l->onKeyPress = On(&frm_option::Combo_ctdcs_KeyPress, 2 * side + t);
      l->onLostFocus = On(&frm_option::Combo_ctdcs_LostFocus, 2 * side + t);
    }
  }
  // The hidden channel-count box's change and lost-focus do nothing.

  connect(Command_def, &QPushButton::clicked, this, On(&frm_option::Command_def_Click));
  connect(Command_close, &QPushButton::clicked, this, On(&frm_option::Command_close_Click));

  // The controls as created: the View's first state.
  Show_view();
}

frm_option::~frm_option() = default;

// ---- load, activation, unload ------------------------------------------------

void frm_option::Form_Load() {
  // 1. and 2. The host has set the window-loaded flag and applied the captions.
  // 3. and 4. Size from the main window's outer size, centred in its client
  // area with the size the window really got; nothing is clamped.
  if (ctx.main) {
    // Outer size taken as a fraction of the main window's; a 14800 x 10400 twip main window gives
    // 10000 x 8000.
    setTwipsSize(ctx.main->Width() / 1.48, ctx.main->Height() / 1.3);
    centreInMain();
  }
  // 5. The host shows the window once the load has run; its activation
  // comes after that.
  // 6. The lists.
  Opt_list_init();
  // Every list and caption as wide as its texts need in this language.
  Fit_texts();
  // 7. The VFO limits. 8. The show.
  Act(opt::Form_Load);
  // The flag and following are set only after the load's own action, so no activation, commit or
  // image-change action runs while the lists are still being filled.
  loaded_ = true;
  follow_->setFollowing(true);
}

void frm_option::Form_Activate() {
  // An activation that arrives during an action, for example when a rule's message box closes,
  // would nest a second action, so it is dropped.
  if (!loaded_ || runner_.acting()) return;
  Act(opt::Form_Activate);
}

void frm_option::Form_Deactivate() { Commit_typed(); }

void frm_option::Form_Unload() {
  // What the user typed into a VFO box goes into the image first; from here
  // on no event of the window reaches it (On() drops them) and no change of
  // the image is shown.
  Commit_typed();
  follow_->setFollowing(false);
}

void frm_option::Commit_typed() {
  // Not inside another action: a message box of a commit starts no other.
  if (!loaded_ || runner_.acting()) return;
  Act(opt::Commit_typed);
}

void frm_option::Opt_list_init() {
  // Each list is emptied and refilled; tone list items also depend on the session's Tone_list_fine
  // setting.
  const bool zh = chinese();
  const std::span<const OptList> lists = Opt_lists();
  for (std::size_t i = 0; i < lists.size(); ++i) {
    ComboList* l = lists_[i];
    l->Clear();
    const QStringList items = Opt_list_items(lists[i], zh, ctx.st.Tone_list_fine);
    l->AddItems(items);
    if (lists[i].tones) continue;
    // The drop-down part is as wide as the widest item, where the field is narrower.
    const QFontMetrics fm(l->view()->font());
    // Drop-down width is the widest item plus twice the view's frame, the scrollbar, twice the
    // focus margin and 8 px; with a 120 px item, frame 1, scrollbar 16 and margin 2, that is 120 +
    // 2 + 16 + 4 + 8 = 150 px.
    int widest = 0;
    for (const QString& item : items) widest = std::max(widest, fm.horizontalAdvance(item));
    const int frame = 2 * l->view()->frameWidth() + l->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                      2 * l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
    l->view()->setMinimumWidth(widest + frame);
  }
}

// ---- running the rules ----------------------------------------------------------

void frm_option::Act(std::function<opt::Outcome(opt::Workspace&)> rule) {
  // The rule edits only the copies made here for each run; what it leaves reaches the image and
  // the session only through Store, which the runner calls as apply.
  runner_.Run([this, rule = std::move(rule)](opt::View& next) {
    img::Image image = ctx.image.image();
    opt::Limits limits = Limits();
    std::int16_t channTotal = ctx.st.Chann_total;
    opt::Workspace w{image, limits, next, channTotal, ctx.st.Tone_list_fine, Unloading()};
    return rule(w);
  });
}

opt::Limits frm_option::Limits() const {
  const Session& st = ctx.st;
  // Band limits (VHF, UHF) first, then the VFO A and B limits, read fresh from the session on
  // every call.
  return {{{st.Freq_vhf_low, st.Freq_vhf_high}, {st.Freq_uhf_low, st.Freq_uhf_high}},
          {{{st.Freq_a_low, st.Freq_a_high}, {st.Freq_b_low, st.Freq_b_high}}}};
}

void frm_option::Store(const opt::Stored& s) {
  // Passing this marks the rows as this window's change, so follow_ does not echo it back as an
  // Image_changed action.
  ctx.image.replaceRuns(s.image, opt::kEditedRows, this);
  Session& st = ctx.st;
  st.Freq_a_low = s.vfo[0].low;
  st.Freq_a_high = s.vfo[0].high;
  st.Freq_b_low = s.vfo[1].low;
  st.Freq_b_high = s.vfo[1].high;
  // The VFO limits and the channel count go back into the session together with the image rows, so
  // later rules start from the stored values.
  st.Chann_total = s.Chann_total;
}

// A list gives its ListIndex, a check box its Value, and an option button 1 or 0; each is narrowed
// to int16.
void frm_option::Take_view(opt::View& v) const {
  for (const OptControl& k : Opt_controls()) {
    const QWidget* widget = Opt_widget(k.id);
    int value = 0;
    if (const auto* l = qobject_cast<const ComboList*>(widget))
      value = l->ListIndex();
    else if (const auto* b = qobject_cast<const CheckBox*>(widget))
      value = b->Value();
    else
      value = static_cast<const OptionButton*>(widget)->Value() ? 1 : 0;
    v.controls[k.id] = static_cast<std::int16_t>(value);
  }
  for (std::size_t side = 0; side < 2; ++side) {
    const Vfo& c = vfo[side];
    opt::VfoView& shown = v.vfo[side];
    shown.freq = c.Text_Freq->Text();
    shown.freqTyped = c.Text_Freq->ChangedByUser();
    shown.offset = c.Text_Offset->Text();
    shown.offsetTyped = c.Text_Offset->ChangedByUser();
    // A tone keeps both index and text because its field can hold a typed code that matches no
    // item.
    for (std::size_t t = 0; t < 2; ++t) shown.tone[t] = {c.tones[t]->ListIndex(), c.tones[t]->Text()};
  }
}

namespace {

// Writes only on a difference, so a control that already shows the value keeps its cursor and
// selection.
void Put(TextBox* b, const QString& text) {
  if (b->Text() != text) b->setText(text);
}
void Put(ComboList* l, int index) {
  if (l->ListIndex() != index) l->setListIndex(index);
}

}  // namespace

void frm_option::Show_view() {
  // The guard keeps handlers from running while the View is written onto the controls.
  const ShowingView quiet(*this);
  const opt::View& v = view_;
  for (const OptControl& k : Opt_controls()) {
    QWidget* widget = Opt_widget(k.id);
    const int value = v.controls[k.id];
    if (auto* l = qobject_cast<ComboList*>(widget))
      Put(l, value);
    else if (auto* b = qobject_cast<CheckBox*>(widget)) {
      if (b->Value() != value) b->setValue(value);
    } else if (auto* o = static_cast<OptionButton*>(widget); o->Value() != (value == 1)) {
      o->setValue(value == 1);
    }
  }
  Combo_Tdr_ab->setEnabled(v.controls.Combo_Tdr_ab_enabled);
  Check_Alarm_Sound->setEnabled(v.controls.Check_Alarm_Sound_enabled);
  Put(Text_chann_total, v.channTotal);
  for (std::size_t side = 0; side < 2; ++side) {
    const Vfo& c = vfo[side];
    const opt::VfoView& s = v.vfo[side];
    Put(c.Text_Freq, s.freq);
    // The typed flag is cleared only when the View says the box holds no pending typing, so
    // Commit_typed still finds a box that is mid-edit.
    if (!s.freqTyped) c.Text_Freq->ForgetUserChange();
    Put(c.Text_Offset, s.offset);
    if (!s.offsetTyped) c.Text_Offset->ForgetUserChange();
    Put(c.Text_Range, s.range);
    Put(c.Combo_Band, s.index(vfo::List::Band));
    for (std::size_t k = 0; k < kVfoLists.size(); ++k) Put(c.lists[k], s.index(kVfoLists[k].list));
    for (std::size_t t = 0; t < 2; ++t) {
      ComboList* l = c.tones[t];
      const vfo::ToneShown& tone = s.tone[t];
      // A non-negative index selects an item; otherwise the field shows the text, which is
      // rewritten when an item is selected or the text differs.
      if (tone.index >= 0)
        Put(l, tone.index);
      else if (l->ListIndex() >= 0 || l->Text() != tone.text)
        l->setText(tone.text);
    }
  }
}

void frm_option::Show_focus(const opt::Control& focus) {
  // Only text boxes and lists take the focus; a name that matches neither, or matches nothing,
  // does nothing.
  QWidget* w = Find<QWidget>(this, focus.name);
  if (auto* t = qobject_cast<TextBox*>(w))
    t->SetFocus();
  else if (auto* l = qobject_cast<ComboList*>(w))
    l->SetFocus();
}

// ---- buttons -----------------------------------------------------------------

void frm_option::Command_def_Click() { Act(opt::Command_def_Click); }

// Closing goes through the host, so the unload, with its commit of typed text, runs as for a
// title-bar close.
void frm_option::Command_close_Click() { ctx.host.unloadWindow(this); }

// ---- the option block ------------------------------------------------------------

void frm_option::Opt_setting_Click(int control) {
  const auto c = static_cast<OptCtl>(control);
  Act([c](opt::Workspace& w) { return opt::Opt_setting_Click(w, c); });
}

void frm_option::Opt_setting_KeyPress(int control, int& key) {
  // The key the core returns replaces the typed one.
  key = Opt_list_KeyPress(static_cast<OptCtl>(control), key);
}

// ---- VFO editing ------------------------------------------------------------------

void frm_option::Combo_Band_Click(int side) {
  // The index is read now and captured by value, so the rule sees the selection as it was at the
  // event.
  const int band = vfo[static_cast<std::size_t>(side)].Combo_Band->ListIndex();
  Act([side, band](opt::Workspace& w) { return opt::Combo_Band_Click(w, side, band); });
}

void frm_option::Combo_Band_Change(int side) {
  const int band = vfo[static_cast<std::size_t>(side)].Combo_Band->ListIndex();
  Act([side, band](opt::Workspace& w) { return opt::Combo_Band_Change(w, side, band); });
}

void frm_option::Text_Freq_Change(int side) {
  const QString text = vfo[static_cast<std::size_t>(side)].Text_Freq->Text();
  Act([side, text](opt::Workspace& w) { return opt::Text_Freq_Change(w, side, text); });
}

void frm_option::Text_Offset_Change(int side) {
  const QString text = vfo[static_cast<std::size_t>(side)].Text_Offset->Text();
  Act([side, text](opt::Workspace& w) { return opt::Text_Offset_Change(w, side, text); });
}

void frm_option::Text_Freq_LostFocus(int side) {
  const QString text = vfo[static_cast<std::size_t>(side)].Text_Freq->Text();
  Act([side, text](opt::Workspace& w) { return opt::Text_Freq_LostFocus(w, side, text); });
}

void frm_option::Text_Offset_LostFocus(int side) {
  const QString text = vfo[static_cast<std::size_t>(side)].Text_Offset->Text();
  Act([side, text](opt::Workspace& w) { return opt::Text_Offset_LostFocus(w, side, text); });
}

// box / 2 is the side and an even box is the frequency; box 3 is VFO B's offset. The text and
// selection are passed so the core can judge the key against the text it would replace.
void frm_option::Text_Vfo_KeyPress(int box, int& key) {
  const Vfo& v = vfo[static_cast<std::size_t>(box / 2)];
  const TextBox* b = box % 2 == 0 ? v.Text_Freq : v.Text_Offset;
  key = opt::Text_Vfo_KeyPress(key, b->Text(), b->selectionStart(), b->selectionLength());
}

void frm_option::Vfo_list_Click(int list) {
  const int side = list / kVfoListCount;
  const auto place = static_cast<std::size_t>(list % kVfoListCount);
  const int index = vfo[static_cast<std::size_t>(side)].lists[place]->ListIndex();
  const vfo::List l = kVfoLists[place].list;
  Act([side, l, index](opt::Workspace& w) { return opt::Vfo_list_Click(w, side, l, index); });
}

// Every key is dropped, so these lists change only by selection.
void frm_option::Vfo_list_KeyPress(int, int& key) { key = 0; }

void frm_option::Combo_ctdcs_Click(int tone) {
  const int side = tone / 2;
  const int index = vfo[static_cast<std::size_t>(side)].tones[static_cast<std::size_t>(tone % 2)]->ListIndex();
  const vfo::Tone t = ToneOf(tone);
  Act([side, t, index](opt::Workspace& w) { return opt::Combo_ctdcs_Click(w, side, t, index); });
}

// Keys pass through the shared tone filter with Enter dropped.
void frm_option::Combo_ctdcs_KeyPress(int, int& key) { key = tone::TypedKey(key, tone::Enter::Dropped); }

void frm_option::Combo_ctdcs_LostFocus(int tone) {
  const vfo::Tone t = ToneOf(tone);
  // The rule takes the side as tone / 2 and reads the field's text from the View rather than from
  // the event.
  Act([tone, t](opt::Workspace& w) { return opt::Combo_ctdcs_LostFocus(w, tone / 2, t); });
}
