#include "settings/opt_view.h"

#include "platform/core/editor_controls.h"
#include "settings/opt_default.h"

#include <utility>

namespace opt {

const RowRuns kEditedRows{{img::kOptFirst, img::kOptLast}, {img::kVfoAFirst, img::kFmLabelsLast}};

namespace {

using vfo::List;
using vfo::Side;
using vfo::Tone;

constexpr Side SideOf(int side) { return side == 0 ? Side::A : Side::B; }
constexpr std::size_t At(int side) { return static_cast<std::size_t>(side); }
constexpr std::size_t At(Tone t) { return t == Tone::Rx ? 0 : 1; }

enum class Box { Freq, Offset };

// One action: what it works on and the outcome it collects.
struct Action {
  Workspace& w;
  Outcome& out;
  VfoView& vfo(int side) { return w.view.vfo[At(side)]; }
};

void Notify(Action& a, const Message& m) { a.out.notices.push_back(Notice{m}); }

// The limits of the band that the VFO's band list shows now.
vfo::BandLimits ShownBandLimits(Action& a, int side) {
  return vfo::LimitsOf(a.w.limits.bands, a.vfo(side).index(List::Band));
}

void ResetVfoLimits(Action& a) { a.w.limits.vfo = {a.w.limits.bands.first, a.w.limits.bands.second}; }

// What a VFO frame shows, as the record's show and store read it.
vfo::Shown ShownOf(const VfoView& v) {
  vfo::Shown sh;
  sh.freq = v.freq;
  sh.offset = v.offset;
  sh.rxTone = v.tone[0];
  sh.txTone = v.tone[1];
  sh.band = v.index(List::Band);
  sh.shift = v.index(List::Shift);
  sh.signalCode = v.index(List::SignalCode);
  sh.speakerMute = v.index(List::SpeakerMute);
  sh.optSignal = v.index(List::OptSignal);
  sh.step = v.index(List::Step);
  sh.power = v.index(List::Power);
  sh.bandwidth = v.index(List::Bandwidth);
  return sh;
}

void BoxChange(Action& a, int side, Box box);
void FreqLostFocus(Action& a, int side);
void BandClick(Action& a, int side);
void Opt_show(Action& a);

QString& TextOf(VfoView& v, Box box) { return box == Box::Freq ? v.freq : v.offset; }

// Text put into a frequency or offset box: its change handler on a change.
void PutText(Action& a, int side, Box box, const QString& text) {
  editor::PutText(TextOf(a.vfo(side), box), text, [&] { BoxChange(a, side, box); });
}

// A list of a VFO frame set to `index`: its handler when the index changes;
// a position outside the list shows no item and runs nothing.
void PutList(Action& a, int side, List l, int index) {
  editor::PutIndex(a.vfo(side).index(l), index, vfo::ListCount(l), [&] {
    if (l == List::Band)
      BandClick(a, side);
    else
      vfo::ListStore(a.w.image, SideOf(side), l, index);
  });
}

// A tone list set to item `index`: its handler when the index changes; a
// position outside the list shows no item and an empty field, and runs nothing.
void PutToneIndex(Action& a, int side, Tone t, int index) {
  vfo::ToneShown& tone = a.vfo(side).tone[At(t)];
  if (index < 0 || index >= vfo::kToneItems) tone.text.clear();
  editor::PutIndex(tone.index, index, vfo::kToneItems, [&] {
    tone.text.clear();
    vfo::ToneStore(a.w.image, SideOf(side), t, index);
  });
}

// What the show puts into a tone list: OFF and the DCS codes select their
// item; a CTCSS tone is text in the field, which selects nothing and runs nothing.
void PutTone(Action& a, int side, Tone t, const vfo::ToneShown& shown) {
  if (shown.index >= 0)
    PutToneIndex(a, side, t, shown.index);
  else
    a.vfo(side).tone[At(t)] = {-1, shown.text};
}

// The length check of a frequency or offset box: a text too long draws the
// message, then the box is emptied and takes the focus.
void BoxChange(Action& a, int side, Box box) {
  const QString& text = TextOf(a.vfo(side), box);
  if (!(box == Box::Freq ? vfo::FreqTooLong(text) : vfo::OffsetTooLong(text))) return;
  Notify(a, vfo::kLengthMessage);
  if (a.w.unloading) return;
  PutText(a, side, box, QString());
  a.out.focus = box == Box::Freq ? FreqBox(side) : OffsetBox(side);
}

// The commit of a frequency or offset box: the store, its message (which
// gives the box the focus back) and the box's new text.
template <class Commit>
void BoxCommit(Action& a, int side, Box box, Commit&& commit) {
  VfoView& v = a.vfo(side);
  (box == Box::Freq ? v.freqTyped : v.offsetTyped) = false;
  const vfo::Commit c = commit(a.w.image, TextOf(v, box));
  if (c.message) {
    Notify(a, *c.message);
    a.out.focus = box == Box::Freq ? FreqBox(side) : OffsetBox(side);
  }
  PutText(a, side, box, c.text);
}

void FreqLostFocus(Action& a, int side) {
  const Side s = SideOf(side);
  const vfo::BandLimits limits = ShownBandLimits(a, side);
  BoxCommit(a, side, Box::Freq,
            [&](img::Image& im, const QString& text) { return vfo::FreqCommit(im, s, text, limits); });
  if (!a.w.unloading) Opt_show(a);
}

void OffsetLostFocus(Action& a, int side) {
  const Side s = SideOf(side);
  BoxCommit(a, side, Box::Offset, [&](img::Image& im, const QString& text) { return vfo::OffsetCommit(im, s, text); });
}

// The band choice of the index the band list shows.
void BandClick(Action& a, int side) {
  VfoView& v = a.vfo(side);
  const int band = v.index(List::Band);
  if (band < 0) return;
  // The VFO's limits are those of the band chosen, as they stand now.
  const vfo::BandLimits limits = ShownBandLimits(a, side);
  a.w.limits.vfo[At(side)] = limits;
  // A frequency outside the band becomes the band's first one, without a message.
  PutText(a, side, Box::Freq, vfo::BandFreqText(v.freq, limits));
  v.range = vfo::RangeText(limits);
  vfo::SetByte(a.w.image, SideOf(side), vfo::kBand, band);
  FreqLostFocus(a, side);
}

void VfoShow(Action& a, int side) {
  const Side s = SideOf(side);
  const img::Image& im = a.w.image;
  PutText(a, side, Box::Freq, QString());
  PutText(a, side, Box::Freq, vfo::FreqText(im, s));
  PutText(a, side, Box::Offset, vfo::OffsetText(im, s));
  PutTone(a, side, Tone::Rx, vfo::ToneShow(im, s, Tone::Rx));
  PutTone(a, side, Tone::Tx, vfo::ToneShow(im, s, Tone::Tx));
  // A band that changes runs the band choice, which ends with a whole show.
  PutList(a, side, List::Band, vfo::ListShown(im, s, List::Band));
  // The range of the band shown, also when the band limits changed since the
  // band was chosen (an identification of another radio): the range the
  // frequency commit checks.
  a.vfo(side).range = vfo::RangeText(ShownBandLimits(a, side));
  // Byte 28 is read once for both of its lists, byte 29 likewise.
  const int shift = vfo::ListShown(im, s, List::Shift), code = vfo::ListShown(im, s, List::SignalCode);
  PutList(a, side, List::Shift, shift);
  PutList(a, side, List::SignalCode, code);
  const int mute = vfo::ListShown(im, s, List::SpeakerMute), sig = vfo::ListShown(im, s, List::OptSignal);
  PutList(a, side, List::SpeakerMute, mute);
  PutList(a, side, List::OptSignal, sig);
  PutList(a, side, List::Step, vfo::ListShown(im, s, List::Step));
  PutList(a, side, List::Power, vfo::ListShown(im, s, List::Power));
  PutList(a, side, List::Bandwidth, vfo::ListShown(im, s, List::Bandwidth));
  // Last, each value is stored as shown, also where no control changed (a
  // list already on the last item that a nibble beyond the list shows, an
  // unprogrammed frequency under a band list that did not move).
  const QString freq = vfo::ShowStore(a.w.image, s, ShownOf(a.vfo(side)), ShownBandLimits(a, side));
  PutText(a, side, Box::Freq, freq);
}

// The show: the option controls, each from its entry (their handlers write
// back), then VFO A and VFO B.
void Opt_show(Action& a) {
  ::Opt_show(a.w.image, a.w.view.controls);
  VfoShow(a, 0);
  VfoShow(a, 1);
}

// Activation's steps: the limits, the channel count, the show.
void ShowImage(Action& a) {
  ResetVfoLimits(a);
  a.w.view.channTotal = QString::number(a.w.Chann_total);
  Opt_show(a);
}

// What an action stores of what it works on.
Stored StoredOf(const Workspace& w) { return {w.image, w.limits.vfo, w.Chann_total}; }

// Runs one action's steps. The window shows the messages before it applies
// anything: what the steps changed is one edit, after all their notices.
template <class Steps>
Outcome Act(Workspace& w, Steps&& steps) {
  const Stored before = StoredOf(w);
  Outcome out;
  Action a{w, out};
  std::forward<Steps>(steps)(a);
  if (Stored now = StoredOf(w); !(now == before)) out.edits.push_back({std::move(now), out.notices.size()});
  return out;
}

}  // namespace

bool Stored::operator==(const Stored& o) const {
  auto same = [](const vfo::BandLimits& a, const vfo::BandLimits& b) { return a.low == b.low && a.high == b.high; };
  return image == o.image && same(vfo[0], o.vfo[0]) && same(vfo[1], o.vfo[1]) && Chann_total == o.Chann_total;
}

Control FreqBox(int side) { return {kFreqBoxes[At(side)]}; }
Control OffsetBox(int side) { return {kOffsetBoxes[At(side)]}; }

Outcome Form_Load(Workspace& w) {
  return Act(w, [](Action& a) {
    ResetVfoLimits(a);
    Opt_show(a);
  });
}

Outcome Form_Activate(Workspace& w) { return Act(w, ShowImage); }

Outcome Image_changed(Workspace& w) {
  return Act(w, [](Action& a) {
    for (VfoView& v : a.w.view.vfo) v.freqTyped = v.offsetTyped = false;
    ShowImage(a);
  });
}

Outcome Command_def_Click(Workspace& w) {
  return Act(w, [](Action& a) {
    Opt_default(a.w.image, a.w.Chann_total);
    Opt_show(a);
  });
}

Outcome Opt_setting_Click(Workspace& w, OptCtl control) {
  return Opt_setting_Click(w, control, w.view.controls[control]);
}

Outcome Opt_setting_Click(Workspace& w, OptCtl control, int value) {
  return Act(w, [&](Action& a) {
    OptControls& c = a.w.view.controls;
    c[control] = static_cast<std::int16_t>(value);
    // Choosing one work-mode button deselects the other.
    if (value == 1 && control == OptCtl::Option_chann) c[OptCtl::Option_freq] = 0;
    if (value == 1 && control == OptCtl::Option_freq) c[OptCtl::Option_chann] = 0;
    const OptCommit k = Opt_commit(a.w.image, control, value);
    if (k.Combo_Tdr_ab_enabled) c.Combo_Tdr_ab_enabled = *k.Combo_Tdr_ab_enabled;
    if (k.Check_Alarm_Sound_enabled) c.Check_Alarm_Sound_enabled = *k.Check_Alarm_Sound_enabled;
  });
}

Outcome Combo_Band_Click(Workspace& w, int side, int index) {
  return Act(w, [&](Action& a) {
    a.vfo(side).index(List::Band) = index;
    BandClick(a, side);
  });
}

Outcome Combo_Band_Change(Workspace& w, int side, int index) {
  return Act(w, [&](Action& a) {
    // The field of a band list takes no text; should it ever change, a list
    // without a choice takes the first band.
    a.vfo(side).index(List::Band) = index;
    if (index < 0) PutList(a, side, List::Band, 0);
  });
}

Outcome Text_Freq_Change(Workspace& w, int side, const QString& text) {
  return Act(w, [&](Action& a) {
    a.vfo(side).freq = text;
    BoxChange(a, side, Box::Freq);
  });
}

Outcome Text_Offset_Change(Workspace& w, int side, const QString& text) {
  return Act(w, [&](Action& a) {
    a.vfo(side).offset = text;
    BoxChange(a, side, Box::Offset);
  });
}

Outcome Text_Freq_LostFocus(Workspace& w, int side, const QString& text) {
  return Act(w, [&](Action& a) {
    a.vfo(side).freq = text;
    FreqLostFocus(a, side);
  });
}

Outcome Text_Offset_LostFocus(Workspace& w, int side, const QString& text) {
  return Act(w, [&](Action& a) {
    a.vfo(side).offset = text;
    OffsetLostFocus(a, side);
  });
}

Outcome Commit_typed(Workspace& w) {
  return Act(w, [](Action& a) {
    for (int side = 0; side < 2; ++side) {
      if (a.vfo(side).freqTyped)
        FreqLostFocus(a, side);
      else if (a.vfo(side).offsetTyped)
        OffsetLostFocus(a, side);
    }
  });
}

int Text_Vfo_KeyPress(int key, const QString& text, int selectionStart, int selectionLength) {
  QString into = text;
  if (selectionLength > 0 && selectionStart >= 0) into.remove(selectionStart, selectionLength);
  return vfo::BoxKeyAccepted(key, into) ? key : 0;
}

Outcome Vfo_list_Click(Workspace& w, int side, vfo::List list, int index) {
  return Act(w, [&](Action& a) {
    a.vfo(side).index(list) = index;
    vfo::ListStore(a.w.image, SideOf(side), list, index);
  });
}

Outcome Combo_ctdcs_Click(Workspace& w, int side, vfo::Tone tone, int index) {
  return Act(w, [&](Action& a) {
    a.vfo(side).tone[At(tone)] = {index, {}};
    vfo::ToneStore(a.w.image, SideOf(side), tone, index);
  });
}

Outcome Combo_ctdcs_LostFocus(Workspace& w, int side, vfo::Tone tone) {
  return Act(w, [&](Action& a) {
    const vfo::ToneShown field = a.vfo(side).tone[At(tone)];
    if (const std::optional<int> item = vfo::ToneLookup(field.text, a.w.Tone_list_fine)) {
      PutToneIndex(a, side, tone, *item);
      return;
    }
    // No such tone: the list is set back to the item it shows (typed text
    // left none: an empty field), then the window shows again what the
    // image holds.
    PutToneIndex(a, side, tone, field.index);
    Opt_show(a);
  });
}

}  // namespace opt
