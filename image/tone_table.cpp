/*
 * Converts squelch tones between the 16-bit code in the image, their places in the two tone lists,
 * their texts, and what a user types. Read turns two image bytes into a Tone by the chosen
 * Reader's rules, and Put writes a code back low byte first. GridCode/GridPosition and
 * FineCode/FinePosition map between list positions and codes or Tones. Tone_table_init fills both
 * session lists from GridCode, FineCode, TenthsText and DcsName. TypedHz, Tenths and TypedCode
 * turn typed text into a code.
 */
#include "image/tone_table.h"

#include "platform/core/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tone {

namespace {

// Position 1 gives 600 (60.0 Hz) and position 2000 gives 2599 (259.9 Hz).
constexpr int kFineCtcssBase = 599;  // Tone_list_fine position p is 599 + p tenths of Hz
// This is 2000, the last CTCSS position of the fine list.
constexpr int kFineCtcssLast = kFineDcsFirst - 1;
constexpr int kDcsNormalLast = 105;
constexpr int kEnterKey = 13;
// What can be typed as a CTCSS tone, in Hz.
constexpr double kTypedLowHz = 60.0, kTypedHighHz = 259.9;

constexpr bool IsByte(int v) { return v >= 0 && v <= 0xFF; }

}  // namespace

Tone Read(int low, int high, Reader reader) {
  // Both readers treat these two pairs as off before any range check, so 0xFF bytes here never
  // reach the byte tests.
  if ((low == 0 && high == 0) || (low == 0xFF && high == 0xFF)) return {Kind::Off, 0};
  if (!IsByte(low) || !IsByte(high)) return {};
  // For example, low 0x9E and high 0x02 give 512 + 158 = 670, which is 67.0 Hz.
  const int code = high * 256 + low;
  if (reader == Reader::Vfo) {
    // A byte of 0xFF alone is off, but for the low byte of a tone the list
    // holds: 76.7, 102.3, .. 255.9 Hz are 0x02FF, 0x03FF, .. 0x09FF.
    const bool listed = code > kFineCtcssBase && code <= kFineCtcssBase + kFineCtcssLast;
    // 0x02FF is 767, which lies in 600..2599 and so stays 76.7 Hz; 0x0AFF is 2815, which is past
    // 2599 and reads as off.
    if (high == 0xFF || (low == 0xFF && !listed)) return {Kind::Off, 0};
  }
  // With a zero high byte the low byte is the DCS index itself; 211..255 give None.
  if (high == 0) return low <= kDcsLast ? Tone{Kind::Dcs, low} : Tone{};
  if (reader == Reader::Channel && high >= 0x80) return {};
  return {Kind::Ctcss, code};
}

void Put(img::Image& im, img::Cell low, int code) {
  if (code < 0 || code > 0xFFFF) return;
  // Both bytes go in the same row, so the column after `low` must still be inside the image.
  if (low.row < 0 || low.row >= img::kRows || low.col < 0 || low.col + 1 >= img::kCols) return;
  im.at(low) = static_cast<std::int16_t>(code & 0xFF);
  im(low.row, low.col + 1) = static_cast<std::int16_t>(code >> 8);
}

QString TenthsText(int tenths) { return QString::number(tenths / 10) + u'.' + QString::number(tenths % 10); }

QString DcsName(int index) {
  if (index < 1 || index > kDcsLast) return QString();
  const bool normal = index <= kDcsNormalLast;
  // Inverted indexes reuse the same numbers: index 106 maps to kDcsNumbers[0] = 23 and gives
  // "D023I".
  const int number = kDcsNumbers[static_cast<std::size_t>((normal ? index : index - kDcsNormalLast) - 1)];
  return u'D' + QString::number(number).rightJustified(3, u'0') + (normal ? u'N' : u'I');
}

std::optional<int> GridCode(int position) {
  if (position == 0) return 0;
  // Position 1 gives kCtcssTenths[0] = 670; DCS positions give the index, so 51 gives 1 and 260
  // gives 210.
  if (position >= kCtcssFirst && position < kDcsFirst) return kCtcssTenths[static_cast<std::size_t>(position - 1)];
  if (position >= kDcsFirst && position <= kListLast) return position - (kDcsFirst - 1);
  return std::nullopt;
}

std::optional<int> GridPosition(const Tone& t) {
  switch (t.kind) {
    case Kind::Off: return 0;
    case Kind::Ctcss: {
      const auto* at = std::find(kCtcssTenths.begin(), kCtcssTenths.end(), t.value);
      if (at == kCtcssTenths.end()) return std::nullopt;
      // The array is 0-based and the list is 1-based, so the 1 is added back.
      return kCtcssFirst + static_cast<int>(at - kCtcssTenths.begin());
    }
    case Kind::Dcs:
      if (t.value < 1 || t.value > kDcsLast) return std::nullopt;
      return t.value + (kDcsFirst - 1);
    case Kind::None: break;
  }
  return std::nullopt;
}

std::optional<int> FineCode(int position) {
  if (position == 0) return 0;
  if (position >= 1 && position <= kFineCtcssLast) return kFineCtcssBase + position;
  // DCS positions 2001..2210 map back to indexes 1..210.
  if (position >= kFineDcsFirst && position <= kFineLast) return position - kFineCtcssLast;
  return std::nullopt;
}

std::optional<int> FinePosition(const Tone& t) {
  switch (t.kind) {
    case Kind::Off: return 0;
    case Kind::Ctcss:
      // Only 600..2599 have a fine position, so tones below 60.0 Hz or above 259.9 Hz do not.
      if (t.value <= kFineCtcssBase || t.value > kFineCtcssBase + kFineCtcssLast) return std::nullopt;
      return t.value - kFineCtcssBase;
    case Kind::Dcs:
      if (t.value < 1 || t.value > kDcsLast) return std::nullopt;
      return t.value + kFineCtcssLast;
    case Kind::None: break;
  }
  return std::nullopt;
}

std::optional<int> Find(const QStringList& list, int last, const QString& text) {
  // The end is clamped to the list's last index; an empty list gives -1 and nothing is searched.
  const int end = std::min<int>(last, static_cast<int>(list.size()) - 1);
  for (int i = 0; i <= end; ++i)
    if (list[i].trimmed() == text) return i;
  return std::nullopt;
}

int TypedKey(int key, Enter enter) {
  if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
  if ((key >= '0' && key <= '9') || key == '.' || key == 'D' || key == 'N' || key == 'I') return key;
  if (key == kEnterKey && enter == Enter::Passes) return key;
  return 0;
}

// The value is taken as the decimal it was written as, to a millionth of a
// tenth, so "67.05" is a tie and not a hair below one.
long long Tenths(double hz) {
  const long long scaled = std::llround(hz * 1e7);  // millionths of a tenth
  long long q = scaled / 1000000;
  const long long r = scaled % 1000000;
  // 100.55 scales to 1005500000, giving q = 1005 and r = 500000; q is odd, so the result is 1006.
  // 100.56 gives r = 600000, which also rounds up to 1006.
  if (r > 500000 || (r == 500000 && q % 2 != 0)) ++q;
  return q;
}

std::optional<double> TypedHz(const QString& text) {
  // The number as its plain form reads: what only a double's last digits
  // part from 259.9 is 259.9.
  const double v = num::Val(num::Plain(num::Val(text)));
  // The negated test also rejects NaN, since every comparison with NaN is false.
  if (!(v >= kTypedLowHz && v <= kTypedHighHz)) return std::nullopt;
  return v;
}

std::optional<int> TypedCode(const QString& text) {
  const std::optional<double> hz = TypedHz(text);
  if (!hz) return std::nullopt;
  return static_cast<int>(Tenths(*hz));
}

}  // namespace tone

namespace {

QString Blanks(int n) { return QString(n, u' '); }

}  // namespace

void Tone_table_init(Session& st) {
  using namespace tone;
  QStringList list(kListSize);
  list[0] = Blanks(3) + QStringLiteral("OFF") + Blanks(6);
  for (int entry = kCtcssFirst; entry < kDcsFirst; ++entry) {
    const QString t = TenthsText(*GridCode(entry));
    // Entries 1..12 are four-character tones ("67.0".."97.4"); from entry 13 ("100.0") they have
    // five characters.
    if (entry <= 9)
      list[entry] = Blanks(3) + t + Blanks(4);
    else if (entry <= 12)
      list[entry] = Blanks(2) + t + Blanks(4);
    else
      list[entry] = Blanks(2) + t + Blanks(3);
  }
  for (int entry = kDcsFirst; entry <= kListLast; ++entry) {
    // DCS names are five characters; positions up to 99 get one more leading blank.
    list[entry] = Blanks(entry <= 99 ? 2 : 1) + DcsName(*GridCode(entry)) + Blanks(3);
  }

  QStringList fine(kListSize);
  fine[0] = QStringLiteral("OFF");
  // Positions 1..2000 read "60.0" through "259.9".
  for (int entry = 1; entry < kFineDcsFirst; ++entry) fine[entry] = TenthsText(*FineCode(entry));
  for (int entry = kFineDcsFirst; entry <= kFineLast; ++entry) fine[entry] = DcsName(*FineCode(entry));

  st.Tone_list = std::move(list);
  st.Tone_list_fine = std::move(fine);
}
