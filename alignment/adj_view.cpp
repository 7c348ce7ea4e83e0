#include "alignment/adj_view.h"

#include "platform/core/editor_controls.h"

namespace adj {

namespace {

constexpr std::array<ListSpec, kListKinds> kListSpecs{{
    {"Combo_dev_voice", 1, 128, kRowDev, 0, false},
    {"Combo_dev_ctcss", 1, 64, kRowDev, 1, false},
    {"Combo_dev_dcs", 1, 64, kRowDev, 2, false},
    {"Combo_dev_tone", 1, 128, kRowDev, 3, true},
    {"Combo_RX_VH", 2, 16, kRowDev, 4, false},
    {"Combo_RX_VL", 2, 16, kRowDev, 4, false},
    {"Combo_OSC_Add", 1, 21, kRowDev, 6, false},
    {"Combo_OSC_Dec", 1, 21, kRowDev, 7, false},
    {"Combo_vox", 11, 128, kRowVox, 0, false},
    {"Combo_batt_comp", 6, 256, kRowDev, 10, false},
}};

const std::array<BoxSpec, kBoxKinds> kBoxSpecs{{
    {"Text1", 16, 255, &kRangeMsg255},
    {"Text2", 16, 255, &kRangeMsg255},
    {"Text_SQ_VHF", 10, 255, &kRangeMsg255},
    {"Text_Sq_Offset_VHF", 16, 20, &kRangeMsg20},
    {"Text_SQ_UHF", 10, 255, &kRangeMsg255},
    {"Text_Sq_Offset_UHF", 16, 20, &kRangeMsg20},
}};

constexpr std::array<LineSpec, kLines> kLineSpecs{{
    {"Text_PON_MSG_U", kRowPonMsg, 0, false, false},
    {"Text_PON_MSG_D", kRowPonMsg, 7, false, false},
    {"Text_info_0", kRowInfo, 0, false, true},
    {"Text_info_1", kRowInfo, 7, true, false},
}};

Cell& At(Table& t, int r, int c) { return t[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }
Cell At(const Table& t, int r, int c) { return t[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }
QString Chinese(const Text& t) { return QString::fromUtf8(t.chinese); }
bool Band220(const Workspace& w) { return w.Band220Selected != 0; }

// One action: what it works on and the outcome it collects. What the action
// has changed since its last notice is one edit, stored before the next
// notice (the whole table and the band flag as they stand then).
class Action {
 public:
  explicit Action(Workspace& ws) : w(ws), cut_{ws.table, ws.Band220Selected} {}
  void notice(const Notice& n) {
    Cut();
    out.notices.push_back(n);
  }
  Outcome done() {
    Cut();
    return std::move(out);
  }

  Workspace& w;
  Outcome out;

 private:
  void Cut() {
    Stored now{w.table, w.Band220Selected};
    if (now == cut_) return;
    out.edits.push_back({now, out.notices.size()});
    cut_ = std::move(now);
  }
  Stored cut_;  // the data as the last edit left them
};

// Runs one action's steps.
template <class Steps>
Outcome Act(Workspace& w, Steps&& steps) {
  Action a(w);
  std::forward<Steps>(steps)(a);
  return a.done();
}

void PutList(Action& a, List l, int member, int value);
void PutCheckBand(Action& a, bool checked);
void Page_Init(Action& a);
void Show(Action& a);

// A selection in a list: what its click handler writes.
void ListClick(Action& a, List l, int m) {
  const ListSpec& s = Spec(l);
  const int idx = a.w.view.index(l, m);
  Cell& cell = At(a.w.table, s.row, s.col + m);
  switch (l) {
    case List::Combo_RX_VH: cell = static_cast<Cell>(VolWithCoarse(cell & 0xFF, idx)); break;
    case List::Combo_RX_VL: cell = static_cast<Cell>(VolWithFine(cell & 0xFF, idx)); break;
    case List::Combo_OSC_Add:
      cell = static_cast<Cell>(idx);
      if (idx > 0) PutList(a, List::Combo_OSC_Dec, 0, 0);  // at most one of the two is non-zero
      break;
    case List::Combo_OSC_Dec:
      cell = static_cast<Cell>(idx);
      if (idx > 0) PutList(a, List::Combo_OSC_Add, 0, 0);
      break;
    default: cell = static_cast<Cell>(idx); break;
  }
}

// No such item: nothing shown, nothing stored.
void PutList(Action& a, List l, int member, int value) {
  editor::PutIndex(a.w.view.index(l, member), value, a.w.view.listItems[static_cast<std::size_t>(l)],
                   [&] { ListClick(a, l, member); });
}

bool BoxVisible(const View& v, Box b, int member) {
  switch (b) {
    case Box::Text1: return v.page <= 2;
    case Box::Text2: return v.page <= 2 && v.pointUhfVisible[static_cast<std::size_t>(member)];
    default: return v.page == 3;
  }
}

void PutBox(Action& a, Box b, int m, const QString& text);

// A change of a number box's text.
void BoxChange(Action& a, Box b, int m) {
  const int row = BoxRow(b, a.w.view.page);
  if (row < 0) return;
  const BoxSpec& s = Spec(b);
  const ValueResult r = CheckValue(a.w.view.text(b, m), s.maximum);
  if (r.check == ValueCheck::Ok) {
    At(a.w.table, row, m) = static_cast<Cell>(r.value);
    return;
  }
  a.notice({*s.message, PromptIcon::Information});
  // A hidden box (the squelch boxes, filled on pages 4 and 5 too) cannot take the focus.
  if (BoxVisible(a.w.view, b, m)) a.out.focus = Control{s.name, m};
  const Cell def = At(a.w.defaults, row, m);
  PutBox(a, b, m, QString::number(def));
  At(a.w.table, row, m) = def;
}

void PutBox(Action& a, Box b, int m, const QString& text) {
  editor::PutText(a.w.view.text(b, m), text, [&] { BoxChange(a, b, m); });
}

void PutLine(Action& a, Line l, const QString& text) {
  editor::PutText(a.w.view.text(l), text, [&] {
    const LineSpec& s = Spec(l);
    const LineCells cells = LineStore(text);
    for (int k = 0; k < kLineCells; ++k) At(a.w.table, s.row, s.col + k) = cells[static_cast<std::size_t>(k)];
  });
}

// What the window shows of the band choice: the check box's caption, the
// second band's edges and the limit label.
void ShowBand(View& v, bool b) {
  v.checkBandCaption = Chinese(CheckBandCaption(b));
  const Bands bands = Adj_bands(b);
  v.bands.low[1] = bands.low[1];
  v.bands.high[1] = bands.high[1];
  v.labelF1 = Chinese(LabelF1Caption(b));
}

void CheckBandClick(Action& a) {
  const bool b = a.w.view.checkBand;
  a.w.Band220Selected = b ? 1 : 0;
  ShowBand(a.w.view, b);
  const auto cells = SecondBandLimitCells(b);
  for (int k = 0; k < 4; ++k) At(a.w.table, kRowLimits, 6 + k) = static_cast<Cell>(cells[static_cast<std::size_t>(k)]);
  Page_Init(a);
  Show(a);
}

void PutCheckBand(Action& a, bool checked) {
  editor::PutCheck(a.w.view.checkBand, checked, [&] { CheckBandClick(a); });
}

// Stores the four limit boxes into row 12. A box whose value cannot be
// stored (1000 or more) keeps its cells; the others are written as the value
// that was checked, and the box shows it as three digits.
void StoreLimits(Workspace& w) {
  for (int b = 0; b < 2; ++b) {
    for (int upper = 0; upper < 2; ++upper) {
      QString& box = upper ? w.view.freqH[static_cast<std::size_t>(b)] : w.view.freqL[static_cast<std::size_t>(b)];
      const int v = LimitValue(box);
      if (v > kLimitStorable) continue;
      box = LimitDigits(v);
      At(w.table, kRowLimits, 5 * b + 1 + 2 * upper) = static_cast<Cell>(LimitHundreds(v));
      At(w.table, kRowLimits, 5 * b + 2 + 2 * upper) = static_cast<Cell>(LimitBcd(v));
    }
  }
}

const Message& FaultMessage(LimitFault f) {
  switch (f) {
    case LimitFault::LowerBelowBand: return kLowerBelowBandMsg;
    case LimitFault::LowerAboveUpper: return kLowerAboveUpperMsg;
    case LimitFault::LowerTooLarge: return kLowerTooLargeMsg;
    case LimitFault::UpperAboveBand: return kUpperAboveBandMsg;
    case LimitFault::UpperBelowLower:
    case LimitFault::None: break;
  }
  return kUpperBelowLowerMsg;
}

// Leaving a limit box: the checks against the band and the band's other box;
// a refused value gives the message, the band's own end in the box and the
// focus back; otherwise all four limits are stored.
void LimitLostFocus(Action& a, int b, bool upper) {
  View& v = a.w.view;
  const auto k = static_cast<std::size_t>(b);
  const int lower = LimitValue(v.freqL[k]), higher = LimitValue(v.freqH[k]);
  const LimitFault f =
      upper ? CheckUpperLimit(higher, lower, v.bands.high[k]) : CheckLowerLimit(lower, higher, v.bands.low[k]);
  if (f == LimitFault::None) {
    StoreLimits(a.w);
    return;
  }
  a.notice({FaultMessage(f), PromptIcon::Exclamation});
  (upper ? v.freqH[k] : v.freqL[k]) = QString::number(upper ? v.bands.high[k] : v.bands.low[k]);
  a.out.focus = Control{upper ? "Text_Freq_H" : "Text_Freq_L", b};
}

}  // namespace

const ListSpec& Spec(List l) { return kListSpecs[static_cast<std::size_t>(l)]; }
const BoxSpec& Spec(Box b) { return kBoxSpecs[static_cast<std::size_t>(b)]; }
const LineSpec& Spec(Line l) { return kLineSpecs[static_cast<std::size_t>(l)]; }

int BoxRow(Box b, int page) {
  switch (b) {
    case Box::Text1: return page >= 0 && page <= 2 ? 2 * page : -1;
    case Box::Text2: return page >= 0 && page <= 2 ? 2 * page + 1 : -1;
    case Box::Text_SQ_VHF: return kRowSqVhf;
    case Box::Text_Sq_Offset_VHF: return kRowSqOffsetVhf;
    case Box::Text_SQ_UHF: return kRowSqUhf;
    case Box::Text_Sq_Offset_UHF: return kRowSqOffsetUhf;
  }
  return -1;
}

View::View() {
  for (auto& l : list) l.fill(kNoItem);
  pointUhfVisible.fill(true);
}

bool Stored::operator==(const Stored&) const = default;

namespace {

// Band captions, point labels and list items of all pages; sets Check_Band
// from Band220Selected (running its click when that changes it).
void Page_Init(Action& a) {
  View& v = a.w.view;
  v.frameB0[0] = Chinese(kFirstBandCaption);
  PutCheckBand(a, Band220(a.w));
  const bool b = Band220(a.w);
  v.frameB0[1] = v.frameSqlUhf = Chinese(SecondBandCaption(b));
  for (int i = 0; i < 16; ++i) {
    const auto k = static_cast<std::size_t>(i);
    v.label1[k] = FirstPowerPointLabel(v.bands.low[0], i);
    v.labelUhf[k] = SecondPowerPointLabel(v.bands.low[1], i);
    v.pointUhfVisible[k] = SecondPointVisible(b, i);
    v.labelSqOffsetVhf[k] = SqOffsetLabelVhf(i);
    v.labelSqOffsetUhf[k] = SqOffsetLabelUhf(b, i);
  }
  for (int i = 0; i < 10; ++i)
    v.labelSqlVhf[static_cast<std::size_t>(i)] = v.labelSqlUhf[static_cast<std::size_t>(i)] = SqLevelLabel(i);
  for (int i = 0; i < 11; ++i) v.labelVox[static_cast<std::size_t>(i)] = VoxLevelLabel(i);
  // Every list is emptied and filled again, which leaves it showing no item.
  for (int l = 0; l < kListKinds; ++l) {
    v.listItems[static_cast<std::size_t>(l)] = kListSpecs[static_cast<std::size_t>(l)].items;
    v.list[static_cast<std::size_t>(l)].fill(kNoItem);
  }
}

// Shows the current page from the table, each shown value through its handler
// (the text lines excepted: they are shown and not stored).
void Show(Action& a) {
  const int p = a.w.view.page;
  if (p >= 0 && p <= 2) {
    for (int i = 0; i < 16; ++i) {
      PutBox(a, Box::Text1, i, QString::number(At(a.w.table, 2 * p, i)));
      PutBox(a, Box::Text2, i, QString::number(At(a.w.table, 2 * p + 1, i)));
    }
    return;
  }
  for (int i = 0; i < 10; ++i) {
    PutBox(a, Box::Text_SQ_VHF, i, QString::number(At(a.w.table, kRowSqVhf, i)));
    PutBox(a, Box::Text_SQ_UHF, i, QString::number(At(a.w.table, kRowSqUhf, i)));
  }
  for (int i = 0; i < 16; ++i) {
    PutBox(a, Box::Text_Sq_Offset_VHF, i, QString::number(At(a.w.table, kRowSqOffsetVhf, i)));
    PutBox(a, Box::Text_Sq_Offset_UHF, i, QString::number(At(a.w.table, kRowSqOffsetUhf, i)));
  }
  if (p == 4) {
    const auto dev = a.w.table[kRowDev];  // the lists are set from a copy of the row
    PutList(a, List::Combo_dev_voice, 0, dev[0]);
    PutList(a, List::Combo_dev_ctcss, 0, dev[1]);
    PutList(a, List::Combo_dev_dcs, 0, dev[2]);
    PutList(a, List::Combo_dev_tone, 0, dev[3]);
    for (int i = 0; i < 2; ++i) {
      const int cell = dev[4 + static_cast<std::size_t>(i)];
      PutList(a, List::Combo_RX_VH, i, VolCoarse(cell));
      PutList(a, List::Combo_RX_VL, i, VolFine(cell));
    }
    PutList(a, List::Combo_OSC_Add, 0, dev[6]);
    PutList(a, List::Combo_OSC_Dec, 0, dev[7]);
    const auto vox = a.w.table[kRowVox];
    for (int i = 0; i < 11; ++i) PutList(a, List::Combo_vox, i, vox[static_cast<std::size_t>(i)]);
  } else if (p == 5) {
    const auto dev = a.w.table[kRowDev];
    for (int i = 0; i < 6; ++i) PutList(a, List::Combo_batt_comp, i, dev[10 + static_cast<std::size_t>(i)]);
    const auto vox = a.w.table[kRowVox];
    for (int i = 0; i < 11; ++i) PutList(a, List::Combo_vox, i, vox[static_cast<std::size_t>(i)]);
    for (int b = 0; b < 2; ++b) {
      const auto k = static_cast<std::size_t>(b);
      a.w.view.freqL[k] = LimitText(At(a.w.table, kRowLimits, 5 * b + 1), At(a.w.table, kRowLimits, 5 * b + 2));
      a.w.view.freqH[k] = LimitText(At(a.w.table, kRowLimits, 5 * b + 3), At(a.w.table, kRowLimits, 5 * b + 4));
      a.w.view.checkTx[k] = At(a.w.table, kRowLimits, 5 * b) > 0;
    }
    // The text lines show their cells and store nothing: their show is not
    // the store's inverse (inner spaces and bytes outside the radio's set
    // do not come back as they were, and the store centres the text), so a
    // show that stored would change a line nobody touched. Only typing stores.
    for (int l = 0; l < kLines; ++l) {
      const LineSpec& s = kLineSpecs[static_cast<std::size_t>(l)];
      a.w.view.text(static_cast<Line>(l)) =
          LineShow(&a.w.table[static_cast<std::size_t>(s.row)][static_cast<std::size_t>(s.col)], s.rawCodes);
    }
  }
}

}  // namespace

Outcome Adj_Show(Workspace& w) { return Act(w, Show); }

Outcome Adj_Redraw(Workspace& w) {
  return Act(w, [](Action& a) {
    // The band as stored, set without its click: the click would write the
    // second band's limits into row 12 over what is there.
    const bool b = Band220(a.w);
    a.w.view.checkBand = b;
    ShowBand(a.w.view, b);
    Page_Init(a);
    Show(a);
  });
}

Outcome Adj_Form_Load(Workspace& w) {
  return Act(w, [](Action& a) {
    a.w.view.page = 0;
    a.w.view.bands = Adj_bands(Band220(a.w));
    Page_Init(a);
    a.w.view.page = 0;
    a.w.view.shown = Group::Frame_Frame;
    Show(a);
  });
}

std::optional<int> PageOfKey(const QString& key) {
  for (int p = 0; p < kPages; ++p)
    if (key == QLatin1String(kPageSpecs[static_cast<std::size_t>(p)].key)) return p;
  return std::nullopt;
}

Outcome TabStrip1_Click(Workspace& w, int page) {
  return Act(w, [page](Action& a) {
    if (page < 0 || page >= kPages) return;
    const PageSpec& s = kPageSpecs[static_cast<std::size_t>(page)];
    View& v = a.w.view;
    v.page = page;
    v.windowCaption = Chinese(s.window);
    if (s.group == Group::Frame_Frame) v.frameFrameCaption = Chinese(s.groupCaption);
    v.shown = s.group;
    Show(a);
  });
}

Outcome SelectItem(Workspace& w, List l, int member, int index) {
  return Act(w, [&](Action& a) { PutList(a, l, member, index); });
}

Outcome SetBoxText(Workspace& w, Box b, int member, const QString& text) {
  return Act(w, [&](Action& a) { PutBox(a, b, member, text); });
}

Outcome SetLineText(Workspace& w, Line l, const QString& text) {
  return Act(w, [&](Action& a) { PutLine(a, l, text); });
}

Outcome SetCheckBand(Workspace& w, bool checked) {
  return Act(w, [&](Action& a) { PutCheckBand(a, checked); });
}

Outcome LineLostFocus(Workspace& w, Line) { return Adj_Show(w); }

Outcome Text_Freq_L_LostFocus(Workspace& w, int b) {
  return Act(w, [b](Action& a) { LimitLostFocus(a, b, false); });
}

Outcome Text_Freq_H_LostFocus(Workspace& w, int b) {
  return Act(w, [b](Action& a) { LimitLostFocus(a, b, true); });
}

Outcome Adj_Read_Store(Workspace& w, const std::function<void(Table&)>& unpack) {
  return Act(w, [&](Action& a) {
    unpack(a.w.table);
    Show(a);
  });
}

Outcome ApplyLoadedTable(Workspace& w, bool bandChecked, const FileRows& rows) {
  return Act(w, [&](Action& a) {
    PutCheckBand(a, bandChecked);
    for (int r = 0; r < kFileRows; ++r)
      for (int c = 0; c < kRowCols; ++c)
        At(a.w.table, r, c) = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    Show(a);
    a.notice({kFileLoadedMsg, PromptIcon::Exclamation});
  });
}

int List_KeyPress(List l, int key) { return Spec(l).keysTyped ? key : 0; }

void Typed_into(View& v, List l, int member) { v.index(l, member) = kNoItem; }

}  // namespace adj
