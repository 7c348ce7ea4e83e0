/*
 * Turns a channel's record and name record in the image into the texts of one grid row, and writes
 * the edits that start, empty or tidy a channel. Chann_show adds the name column to Chann_decode,
 * and both give all-empty texts for an empty record. Chann_is_normal and Chann_normalise bring an
 * empty channel's bytes in line with its empty row by setting both records to 0xFF. The exported
 * routines that take a grid row return early for rows outside 1..200.
 */
#include "channels/chann_codec.h"

#include "image/freq_codec.h"
#include "image/tone_table.h"

#include <cstdint>
#include <optional>

using namespace chann;

namespace {

// A cell as a byte for the frequency digits; cells only a hand-edited file
// can bring outside 0..255 are cut to their low byte.
std::uint8_t Low8(int v) { return static_cast<std::uint8_t>(v & 0xFF); }

void EmptyColumns(RowTexts& row, int first, int last) {
  for (int c = first; c <= last; ++c) row[static_cast<std::size_t>(c)].clear();
}

// Record and name record all 0xFF.
void EmptyRecords(img::Image& im, int r) {
  im.fillRows(RecordRow(r), RecordRow(r), img::kEmpty);
  im.fillRows(NameRecordRow(r), NameRecordRow(r), img::kEmpty);
}

QString OnOff(bool on) { return on ? QStringLiteral("ON") : QStringLiteral("OFF"); }

}  // namespace

bool Chann_is_empty(const img::Image& im, int r) { return IsChannelRow(r) && im(RecordRow(r), 0) == img::kEmpty; }

QString Tone_text(const Session& st, int low, int high, bool trimmed) {
  // The tone word is classified first; Kind::None falls through the switch to the empty text
  // below.
  const tone::Tone t = tone::Read(low, high, tone::Reader::Channel);
  switch (t.kind) {
    case tone::Kind::Off: return QStringLiteral("OFF");
    case tone::Kind::Ctcss: return tone::TenthsText(t.value);
    case tone::Kind::Dcs: {
      const std::optional<int> entry = tone::GridPosition(t);
      // A DCS position at or past the list's end, for example one equal to the list size, shows as
      // an empty text.
      if (!entry || *entry >= st.Tone_list.size()) return QString();
      return trimmed ? st.Tone_list[*entry].trimmed() : st.Tone_list[*entry];
    }
    case tone::Kind::None: break;
  }
  return QString();  // a DCS index without list entry, a high byte 0x80..0xFE
}

QString Name_text(const img::Image& im, int r) {
  if (!IsChannelRow(r)) return QString();
  const int row = NameRecordRow(r);
  if (im(row, 0) == img::kEmpty) return QString();
  QString text;
  for (int c = 0; c < kNameChars; ++c) {
    const int b = im(row, c);
    // Blanks and 0xFF are skipped, so the bytes "A B" show as "AB".
    if (b == 0x20 || b == 0xFF) continue;
    if (Name_byte_shows(b))
      text += QChar::fromLatin1(static_cast<char>(b));
    else
      text += u'?';
  }
  return text;
}

RowTexts Chann_decode(const Session& st, const img::Image& im, int r) {
  RowTexts texts;
  if (!IsChannelRow(r) || Chann_is_empty(im, r)) return texts;
  const int row = RecordRow(r);
  auto b = [&](int c) { return static_cast<int>(im(row, c)); };
  auto put = [&](int col, const QString& text) { texts[static_cast<std::size_t>(col)] = text; };

  put(kColRx, Bcd_to_freq(Low8(b(0)), Low8(b(1)), Low8(b(2)), Low8(b(3))));
  put(kColRxTone, Tone_text(st, b(8), b(9), false));
  // With byte 4 at 0xFF, the TX frequency and TX tone cells stay empty.
  if (b(4) != img::kEmpty) {
    put(kColTx, Bcd_to_freq(Low8(b(4)), Low8(b(5)), Low8(b(6)), Low8(b(7))));
    put(kColTxTone, Tone_text(st, b(10), b(11), true));
  }
  put(kColBand, BandText());
  // The low nibble 0..14 shows as 1..15, so 0x03 shows "4"; a nibble of 15, as in a 0xFF byte,
  // shows nothing.
  const int sig = b(12) & 0x0F;
  put(kColSigCode, sig >= 15 ? QString() : QString::number(sig + 1));
  put(kColPower, (b(14) & 0x01) ? QStringLiteral("LOW") : QStringLiteral("HIGH"));
  static const char* const kPttId[] = {"OFF", "BOT", "EOT", "BOTH"};
  // Masking with 0x03 keeps the index within the four names. For the new-channel byte 0x44, this
  // gives OFF, bit 2 gives scan add ON and bit 6 gives W.
  put(kColPttId, QString::fromLatin1(kPttId[b(15) & 0x03]));
  put(kColScanAdd, OnOff(b(15) & 0x04));
  put(kColBusyLock, OnOff(b(15) & 0x08));
  put(kColWidth, (b(15) & 0x40) ? QStringLiteral("W") : QStringLiteral("N"));
  return texts;
}

RowTexts Chann_show(const Session& st, const img::Image& im, int r) {
  RowTexts texts = Chann_decode(st, im, r);
  if (IsChannelRow(r) && !Chann_is_empty(im, r)) texts[kColName] = Name_text(im, r);
  return texts;
}

bool Chann_is_normal(const img::Image& im, int r) {
  // A programmed channel is always normal; an empty one is normal only when every byte of both
  // rows is 0xFF.
  if (!Chann_is_empty(im, r)) return true;
  for (const int row : {RecordRow(r), NameRecordRow(r)})
    for (int c = 0; c < img::kCols; ++c)
      if (im(row, c) != img::kEmpty) return false;
  return true;
}

bool Chann_normalise(img::Image& im, int r) {
  if (Chann_is_normal(im, r)) return false;
  EmptyRecords(im, r);
  return true;
}

void Chann_new(img::Image& im, int r) {
  if (!IsChannelRow(r)) return;
  const int row = RecordRow(r);
  // Bytes 0..7, the frequencies, are left for the caller to write.
  for (int c = 8; c <= 14; ++c) im(row, c) = 0x00;
  im(row, 15) = 0x44;  // wide, scan add on
  im.fillRows(NameRecordRow(r), NameRecordRow(r), img::kEmpty);
}

void Chann_clear_para(img::Image& im, int r) {
  if (IsChannelRow(r)) EmptyRecords(im, r);
}

void Chann_clear(img::Image& im, RowTexts& texts, int r) {
  if (!IsChannelRow(r)) return;
  // The band column is kept because the range starts at kColRx.
  EmptyColumns(texts, kColRx, kColName);
  EmptyRecords(im, r);
}
