#pragma once
// Squelch tones, the one place that knows them: the tone code, its texts, its
// positions in the two tone lists, and what a user may type as a tone.
//
// A Tone_code is 16 bits, low byte first in the image: 0x0000 or 0xFFFF off; a
// non-zero high byte a CTCSS tone in tenths of Hz; a zero high byte with low
// byte 1..105 a normal DCS code, 106..210 the same codes inverted.
//
// The two lists, built once at start-up into the session:
//   Tone_list       (the channel grid) 0 OFF, 1..50 the CTCSS tones of
//                   kCtcssTenths, 51..155 DCS normal, 156..260 DCS inverted;
//                   its texts carry blanks around them.
//   Tone_list_fine  (the options window's VFO tones) 0 OFF, 1..2000 every
//                   tone 60.0..259.9 Hz, 2001..2210 DCS; no blanks.
#include "state/image.h"
#include "state/session.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace tone {
constexpr int kListSize = 2301;  // entries 0..2300 of both lists
// Tone_list: 0 OFF, 1..50 CTCSS, 51..155 DCS normal, 156..260 DCS inverted.
constexpr int kCtcssFirst = 1, kDcsFirst = 51, kDcsInvertedFirst = 156, kListLast = 260;
// Tone_list_fine: 0 OFF, 1..2000 60.0..259.9 Hz, 2001..2210 DCS.
constexpr int kFineDcsFirst = 2001, kFineLast = 2210;
// DCS code indexes: 1..105 normal, 106..210 inverted.
constexpr int kDcsLast = 210;

// The 50 CTCSS tones of the channel grid, in tenths of Hz.
constexpr std::array<int, 50> kCtcssTenths = {
    670,  693,  719,  744,  770,  797,  825,  854,  885,  915,  948,  974,  1000, 1035, 1072, 1109, 1148,
    1188, 1230, 1273, 1318, 1365, 1413, 1462, 1514, 1567, 1598, 1622, 1655, 1679, 1713, 1738, 1773, 1799,
    1835, 1862, 1899, 1928, 1966, 1995, 2035, 2065, 2107, 2181, 2257, 2291, 2336, 2418, 2503, 2541};

// The 105 DCS code numbers (octal digits written as decimal), in code order.
constexpr std::array<int, 105> kDcsNumbers = {
    23,  25,  26,  31,  32,  36,  43,  47,  51,  53,  54,  65,  71,  72,  73,  74,  114, 115, 116, 122, 125,
    131, 132, 134, 143, 145, 152, 155, 156, 162, 165, 172, 174, 205, 212, 223, 225, 226, 243, 244, 245, 246,
    251, 252, 255, 261, 263, 265, 266, 271, 274, 306, 311, 315, 325, 331, 332, 343, 346, 351, 356, 364, 365,
    371, 411, 412, 413, 423, 431, 432, 445, 446, 452, 454, 455, 462, 464, 465, 466, 503, 506, 516, 523, 526,
    532, 546, 565, 606, 612, 624, 627, 631, 632, 645, 654, 662, 664, 703, 712, 723, 731, 732, 734, 743, 754};

// ---- the code --------------------------------------------------------------

enum class Kind { Off, Ctcss, Dcs, None };
// A code as read: a CTCSS tone in tenths of Hz, a DCS code index 1..210, off,
// or no tone the radio knows (None).
struct Tone {
  Kind kind = Kind::None;
  int value = 0;
  bool operator==(const Tone&) const = default;
};

// The two readers of a code differ on purpose:
// - Channel (the channel grid): off is 0x0000 and 0xFFFF only; a high byte
//   0x80..0xFE is no tone (its tenths would not fit 15 bits).
// - Vfo (the VFO records): a high byte of 0xFF is off as well, and so is a
//   low byte of 0xFF, except in a tone of Tone_list_fine (76.7 Hz is 0x02FF);
//   every other non-zero high byte is a CTCSS tone.
// In both a DCS index 211..255 and a byte outside 0..255 are no tone.
enum class Reader { Channel, Vfo };
Tone Read(int low, int high, Reader reader);

// Stores a code low byte first into `low` and the cell after it. A code
// outside 0..0xFFFF, or a cell outside the image, stores nothing.
void Put(img::Image& im, img::Cell low, int code);

// ---- texts -----------------------------------------------------------------

// A tone in tenths of Hz with one decimal: 670 -> "67.0", 1000 -> "100.0".
QString TenthsText(int tenths);
// The name of DCS code index 1..210: "D023N" .. "D754N", "D023I" .. "D754I";
// empty for any other index.
QString DcsName(int index);

// ---- list positions --------------------------------------------------------

// The code of Tone_list position 0..260; nothing past it.
std::optional<int> GridCode(int position);
// The Tone_list position of a tone: OFF, one of the 50 CTCSS tones, a DCS code.
std::optional<int> GridPosition(const Tone& t);
// The code of Tone_list_fine position 0..2210 (CTCSS: 599 + position).
std::optional<int> FineCode(int position);
// The Tone_list_fine position of a tone: OFF, a CTCSS tone 60.0..259.9 Hz, a
// DCS code.
std::optional<int> FinePosition(const Tone& t);
// The first of entries 0..last of a list whose text, trimmed, is `text`.
std::optional<int> Find(const QStringList& list, int last, const QString& text);

// ---- typed tones -----------------------------------------------------------

// The key filter of a typed tone: digits, "." and D, N, I pass, the small d,
// n, i as capitals; every other key, Backspace included, is dropped (0).
// Enter passes where it moves on (the channel grid's tone lists) and is
// dropped where it does not (the VFO tone lists).
enum class Enter { Passes, Dropped };
int TypedKey(int key, Enter enter);

// A value in Hz as tenths of Hz, rounded once, halves to the even neighbour:
// the value is taken as the decimal it was written as, so 100.55 gives 1006
// and 67.05 gives 670.
long long Tenths(double hz);

// The typed CTCSS tone: the number the text begins with (read independently
// of the locale, to 15 significant digits: what differs from 259.9 only
// beyond them is 259.9), when it lies within 60 .. 259.9 Hz.
std::optional<double> TypedHz(const QString& text);
// Its code: TypedHz in tenths of Hz, halves to even ("100.55" gives 1006).
std::optional<int> TypedCode(const QString& text);

}  // namespace tone

// Builds Tone_list (padded texts, as the channel grid shows them) and
// Tone_list_fine (unpadded, the options window's lists). Run once at start-up.
void Tone_table_init(Session& st);
