// The editors' runner with a small editor of its own: a rule's notices come
// before the edits after them; after a box the action stops when the window
// unloads or someone else changed its data (the image rows it follows, an
// arrival, what it watches), runs again when only the window's own handlers
// ran and it has stored nothing yet, and stops with a redraw when it has;
// an action of the unload goes on; inside a serial port's or a timer's event
// the part before the first notice is applied there and the rest is posted.
#include "app_fixture.h"
#include "state/image_follower.h"
#include "state/ui/editor_runner.h"

#include <QPointer>
#include <QTest>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kRow = img::kDtmfFirst;  // the image row the editor shows, cell 0
constexpr Message kFirst{{"first", "first"}, {"T", "T"}};
constexpr Message kSecond{{"second", "second"}, {"T", "T"}};

// What the editor's one control shows.
struct View {
  int shown = 0;
};

// An editor of one image cell: its rules are the tests' own, its log says
// what the runner did, in order ("store 5", "show 5", "focus", "redraw").
class RunnerEditor : public RadioWindow {
 public:
  using Runner = EditorRunner<std::int16_t, View>;
  static ImageStore* store;
  static int watched;  // data the rules read that only others change

  explicit RunnerEditor(WindowContext& c)
      : RadioWindow(c),
        follow(new ImageFollower(*store, this, {{kRow, kRow}}, [this] { Redraw(); })),
        runner({.window = *this,
                .view = view,
                .take = [this](View& v) { ++takes, v.shown = control; },
                .show =
                    [this](const View&) {
                      control = view.shown;
                      log.push_back("show " + std::to_string(view.shown));
                    },
                .focus = [this](const editor::Control&) { log.push_back("focus"); },
                .apply =
                    [this](const std::int16_t& v) {
                      img::Image im = store->image();
                      im(kRow, 0) = v;
                      store->replaceRuns(im, {{kRow, kRow}}, this);
                      log.push_back("store " + std::to_string(v));
                    },
                .redraw = [this] { Redraw(); },
                .follower = follow,
                .watch = [] { return [was = watched] { return watched == was; }; }}) {}
  bool isMdiChild() const override { return true; }
  void Form_Load() override { follow->setFollowing(true); }
  void Form_Unload() override {
    if (atUnload) runner.Run(atUnload);
    follow->setFollowing(false);
  }

  static int Cell() { return store->image()(kRow, 0); }
  void Redraw() {
    log.push_back("redraw");
    runner.Run([](View& next) {
      next.shown = Cell();
      return Runner::Outcome{};
    });
  }

  View view;
  int control = 0;  // what the control shows
  int takes = 0;
  std::vector<std::string> log;
  Runner::Rule atUnload;
  ImageFollower* follow;
  Runner runner;
};
ImageStore* RunnerEditor::store = nullptr;
int RunnerEditor::watched = 0;

// A rule that adds `step` to the cell: the notices first, then the store.
// Each run is counted.
RunnerEditor::Runner::Rule AddAfterNotices(int step, std::vector<Message> notices, int* runs = nullptr) {
  return [=](View& next) {
    if (runs) ++*runs;
    RunnerEditor::Runner::Outcome out;
    for (const Message& m : notices) out.notices.push_back({m});
    const auto value = static_cast<std::int16_t>(RunnerEditor::Cell() + step);
    out.edits.push_back({value, notices.size()});
    out.focus = editor::Control{"box"};
    next.shown = value;
    return out;
  };
}

}  // namespace

class EditorRunnerTest : public AppFixture {
 protected:
  void SetUp() override {
    RunnerEditor::store = &image;
    RunnerEditor::watched = 0;
    start();
    w = main->host().load<RunnerEditor>();
    ASSERT_TRUE(w);
    setCell(1);
    w->log.clear();
    w->takes = 0;
  }
  void setCell(int v) {
    edit([v](img::Image& im) { im(kRow, 0) = static_cast<std::int16_t>(v); });
  }
  std::vector<std::string> boxes() const {
    std::vector<std::string> out;
    for (const PromptCall& c : prompt.calls) out.push_back(c.text.toStdString());
    return out;
  }
  // Runs `behind` while the box with `text` is open.
  void behind(const char* text, std::function<void()> act) {
    prompt.onShow = [text, act = std::move(act)](const PromptCall& c) {
      if (c.text == QLatin1String(text)) act();
    };
  }

  RunnerEditor* w = nullptr;
};

// Each notice is shown before the edits that come after it; the View and the
// focus come last, the View under ShowingView.
TEST_F(EditorRunnerTest, NoticesComeBeforeTheEditsAfterThem) {
  std::vector<std::string> atBoxes;
  prompt.onShow = [&](const PromptCall& c) {
    atBoxes.push_back(c.text.toStdString() + " at " + std::to_string(RunnerEditor::Cell()));
  };
  w->runner.Run([](View& next) {
    RunnerEditor::Runner::Outcome out;
    out.notices = {{kFirst}, {kSecond}};
    out.edits = {{2, 0}, {3, 1}, {4, 2}};
    next.shown = 4;
    return out;
  });
  EXPECT_EQ(atBoxes, (std::vector<std::string>{"first at 2", "second at 3"}));
  EXPECT_EQ(w->log, (std::vector<std::string>{"store 2", "store 3", "store 4", "show 4"}));
  EXPECT_EQ(w->control, 4);
  EXPECT_EQ(w->takes, 1);
}

// Behind the box: a change by someone else (the image rows the editor
// follows, an arrival of this window, the data it watches) or the window's
// unload. The action stores nothing more and shows nothing of its own; a
// change of the image is drawn once the action has ended, a change of the
// watched data at once. The same when the action began inside a serial
// port's or a timer's event and its box opens from the event loop: the
// action runs there as well (acting()) until it ends.
TEST_F(EditorRunnerTest, StopsWhenTheDataChangedBehindABoxOrTheWindowUnloads) {
  struct Case {
    const char* what;
    std::function<void()> behind;
    std::vector<std::string> log;  // after the action
  };
  const Case cases[] = {
      {"the image", [this] { setCell(7); }, {"redraw", "show 7"}},
      {"an arrival",
       [this] {
         w->runner.Run(
             [](View& next) {
               RunnerEditor::Runner::Outcome out;
               out.edits = {{9, 0}};
               next.shown = 9;
               return out;
             },
             RunnerEditor::Runner::Source::Arrival);
       },
       {"store 9", "show 9"}},
      {"the watched data", [] { ++RunnerEditor::watched; }, {"redraw", "show 1"}},
      {"the unload", [this] { main->host().unloadWindow(w); }, {}},
  };
  for (const bool inAPortEvent : {false, true})
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      SCOPED_TRACE(inAPortEvent ? "begun in a port's event" : "begun by the user");
      if (!main->host().isLoaded<RunnerEditor>()) w = main->host().load<RunnerEditor>();
      const QPointer<RunnerEditor> alive(w);  // an unload may delete it as the action ends
      setCell(1);
      w->log.clear();
      prompt.calls.clear();
      behind("first", [&] {
        EXPECT_TRUE(w->runner.acting());
        c.behind();
      });
      if (inAPortEvent) {
        const PortOrTimerEvent event;
        w->runner.Run(AddAfterNotices(10, {kFirst, kSecond}));
      } else {
        w->runner.Run(AddAfterNotices(10, {kFirst, kSecond}));
      }
      runPosted();                           // the rest of an action begun in the event
      QCoreApplication::sendPostedEvents();  // the follower's redraw, once the action has ended
      EXPECT_EQ(boxes(), std::vector<std::string>{"first"});
      EXPECT_NE(RunnerEditor::Cell(), 11);
      if (alive) {
        EXPECT_EQ(alive->log, c.log);
        EXPECT_FALSE(alive->runner.acting());
      } else {
        EXPECT_TRUE(c.log.empty());
      }
      prompt.onShow = nullptr;
      settle();
    }
}

// Only the window's own handlers ran behind the box (a screen reader pressed
// a control): an action that has stored nothing yet runs its rule again on
// the data and the controls as they left them, and goes on after the notices
// it has shown. Both changes stay.
TEST_F(EditorRunnerTest, RunsAgainWhenOnlyTheWindowsOwnHandlersRanBehindABox) {
  int runs = 0;
  behind("first", [&] { w->runner.Run(AddAfterNotices(4, {})); });  // 1 + 4
  w->runner.Run(AddAfterNotices(10, {kFirst, kSecond}, &runs));
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(boxes(), (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(w->log, (std::vector<std::string>{"store 5", "show 5", "focus", "store 15", "show 15", "focus"}));
  EXPECT_EQ(RunnerEditor::Cell(), 15);
  EXPECT_EQ(w->takes, 3);  // the action, the own handler, the action again
}

// An action that has stored part of its edits stops instead, and the window
// shows its data as they are: its edits were worked out before the box and
// would undo the other change.
TEST_F(EditorRunnerTest, StopsAndRedrawsWhenItHadStoredAndOwnHandlersRan) {
  behind("first", [&] { w->runner.Run(AddAfterNotices(4, {})); });
  w->runner.Run([](View& next) {
    RunnerEditor::Runner::Outcome out;
    out.notices = {{kFirst}};
    out.edits = {{2, 0}, {3, 1}};
    next.shown = 3;
    return out;
  });
  EXPECT_EQ(w->log, (std::vector<std::string>{"store 2", "store 6", "show 6", "focus", "redraw", "show 6"}));
  EXPECT_EQ(RunnerEditor::Cell(), 6);
}

// An action that the unload itself runs (the commit of what the user typed)
// goes on through its boxes; one that runs when the unload begins under its
// box stops.
TEST_F(EditorRunnerTest, AnActionOfTheUnloadGoesOnThroughItsBoxes) {
  w->atUnload = AddAfterNotices(10, {kFirst, kSecond});
  main->host().unloadWindow(w);
  EXPECT_EQ(boxes(), (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(RunnerEditor::Cell(), 11);
  settle();
}

// Inside a serial port's or a timer's event no box opens: what comes before
// the first notice is applied there, the rest runs from the event loop (the
// recording prompt fails the test on a box inside the event). A later post
// (a read's completion report) comes after it. A change of the data in
// between stops the rest as a change behind a box does.
TEST_F(EditorRunnerTest, InsideAPortOrTimerEventTheRestIsPosted) {
  const auto rule = [](View& next) {
    RunnerEditor::Runner::Outcome out;
    out.notices = {{kFirst}};
    out.edits = {{2, 0}, {3, 1}};
    next.shown = 3;
    return out;
  };
  {
    const PortOrTimerEvent event;
    w->runner.Run(rule);
    later.post([this] { w->MsgBox(kSecond); });
  }
  EXPECT_TRUE(prompt.calls.empty());
  EXPECT_EQ(w->log, std::vector<std::string>{"store 2"});
  EXPECT_FALSE(w->runner.acting());
  ASSERT_TRUE(QTest::qWaitFor([this] { return prompt.calls.size() == 2; }, 2000));
  EXPECT_EQ(boxes(), (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(w->log, (std::vector<std::string>{"store 2", "store 3", "show 3"}));

  w->log.clear();
  prompt.calls.clear();
  {
    const PortOrTimerEvent event;
    w->runner.Run(rule);
  }
  setCell(8);  // drawn at once: no action runs
  bool after = false;
  later.post([&] { after = true; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return after; }, 2000));
  EXPECT_TRUE(prompt.calls.empty());
  EXPECT_EQ(w->log, (std::vector<std::string>{"store 2", "redraw", "show 8"}));
}
