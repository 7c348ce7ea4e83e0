// The channel editor's rules that need no window: frequency limits and texts,
// list items, and how choices, tones and names land in the records.
#include "channels/chann_codec.h"
#include "channels/chann_edit.h"
#include "image/tone_table.h"
#include "support/session_and_image.h"

#include <gtest/gtest.h>

using namespace chann;

namespace {

// Each test starts from the state SetUp builds: an image of all 0xFF, the tone table filled, and
// band limits of VHF 130..179 and UHF 400..520 MHz.
class ChannEdit : public ::testing::Test {
 protected:
  void SetUp() override {
    st.Image.clear(0xFF);
    Tone_table_init(st);
    // FrequencyLimits and the "130.00000" replacement text both depend on these values.
    limits(130, 179, 400, 520);
  }
  // Arguments are in MHz, in this order: VHF low, VHF high, UHF low, UHF high.
  void limits(double vl, double vh, double ul, double uh) {
    st.Freq_vhf_low = vl, st.Freq_vhf_high = vh, st.Freq_uhf_low = ul, st.Freq_uhf_high = uh;
  }
  SessionAndImage st;
};

}  // namespace

// The commit's first band reaches up to (not including) one MHz above its
// limit; Enter's ends at the limit. 1000 MHz and more never fit.
TEST_F(ChannEdit, FrequencyLimits) {
  struct Case {
    double f;
    bool commitOut, enterOut;
  };
  // Worked cases: 179.5 is below 180, so the commit accepts it, but it is above 179, so Enter
  // refuses it. 399.99 falls in the gap between the bands. 520.01 is refused by both, so only the
  // first band gets the extra MHz.
  const Case cases[] = {
      {130, false, false},   {129.99, true, true}, {179, false, false},  {179.5, false, true},
      {179.99, false, true}, {180, true, true},    {399.99, true, true}, {400, false, false},
      {520, false, false},   {520.01, true, true}, {0, true, true},      {-145, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Freq_out_of_range(st, c.f), c.commitOut) << c.f;
    EXPECT_EQ(Freq_out_of_range_enter(st, c.f), c.enterOut) << c.f;
  }
  // Limits that reach past the form: the ceiling still holds.
  limits(130, 179, 400, 1200);
  // UHF high is now 1200, yet 1000 and above is still refused by both checks.
  for (double f : {999.99, 1000.0, 1100.0}) {
    EXPECT_EQ(Freq_out_of_range(st, f), f >= 1000) << f;
    EXPECT_EQ(Freq_out_of_range_enter(st, f), f >= 1000) << f;
  }
}

TEST_F(ChannEdit, FrequencyTexts) {
  // The replacement uses the VHF low limit. It has five decimals at 130 and 88, but no decimals at
  // 1000.
  EXPECT_EQ(Freq_replacement(st).toStdString(), "130.00000");
  EXPECT_EQ(Freq_low_text(st).toStdString(), "130.0");
  limits(88, 108, 400, 520);
  EXPECT_EQ(Freq_replacement(st).toStdString(), "88.00000");
  EXPECT_EQ(Freq_low_text(st).toStdString(), "88");
  limits(1000, 1100, 1200, 1300);
  EXPECT_EQ(Freq_replacement(st).toStdString(), "1000");

  struct Case {
    const char *typed, *shown;
  };
  // Display forms pad or cut the text to five decimals. 145.123456 is cut to 145.12345, not
  // rounded up, and empty text becomes ".0000000".
  const Case forms[] = {
      {"145.5", "145.50000"},  {"145", "145.00000"}, {"145.123456", "145.12345"},
      {"44.8625", "44.86250"}, {"", ".0000000"},     {"146.52000", "146.52000"},
  };
  for (const Case& c : forms)
    EXPECT_EQ(Freq_display_form(QString::fromLatin1(c.typed)).toStdString(), c.shown) << c.typed;
}

TEST_F(ChannEdit, ListItems) {
  EXPECT_EQ(Chann_list_items(st, kColBand), QStringList{"VHF/UHF"});
  const QStringList tones = Chann_list_items(st, kColRxTone);
  // The 261 items are OFF at index 0, then analogue tones at 1..50, then DCS names at 51..260 (210
  // items).
  ASSERT_EQ(tones.size(), 261);
  EXPECT_EQ(tones[0], QStringLiteral("OFF"));
  EXPECT_EQ(tones[1], QStringLiteral("67.0"));
  EXPECT_EQ(tones[50], QStringLiteral("254.1"));
  EXPECT_EQ(tones[51], QStringLiteral("D023N"));
  EXPECT_EQ(tones[260], QStringLiteral("D754I"));
  EXPECT_EQ(Chann_list_items(st, kColTxTone), tones);
  EXPECT_EQ(Chann_list_items(st, kColSigCode).size(), 15);
  EXPECT_EQ(Chann_list_items(st, kColSigCode).back(), QStringLiteral("15"));
  // The number, frequency and name columns are typed, so they have no list.
  for (int c : {kColNumber, kColRx, kColTx, kColName}) EXPECT_TRUE(Chann_list_items(st, c).isEmpty()) << c;
}

TEST_F(ChannEdit, ToneStore) {
  // r is the grid row and row the image row: grid row 11 is record row 10.
  const int r = 11, row = 10;
  for (int c = 0; c < 16; ++c) st.Image(row, c) = static_cast<std::int16_t>(0x10 + c);
  // 0x0258 is written low byte first into bytes 8..9 and again into 10..11, because the RX tone
  // sets both tones.
  Chann_tone_store(st.Image, r, kColRxTone, 0x0258);
  EXPECT_EQ((std::vector<int>{st.Image(row, 8), st.Image(row, 9), st.Image(row, 10), st.Image(row, 11)}),
            (std::vector<int>{0x58, 0x02, 0x58, 0x02}));
  // The TX tone writes only bytes 10..11, so the RX tone in 8..9 stays 0x58, 0x02.
  Chann_tone_store(st.Image, r, kColTxTone, 0x0375);
  EXPECT_EQ((std::vector<int>{st.Image(row, 8), st.Image(row, 9), st.Image(row, 10), st.Image(row, 11)}),
            (std::vector<int>{0x58, 0x02, 0x75, 0x03}));
  EXPECT_EQ(st.Image(row, 12), 0x1C);
  EXPECT_EQ(st.Image(row, 13), 0x1D);
}

// A setting changes only its own bits.
TEST_F(ChannEdit, SettingChoices) {
  struct Case {
    int col, item, byte, before, after;
  };
  // Bit layout these cases trace: power is bits 0..1 of byte 14 (item 1 turns 0xF2 into 0xF1).
  // Width is bit 6 of byte 15, set for item 0. PTT ID is bits 0..1, busy lock bit 3 and scan add
  // bit 2. The signalling code is the low nibble of byte 12, where item 14 stores 0xE.
  const Case cases[] = {
      {kColPower, 1, 14, 0xF2, 0xF1},    {kColPower, 0, 14, 0x01, 0x00},    {kColWidth, 0, 15, 0x0B, 0x4B},
      {kColWidth, 1, 15, 0xFF, 0xBF},    {kColPttId, 3, 15, 0x44, 0x47},    {kColPttId, 1, 15, 0xFF, 0xFD},
      {kColBusyLock, 1, 15, 0x00, 0x08}, {kColBusyLock, 0, 15, 0xFF, 0xF7}, {kColScanAdd, 0, 15, 0x44, 0x40},
      {kColScanAdd, 1, 15, 0x00, 0x04},  {kColSigCode, 14, 12, 0xA0, 0xAE}, {kColSigCode, 0, 12, 0x5F, 0x50},
  };
  const int r = 31, row = 30;
  for (const Case& c : cases) {
    // Every other byte is reset to 0x33 so that the loop below can spot any stray write.
    for (int b = 0; b < 16; ++b) st.Image(row, b) = 0x33;
    st.Image(row, c.byte) = static_cast<std::int16_t>(c.before);
    Chann_setting_store(st.Image, r, c.col, c.item);
    EXPECT_EQ(st.Image(row, c.byte), c.after) << "column " << c.col << " item " << c.item;
    for (int b = 0; b < 16; ++b) {
      if (b != c.byte) {
        EXPECT_EQ(st.Image(row, b), 0x33) << "column " << c.col << " byte " << b;
      }
    }
  }
  // A position past the column's list, or a cell outside a byte, never leaves a non-byte.
  st.Image(row, 15) = 0x44;
  // Item 4 of PTT ID and item 15 of the signalling code are each one past their lists; byte 15
  // must stay 0x44.
  Chann_setting_store(st.Image, r, kColPttId, 4);
  Chann_setting_store(st.Image, r, kColSigCode, 15);
  EXPECT_EQ(st.Image(row, 15), 0x44);
  st.Image(row, 15) = 300;
  // 300 & 0xFF is 0x2C, and setting bit 6 gives 0x6C, a byte again.
  Chann_setting_store(st.Image, r, kColWidth, 0);
  EXPECT_EQ(st.Image(row, 15), (300 & 0xFF) | 0x40);
}

// Names: up to seven characters that a name byte shows as (ASCII and
// Latin-1 0xA1..0xFE) or blanks, 0xFF after them; bytes 7..15 kept.
TEST_F(ChannEdit, NameStore) {
  struct Case {
    QString name;
    std::vector<int> bytes;  // bytes 0..6
  };
  // Cases: seven characters at most, then 0xFF padding. Tab, CJK, €, U+00A0, U+00FF and U+007F are
  // dropped, and the later characters move up to fill the gap.
  const Case cases[] = {
      {"ABCDEF", {'A', 'B', 'C', 'D', 'E', 'F', 0xFF}},
      {"ABCDEFGHI", {'A', 'B', 'C', 'D', 'E', 'F', 'G'}},
      {"ab c", {'a', 'b', ' ', 'c', 0xFF, 0xFF, 0xFF}},
      {QString::fromUtf8("Zürich信道\tX"), {'Z', 0xFC, 'r', 'i', 'c', 'h', 'X'}},
      {QString::fromUtf8("\u00A0\u00A1\u00FE\u00FF\u007F€A"), {0xA1, 0xFE, 'A', 0xFF, 0xFF, 0xFF, 0xFF}},
      {"", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
  };
  // Name rows start at image row 256, so grid row 6 (record 5) keeps its name in row 261.
  const int r = 6, row = 256 + 5;
  for (const Case& c : cases) {
    for (int b = 0; b < 16; ++b) st.Image(row, b) = static_cast<std::int16_t>(0x20 + b);
    Chann_name_store(st.Image, r, c.name);
    std::vector<int> got;
    for (int b = 0; b < 7; ++b) got.push_back(st.Image(row, b));
    EXPECT_EQ(got, c.bytes) << c.name.toStdString();
    for (int b = 7; b < 16; ++b) EXPECT_EQ(st.Image(row, b), 0x20 + b);
  }
}
