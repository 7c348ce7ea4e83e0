/*
 * Reads and writes number text. Val takes a text's leading number, skipping blanks even between
 * digits, and reads 0 when no digit comes; a value a double cannot hold becomes 0 or infinity.
 * Plain writes 15 significant digits in fixed notation, and Signed puts a space before a value
 * without a minus.
 */
#include "platform/core/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace num {

namespace {

// A number text (digits, optional point and fraction, optional exponent)
// whose value a double cannot hold: too small reads as 0, too large as
// infinity. The decimal order of its first significant digit decides.
double OutOfRange(std::string_view number) {
  const auto ePos = number.find('e');
  const std::string_view mantissa = number.substr(0, ePos);
  long long exponent = 0;
  if (ePos != std::string_view::npos) {
    std::string_view e = number.substr(ePos + 1);
    const bool negative = !e.empty() && e[0] == '-';
    if (!e.empty() && (e[0] == '-' || e[0] == '+')) e.remove_prefix(1);
    // Exponent digits saturate at 1000000000, so a long exponent cannot overflow the sum.
    for (const char c : e) exponent = std::min(exponent * 10 + (c - '0'), 1000000000LL);
    if (negative) exponent = -exponent;
  }
  const auto point = std::min(mantissa.find('.'), mantissa.size());
  const auto firstDigit = mantissa.find_first_of("123456789");
  if (firstDigit == std::string_view::npos) return 0.0;
  // "123.4" has its first nonzero digit at 0 and its point at 3, so order 2; "0.005" has them at 4
  // and 1, so order -3.
  const long long order =
      firstDigit < point ? static_cast<long long>(point - firstDigit) - 1 : -static_cast<long long>(firstDigit - point);
  // For "1e-400", order 0 plus -400 is negative, so 0; for "12e400", 1 plus 400 gives infinity.
  return order + exponent < 0 ? 0.0 : HUGE_VAL;
}

}  // namespace

double Val(const QString& text) {
  // Collect the characters of the leading number, skipping blanks as we go.
  std::string s;
  int i = 0;
  const int n = static_cast<int>(text.size());
  // Blanks: spaces, tabs and line breaks, wherever they stand in the number.
  auto isBlank = [&](int k) {
    return k < n && (text[k] == u' ' || text[k] == u'\t' || text[k] == u'\n' || text[k] == u'\r');
  };
  auto skipBlanks = [&] {
    while (isBlank(i)) ++i;
  };
  auto isDigit = [&](int k) { return k < n && text[k] >= u'0' && text[k] <= u'9'; };
  skipBlanks();
  // A sign may be followed by blanks: " - 1 2" reads -12.
  if (i < n && (text[i] == u'+' || text[i] == u'-')) {
    if (text[i] == u'-') s.push_back('-');
    ++i;
    skipBlanks();
  }
  bool digits = false;
  while (true) {
    skipBlanks();
    if (!isDigit(i)) break;
    s.push_back(static_cast<char>(text[i].unicode()));
    digits = true;
    ++i;
  }
  skipBlanks();
  // A fraction needs no integer part: ".5" reads 0.5, but "." alone has no digit and reads 0.
  if (i < n && text[i] == u'.') {
    ++i;
    s.push_back('.');
    while (true) {
      skipBlanks();
      if (!isDigit(i)) break;
      s.push_back(static_cast<char>(text[i].unicode()));
      digits = true;
      ++i;
    }
  }
  if (!digits) return 0.0;
  skipBlanks();
  // The exponent is kept only when a digit follows it: "12e" and "12e+" both read 12.
  if (i < n && (text[i] == u'e' || text[i] == u'E')) {
    int k = i + 1;
    std::string e = "e";
    while (isBlank(k)) ++k;
    if (k < n && (text[k] == u'+' || text[k] == u'-')) {
      e.push_back(static_cast<char>(text[k].unicode()));
      ++k;
    }
    bool expDigits = false;
    while (true) {
      while (isBlank(k)) ++k;
      if (!isDigit(k)) break;
      e.push_back(static_cast<char>(text[k].unicode()));
      expDigits = true;
      ++k;
    }
    if (expDigits) s += e;
  }
  if (!s.empty() && s.back() == '.') s.pop_back();
  double v = 0.0;
  // from_chars takes no sign here: we add it ourselves.
  const std::string_view number = std::string_view(s).substr(s[0] == '-' ? 1 : 0);
  const auto res = std::from_chars(number.data(), number.data() + number.size(), v);
  // An out-of-range number such as "1e400" makes from_chars fail, and OutOfRange gives infinity.
  if (res.ec != std::errc()) v = OutOfRange(number);
  return s[0] == '-' ? -v : v;
}

QString Plain(double v) {
  if (std::isnan(v)) return QStringLiteral("0");
  if (std::isinf(v)) return v > 0 ? QStringLiteral("1E+308") : QStringLiteral("-1E+308");
  if (v == 0.0) return QStringLiteral("0");
  // 15 significant digits in scientific form, then laid out in fixed notation.
  char buf[64];
  // Precision 14 after the point gives 15 significant digits: 0.1 becomes "1.00000000000000e-01",
  // then digits "1" and exponent -1, so "0.1".
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
  std::string sci(buf, res.ptr);
  bool negative = false;
  if (sci[0] == '-') {
    negative = true;
    sci.erase(0, 1);
  }
  const auto ePos = sci.find('e');
  const int exponent = std::stoi(sci.substr(ePos + 1));
  std::string digits;
  for (char c : sci.substr(0, ePos))
    if (c != '.') digits.push_back(c);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out;
  // For 1.5e-3, digits "15" and exponent -3 give "0." followed by two zeros and "15": "0.0015".
  if (exponent < 0) {
    out = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  } else {
    const auto intLen = static_cast<size_t>(exponent) + 1;
    // For 1200, digits "12" with intLen 4 are padded to "1200"; for 12.5, digits "125" with intLen
    // 2 split to "12.5".
    if (digits.size() <= intLen) {
      out = digits + std::string(intLen - digits.size(), '0');
    } else {
      out = digits.substr(0, intLen) + "." + digits.substr(intLen);
    }
  }
  if (negative) out.insert(out.begin(), '-');
  return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

QString Signed(double v) {
  QString p = Plain(v);
  // 5 gives " 5", -5 gives "-5", and NaN gives " 0".
  return p.startsWith(u'-') ? p : QStringLiteral(" ") + p;
}

// Under the default round-to-nearest mode, ties go to the even integer: 2.5 gives 2 and 3.5 gives
// 4.
double RoundHalfEven(double v) { return std::nearbyint(v); }

}  // namespace num
