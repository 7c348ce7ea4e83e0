// Memory kept by saving and opening a parameter file through the dialogs: the
// user's File > Save, the name typed into Form_save_chann and Confirm pressed,
// then File > Open, the name into Form_open_chann and Confirm (which loads the
// file and rebuilds the channel window), over and over. The completion
// messages are the program's real message boxes. Every window a cycle opens
// (each dialog and box, the rebuilt channel window, the editors) is left on
// the screen until it is exposed and it, its buttons, labels, boxes and lists
// have been painted, as a user sees them; only then is anything typed into it,
// and a box is then closed with a click on its OK. It prints the resident
// memory (VmRSS of /proc/self/status) and the heap in use (malloc's count)
// after the start-up, after a warm-up and after the cycles, and the growth per
// cycle: over all the cycles, and over their second half (a line fitted
// through the figures taken there). No target: a figure to watch; it exits
// with 1 only when a step did not work as a user sees it (a window or box not
// painted within 5 s included).
//
//   QT_QPA_PLATFORM=offscreen build/default/tests/bench/bench_file_cycles [cycles]
//       [--refused-name] [--windows | --windows-only] [--reader]
//       [--no-pixmap-cache | --pixmap-cache-kb N] [--every N] [--hold]
//
// cycles: 1000 unless given. --refused-name makes a cycle one refused save
// instead: File > Save, a name the dialog refuses (radio.txt) typed in and
// Confirm pressed, its message box closed with OK, the dialog closed with
// Cancel; the growth is then per box. --windows makes every cycle begin with the
// editors, as a user works: the options window opened from the Edit menu, a
// list's item chosen from its drop-down and a check box clicked, the window
// closed with its Close button; the DTMF window the same way, a code group
// typed; a channel's RX frequency typed into its cell. --windows-only runs
// those without the save and open. --reader adds a screen reader: whenever a
// window has opened and at the end of every cycle it reads every window's
// accessible tree from the application's root, as a screen reader does
// (every element's role, state, name, description, value and text, a
// table's every cell with its headers, each named by its id), through Qt's
// accessibility interfaces (no bus needed).
// --no-pixmap-cache sets Qt's pixmap cache (which keeps every icon drawn
// under a key of its picture, up to its limit of 10 MB of pixmaps) to
// nothing, so the figures show what else is kept; --pixmap-cache-kb N sets its limit to N
// kB instead, to show that what it keeps stops growing at its limit. --every
// N prints the figures every N cycles too, to show where a growth levels
// off. --hold ends the program without taking the windows down, so a heap
// profiler (heaptrack) lists what the cycles left held as "leaked";
// comparing two runs of different lengths shows what grows.
#include "bench_program.h"
#include "channels/ui/frm_chann.h"
#include "image/ui/Form_open_chann.h"
#include "image/ui/Form_save_chann.h"
#include "platform/choice_buttons.h"
#include "platform/combo_list.h"
#include "platform/grid.h"
#include "platform/qt_services.h"
#include "platform/text_box.h"
#include "settings/dtmf_block.h"
#include "settings/ui/frm_dtmf.h"
#include "settings/ui/frm_option.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmapCache>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <unordered_set>
#include <vector>

namespace {

// Resident memory in kB, from /proc/self/status.
long ResidentKb() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
  return -1;
}

// The heap in use in kB (malloc's own count: freed memory it keeps is not in it).
long HeapKb() { return static_cast<long>(mallinfo2().uordblks / 1024); }

// The widgets that have been painted since the watch was last cleared.
class PaintWatch : public QObject {
 public:
  PaintWatch() { QApplication::instance()->installEventFilter(this); }
  // Called before a window is opened: a widget deleted before it cannot be
  // taken for one of the new window's by its address.
  void clear() { painted_.clear(); }
  // The window (a top-level window, or an MDI child in the main window) is
  // exposed on the screen, and it and every control of it that shows
  // something (its buttons, labels, text and drop-down boxes, and the lists'
  // viewports) have received a paint event.
  bool shown(QWidget* window) const {
    const QWindow* screenWindow = window ? window->window()->windowHandle() : nullptr;
    if (!window || !window->isVisible() || !screenWindow || !screenWindow->isExposed() || !painted_.contains(window))
      return false;
    for (QWidget* w : window->findChildren<QWidget*>()) {
      if (!w->isVisible() || w->isWindow() || w->visibleRegion().isEmpty()) continue;
      auto* view = qobject_cast<QAbstractItemView*>(w->parentWidget());
      const bool shows = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) ||
                         qobject_cast<QComboBox*>(w) || (view && view->viewport() == w);
      if (shows && !painted_.contains(w)) return false;
    }
    return true;
  }
  // Waits (5 s at most) until `window` is shown as above.
  bool waitShown(QWidget* window) const {
    return QTest::qWaitFor([&] { return shown(window); }, 5000);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint) painted_.insert(o);
    return false;
  }

 private:
  std::unordered_set<const QObject*> painted_;
};

// The program's message box, left up until it has been painted and then
// closed with a click on its OK; the texts are kept for the cycle's check.
class ClosingWithOk : public Prompt {
 public:
  explicit ClosingWithOk(PaintWatch& watch) : watch_(watch) {}
  void setParent(QWidget* parent) { boxes_.setParent(parent); }
  void MsgBox(const QString& text, const QString& title, PromptIcon icon) override {
    texts.push_back(text);
    watch_.clear();
    QTimer press;
    QElapsedTimer waited;
    waited.start();
    QObject::connect(&press, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      const bool shown = watch_.shown(box);
      if (!shown && waited.elapsed() < 5000) return;
      if (!shown) {
        ++unpainted;
        std::fprintf(stderr, "a message box was not painted within 5 s\n");
      }
      press.stop();
      if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        QTest::mouseClick(ok, Qt::LeftButton);
      else
        QTest::keyClick(box, Qt::Key_Return);
    });
    press.start(1);
    boxes_.MsgBox(text, title, icon);
  }
  std::vector<QString> texts;
  int unpainted = 0;  // boxes closed after 5 s without having been painted

 private:
  PaintWatch& watch_;
  QtPrompt boxes_;
};

// A screen reader reading every window: from the application's root, each
// element's role, state, name, description, value and text, its children,
// and of a table every cell with its column and row headers. Each element is
// named by its id, as a screen reader's bus names it (which hands an element
// that nothing owns yet to Qt's cache). Returns the number of elements read.
long ReadElement(QAccessibleInterface* i) {
  (void)QAccessible::uniqueId(i);
  (void)i->role();
  (void)i->state();
  for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value}) (void)i->text(t);
  return 1;
}
long ReadTree(QAccessibleInterface* i, int depth = 0) {
  if (!i || !i->isValid() || depth > 64) return 0;
  long read = ReadElement(i);
  if (QAccessibleTextInterface* text = i->textInterface()) (void)text->text(0, text->characterCount());
  if (QAccessibleTableInterface* table = i->tableInterface()) {
    for (int r = 0; r < table->rowCount(); ++r)
      for (int c = 0; c < table->columnCount(); ++c)
        if (QAccessibleInterface* cell = table->cellAt(r, c)) {
          read += ReadElement(cell);
          if (QAccessibleTableCellInterface* place = cell->tableCellInterface()) {
            for (QAccessibleInterface* h : place->columnHeaderCells()) read += ReadElement(h);
            for (QAccessibleInterface* h : place->rowHeaderCells()) read += ReadElement(h);
          }
        }
  }
  const int children = i->childCount();
  for (int k = 0; k < children; ++k) read += ReadTree(i->child(k), depth + 1);
  return read;
}

struct Figure {
  long rss, heap;
  qsizetype widgets;
};
Figure Now() {
  malloc_trim(0);
  return {ResidentKb(), HeapKb(), QApplication::allWidgets().size()};
}

void Print(const char* when, const Figure& f) {
  std::printf("%-34s resident %8.1f MB   heap in use %8.1f MB   widgets %lld\n", when,
              static_cast<double>(f.rss) / 1024, static_cast<double>(f.heap) / 1024, static_cast<long long>(f.widgets));
}

// The user's hands on the program: menus chosen with the mouse, clicks on
// controls, typing into the control that has the focus.
class User {
 public:
  explicit User(MDImain& main) : main_(main) {}

  // A command of the main window's menu: its menu opened with a click on the
  // menu bar, the item clicked.
  void choose(const char* menuName, const char* itemName) {
    QMenuBar* bar = main_.menuBar();
    QAction* menuAction = main_.menu(QString::fromLatin1(menuName));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menuAction).center());
    QMenu* menu = menuAction->menu();
    if (!QTest::qWaitFor([&] { return menu->isVisible(); }, 2000)) return;
    QAction* item = main_.menu(QString::fromLatin1(itemName));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    Settle();
    // The closed menu gives the activation back to the main window.
    if (QApplication::activeWindow() != &main_) {
      main_.activateWindow();
      (void)QTest::qWaitForWindowActive(&main_);
    }
  }
  static void click(QWidget* w, QPoint at = {}) {
    if (at.isNull()) at = w->rect().center();
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
    Settle();
  }
  // Picks item `index` of a list from its drop-down: opened with a click on
  // its arrow, the item highlighted and Enter pressed.
  static void pick(ComboList* c, int index) {
    QStyleOptionComboBox o;
    o.initFrom(c);
    o.editable = c->isEditable();
    const QRect arrow = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxArrow, c);
    QTest::mouseClick(c, Qt::LeftButton, {}, arrow.center());
    QAbstractItemView* view = c->view();
    if (!QTest::qWaitFor([&] { return view->isVisible(); }, 1000)) return;
    view->setCurrentIndex(view->model()->index(index, 0));
    QTest::keyClick(view, Qt::Key_Return);
    Settle();
  }
  // Replaces the text of the focused box by typing.
  static void retype(const QString& text) {
    QWidget* f = QApplication::focusWidget();
    if (!f) return;
    QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f, Qt::Key_Delete);
    QTest::keyClicks(f, text);
  }
  static void key(Qt::Key k) {
    if (QWidget* f = QApplication::focusWidget()) QTest::keyClick(f, k);
    Settle();
  }
  // The MDI child made active, as a click on its title would.
  void activate(QWidget* window) {
    main_.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window->parentWidget()));
    (void)QTest::qWaitFor([&] { return main_.mdiArea()->activeSubWindow() == window->parentWidget(); }, 1000);
  }

 private:
  MDImain& main_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int cycles = 1000, every = 0;
  bool hold = false, files = true, refused = false, windows = false, reader = false;
  for (int i = 1; i < argc; ++i) {
    const QByteArrayView arg(argv[i]);
    if (arg == "--hold")
      hold = true;
    else if (arg == "--no-pixmap-cache")
      QPixmapCache::setCacheLimit(0);
    else if (arg == "--pixmap-cache-kb" && i + 1 < argc)
      QPixmapCache::setCacheLimit(std::max(0, std::atoi(argv[++i])));
    else if (arg == "--refused-name")
      refused = true;
    else if (arg == "--windows")
      windows = true;
    else if (arg == "--windows-only")
      windows = true, files = false;
    else if (arg == "--reader")
      reader = true;
    else if (arg == "--every" && i + 1 < argc)
      every = std::max(1, std::atoi(argv[++i]));
    else
      cycles = std::max(1, std::atoi(argv[i]));
  }
  constexpr int kWarmUp = 20;

  QTemporaryDir dir;
  if (!dir.isValid() || !QDir::setCurrent(dir.path())) return 2;
  PaintWatch watch;
  ClosingWithOk prompt(watch);
  BenchProgram program(prompt);
  MDImain& main = program.start([&](MDImain& m) { prompt.setParent(&m); });
  main.show();
  main.activateWindow();
  if (!QTest::qWaitForWindowActive(&main)) return 2;
  Settle();
  const Figure started = Now();
  User user(main);

  long readerElements = 0;
  // The screen reader reads everything there is.
  auto read = [&] {
    if (reader) readerElements += ReadTree(QAccessible::queryAccessibleInterface(qApp));
  };

  QAction* fileSave = main.menu(QStringLiteral("File_save"));
  QAction* fileOpen = main.menu(QStringLiteral("File_Open"));
  int failures = 0;
  int n = 0;
  // A step that did not work as a user sees it, named on the error output.
  auto failed = [&](const char* step) {
    ++failures;
    std::fprintf(stderr, "cycle %d: %s\n", n + 1, step);
  };
  // The options window: a list's item chosen (the time-out, 15 s or 30 s by
  // turns) and the beep switched, then closed.
  auto options = [&] {
    watch.clear();
    user.choose("Edit", "Optional_edit");
    auto* w = main.host().find<frm_option>();
    if (!w) return failed("the options window did not open");
    if (!watch.waitShown(w)) failed("the options window was not painted within 5 s");
    read();
    auto* tot = w->findChild<ComboList*>(QStringLiteral("Combo_tot"));
    auto* beep = w->findChild<CheckBox*>(QStringLiteral("Check_Beep"));
    const int before = tot->ListIndex();
    const bool beeps = beep->isChecked();
    User::pick(tot, 1 + n % 2);
    User::click(beep, {6, 6});
    if (tot->ListIndex() == before || beep->isChecked() == beeps) failed("the time-out or the beep did not change");
    User::click(w->Command_close);
  };
  // The DTMF window: code group 1 typed (by turns "123" and "456") and left
  // with Tab, then closed.
  auto dtmf = [&] {
    watch.clear();
    user.choose("Edit", "Dtmf_edit");
    auto* w = main.host().find<frm_dtmf>();
    if (!w) return failed("the DTMF window did not open");
    if (!watch.waitShown(w)) failed("the DTMF window was not painted within 5 s");
    read();
    User::click(w->Text_tx_Encode[0], {6, 6});
    User::retype(n % 2 ? QStringLiteral("456") : QStringLiteral("123"));
    User::key(Qt::Key_Tab);
    User::click(w->Command_close);
    if (dtmf::ShowBlock(program.image.image()).groups[0] != (n % 2 ? QStringLiteral("456") : QStringLiteral("123")))
      failed("code group 1 was not stored");
  };
  // Channel 1's RX frequency typed into its cell, by turns 146.5 and 147.5.
  auto channel = [&] {
    auto* w = main.host().find<frm_chann>();
    if (!w) return failed("the channel window is not open");
    user.activate(w);
    Grid& g = *w->MSF_Chann;
    const QModelIndex cell = g.model()->index(0, 2);
    g.scrollTo(cell);
    User::click(g.viewport(), g.visualRect(cell).center());
    User::retype(n % 2 ? QStringLiteral("147.5") : QStringLiteral("146.5"));
    User::key(Qt::Key_Return);
    if (g.TextMatrix(1, 2) != (n % 2 ? QStringLiteral("147.50000") : QStringLiteral("146.50000")))
      failed("channel 1's RX frequency was not stored");
  };
  // A parameter-file dialog from the File menu, left until it has been
  // painted; the name typed into its name box.
  auto openDialog = [&](QAction* command, const QString& name) -> ParaFileDialog* {
    watch.clear();
    command->trigger();
    Settle();
    ParaFileDialog* d = command == fileSave ? static_cast<ParaFileDialog*>(main.host().find<Form_save_chann>())
                                            : main.host().find<Form_open_chann>();
    if (!d) return failed("a file dialog did not open"), nullptr;
    if (!watch.waitShown(d)) failed("a file dialog was not painted within 5 s");
    // Keys go to the focused control of the active window (under X the
    // server's choice, which can come late): the name is typed once a click
    // has put the focus into the name box.
    auto focused = [&] { return QApplication::activeWindow() == d && QApplication::focusWidget() == d->Text1; };
    read();
    for (int tries = 0; tries < 3 && !focused(); ++tries) {
      if (QApplication::activeWindow() != d) d->activateWindow();
      (void)QTest::qWaitForWindowActive(d);
      User::click(d->Text1);
      (void)QTest::qWaitFor(focused, 1000);
    }
    if (!focused()) return failed("the name box of a file dialog did not take the focus"), d;
    User::retype(name);
    return d;
  };
  // Save, then open the file just saved; each through its dialog. The open
  // rebuilds the channel window, which is left until it has been painted.
  auto saveAndOpen = [&] {
    if (ParaFileDialog* d = openDialog(fileSave, QStringLiteral("radio.dat"))) User::click(d->Command_enter);
    if (ParaFileDialog* d = openDialog(fileOpen, QStringLiteral("radio.dat"))) User::click(d->Command_enter);
    if (auto* w = main.host().find<frm_chann>(); !w || !watch.waitShown(w))
      failed("the rebuilt channel window was not painted within 5 s");
  };
  // A name the save dialog refuses, its message closed, the dialog cancelled.
  auto refusedSave = [&] {
    if (ParaFileDialog* d = openDialog(fileSave, QStringLiteral("radio.txt"))) {
      User::click(d->Command_enter);
      if (main.host().find<Form_save_chann>() != d) return failed("the save dialog closed on a refused name");
      User::click(d->Command_close);
    }
  };
  auto cycle = [&] {
    if (windows) {
      options();
      dtmf();
      channel();
    }
    if (refused)
      refusedSave();
    else if (files)
      saveAndOpen();
    read();
    // Two messages a cycle, the completions of the save and the open, or the
    // refusal of the name; the editors show none.
    const std::vector<QString> expected =
        refused ? std::vector<QString>{QStringLiteral("Advice don't modify file suffix name of system default ！")}
        : files ? std::vector<QString>{QStringLiteral("Complete storing  parameter."),
                                       QStringLiteral("Succeed fold the parameter from file.")}
                : std::vector<QString>{};
    if (prompt.texts != expected) {
      failed("the cycle's messages were not the ones expected; they were:");
      for (const QString& t : prompt.texts) std::fprintf(stderr, "  %s\n", qPrintable(t));
    }
    prompt.texts = {};
    ++n;
  };
  for (int i = 0; i < kWarmUp; ++i) cycle();
  const Figure warm = Now();
  const long warmRead = readerElements;
  Print("after the start-up", started);
  Print("after the warm-up (20 cycles)", warm);
  std::fflush(stdout);
  // The figures from the middle of the run on, for the growth over its
  // second half: a line fitted through them by least squares.
  std::vector<std::pair<int, Figure>> secondHalf;
  const int middle = cycles / 2;
  for (int i = 1; i <= cycles; ++i) {
    cycle();
    const bool print = every && i % every == 0 && i < cycles;
    if (!print && i != middle) continue;
    const Figure now = Now();
    if (i >= middle) secondHalf.emplace_back(i, now);
    if (print) {
      char when[64];
      std::snprintf(when, sizeof when, "after %d more cycles", i);
      Print(when, now);
      std::fflush(stdout);
    }
  }
  const Figure done = Now();
  secondHalf.emplace_back(cycles, done);

  char after[64];
  std::snprintf(after, sizeof after, "after %d more cycles", cycles);
  Print(after, done);
  const char* unit = refused ? "box" : "cycle";
  std::printf("per %s: resident %+.2f kB, heap in use %+.2f kB\n", unit, double(done.rss - warm.rss) / cycles,
              double(done.heap - warm.heap) / cycles);
  if (secondHalf.size() >= 2) {
    auto slope = [&](long Figure::*kb) {
      double count = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
      for (const auto& [i, f] : secondHalf) {
        const double x = i, y = double(f.*kb);
        count += 1, sx += x, sy += y, sxx += x * x, sxy += x * y;
      }
      return (count * sxy - sx * sy) / (count * sxx - sx * sx);
    };
    std::printf("per %s over the second half (%zu figures from cycle %d on): resident %+.2f kB, heap in use %+.2f kB\n",
                unit, secondHalf.size(), secondHalf.front().first, slope(&Figure::rss), slope(&Figure::heap));
  }
  if (reader) std::printf("the screen reader read %.0f elements a cycle\n", double(readerElements - warmRead) / cycles);
  failures += prompt.unpainted;
  if (prompt.unpainted) std::printf("%d message boxes were not painted within 5 s\n", prompt.unpainted);
  if (failures) std::printf("%d steps did not work as a user sees them\n", failures);
  std::fflush(stdout);
  if (hold) std::_Exit(failures ? 1 : 0);
  return failures ? 1 : 0;
}
