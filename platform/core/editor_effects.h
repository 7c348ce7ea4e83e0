#pragma once
// What an editor's rule returns besides what the controls show (its View):
// the messages to show, in the order they were raised, the control that
// takes the focus, and the edits of the data it works on, in the order it
// made them, each after the messages that come before it. The rules run in
// the core, without a window, and finish every nested step before the window
// shows a message box (whose event loop lets other events in); the window's
// runner (state/ui/editor_runner.h) then applies the outcome.
#include "platform/core/prompt.h"
#include "platform/core/text.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace editor {

// A message box to show.
struct Notice {
  Message message;
  PromptIcon icon = PromptIcon::Exclamation;
};

// A control by its object name; `member` is its index in a control array
// (-1: not an array member).
struct Control {
  const char* name;
  int member = -1;
  bool operator==(const Control& o) const { return std::string_view(name) == o.name && member == o.member; }
};

struct Effects {
  std::vector<Notice> notices;   // in the order they were raised
  std::optional<Control> focus;  // the last focus request
};

// One edit: what the data the action edits becomes (whole rows of the image,
// the alignment table, ...), stored once `afterNotices` of the action's
// notices have been shown.
template <class Data>
struct Edit {
  Data data;
  std::size_t afterNotices = 0;
};

// A rule's outcome: its messages and focus request, and its edits in order.
template <class Data>
struct Outcome : Effects {
  std::vector<Edit<Data>> edits;
};

}  // namespace editor
