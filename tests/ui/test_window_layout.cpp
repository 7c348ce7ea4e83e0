// The layout table (platform/window_layout.h) on a real window loaded by the
// program's window host as an MDI child of the real main window: each row
// makes its controls under their names, in their parents, at their places;
// the table's order is the tab order, which real Tab presses follow; the load
// places again what depends on the window's size, and moves only the
// window's own controls by an origin.
#include "app_fixture.h"
#include "platform/combo_list.h"
#include "platform/text_box.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>

#include <array>
#include <string>
#include <vector>

namespace {

// As wide as the window less 600 twips, over the top edge of Frame_A.
TwipsRect Banner(const RadioWindow& w) { return {60, 450, w.ScaleWidth() - 600, 300}; }

using layout::Into;
using layout::Naming;
using layout::New;

class LayoutWindow : public RadioWindow {
 public:
  explicit LayoutWindow(WindowContext& context) : RadioWindow(context) {
    setObjectName(QStringLiteral("LayoutWindow"));
    Make_controls(kLayout);
  }
  bool isMdiChild() const override { return true; }
  void Form_Load() override {
    setTwipsGeometry(0, 0, 9000, 6000);
    Place_controls();
  }

  static const WindowLayout kLayout;
  QGroupBox* Frame_A = nullptr;
  std::array<QGroupBox*, 2> Frame_B{};
  std::array<TextBox*, 3> Text_pair{};
  QPushButton* Command_ok = nullptr;
};

// clang-format off
constexpr layout::Row kRows[] = {
    // Made first, raised above the frame made after it.
    {.make = New<QLabel>, .name = "Label_banner", .raised = true, .atLoad = Banner},
    {.make = Into<&LayoutWindow::Frame_A>, .name = "Frame_A", .at = {120, 600, 4500, 3000}},
    // A run: label 0, box 0, note 0, label 1, box 1, note 1, ... in two lines of two.
    {.make = New<QLabel>, .name = "Label_pair", .in = "Frame_A", .at = {120, 300, 900, 300}, .naming = Naming::Suffixed,
     .count = 3, .perLine = 2, .along = {2100, 0}, .across = {0, 900}, .buddy = "Text_pair", .withNext = true,
     .align = Qt::AlignRight | Qt::AlignVCenter},
    {.make = Into<&LayoutWindow::Text_pair>, .name = "Text_pair", .in = "Frame_A", .at = {1080, 300, 900, 300},
     .naming = Naming::Indexed, .count = 3, .perLine = 2, .along = {2100, 0}, .across = {0, 900}, .withNext = true,
     .firstIndex = 1},
    {.make = New<TextBox>, .name = "Text_note", .in = "Frame_A", .at = {1080, 750, 900, 300},
     .naming = Naming::Suffixed, .count = 3, .perLine = 2, .along = {2100, 0}, .across = {0, 900}},
    {.make = Into<&LayoutWindow::Frame_B>, .name = "Frame_B", .at = {4800, 600, 3000, 1200}, .naming = Naming::Indexed,
     .count = 2, .across = {0, 1500}},
    {.make = New<TextBox>, .name = "Text_in_b", .in = "Frame_B", .inMember = 1, .at = {150, 300, 1200, 300},
     .naming = Naming::Parenthesized, .count = 2, .perLine = 2, .along = {1350, 0}},
    {.make = New<TextBox>, .name = "Text_hidden", .at = {120, 3750, 1500, 300}, .hidden = true},
    {.make = New<TextBox>, .name = "Text_shown_off", .at = {1800, 3750, 1500, 300}, .disabled = true},
    {.make = New<TextBox>, .name = "Text_free", .unplaced = true},
    {.make = Into<&LayoutWindow::Command_ok>, .name = "Command_ok", .at = {7500, 4800, 900, 450}},
};
// clang-format on

const WindowLayout LayoutWindow::kLayout{kRows, 8};

int Px(double twips) { return twips::ToPixels(twips, 96); }
QRect PxRect(double l, double t, double w, double h) { return QRect(Px(l), Px(t), Px(w), Px(h)); }

std::string Name(const QWidget* w) {
  std::string n = w->objectName().toStdString();
  const QVariant index = w->property("Index");
  if (index.isValid()) n += "#" + std::to_string(index.toInt());
  return n;
}

}  // namespace

class WindowLayoutTest : public AppFixture {
 protected:
  LayoutWindow* open() {
    start();
    main->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(main.get()));
    w = main->host().load<LayoutWindow>();
    return w;
  }
  QWidget* child(const char* name, int index = -1) const {
    for (QWidget* c : w->findChildren<QWidget*>(QString::fromLatin1(name)))
      if (index < 0 || c->property("Index").toInt() == index) return c;
    return nullptr;
  }
  LayoutWindow* w = nullptr;
};

// Every control of the table: its parent, its place, its naming and how it
// starts out.
TEST_F(WindowLayoutTest, RowsMakeTheirControlsWhereTheTableSays) {
  ASSERT_TRUE(open());
  struct Case {
    const char* name;
    int index;  // the "Index" property, -1: none
    const char* parent;
    QRect at;
    bool hidden, enabled;
  };
  const Case cases[] = {
      {"Frame_A", -1, "LayoutWindow", PxRect(120, 600, 4500, 3000), false, true},
      {"Label_pair_0", -1, "Frame_A", PxRect(120, 300, 900, 300), false, true},
      {"Label_pair_1", -1, "Frame_A", PxRect(2220, 300, 900, 300), false, true},
      {"Label_pair_2", -1, "Frame_A", PxRect(120, 1200, 900, 300), false, true},
      {"Text_pair", 1, "Frame_A", PxRect(1080, 300, 900, 300), false, true},
      {"Text_pair", 2, "Frame_A", PxRect(3180, 300, 900, 300), false, true},
      {"Text_pair", 3, "Frame_A", PxRect(1080, 1200, 900, 300), false, true},
      {"Text_note_0", -1, "Frame_A", PxRect(1080, 750, 900, 300), false, true},
      {"Text_note_2", -1, "Frame_A", PxRect(1080, 1650, 900, 300), false, true},
      {"Frame_B", 0, "LayoutWindow", PxRect(4800, 600, 3000, 1200), false, true},
      {"Frame_B", 1, "LayoutWindow", PxRect(4800, 2100, 3000, 1200), false, true},
      {"Text_in_b(0)", -1, "Frame_B", PxRect(150, 300, 1200, 300), false, true},
      {"Text_in_b(1)", -1, "Frame_B", PxRect(1500, 300, 1200, 300), false, true},
      {"Text_hidden", -1, "LayoutWindow", PxRect(120, 3750, 1500, 300), true, true},
      {"Text_shown_off", -1, "LayoutWindow", PxRect(1800, 3750, 1500, 300), false, false},
      {"Command_ok", -1, "LayoutWindow", PxRect(7500, 4800, 900, 450), false, true},
  };
  for (const Case& c : cases) {
    QWidget* control = child(c.name, c.index);
    ASSERT_TRUE(control) << c.name << " " << c.index;
    SCOPED_TRACE(Name(control));
    EXPECT_EQ(control->parentWidget()->objectName().toStdString(), c.parent);
    EXPECT_EQ(control->geometry(), c.at);
    EXPECT_EQ(control->isHidden(), c.hidden);
    EXPECT_EQ(control->isEnabled(), c.enabled);
    EXPECT_EQ(control->font().pointSize(), 8);
  }
  // The boxes in Frame_B's second member; the members kept by the window.
  EXPECT_EQ(child("Text_in_b(0)")->parentWidget(), w->Frame_B[1]);
  EXPECT_EQ(w->Text_pair[2], child("Text_pair", 3));
  EXPECT_EQ(w->Frame_A, child("Frame_A"));
  // Each label names the box of its own index, and keeps its alignment.
  for (int i = 0; i < 3; ++i) {
    auto* label = static_cast<QLabel*>(child(("Label_pair_" + std::to_string(i)).c_str()));
    EXPECT_EQ(label->buddy(), w->Text_pair[static_cast<std::size_t>(i)]);
    EXPECT_EQ(label->alignment(), Qt::AlignRight | Qt::AlignVCenter);
  }
}

// The load's places: the sized row from the window's size, the window's own
// controls moved by the origin, the controls of a frame where they are in it;
// an unplaced control keeps what the window gives it.
TEST_F(WindowLayoutTest, TheLoadPlacesBySizeAndOrigin) {
  ASSERT_TRUE(open());
  QWidget* free = child("Text_free");
  free->setGeometry(11, 12, 13, 14);
  EXPECT_EQ(child("Label_banner")->geometry(), QRect(Px(60), Px(450), w->width() - Px(600), Px(300)));
  // The raised row lies above the frame made after it, where they overlap.
  const QPoint overlap = w->Frame_A->geometry().topLeft() + QPoint(10, 5);
  ASSERT_TRUE(child("Label_banner")->geometry().contains(overlap));
  EXPECT_EQ(w->childAt(overlap), child("Label_banner"));
  w->Place_controls(300, 150);
  EXPECT_EQ(child("Label_banner")->geometry(), QRect(Px(60), Px(450), w->width() - Px(600), Px(300)));
  EXPECT_EQ(w->Frame_A->geometry(), PxRect(420, 750, 4500, 3000));
  EXPECT_EQ(w->Frame_B[1]->geometry(), PxRect(5100, 2250, 3000, 1200));
  EXPECT_EQ(w->Command_ok->geometry(), PxRect(7800, 4950, 900, 450));
  EXPECT_EQ(w->Text_pair[1]->geometry(), PxRect(3180, 300, 900, 300));
  EXPECT_EQ(free->geometry(), QRect(11, 12, 13, 14));
}

// Tab from the first box goes through the table's order: the run's boxes
// member by member (box 0, note 0, box 1, ...), the boxes of the frames, past the hidden and the
// disabled box, to the button, and round again; Shift+Tab goes back.
TEST_F(WindowLayoutTest, TabFollowsTheTable) {
  ASSERT_TRUE(open());
  const std::vector<QWidget*> order = {
      w->Text_pair[0],      child("Text_note_0"),  w->Text_pair[1],       child("Text_note_1"), w->Text_pair[2],
      child("Text_note_2"), child("Text_in_b(0)"), child("Text_in_b(1)"), child("Text_free"),   w->Command_ok};
  order.front()->setFocus(Qt::OtherFocusReason);
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == order.front(); }, 1000));
  for (std::size_t i = 1; i <= order.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), order[i % order.size()]) << i;
  }
  for (std::size_t i = order.size(); i-- > 0;) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), order[i]) << i;
  }
}
