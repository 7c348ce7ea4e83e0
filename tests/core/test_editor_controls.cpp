// The editors' controls as data: a put runs the control's handler, nested,
// unless the control already shows the value; a list takes positions within
// its items only; a grid's move runs the leave-cell handler for the cell left.
#include "platform/core/editor_controls.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// A text box whose change handler puts a second text into it when it sees
// "12" (as a handler that empties a box it rejects does): the nested put
// runs the handler once more, and the outer one ends on what it left.
TEST(EditorControls, TextBoxRunsItsHandlerOnAChangeOnlyAndNests) {
  QString shown = QStringLiteral("130");
  std::vector<QString> seen;
  std::function<void()> handler = [&] {
    seen.push_back(shown);
    if (shown == QStringLiteral("12")) editor::PutText(shown, QString(), handler);
  };
  EXPECT_FALSE(editor::PutText(shown, QStringLiteral("130"), handler));
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(editor::PutText(shown, QStringLiteral("12"), handler));
  EXPECT_EQ(seen, (std::vector<QString>{QStringLiteral("12"), QString()}));
  EXPECT_EQ(shown, QString());
}

TEST(EditorControls, CheckBoxRunsItsHandlerWhenItsStateChanges) {
  bool checked = false;
  int clicks = 0;
  const auto click = [&] { ++clicks; };
  EXPECT_FALSE(editor::PutCheck(checked, false, click));
  EXPECT_TRUE(editor::PutCheck(checked, true, click));
  EXPECT_FALSE(editor::PutCheck(checked, true, click));
  EXPECT_TRUE(editor::PutCheck(checked, false, click));
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(checked);
}

// A list of three items: the position it ends on and whether the click ran.
TEST(EditorControls, ListTakesPositionsWithinItsItems) {
  struct Case {
    int shown, put;
    int after;
    bool clicked;
  };
  const Case cases[] = {
      {-1, 0, 0, true},    {0, 2, 2, true},    {2, 2, 2, false},  // an item, the same item
      {1, 3, -1, false},   {1, -1, -1, false},                    // past the end, none: no item, no click
      {-1, -1, -1, false}, {-1, 7, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.shown) + " -> " + std::to_string(c.put));
    int shown = c.shown;
    int clickedOn = -2;
    const bool ran = editor::PutIndex(shown, c.put, 3, [&] { clickedOn = shown; });
    EXPECT_EQ(shown, c.after);
    EXPECT_EQ(ran, c.clicked);
    EXPECT_EQ(clickedOn, c.clicked ? c.after : -2);  // the handler sees the new position
  }
}

// The leave-cell handler runs while the grid still names the cell left; a
// move from inside it (the commit moves on) happens first, and the outer
// move then goes to where it was asked.
TEST(EditorControls, GridMoveLeavesTheCellFirst) {
  int row = 1, col = 2;
  std::vector<std::pair<int, int>> left;
  const auto leave = [&] { left.emplace_back(row, col); };
  EXPECT_FALSE(editor::MoveCell(row, col, 1, 2, leave));
  EXPECT_TRUE(left.empty());
  EXPECT_TRUE(editor::MoveCell(row, col, 1, 3, leave));
  EXPECT_TRUE(editor::MoveCell(row, col, 5, 0, leave));
  EXPECT_EQ(left, (std::vector<std::pair<int, int>>{{1, 2}, {1, 3}}));
  EXPECT_EQ(row, 5);
  EXPECT_EQ(col, 0);

  // The handler of the cell left moves on itself (to 6, 1, whose own leave
  // is recorded too): that move comes first, the outer one last.
  left.clear();
  bool movedOn = false;
  const auto moveOn = [&] {
    left.emplace_back(row, col);
    if (std::exchange(movedOn, true)) return;
    EXPECT_TRUE(editor::MoveCell(row, col, 6, 1, leave));
    left.emplace_back(row, col);
  };
  EXPECT_TRUE(editor::MoveCell(row, col, 8, 4, moveOn));
  EXPECT_EQ(left, (std::vector<std::pair<int, int>>{{5, 0}, {5, 0}, {6, 1}}));
  EXPECT_EQ(row, 8);
  EXPECT_EQ(col, 4);
}

}  // namespace
