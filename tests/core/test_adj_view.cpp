// The alignment window's controls as data: load, pages, the display with its
// write-back, lists, number boxes, the band check box, band limits and text
// lines, on the factory table and on small hand-made tables.
#include "alignment/adj_view.h"
#include "support/adj_factory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace adj;

class AdjEditor : public ::testing::Test {
 protected:
  // `e` is declared last, and members are built in declaration order, so it is built after the
  // objects it works on.
  AdjEditor() : table(AdjFactoryTable()), defaults(AdjFactoryDefaults()) {}
  // A fresh window over the same table and flag.
  Effects Load() {
    // Only the view is replaced; `table` and band220 carry over, as when the window is closed and
    // opened again.
    view = View();
    return Adj_Form_Load(e);
  }
  // Returns a reference so a test can plant values in cells before showing them.
  Cell& at(int r, int c) { return table[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }
  Cell def(int r, int c) const { return defaults[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }
  // The cell as decimal text, the form in which the number boxes show it.
  QString num(int r, int c) { return QString::number(at(r, c)); }

  Table table;
  const Table defaults;
  std::int16_t band220 = 0;
  View view;
  Workspace e{table, defaults, band220, view};
};

// ---- Load and pages.

TEST_F(AdjEditor, FreshLoadShowsTheHighPowerPage) {
  for (int i = 0; i < 16; ++i) {
    // Rows 0 and 1 get 211..226 and 231..246. Page 0 shows row 0 in the Text1 boxes and row 1 in
    // the Text2 boxes.
    at(0, i) = static_cast<Cell>(211 + i);
    at(1, i) = static_cast<Cell>(231 + i);
  }
  const Table before = table;
  const Effects fx = Load();
  EXPECT_TRUE(fx.notices.empty());
  EXPECT_EQ(view.page, 0);
  EXPECT_EQ(view.shown, Group::Frame_Frame);
  EXPECT_EQ(view.windowCaption, QStringLiteral("发射功率调整（高功率）"));
  EXPECT_EQ(view.frameFrameCaption, QStringLiteral("发射功率调整（高功率）"));
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(view.text(Box::Text1, i), QString::number(211 + i)) << i;
    EXPECT_EQ(view.text(Box::Text2, i), QString::number(231 + i)) << i;
  }
  // Loading and showing page 0 changes no cell.
  EXPECT_EQ(table, before);
  // Pages 3..5 are not filled before one of them is shown.
  EXPECT_EQ(view.text(Box::Text_SQ_VHF, 0), QString());
  // The text lines and the limit boxes are filled at load, unlike the boxes of pages 3..5.
  EXPECT_EQ(view.text(Line::Text_PON_MSG_U), QStringLiteral("KELMOR"));
  EXPECT_EQ(view.freqL[0], QStringLiteral("240"));
}

struct BandCase {
  const char* name;
  // When true, band220 is set to 1 before the load.
  bool band220;
  const char* secondCaption;
  const char* point14;
  const char* point15;
  bool point15Visible;
  const char* offset1;
  const char* offset15;
};

class AdjBandLabels : public AdjEditor, public ::testing::WithParamInterface<BandCase> {};

TEST_P(AdjBandLabels, LabelsForTheSecondBand) {
  const BandCase& c = GetParam();
  // band220 is set before Load, so the load reads it for the labels and the check box.
  band220 = c.band220 ? 1 : 0;
  Load();
  // The first band's caption and labels are the same in both cases.
  EXPECT_EQ(view.frameB0[0], QStringLiteral(" 130 - 179  MHZ "));
  EXPECT_EQ(view.frameB0[1], QString::fromUtf8(c.secondCaption));
  EXPECT_EQ(view.frameSqlUhf, QString::fromUtf8(c.secondCaption));
  EXPECT_EQ(view.label1[0], QStringLiteral("130MHZ"));
  EXPECT_EQ(view.label1[15], QStringLiteral("175MHZ"));
  EXPECT_EQ(view.labelUhf[14], QString::fromUtf8(c.point14));
  EXPECT_EQ(view.labelUhf[15], QString::fromUtf8(c.point15));
  EXPECT_TRUE(view.pointUhfVisible[14]);
  // The last UHF point is visible only with the 400 - 520 band.
  EXPECT_EQ(view.pointUhfVisible[15], c.point15Visible);
  EXPECT_EQ(view.labelSqOffsetVhf[0], QStringLiteral("130"));
  EXPECT_EQ(view.labelSqOffsetVhf[15], QStringLiteral("205"));
  EXPECT_EQ(view.labelSqOffsetUhf[1], QString::fromUtf8(c.offset1));
  EXPECT_EQ(view.labelSqOffsetUhf[15], QString::fromUtf8(c.offset15));
  EXPECT_EQ(view.labelSqlVhf[9], QStringLiteral("9"));
  EXPECT_EQ(view.labelVox[0], QStringLiteral(" 0"));
  EXPECT_EQ(view.labelVox[10], QStringLiteral(" 10"));
  // At load the check box follows band220.
  EXPECT_EQ(view.checkBand, c.band220);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, AdjBandLabels,
    ::testing::Values(BandCase{"Band400To520", false, " 400 - 520  MHZ ", "470MHZ", "475MHZ", true, "410", "550"},
                      BandCase{"Band200To270", true, " 200 - 270  MHZ ", "270MHZ", "275MHZ", false, "205", "275"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(AdjEditor, EachTabSetsPageCaptionsAndGroup) {
  Load();
  for (int p = 0; p < kPages; ++p) {
    const PageSpec& s = kPageSpecs[static_cast<std::size_t>(p)];
    // PageOfKey maps each spec's key back to its page index.
    ASSERT_EQ(PageOfKey(QLatin1String(s.key)), p);
    TabStrip1_Click(e, p);
    EXPECT_EQ(view.page, p);
    EXPECT_EQ(view.windowCaption, QString::fromUtf8(s.window.chinese));
    EXPECT_EQ(view.shown, s.group);
    // Pages 0..2 share one pair of box rows: page p shows table rows 2p and 2p+1, so page 2 shows
    // rows 4 and 5.
    if (p <= 2) {
      EXPECT_EQ(view.frameFrameCaption, QString::fromUtf8(s.window.chinese));
      for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(view.text(Box::Text1, i), num(2 * p, i));
        EXPECT_EQ(view.text(Box::Text2, i), num(2 * p + 1, i));
      }
    }
  }
  // Pages 3..5 leave this caption alone, so it keeps the text set by page 2.
  EXPECT_EQ(view.frameFrameCaption, QStringLiteral("发射功率调整（低功率）"));  // kept from page 2
  EXPECT_EQ(kPageSpecs[3].tab.chinese, std::string("静噪等级"));
  EXPECT_EQ(kPageSpecs[4].key, std::string("Adj_Dev_Leve"));
  // A key that matches no page gives an empty optional.
  EXPECT_FALSE(PageOfKey(QStringLiteral("adj_other")).has_value());
}

TEST_F(AdjEditor, AllPagesOnTheFactoryTableChangeNothingAndTheTableOutlivesTheWindow) {
  const Table before = table;
  Load();
  // Every page is visited, some twice and out of order. On the factory table none of them raises a
  // notice or changes a cell.
  for (int p : {1, 2, 3, 4, 5, 0, 5}) {
    const Effects fx = TabStrip1_Click(e, p);
    EXPECT_TRUE(fx.notices.empty()) << p;
  }
  EXPECT_EQ(table, before);
  // A cell changed while the window is closed is shown when it opens again, so the table, not the
  // view, holds the values.
  at(0, 3) = 77;
  Load();  // closed and opened again
  EXPECT_EQ(at(0, 3), 77);
  EXPECT_EQ(view.text(Box::Text1, 3), QStringLiteral("77"));
}

// ---- Page 4 lists.

TEST_F(AdjEditor, OscillatorListsExcludeEachOtherOnDisplay) {
  at(10, 6) = 5;
  at(10, 7) = 3;
  Load();
  TabStrip1_Click(e, 4);
  // With both oscillator cells set, showing page 4 clears (10,6) and keeps (10,7) = 3.
  EXPECT_EQ(at(10, 6), 0);
  EXPECT_EQ(at(10, 7), 3);
  EXPECT_EQ(view.index(List::Combo_OSC_Add, 0), 0);
  EXPECT_EQ(view.index(List::Combo_OSC_Dec, 0), 3);
  // A selection in one list resets the other; item 0 leaves the other alone.
  SelectItem(e, List::Combo_OSC_Add, 0, 5);
  EXPECT_EQ(at(10, 6), 5);
  EXPECT_EQ(at(10, 7), 0);
  EXPECT_EQ(view.index(List::Combo_OSC_Dec, 0), 0);
  SelectItem(e, List::Combo_OSC_Add, 0, 0);
  SelectItem(e, List::Combo_OSC_Add, 0, 4);
  // Item 0 in the Dec list leaves the Add cell at 4.
  SelectItem(e, List::Combo_OSC_Dec, 0, 0);
  EXPECT_EQ(at(10, 6), 4);
}

TEST_F(AdjEditor, ReceiveVolumeNibbles) {
  // One cell feeds two lists: the high nibble goes to RX_VH and the low nibble to RX_VL, so 0x5A
  // shows 5 and 10.
  at(10, 4) = 0x5A;
  Load();
  TabStrip1_Click(e, 4);
  EXPECT_EQ(view.index(List::Combo_RX_VH, 0), 5);
  EXPECT_EQ(view.index(List::Combo_RX_VL, 0), 10);
  EXPECT_EQ(at(10, 4), 0x5A);
  const Cell narrow = at(10, 5);
  // A selection replaces only its own nibble: 7 in VH turns 0x5A into 0x7A, then 3 in VL gives
  // 0x73.
  SelectItem(e, List::Combo_RX_VH, 0, 7);
  EXPECT_EQ(at(10, 4), 0x7A);
  SelectItem(e, List::Combo_RX_VL, 0, 3);
  EXPECT_EQ(at(10, 4), 0x73);
  EXPECT_EQ(at(10, 5), narrow);
}

TEST_F(AdjEditor, OneListOneCell) {
  Load();
  TabStrip1_Click(e, 5);
  Table expected = table;
  // Vox item 10 writes cell (11,10), and battery list 2 writes cell (10,12). The table comparison
  // shows that no other cell changed.
  SelectItem(e, List::Combo_vox, 10, 9);
  expected[11][10] = 9;
  EXPECT_EQ(table, expected);
  SelectItem(e, List::Combo_batt_comp, 2, 118);
  expected[10][12] = 118;
  EXPECT_EQ(table, expected);
  EXPECT_EQ(view.index(List::Combo_batt_comp, 2), 118);
}

TEST_F(AdjEditor, TypedKeysReachOnlyTheToneGainList) {
  // Among all list kinds only the tone gain list takes typed keys.
  for (int l = 0; l < kListKinds; ++l)
    EXPECT_EQ(Spec(static_cast<List>(l)).keysTyped, static_cast<List>(l) == List::Combo_dev_tone) << l;
}

TEST_F(AdjEditor, CellBeyondItsListShowsNoItemAndKeepsItsValue) {
  // 0xFF is beyond the end of each list on rows 10 and 11.
  for (int c = 0; c < 8; ++c) at(10, c) = 0xFF;
  for (int c = 0; c < 11; ++c) at(11, c) = 0xFF;
  Load();
  TabStrip1_Click(e, 4);
  for (List l : {List::Combo_dev_voice, List::Combo_dev_ctcss, List::Combo_dev_dcs, List::Combo_dev_tone,
                 List::Combo_OSC_Add, List::Combo_OSC_Dec})
    EXPECT_EQ(view.index(l, 0), kNoItem) << Spec(l).name;
  // Lists show no item, and the cells keep 0xFF: showing does not clamp them. Unlike the earlier
  // case, both oscillator cells also stay at 0xFF.
  for (int i = 0; i < 11; ++i) EXPECT_EQ(view.index(List::Combo_vox, i), kNoItem);
  EXPECT_EQ(view.index(List::Combo_RX_VH, 0), 15);  // 0xFF holds two valid nibbles
  for (int c = 0; c < 8; ++c) EXPECT_EQ(at(10, c), 0xFF) << c;
  for (int c = 0; c < 11; ++c) EXPECT_EQ(at(11, c), 0xFF) << c;
  // A list showing an item goes back to no item when its cell moves beyond the end.
  at(11, 0) = 3;
  // Adj_Show fills the lists again from the table.
  Adj_Show(e);
  EXPECT_EQ(view.index(List::Combo_vox, 0), 3);
  at(11, 0) = 200;
  Adj_Show(e);
  EXPECT_EQ(view.index(List::Combo_vox, 0), kNoItem);
  EXPECT_EQ(at(11, 0), 200);
}

// ---- Number boxes.

struct TypedCase {
  const char* name;
  QString text;
  bool accepted;
  // Checked only when `accepted` is true.
  int stored;  // when accepted
};

class AdjValueBoxes : public AdjEditor, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(AdjValueBoxes, HighPowerFirstBand) {
  const TypedCase& c = GetParam();
  Load();
  // On page 0, Text1 box 4 writes cell (0,4).
  const Effects fx = SetBoxText(e, Box::Text1, 4, c.text);
  if (c.accepted) {
    EXPECT_TRUE(fx.notices.empty());
    EXPECT_EQ(at(0, 4), c.stored);
    // An accepted box keeps the text exactly as typed, surrounding spaces included.
    EXPECT_EQ(view.text(Box::Text1, 4), c.text);
  } else {
    ASSERT_EQ(fx.notices.size(), 1u);
    EXPECT_EQ(fx.notices[0].message.text.in(false), QStringLiteral(" 输入数字范围为 0 - 255 ！"));
    EXPECT_EQ(fx.notices[0].message.title.in(false), QStringLiteral("操作提示"));
    EXPECT_EQ(fx.notices[0].icon, PromptIcon::Information);
    EXPECT_EQ(fx.focus, (Control{"Text1", 4}));
    // A refused entry sets both the cell and the box to the default value, not to the value held
    // before typing.
    EXPECT_EQ(at(0, 4), def(0, 4));
    EXPECT_EQ(view.text(Box::Text1, 4), QString::number(def(0, 4)));
  }
}

// Accepted: surrounding spaces, leading zeros, and a cleared box stored as 0. Refused: an inner
// space, a plus sign, values above 255, twenty digits, and full-width digits.
INSTANTIATE_TEST_SUITE_P(Typed, AdjValueBoxes,
                         ::testing::Values(TypedCase{"SpacesAround", QStringLiteral(" 12 "), true, 12},
                                           TypedCase{"InnerSpace", QStringLiteral("1 2"), false, 0},
                                           TypedCase{"PlusSign", QStringLiteral("+5"), false, 0},
                                           TypedCase{"LeadingZeros", QStringLiteral("007"), true, 7},
                                           TypedCase{"Cleared", QString(), true, 0},
                                           TypedCase{"Above255", QStringLiteral("256"), false, 0},
                                           TypedCase{"TwentyDigits", QStringLiteral("12345678901234567890"), false, 0},
                                           TypedCase{"FullWidthDigits", QStringLiteral("１２"), false, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(AdjEditor, TypingTwoFiveSix) {
  Load();
  // Each keystroke is a separate change. Clearing the box first stores 0.
  SetBoxText(e, Box::Text1, 0, QString());
  EXPECT_TRUE(SetBoxText(e, Box::Text1, 0, QStringLiteral("2")).notices.empty());
  EXPECT_EQ(at(0, 0), 2);
  SetBoxText(e, Box::Text1, 0, QStringLiteral("25"));
  EXPECT_EQ(at(0, 0), 25);
  // The third keystroke makes 256, so the cell goes to the default and not back to 25.
  const Effects fx = SetBoxText(e, Box::Text1, 0, QStringLiteral("256"));
  EXPECT_EQ(fx.notices.size(), 1u);
  EXPECT_EQ(at(0, 0), def(0, 0));
}

TEST_F(AdjEditor, SquelchOffsetTakesUpTo20) {
  Load();
  TabStrip1_Click(e, 3);
  // This box writes cell (7,2), and its range is 0 - 20 rather than 0 - 255.
  SetBoxText(e, Box::Text_Sq_Offset_VHF, 2, QString());
  SetBoxText(e, Box::Text_Sq_Offset_VHF, 2, QStringLiteral("2"));
  const Effects fx = SetBoxText(e, Box::Text_Sq_Offset_VHF, 2, QStringLiteral("21"));
  ASSERT_EQ(fx.notices.size(), 1u);
  EXPECT_EQ(fx.notices[0].message.text.in(false), QStringLiteral(" 输入数字范围为 0 - 20 ！"));
  EXPECT_EQ(fx.focus, (Control{"Text_Sq_Offset_VHF", 2}));
  EXPECT_EQ(at(7, 2), def(7, 2));
  SetBoxText(e, Box::Text_Sq_Offset_VHF, 2, QStringLiteral("20"));
  EXPECT_EQ(at(7, 2), 20);
}

TEST_F(AdjEditor, PowerBoxWritesThePageRow) {
  Load();
  TabStrip1_Click(e, 2);
  // On page 2, Text2 writes row 5 (2*2+1). The same column in rows 1 and 3, shown by pages 0 and
  // 1, is untouched.
  SetBoxText(e, Box::Text2, 6, QStringLiteral("99"));
  EXPECT_EQ(at(5, 6), 99);
  EXPECT_EQ(at(1, 6), def(1, 6));
  EXPECT_EQ(at(3, 6), def(3, 6));
}

TEST_F(AdjEditor, OffsetBeyondRangeShownOnPage5IsReportedOnceWithoutFocus) {
  // A stored 255 is caught when it is shown, not when it is typed. Page 5 also fills the squelch
  // boxes, so it reports the value and resets the cell and box (9,3) to the default.
  at(9, 3) = 255;
  Load();
  const Effects fx = TabStrip1_Click(e, 5);
  ASSERT_EQ(fx.notices.size(), 1u);
  EXPECT_EQ(fx.notices[0].message.text.in(false), QStringLiteral(" 输入数字范围为 0 - 20 ！"));
  EXPECT_FALSE(fx.focus.has_value());  // the squelch page is hidden
  EXPECT_EQ(at(9, 3), def(9, 3));
  EXPECT_EQ(view.text(Box::Text_Sq_Offset_UHF, 3), QString::number(def(9, 3)));
  // Shown on its own page, the box takes the focus.
  at(9, 3) = 255;
  // A fresh 255, shown on page 3, also moves the focus to its box.
  const Effects fx3 = TabStrip1_Click(e, 3);
  EXPECT_EQ(fx3.focus, (Control{"Text_Sq_Offset_UHF", 3}));
}

// ---- The band check box.

TEST_F(AdjEditor, CheckBandBothWays) {
  Load();
  TabStrip1_Click(e, 5);
  SetCheckBand(e, true);
  EXPECT_EQ(band220, 1);
  // Row 12 cells 6..9 hold the second band's lower and upper limits, three decimal digits in two
  // cells each: 0x02, 0x20 is 220 and 0x02, 0x60 is 260.
  EXPECT_EQ(at(12, 6), 0x02);
  EXPECT_EQ(at(12, 7), 0x20);
  EXPECT_EQ(at(12, 8), 0x02);
  EXPECT_EQ(at(12, 9), 0x60);
  EXPECT_EQ(view.bands.low[1], 200);
  EXPECT_EQ(view.bands.high[1], 270);
  EXPECT_EQ(view.checkBandCaption, QStringLiteral("工作频段: 130 - 179 MHZ / 200 - 270 MHZ "));
  EXPECT_EQ(view.labelF1, QStringLiteral("UHF0                     200 - 270 "));
  EXPECT_EQ(view.labelUhf[0], QStringLiteral("200MHZ"));
  EXPECT_FALSE(view.pointUhfVisible[15]);
  EXPECT_EQ(view.freqL[1], QStringLiteral("220"));  // the page is shown again
  EXPECT_EQ(view.freqH[1], QStringLiteral("260"));

  SetCheckBand(e, false);
  EXPECT_EQ(band220, 0);
  // Unchecking writes 400 as 0x04, 0x00 and 520 as 0x05, 0x20.
  EXPECT_EQ(at(12, 6), 0x04);
  EXPECT_EQ(at(12, 7), 0x00);
  EXPECT_EQ(at(12, 8), 0x05);
  EXPECT_EQ(at(12, 9), 0x20);
  EXPECT_EQ(view.bands.low[1], 400);
  EXPECT_EQ(view.bands.high[1], 520);
  EXPECT_EQ(view.checkBandCaption, QStringLiteral("工作频段: 130 - 179 MHZ / 400 - 520 MHZ "));
  EXPECT_EQ(view.labelF1, QStringLiteral("UHF0                     400 - 520 "));
  EXPECT_EQ(view.labelUhf[15], QStringLiteral("475MHZ"));
  EXPECT_TRUE(view.pointUhfVisible[15]);
}

TEST_F(AdjEditor, ReopenWithTheSecondBandAt200ChecksTheBoxAndWritesRow12) {
  band220 = 1;
  // With band220 already 1, the load checks the box and writes the 220/260 cells, although the
  // table came from the factory.
  Load();
  EXPECT_TRUE(view.checkBand);
  EXPECT_EQ(at(12, 6), 0x02);
  EXPECT_EQ(at(12, 7), 0x20);
  EXPECT_EQ(at(12, 8), 0x02);
  EXPECT_EQ(at(12, 9), 0x60);
  EXPECT_EQ(view.bands.low[1], 200);
  EXPECT_EQ(view.page, 0);
}

// ---- Band limits.

class AdjLimitsPage : public AdjEditor {
 protected:
  // Page 5 shows the limit boxes. A copy of row 12 lets each test check that a refused limit
  // stored nothing.
  void SetUp() override {
    Load();
    TabStrip1_Click(e, 5);
    row12 = table[12];
  }
  std::array<Cell, kTableCols> row12{};
};

TEST_F(AdjLimitsPage, LowerBelowTheBand) {
  view.freqL[0] = QStringLiteral("129");
  // Below the first band's bottom of 130: an Exclamation notice, the box reset to 130, the focus
  // back on the box, and row 12 unchanged.
  const Effects fx = Text_Freq_L_LostFocus(e, 0);
  ASSERT_EQ(fx.notices.size(), 1u);
  EXPECT_EQ(fx.notices[0].message.text.in(true), QStringLiteral("下限频率不可小于该频段最低工作频率"));
  EXPECT_EQ(fx.notices[0].icon, PromptIcon::Exclamation);
  EXPECT_EQ(view.freqL[0], QStringLiteral("130"));
  EXPECT_EQ(fx.focus, (Control{"Text_Freq_L", 0}));
  EXPECT_EQ(table[12], row12);
}

TEST_F(AdjLimitsPage, UpperAboveTheSecondBand) {
  // band220 is 0, so the second band ends at 520, and the box is reset to that top.
  view.freqH[1] = QStringLiteral("521");
  const Effects fx = Text_Freq_H_LostFocus(e, 1);
  ASSERT_EQ(fx.notices.size(), 1u);
  EXPECT_EQ(fx.notices[0].message.text.in(true), QStringLiteral("上限频率不可大于该频段最大工作频率"));
  EXPECT_EQ(fx.notices[0].message.title.in(false), QStringLiteral("Operate Prompt"));
  EXPECT_EQ(view.freqH[1], QStringLiteral("520"));
  EXPECT_EQ(table[12], row12);
}

TEST_F(AdjLimitsPage, UpperBelowTheLower) {
  view.freqL[0] = QStringLiteral("160");
  view.freqH[0] = QStringLiteral("150");
  // An upper limit below the lower one is reset to the band top 179, not to the lower value.
  const Effects fx = Text_Freq_H_LostFocus(e, 0);
  ASSERT_EQ(fx.notices.size(), 1u);
  EXPECT_EQ(fx.notices[0].message.text.in(true), QStringLiteral("上限频率不可小于该频段下限频率"));
  EXPECT_EQ(view.freqH[0], QStringLiteral("179"));
  EXPECT_EQ(table[12], row12);
}

TEST_F(AdjLimitsPage, EqualLimitsAreStoredWithTheOtherBand) {
  view.freqL[0] = QStringLiteral("150");
  view.freqH[0] = QStringLiteral("150");
  view.freqL[1] = QStringLiteral("410");
  // Equal limits pass. Leaving one box stores all four: 150 as 0x01, 0x50 in cells 1-2 and 3-4,
  // and 410 as 0x04, 0x10 in cells 6-7. Cell 0 is left alone.
  EXPECT_TRUE(Text_Freq_L_LostFocus(e, 0).notices.empty());
  EXPECT_EQ(at(12, 1), 0x01);
  EXPECT_EQ(at(12, 2), 0x50);
  EXPECT_EQ(at(12, 3), 0x01);
  EXPECT_EQ(at(12, 4), 0x50);
  EXPECT_EQ(at(12, 6), 0x04);  // all four boxes are stored
  EXPECT_EQ(at(12, 7), 0x10);
  EXPECT_EQ(at(12, 0), row12[0]);
}

TEST_F(AdjLimitsPage, TheCheckedValueIsStored) {
  view.freqH[0] = QStringLiteral("0179");
  // "0179" is checked as 179, stored as 0x01, 0x79, and the box is rewritten without the leading
  // zero.
  EXPECT_TRUE(Text_Freq_H_LostFocus(e, 0).notices.empty());
  EXPECT_EQ(at(12, 3), 0x01);
  EXPECT_EQ(at(12, 4), 0x79);
  EXPECT_EQ(view.freqH[0], QStringLiteral("179"));
}

TEST_F(AdjLimitsPage, LowerNotComparedWithTheBandTop) {
  view.freqL[1] = QStringLiteral("600");
  view.freqH[1] = QStringLiteral("700");
  // A second-band lower limit of 600 passes, because only the upper box is held to 520. It is
  // stored as 0x06, 0x00.
  EXPECT_TRUE(Text_Freq_L_LostFocus(e, 1).notices.empty());
  EXPECT_EQ(at(12, 6), 0x06);
  EXPECT_EQ(at(12, 7), 0x00);
}

TEST_F(AdjLimitsPage, ThousandOrMoreIsRefused) {
  // 1300 has four digits and cannot be stored in two cells, so it is refused and row 12 keeps its
  // values.
  view.freqL[0] = QStringLiteral("1300");
  EXPECT_EQ(Text_Freq_L_LostFocus(e, 0).notices.size(), 1u);
  EXPECT_EQ(table[12], row12);
  // Lower and upper both above 999 (an upper box the display filled from odd nibbles).
  view.freqL[0] = QStringLiteral("2000");
  view.freqH[0] = QStringLiteral("2310");
  const Effects fx = Text_Freq_L_LostFocus(e, 0);
  ASSERT_EQ(fx.notices.size(), 1u);
  EXPECT_EQ(fx.notices[0].message.text.in(false), QString::fromUtf8(kLowerTooLargeMsg.text.english));
  // The notice names the lower limit, and the box goes back to the band bottom 130.
  EXPECT_EQ(view.freqL[0], QStringLiteral("130"));
  EXPECT_EQ(table[12], row12);
  // Another box that cannot be stored keeps its cells when a good box is left.
  at(12, 3) = 2;
  // Cell 3 holds 2 and cell 4 has nibbles 3 and 10, which the display writes out as "2", "3",
  // "10", giving "2310".
  at(12, 4) = 0x3A;
  Adj_Show(e);
  ASSERT_EQ(view.freqH[0], QStringLiteral("2310"));
  view.freqL[1] = QStringLiteral("450");
  // Leaving a good box stores it (450 as 0x04, 0x50), while the upper box that cannot be stored
  // keeps its cells.
  EXPECT_TRUE(Text_Freq_L_LostFocus(e, 1).notices.empty());
  EXPECT_EQ(at(12, 3), 2);
  EXPECT_EQ(at(12, 4), 0x3A);
  EXPECT_EQ(at(12, 6), 0x04);
  EXPECT_EQ(at(12, 7), 0x50);
}

// ---- Text lines.

TEST_F(AdjLimitsPage, TextLinesStoreAtEveryChangeAndShowAgainWhenLeft) {
  SetLineText(e, Line::Text_PON_MSG_U, QStringLiteral("ab"));
  // Every change stores at once: "ab" is uppercased into cells 0..6 of row 13 with two 32s before
  // it and three after.
  EXPECT_EQ(std::vector<int>(table[13].begin(), table[13].begin() + 7), (std::vector<int>{32, 32, 65, 66, 32, 32, 32}));
  LineLostFocus(e, Line::Text_PON_MSG_U);
  // Leaving the line shows it again from the stored cells, and the cells do not change.
  EXPECT_EQ(view.text(Line::Text_PON_MSG_U), QStringLiteral("AB "));
  EXPECT_EQ(std::vector<int>(table[13].begin(), table[13].begin() + 7), (std::vector<int>{32, 32, 65, 66, 32, 32, 32}));
  SetLineText(e, Line::Text_PON_MSG_D, QStringLiteral("A B"));
  EXPECT_EQ(std::vector<int>(table[13].begin() + 7, table[13].begin() + 14),
            (std::vector<int>{32, 32, 65, 11, 66, 32, 32}));
  SetLineText(e, Line::Text_info_1, QString());
  // An empty line fills its seven cells with 32.
  EXPECT_EQ(std::vector<int>(table[14].begin() + 7, table[14].begin() + 14), (std::vector<int>(7, 32)));
  EXPECT_TRUE(Spec(Line::Text_info_0).digitsOnly);
  EXPECT_FALSE(Spec(Line::Text_info_1).digitsOnly);
}

TEST_F(AdjLimitsPage, Page5IsIdempotentOnTheFactoryLines) {
  // On the factory table, the text rows 13 and 14 still equal the defaults after page 5 was shown
  // in SetUp.
  for (int r : {13, 14})
    for (int c = 0; c < 16; ++c) EXPECT_EQ(at(r, c), def(r, c)) << r << "," << c;
  const Table shown = table;
  // Showing page 5 again changes nothing, so reading and writing back the lines is stable.
  TabStrip1_Click(e, 5);
  EXPECT_EQ(table, shown);
}

// ---- A loaded file.

TEST_F(AdjEditor, LoadedBandLineSwitchesTheBandBeforeTheRows) {
  Load();
  TabStrip1_Click(e, 5);
  FileRows rows{};
  for (std::size_t r = 0; r < 16; ++r)
    for (std::size_t c = 0; c < 16; ++c) rows[r][c] = defaults[r][c];
  rows[12][6] = 0x02;
  // The file's row 12 must win over the 0x20 that the band box writes, so the band switch has to
  // happen before the rows are copied.
  rows[12][7] = 0x30;  // not the band box's 0x20
  rows[12][8] = 0x02;
  rows[12][9] = 0x50;
  // Row 17 lies beyond the 16 file rows, so the load must leave its 42 in place.
  table[17][3] = 42;
  const Effects fx = ApplyLoadedTable(e, true, rows);
  EXPECT_EQ(band220, 1);
  EXPECT_TRUE(view.checkBand);
  EXPECT_EQ(at(12, 7), 0x30);
  EXPECT_EQ(at(12, 9), 0x50);
  EXPECT_EQ(at(17, 3), 42);
  // The second band's lower box is shown from the file's cells 0x02, 0x30.
  EXPECT_EQ(view.freqL[1], QStringLiteral("230"));
  ASSERT_FALSE(fx.notices.empty());
  EXPECT_EQ(fx.notices.back().message.text.in(false),
            QStringLiteral("Succeed fold the optional parameters from file."));
}

}  // namespace
