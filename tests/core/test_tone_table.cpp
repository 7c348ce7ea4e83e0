// The tone module: the two lists, the code as each reader takes it, its
// texts and list positions, and what can be typed as a tone.
#include "image/tone_table.h"
#include "support/image_diff.h"
#include "support/session_and_image.h"

#include "platform/core/numbers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using tone::Kind;
using tone::Reader;

namespace {

struct Entry {
  int index;
  const char* text;
};

SessionAndImage WithTables() {
  SessionAndImage st;
  Tone_table_init(st);
  return st;
}

// The text a list shows for a tone it holds.
QString TextOf(const tone::Tone& t) {
  switch (t.kind) {
    case Kind::Off: return QStringLiteral("OFF");
    case Kind::Ctcss: return tone::TenthsText(t.value);
    case Kind::Dcs: return tone::DcsName(t.value);
    case Kind::None: break;
  }
  return QStringLiteral("?");
}

std::string Str(const tone::Tone& t) {
  static const char* const kKinds[] = {"off", "ctcss", "dcs", "none"};
  return std::string(kKinds[static_cast<int>(t.kind)]) + " " + std::to_string(t.value);
}

}  // namespace

TEST(ToneTable, ToneListEntriesKeepTheirPadding) {
  const SessionAndImage st = WithTables();
  ASSERT_EQ(st.Tone_list.size(), 2301);
  const Entry cases[] = {
      {0, "   OFF      "}, {1, "   67.0    "}, {9, "   88.5    "}, {10, "  91.5    "},
      {12, "  97.4    "},  {13, "  100.0   "}, {50, "  254.1   "}, {51, "  D023N   "},
      {99, "  D266N   "},  {100, " D271N   "}, {155, " D754N   "}, {156, " D023I   "},
      {204, " D266I   "},  {260, " D754I   "}, {261, ""},          {2300, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(st.Tone_list[c.index].toStdString(), c.text) << c.index;
}

TEST(ToneTable, FineListEntriesAreUnpadded) {
  const SessionAndImage st = WithTables();
  ASSERT_EQ(st.Tone_list_fine.size(), 2301);
  const Entry cases[] = {
      {0, "OFF"},      {1, "60.0"},     {2, "60.1"},     {10, "60.9"},    {11, "61.0"},
      {41, "64.0"},    {71, "67.0"},    {401, "100.0"},  {2000, "259.9"}, {2001, "D023N"},
      {2105, "D754N"}, {2106, "D023I"}, {2210, "D754I"}, {2211, ""},      {2300, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(st.Tone_list_fine[c.index].toStdString(), c.text) << c.index;
}

TEST(ToneTable, CodesMatchBetweenTheLists) {
  const SessionAndImage st = WithTables();
  // CTCSS entry i of the grid list is code tone x 10, which is fine entry code - 599.
  for (int i = tone::kCtcssFirst; i < tone::kDcsFirst; ++i) {
    const int code = tone::kCtcssTenths[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(st.Tone_list_fine[code - 599], st.Tone_list[i].trimmed()) << i;
    EXPECT_EQ(static_cast<int>(num::RoundHalfEven(num::Val(st.Tone_list[i]) * 10)), code) << i;
  }
  // DCS code d is grid entry d + 50 and fine entry d + 2000.
  for (int d = 1; d <= 210; ++d) EXPECT_EQ(st.Tone_list_fine[d + 2000], st.Tone_list[d + 50].trimmed()) << d;
  EXPECT_EQ(tone::kCtcssTenths[0], 0x029E);
}

// Every position of both lists: its code, read back by the list's reader,
// names the entry's text and leads back to the position.
TEST(ToneTable, PositionsAndCodesGoBothWays) {
  const SessionAndImage st = WithTables();
  for (int p = 0; p <= tone::kListLast; ++p) {
    const std::optional<int> code = tone::GridCode(p);
    ASSERT_TRUE(code) << p;
    const tone::Tone t = tone::Read(*code & 0xFF, *code >> 8, Reader::Channel);
    EXPECT_EQ(TextOf(t), st.Tone_list[p].trimmed()) << p;
    EXPECT_EQ(tone::GridPosition(t), p) << p;
  }
  for (int p = 0; p <= tone::kFineLast; ++p) {
    const std::optional<int> code = tone::FineCode(p);
    ASSERT_TRUE(code) << p;
    const tone::Tone t = tone::Read(*code & 0xFF, *code >> 8, Reader::Vfo);
    EXPECT_EQ(TextOf(t), st.Tone_list_fine[p]) << p;
    EXPECT_EQ(tone::FinePosition(t), p) << p;
  }

  const std::pair<int, std::optional<int>> grid[] = {
      {0, 0}, {1, 670}, {50, 2541}, {51, 1}, {260, 210}, {261, std::nullopt}, {-1, std::nullopt},
  };
  for (const auto& [p, code] : grid) EXPECT_EQ(tone::GridCode(p), code) << p;
  const std::pair<int, std::optional<int>> fine[] = {
      {0, 0}, {1, 600}, {71, 670}, {2000, 2599}, {2001, 1}, {2210, 210}, {2211, std::nullopt}, {-1, std::nullopt},
  };
  for (const auto& [p, code] : fine) EXPECT_EQ(tone::FineCode(p), code) << p;

  // Tones without a place: a CTCSS tone off the grid's 50 or outside 60.0 ..
  // 259.9 Hz, a DCS index past 210, no tone.
  EXPECT_EQ(tone::GridPosition({Kind::Ctcss, 600}), std::nullopt);
  EXPECT_EQ(tone::FinePosition({Kind::Ctcss, 599}), std::nullopt);
  EXPECT_EQ(tone::FinePosition({Kind::Ctcss, 2600}), std::nullopt);
  EXPECT_EQ(tone::FinePosition({Kind::Ctcss, 32768}), std::nullopt);
  for (const tone::Tone t : {tone::Tone{Kind::Dcs, 211}, tone::Tone{Kind::Dcs, 0}, tone::Tone{}}) {
    EXPECT_EQ(tone::GridPosition(t), std::nullopt) << Str(t);
    EXPECT_EQ(tone::FinePosition(t), std::nullopt) << Str(t);
  }
}

// The channel grid and the VFO lists read a code differently: a byte of 0xFF
// alone is off only for the VFO (not in a tone its lists hold), a high byte
// 0x80..0xFE a tone only for the VFO.
TEST(ToneTable, ReadByEachReader) {
  struct Case {
    int low, high;
    tone::Tone channel, vfo;
  };
  const tone::Tone off{Kind::Off, 0}, none{};
  const Case cases[] = {
      {0x00, 0x00, off, off},
      {0xFF, 0xFF, off, off},
      {0xFF, 0x00, none, off},
      {0x20, 0xFF, none, off},
      {0xFF, 0x0A, {Kind::Ctcss, 2815}, off},
      {0xFF, 0x01, {Kind::Ctcss, 511}, off},
      // A low byte of 0xFF in a tone the VFO lists hold: 76.7 and 255.9 Hz.
      {0xFF, 0x02, {Kind::Ctcss, 767}, {Kind::Ctcss, 767}},
      {0xFF, 0x09, {Kind::Ctcss, 2559}, {Kind::Ctcss, 2559}},
      {0x9E, 0x02, {Kind::Ctcss, 670}, {Kind::Ctcss, 670}},
      {0x00, 0x01, {Kind::Ctcss, 256}, {Kind::Ctcss, 256}},
      {0x01, 0x00, {Kind::Dcs, 1}, {Kind::Dcs, 1}},
      {0xD2, 0x00, {Kind::Dcs, 210}, {Kind::Dcs, 210}},
      {0xD3, 0x00, none, none},
      {0xFE, 0x00, none, none},
      // Below 25.6 Hz a CTCSS code would have a high byte of 0: it reads as DCS.
      {0x64, 0x00, {Kind::Dcs, 100}, {Kind::Dcs, 100}},
      {0x00, 0x7F, {Kind::Ctcss, 32512}, {Kind::Ctcss, 32512}},
      {0x00, 0x80, none, {Kind::Ctcss, 32768}},
      {0x12, 0xFE, none, {Kind::Ctcss, 0xFE12}},
      // Cells outside a byte (a hand-edited file).
      {300, 0x00, none, none},
      {0x9E, -1, none, none},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Str(tone::Read(c.low, c.high, Reader::Channel)), Str(c.channel)) << c.low << "/" << c.high;
    EXPECT_EQ(Str(tone::Read(c.low, c.high, Reader::Vfo)), Str(c.vfo)) << c.low << "/" << c.high;
  }
}

TEST(ToneTable, Texts) {
  const std::pair<int, const char*> tenths[] = {
      {600, "60.0"}, {670, "67.0"}, {885, "88.5"}, {1000, "100.0"}, {2541, "254.1"}, {256, "25.6"}, {32768, "3276.8"},
  };
  for (const auto& [t, text] : tenths) EXPECT_EQ(tone::TenthsText(t).toStdString(), text) << t;
  const std::pair<int, const char*> dcs[] = {
      {1, "D023N"},   {49, "D266N"}, {50, "D271N"}, {105, "D754N"}, {106, "D023I"},
      {210, "D754I"}, {0, ""},       {211, ""},     {-1, ""},
  };
  for (const auto& [d, text] : dcs) EXPECT_EQ(tone::DcsName(d).toStdString(), text) << d;
}

// A value in Hz to tenths, rounded once: halves go to the even neighbour, and
// a value is the decimal it was written as.
TEST(ToneTable, TenthsRoundOnceHalvesToEven) {
  const std::pair<double, long long> cases[] = {
      {67.0, 670},    {254.1, 2541}, {100, 1000},  {88.5, 885},  {25.59, 256},   {51.19, 512},
      {254.99, 2550}, {67.05, 670},  {67.15, 672}, {67.25, 672}, {100.55, 1006}, {100.45, 1004},
  };
  for (const auto& [hz, want] : cases) EXPECT_EQ(tone::Tenths(hz), want) << hz;
}

// A code goes into two cells, low byte first, and nothing else changes.
TEST(ToneTable, PutWritesTwoCellsLowByteFirst) {
  struct Case {
    int code;
    int low, high;  // -1 -1: nothing written
  };
  const Case cases[] = {
      {670, 0x9E, 0x02},    {2541, 0xED, 0x09}, {1000, 0xE8, 0x03}, {256, 0x00, 0x01}, {2550, 0xF6, 0x09},
      {0xFFFF, 0xFF, 0xFF}, {0, 0x00, 0x00},    {210, 0xD2, 0x00},  {-1, -1, -1},      {0x10000, -1, -1},
  };
  for (const Case& c : cases) {
    img::Image im = RandomImage(3);
    img::Image want = im;
    if (c.low >= 0) PutBytes(want, 20, 8, std::vector<int>{c.low, c.high});
    tone::Put(im, {20, 8}, c.code);
    EXPECT_EQ(ImageDiff(im, want), "") << c.code;
  }
  // A place outside the image writes nothing.
  img::Image im = RandomImage(4);
  const img::Image before = im;
  tone::Put(im, {img::kRows, 0}, 670);
  tone::Put(im, {0, 15}, 670);
  tone::Put(im, {-1, 0}, 0xFFFF);
  tone::Put(im, {0, -1}, 0xFFFF);
  EXPECT_EQ(ImageDiff(im, before), "");
}

// The key filter of a typed tone, where Enter moves on and where it does not.
TEST(ToneTable, KeyFilter) {
  struct Case {
    int key, passes, dropped;
  };
  const Case cases[] = {
      {'0', '0', '0'}, {'9', '9', '9'}, {'.', '.', '.'}, {'D', 'D', 'D'}, {'N', 'N', 'N'}, {'I', 'I', 'I'},
      {'d', 'D', 'D'}, {'n', 'N', 'N'}, {'i', 'I', 'I'}, {13, 13, 0},     {8, 0, 0},       {'x', 0, 0},
      {'X', 0, 0},     {'e', 0, 0},     {' ', 0, 0},     {'-', 0, 0},     {'+', 0, 0},     {',', 0, 0},
      {0x7F, 0, 0},    {0xE9, 0, 0},    {0x0131, 0, 0},  {0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tone::TypedKey(c.key, tone::Enter::Passes), c.passes) << c.key;
    EXPECT_EQ(tone::TypedKey(c.key, tone::Enter::Dropped), c.dropped) << c.key;
  }
}

// A typed CTCSS tone: the leading number within 60 .. 259.9 Hz, in tenths
// (halves to even); anything else is no typed tone.
TEST(ToneTable, TypedTones) {
  struct Case {
    const char* typed;
    std::optional<int> code;
  };
  const Case cases[] = {
      {"60", 600},
      {"259.9", 2599},
      {"59.9", std::nullopt},
      {"260", std::nullopt},
      {"100.55", 1006},
      {"100.45", 1004},
      {"88.5", 885},
      {"  88.5    ", 885},
      {"67.", 670},
      {"67.05", 670},
      {"67D", 670},  // the number the text begins with
      {"D023N", std::nullopt},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"-67", std::nullopt},
      {"259.91", std::nullopt},
      {"259.9000001", std::nullopt},
      // What differs from a bound only beyond 15 significant digits is the bound.
      {"259.9000000000001", 2599},
      {"59.99999999999999", 600},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tone::TypedCode(QString::fromLatin1(c.typed)), c.code) << c.typed;
    EXPECT_EQ(tone::TypedHz(QString::fromLatin1(c.typed)).has_value(), c.code.has_value()) << c.typed;
  }
}

TEST(ToneTable, FindComparesTrimmedEntriesUpToTheLast) {
  const SessionAndImage st = WithTables();
  EXPECT_EQ(tone::Find(st.Tone_list, tone::kListLast, "OFF"), 0);
  EXPECT_EQ(tone::Find(st.Tone_list, tone::kListLast, "D023N"), 51);
  EXPECT_EQ(tone::Find(st.Tone_list, tone::kListLast, "D754I"), 260);
  EXPECT_EQ(tone::Find(st.Tone_list, 259, "D754I"), std::nullopt);
  EXPECT_EQ(tone::Find(st.Tone_list, tone::kListLast, " D023N"), std::nullopt);  // the text is not trimmed
  EXPECT_EQ(tone::Find(st.Tone_list, tone::kListLast, ""), std::nullopt);
  EXPECT_EQ(tone::Find(st.Tone_list_fine, tone::kFineLast, "67.0"), 71);
  EXPECT_EQ(tone::Find(st.Tone_list_fine, -1, "OFF"), std::nullopt);
  // A list shorter than `last` is read to its end.
  EXPECT_EQ(tone::Find(QStringList{" a ", "b"}, tone::kFineLast, "b"), 1);
  EXPECT_EQ(tone::Find(QStringList{}, tone::kFineLast, ""), std::nullopt);
}
