/*
 * Tests the number helpers: Val reads the leading number of a text, skipping blanks anywhere
 * inside it, and gives 0 when there is none. Plain prints a double without an exponent, and Signed
 * puts a space before a non-negative value. RoundHalfEven sends halves to the even neighbour. Each
 * test walks a table of cases and names the failing input.
 */
#include "platform/core/numbers.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

// An input text and the value Val must read from it.
struct ValCase {
  const char* text;
  double value;
};

TEST(Numbers, ValReadsTheLeadingNumber) {
  const ValCase cases[] = {
      {"151.82", 151.82},
      {"  151.82MHz", 151.82},
      {"1 5 1.8 2", 151.82},
      {"-3.5", -3.5},
      {"+7", 7},
      {"abc", 0},
      {"", 0},
      {".5", 0.5},
      {"12abc", 12},
      {"1e3", 1000},
      {"1e", 1},
      {"4.", 4},
      {"-", 0},
      {"00012", 12},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(num::Val(QString::fromUtf8(c.text)), c.value) << c.text;
}

// Blanks (spaces, tabs and line breaks) are ignored wherever they stand in
// the number: before it, after its sign, between its digits, around its
// point, before and inside its exponent. Any other character ends it.
TEST(Numbers, ValIgnoresTabsAndLineBreaks) {
  // A vertical tab, form feed or no-break space is not a blank, so "12\v3" stops at 12.
  const ValCase cases[] = {
      {"\t151.82", 151.82}, {"\r\n151.82", 151.82}, {"\n \t\r-3.5", -3.5}, {"-\t3.5", -3.5}, {"+\n7", 7},
      {"1\t5\r\n1", 151},   {"151\t.\n82", 151.82}, {"151.8\r2", 151.82},  {"1\te3", 1000},  {"1e\t3", 1000},
      {"1e-\r\n3", 0.001},  {"\t\r\n", 0},          {"12\v3", 12},         {"12\f3", 12},    {"12\u00a03", 12},
  };
  // PrintToString escapes the control characters, so a failing case prints readably.
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(num::Val(QString::fromUtf8(c.text)), c.value) << ::testing::PrintToString(std::string(c.text));
}

TEST(Numbers, ValBeyondTheRangeOfADouble) {
  // Too small reads as 0, too large as infinity, with its sign.
  const std::string tiny = "0." + std::string(400, '0') + "1";
  // A 401-digit integer, far past the largest double near 1.8e308.
  const std::string huge = "1" + std::string(400, '0');
  const double inf = std::numeric_limits<double>::infinity();
  const ValCase cases[] = {
      {"1e-400", 0},
      {"-1e-400", 0},
      {tiny.c_str(), 0},
      {"12.5e-330", 0},
      {"1e400", inf},
      {"-1e400", -inf},
      {huge.c_str(), inf},
      {"0.001e312", inf},
      {"1e99999999999999999999", inf},
      {"1e-99999999999999999999", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(num::Val(QString::fromUtf8(c.text)), c.value) << c.text;
}

// A value with its Plain text and its Signed text.
struct PlainCase {
  double value;
  const char* plain;
  const char* sign;
};

TEST(Numbers, PlainAndSignedForms) {
  const PlainCase cases[] = {
      {151.82, "151.82", " 151.82"},
      {130, "130", " 130"},
      {0, "0", " 0"},
      {-3, "-3", "-3"},
      {0.00001, "0.00001", " 0.00001"},
      {136.025, "136.025", " 136.025"},
      {1e15, "1000000000000000", " 1000000000000000"},
      {0.1 + 0.2, "0.3", " 0.3"},
      {-0.5, "-0.5", "-0.5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(num::Plain(c.value).toStdString(), c.plain);
    EXPECT_EQ(num::Signed(c.value).toStdString(), c.sign);
  }
}

TEST(Numbers, RoundHalfEven) {
  EXPECT_EQ(num::RoundHalfEven(2.5), 2);
  EXPECT_EQ(num::RoundHalfEven(3.5), 4);
  // The result goes to -2, the even neighbour, not away from zero.
  EXPECT_EQ(num::RoundHalfEven(-2.5), -2);
  EXPECT_EQ(num::RoundHalfEven(2.4), 2);
}
