#pragma once
// How an editor window (the channel, options and alignment windows) runs one
// action: a rule of its core on the View its controls show and on the data
// the rules work on, then what the rule returns applied in six steps.
//
//   1. What the user changed in the controls goes into the View (take).
//   2. The rule runs on a copy of the View and returns its outcome
//      (editor_effects.h): its notices, its edits in the order it made them,
//      each after the notices that come before it, and the focus request.
//   3. and 4. Each notice is shown before the edits that come after it, and
//      the edits are applied as the window's own change (apply): the image's
//      rows through the image's owner, the session's alignment table or
//      limits; the runner does not care which.
//   5. The View the rule left goes onto the controls under
//      RadioWindow::ShowingView (no handler runs meanwhile).
//   6. The focus moves as asked.
//
// A message box runs a nested event loop, in which anything may happen.
// After each box the action goes on only while:
// - the window is not unloading (an action that the unload itself runs, such
//   as the commit of what the user typed, goes on through its boxes);
// - nobody else changed the data the action works on: a read, a file load,
//   another window (the image rows the window follows, through its
//   ImageFollower), the data of an arrival (Source::Arrival: the alignment
//   window's read and file load), and whatever the window watches besides
//   (the session's limits). What the user did on the old data is never
//   stored into the new; the window shows the new data (the follower's
//   redraw, the arrival's own View, or for the watched data a redraw), and
//   what was typed on the old data goes with it.
// An action that stops applies nothing more and shows no View of its own.
// When only the window's own handlers ran meanwhile (a screen reader presses
// a control while the box is open), an action that has stored nothing yet
// runs its rule again on the data and the controls as they left them, and
// goes on after the notices it has shown (which are not shown again): both
// changes stay. One that has stored part of its edits, and an arrival, stop
// and the window shows its data as it is (redraw): their edits are whole
// rows or tables worked out before the box, which would undo the other
// change.
//
// No message box opens inside a serial port's or a timer's event
// (platform/core/later.h): an action that runs inside one (a read's store
// that the window follows) applies what comes before its first notice there
// and posts the rest (the notices, the edits after them, the View, the focus)
// to run from the event loop as a handler of the window, with the same stop
// rule for what happened in between. A read's completion report is posted
// after it, so the boxes keep their order.
//
// While an action runs (in a message box, too) the window holds an Acting
// scope: its follower draws a change only once the action has ended, and the
// window's own steps that must not run inside another (an activation's
// redraw, the alignment window's file requests) ask acting().
//
//   runner.Run([this](chann::View& next) { return chann::Tab_move({ctx.st, ctx.image.image(), next}, true); });
//
// A rule may run again after a box, and after the event that started it: it
// holds by value what it takes from the event.
#include "platform/core/editor_effects.h"
#include "platform/core/later.h"
#include "platform/radio_window.h"
#include "state/image_follower.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

template <class Data, class View>
class EditorRunner {
 public:
  using Outcome = editor::Outcome<Data>;
  // A rule of the core on the View (the runner's copy, which it changes) and
  // on what it works on, which the window binds in.
  using Rule = std::function<Outcome(View& next)>;

  // What the runner needs of its window.
  struct Parts {
    RadioWindow& window;
    View& view;                                         // what the controls show
    std::function<void(View& view)> take;               // what the user changed in the controls, into the View
    std::function<void(const View& was)> show;          // the View onto the controls (was: what they showed)
    std::function<void(const editor::Control&)> focus;  // a focus request
    std::function<void(const Data&)> apply;             // an edit, as the window's own change
    std::function<void()> redraw;                       // the window shows its data as they are
    ImageFollower* follower = nullptr;                  // the image's changes by others
    // More data the rules read that only others change (the band limits):
    // returns a test "still as it is now".
    std::function<std::function<bool()>()> watch = {};
  };

  // Who brings the data: the window's own handlers, or an arrival (a read,
  // a file load) whose data an action waiting in a box must not be stored into.
  enum class Source { Window, Arrival };

  explicit EditorRunner(Parts parts) : p_(std::move(parts)) {}
  EditorRunner(const EditorRunner&) = delete;
  EditorRunner& operator=(const EditorRunner&) = delete;

  void Run(Rule rule, Source source = Source::Window) {
    auto a = std::make_shared<Action>();
    a->rule = std::move(rule);
    a->source = source;
    a->inUnload = p_.window.Unloading();
    const Acting acting(*this);
    Compute(*a);
    Go_on(a);
  }

  // An action of the window runs (maybe waiting in a message box).
  bool acting() const { return acting_ > 0; }

  // Held while an action of the window runs; a step of the window that must
  // not run inside another action (the alignment window's file requests)
  // holds one too.
  class Acting {
   public:
    explicit Acting(EditorRunner& r) : r_(r) {
      ++r_.acting_;
      if (r_.p_.follower) following_.emplace(*r_.p_.follower);
    }
    ~Acting() { --r_.acting_; }
    Acting(const Acting&) = delete;
    Acting& operator=(const Acting&) = delete;

   private:
    EditorRunner& r_;
    std::optional<ImageFollower::Handling> following_;
  };

 private:
  // One action, also while it waits for the event loop.
  struct Action {
    Rule rule;
    Source source = Source::Window;
    bool inUnload = false;  // the unload runs it
    View next;              // the View the rule leaves
    Outcome out;
    std::size_t applied = 0;  // edits of `out` applied
    std::size_t shown = 0;    // notices shown
    bool stored = false;      // an edit of the action has been applied
  };
  static constexpr std::size_t kAll = static_cast<std::size_t>(-1);
  // The data as they were before a box.
  struct Mark {
    int others;
    int own;
    std::function<bool()> same;
  };

  // Steps 1 and 2.
  void Compute(Action& a) {
    p_.take(p_.view);
    a.next = p_.view;
    a.out = a.rule(a.next);
    a.applied = 0;
  }

  // Steps 3 to 6, from where the action stands.
  void Go_on(const std::shared_ptr<Action>& a) {
    for (;;) {
      Apply_up_to(*a, a->shown);
      if (a->shown >= a->out.notices.size()) break;
      const Mark before = Marked();
      if (PortOrTimerEvent::Running()) {
        p_.window.Run_later([this, a, before] {
          const Acting acting(*this);
          if (Goes_on(*a, before)) Go_on(a);
        });
        return;
      }
      const editor::Notice& n = a->out.notices[a->shown++];
      p_.window.MsgBox(n.message, n.icon);
      if (!Goes_on(*a, before)) return;
    }
    Apply_up_to(*a, kAll);
    View was = std::exchange(p_.view, std::move(a->next));
    Count(a->source);
    {
      const RadioWindow::ShowingView showing(p_.window);
      p_.show(was);
    }
    if (a->out.focus) p_.focus(*a->out.focus);
  }

  void Apply_up_to(Action& a, std::size_t shown) {
    while (a.applied < a.out.edits.size() && a.out.edits[a.applied].afterNotices <= shown) {
      p_.apply(a.out.edits[a.applied++].data);
      a.stored = true;
      Count(a.source);
    }
  }

  // After a box, or the wait for the event loop: whether the action goes on.
  bool Goes_on(Action& a, const Mark& before) {
    if (p_.window.Unloading() && !a.inUnload) return false;
    if (Others() != before.others) return false;  // the follower or the arrival shows the new data
    if (before.same && !before.same()) {
      if (!p_.window.Unloading()) p_.redraw();
      return false;
    }
    if (own_ == before.own) return true;
    if (a.stored || a.source == Source::Arrival) {
      if (!p_.window.Unloading()) p_.redraw();
      return false;
    }
    Compute(a);
    return true;
  }

  Mark Marked() const { return {Others(), own_, p_.watch ? p_.watch() : std::function<bool()>()}; }
  int Others() const { return (p_.follower ? p_.follower->foreignChanges() : 0) + arrivals_; }
  void Count(Source s) { ++(s == Source::Arrival ? arrivals_ : own_); }

  Parts p_;
  int acting_ = 0;    // Acting scopes held
  int own_ = 0;       // edits applied and Views shown by the window's own actions
  int arrivals_ = 0;  // edits applied by arrivals
};
