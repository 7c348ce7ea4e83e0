// The small dialogs take their size from the main window, so a small screen
// makes them small: they grow until their controls fit rather than cut them
// off, and the port and model dialogs keep their controls as one block in
// their middle when they are larger.
#include "app/ui/Form_type.h"
#include "app_fixture.h"
#include "link/ui/Form_Comm_Read.h"
#include "link/ui/Form_Comm_Write.h"
#include "link/ui/Form_setup.h"

#include <QTest>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

struct Dialog {
  const char* name;
  std::function<RadioWindow*(WindowHost&)> load;
  bool centred;  // the block stands in the middle of a larger dialog
};

template <class W>
RadioWindow* Load(WindowHost& h) {
  return h.load<W>();
}

// The window's own controls (not those of its frames) that it shows, as one
// rectangle.
QRect Block(const RadioWindow* w) {
  QRect block;
  for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!c->objectName().isEmpty() && !c->objectName().startsWith(QLatin1String("qt_")) && c->isVisibleTo(w))
      block |= c->geometry();
  return block;
}

}  // namespace

class WindowFit : public AppFixture {};

TEST_F(WindowFit, SmallDialogsHoldTheirControlsOnEveryScreen) {
  const Dialog dialogs[] = {
      {"Form_setup", Load<Form_setup>, true},
      {"Form_type", Load<Form_type>, true},
      {"Form_Comm_Read", Load<Form_Comm_Read>, false},
      {"Form_Comm_Write", Load<Form_Comm_Write>, false},
  };
  for (const ScreenInfo s : {ScreenInfo{800, 600, 96}, ScreenInfo{1024, 768, 96}, ScreenInfo{1600, 1200, 96}}) {
    screen = s;
    start();
    for (const Dialog& d : dialogs) {
      SCOPED_TRACE(std::string(d.name) + " at " + std::to_string(s.widthPx) + " x " + std::to_string(s.heightPx));
      RadioWindow* w = d.load(main->host());
      ASSERT_TRUE(w);
      // Every control it shows, those inside its frames too, lies inside it.
      for (QWidget* c : w->findChildren<QWidget*>()) {
        if (c->objectName().isEmpty() || c->objectName().startsWith(QLatin1String("qt_")) || !c->isVisibleTo(w))
          continue;
        EXPECT_TRUE(w->rect().contains(QRect(c->mapTo(w, QPoint(0, 0)), c->size()))) << c->objectName().toStdString();
      }
      const QRect block = Block(w);
      if (d.centred) {
        EXPECT_LE(std::abs(block.left() - (w->width() - 1 - block.right())), 1) << w->width();
        EXPECT_LE(std::abs(block.top() - (w->height() - 1 - block.bottom())), 1) << w->height();
      } else {
        EXPECT_EQ(block.topLeft(), QPoint(8, 16));  // where the table puts the progress bar
      }
      main->host().unloadWindow(w);
      settle();
    }
    main.reset();
    settle();
  }
}
