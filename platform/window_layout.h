#pragma once
// A window's layout as one table: every control the window makes, in the
// order it makes them, which is the tab order; for each its name, its parent
// (the window, or a frame or group of it), its design place in twips and how
// it starts out (hidden, disabled, a label's buddy and alignment). Its
// captions are not here: they come from the window's caption tables
// (platform/captions.h), applied at every load.
//
// The table lives in a file of its own beside the window (frm_dtmf_layout.cpp
// beside frm_dtmf.cpp); the window makes its controls from it in its
// constructor (RadioWindow::Make_controls) and, where places depend on the
// window's size, places them again at its load (RadioWindow::Place_controls).
//
//   constexpr layout::Row kRows[] = {
//       {.make = layout::Into<&frm_new::Frame1>, .name = "Frame1", .at = {120, 120, 3855, 2175}},
//       {.make = layout::New<QLabel>, .name = "Label_tot", .in = "Frame1", .at = {120, 240, 1500, 315},
//        .buddy = "Combo_tot"},
//       {.make = layout::Into<&frm_new::Combo_tot>, .name = "Combo_tot", .in = "Frame1",
//        .at = {1680, 240, 1215, 315}},
//   };
//   const WindowLayout frm_new::kLayout{kRows};
#include "platform/core/twips.h"

#include <Qt>

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

class QWidget;
class RadioWindow;

namespace layout {

// Makes member `member` of a row as a child of `parent`, and keeps it in the
// window's member when the row names one.
using Make = QWidget* (*)(RadioWindow& w, QWidget* parent, int member);
// A place taken from the window's present size (its load sizes the window
// first): a frame that grows with the window, a grid as wide as the client area.
using Sized = TwipsRect (*)(const RadioWindow& w);

// How the members of a row are named: the row's name alone; the name, with
// the member's index as the "Index" property (a control array); the name with
// "_" and the index appended; or with the index in parentheses ("Label_xh(3)").
enum class Naming : std::uint8_t { Single, Indexed, Suffixed, Parenthesized };

struct Step {
  double dx = 0, dy = 0;
};

// One row: `count` controls of one kind. Member i stands at `at`, moved by
// `along` for each place before it in its line (i % perLine) and by `across`
// for each line before its own (i / perLine). Rows marked `withNext` form a
// run with the rows after them; a run makes its members one index at a time
// (member 0 of every row, then member 1, ...), so that a label and its box
// follow each other in the tab order.
struct Row {
  Make make;
  const char* name;
  const char* in = nullptr;  // the parent: a row made before; null: the window
  int inMember = 0;          // which member of the parent row
  TwipsRect at{};            // from the top left corner of the parent
  Naming naming = Naming::Single;
  int count = 1;
  int perLine = 1;
  Step along{}, across{};
  // A label: the control it names for assistive technology (the member of
  // that row with the label's own index).
  const char* buddy = nullptr;
  bool withNext = false;
  int firstIndex = 0;  // Naming::Indexed: the first member's index
  // A label's alignment (none: Qt's, left and vertically centred) and
  // whether it wraps its words.
  Qt::Alignment align{};
  bool wrap = false;
  bool disabled = false;   // made disabled
  bool hidden = false;     // made hidden (the window shows it when it needs it)
  bool raised = false;     // above every other control of its parent, however large they grow
  Sized atLoad = nullptr;  // placed by Place_controls only, from the window's size
  // No design place: the window places it itself (an editor laid over a grid
  // cell), or it is never shown.
  bool unplaced = false;
};

// A control that the window does not keep in a member.
template <class W>
QWidget* New(RadioWindow&, QWidget* parent, int) {
  return new W(parent);
}

template <class Window, class M>
Window ClassOf(M Window::*);

// A control kept in a member of the window (a pointer, or an array of them
// for a row of several members); the member's type says what is made.
template <auto Member>
QWidget* Into(RadioWindow& w, QWidget* parent, int member) {
  using Window = decltype(ClassOf(Member));
  auto& m = static_cast<Window&>(w).*Member;
  using Held = std::remove_reference_t<decltype(m)>;
  if constexpr (std::is_pointer_v<Held>) {
    auto* c = new std::remove_pointer_t<Held>(parent);
    m = c;
    return c;
  } else {
    auto* c = new std::remove_pointer_t<typename Held::value_type>(parent);
    m.at(static_cast<std::size_t>(member)) = c;
    return c;
  }
}

}  // namespace layout

// A window's table and the font its design places were made for.
struct WindowLayout {
  std::span<const layout::Row> rows;
  int fontPoints = 0;  // 0: the default font
};
