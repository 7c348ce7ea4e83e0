#pragma once
// An editor's controls as data, for its rules in the core: putting a value
// into a control runs the control's handler at once, nested, as the live
// control does when code sets it, unless the control already shows that
// value. A whole chain of handlers that one user action sets off (a show that
// puts every value into its control, each writing it back) so runs in the
// core, before any message box opens its event loop.
//
// The value a control shows lives in the editor's View (a QString for a text
// box, an int for a list's position, a bool for a check box, a row and a
// column for a grid); these put values into it:
//
//   editor::PutText(v.freq, text, [&] { BoxChange(a, side); });
//   editor::PutIndex(v.list[k], index, count, [&] { ListClick(a, k); });
//   editor::MoveCell(v.row, v.col, r, c, [&] { MSF_Chann_LeaveCell(); });
#include <QString>

#include <utility>

namespace editor {

// A control that shows one value: the value shown becomes `value` and its
// handler runs; a control that already shows it runs nothing. True when the
// handler ran.
template <class T, class Handler>
bool Put(T& shown, const T& value, Handler&& handler) {
  if (shown == value) return false;
  shown = value;
  std::forward<Handler>(handler)();
  return true;
}

// A text box: its change handler on a change of its text.
template <class OnChange>
bool PutText(QString& shown, const QString& text, OnChange&& onChange) {
  return Put(shown, text, std::forward<OnChange>(onChange));
}

// A check box: its click handler when it becomes checked or clear.
template <class OnClick>
bool PutCheck(bool& shown, bool checked, OnClick&& onClick) {
  return Put(shown, checked, std::forward<OnClick>(onClick));
}

// The position of a list that shows no item.
inline constexpr int kNoItem = -1;

// A list of `count` items that shows item `shown`: a position within the list
// shows that item and runs its click handler, unless the list shows it
// already; a position outside the list (past its end, or none) shows no item
// and runs nothing.
template <class OnClick>
bool PutIndex(int& shown, int index, int count, OnClick&& onClick) {
  if (index < 0 || index >= count) {
    shown = kNoItem;
    return false;
  }
  return Put(shown, index, std::forward<OnClick>(onClick));
}

// A grid's current cell moved to (r, c): the leave-cell handler runs first,
// for the cell being left (`row` and `col` still name it), then the cell
// moves; a move to the current cell runs nothing.
template <class OnLeaveCell>
bool MoveCell(int& row, int& col, int r, int c, OnLeaveCell&& onLeaveCell) {
  if (r == row && c == col) return false;
  std::forward<OnLeaveCell>(onLeaveCell)();
  row = r;
  col = c;
  return true;
}

}  // namespace editor
