#include "settings/vfo_tone.h"

#include "platform/core/numbers.h"

namespace vfo {

namespace {

int LowByte(Tone t) { return t == Tone::Rx ? kRxToneLow : kTxToneLow; }

// The whole text reads as one number: an optional sign, digits with at most
// one point, at least one digit.
bool IsNumber(const QString& t) {
  int i = 0;
  if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
  bool digits = false, point = false;
  for (; i < t.size(); ++i) {
    if (t[i] >= u'0' && t[i] <= u'9')
      digits = true;
    else if (t[i] == u'.' && !point)
      point = true;
    else
      return false;
  }
  return digits;
}

// A tone as the list names it: the number in its plain form (at most 15
// significant digits: a number that differs from a tone only beyond them is
// that tone), ".0" for a whole number ("67.0", "100.5").
QString ToneName(double v) {
  QString s = num::Plain(v);
  if (!s.contains(u'.')) s += QStringLiteral(".0");
  return s;
}

}  // namespace

ToneShown ToneShow(const img::Image& im, Side s, Tone t) {
  const tone::Tone shown = tone::Read(Byte(im, s, LowByte(t)), Byte(im, s, LowByte(t) + 1), tone::Reader::Vfo);
  if (shown.kind == tone::Kind::Ctcss) return {-1, tone::TenthsText(shown.value)};
  // OFF and a DCS code with an item select it; a DCS code without one selects
  // nothing and writes nothing.
  return {tone::FinePosition(shown).value_or(-1), {}};
}

void ToneStore(img::Image& im, Side s, Tone t, int index) {
  if (const std::optional<int> code = tone::FineCode(index)) tone::Put(im, ByteCell(s, LowByte(t)), *code);
}

std::optional<int> ToneLookup(const QString& fieldText, const QStringList& toneListFine) {
  QString t = fieldText.trimmed();
  // The number is looked up, not its text: 67, 067.50 and 67.000000000000001
  // all name an item.
  if (const std::optional<double> hz = tone::TypedHz(t); hz && IsNumber(t)) t = ToneName(*hz);
  return tone::Find(toneListFine, tone::kFineLast, t);
}

}  // namespace vfo
