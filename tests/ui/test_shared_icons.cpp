// The style's standard icons as the program shows them: every message box's
// OK button and warning sign and every file dialog's folder entries are drawn
// from one QIcon per picture (platform/shared_icon_style.h), so Qt's pixmap
// cache keeps each drawn picture once, not once for every box or dialog ever
// shown. Real boxes through the program's prompt and real dialogs, each left
// up until it has been painted.
#include "file_dialog_fixture.h"
#include "platform/qt_services.h"
#include "platform/shared_icon_style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <initializer_list>
#include <memory>
#include <set>
#include <unordered_set>
#include <vector>

namespace {

// The widgets painted since the watch was made.
class Painted : public QObject {
 public:
  Painted() { QApplication::instance()->installEventFilter(this); }
  ~Painted() override { QApplication::instance()->removeEventFilter(this); }
  Painted(const Painted&) = delete;
  Painted& operator=(const Painted&) = delete;
  bool all(std::initializer_list<const QWidget*> widgets) const {
    for (const QWidget* w : widgets)
      if (!w || !seen_.contains(w)) return false;
    return true;
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint) seen_.insert(o);
    return false;
  }

 private:
  std::unordered_set<const QObject*> seen_;
};

QImage Picture(const QIcon& icon) { return icon.pixmap(16).toImage(); }

}  // namespace

using SharedIcons = FileDialogFixture;

// Two message boxes shown through the program's prompt, each closed with
// Enter once it, its OK button and its warning sign have been painted, show
// the same OK icon and the same warning picture. (Offscreen Qt's buttons
// show no icons; under X they do.)
TEST_F(SharedIcons, EveryMessageBoxShowsTheOneOkIconAndWarningPicture) {
  QtPrompt boxes;
  boxes.setParent(main.get());
  struct Shown {
    qint64 ok, sign;
  };
  std::vector<Shown> shown;
  std::unique_ptr<Painted> painted;
  QElapsedTimer up;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    const QLabel* sign = nullptr;
    for (const QLabel* label : box->findChildren<QLabel*>())
      if (!label->pixmap().isNull()) sign = label;
    if (painted->all({box, ok, sign})) {
      shown.push_back({ok->icon().cacheKey(), sign->pixmap().cacheKey()});
      QTest::keyClick(box, Qt::Key_Return);
    } else if (up.elapsed() > 5000) {
      ADD_FAILURE() << "the box was not painted";
      box->reject();
    }
  });
  closer.start(1);
  for (int i = 0; i < 2; ++i) {
    painted = std::make_unique<Painted>();  // the last box is gone: its widgets' addresses are free
    up.start();
    boxes.MsgBox(QStringLiteral("Complete storing  parameter."), QStringLiteral("Operate prompt"),
                 PromptIcon::Exclamation);
  }
  ASSERT_EQ(shown.size(), 2u);
  if (main->style()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons)) {
    EXPECT_NE(shown[0].ok, 0);
  }
  EXPECT_EQ(shown[0].ok, shown[1].ok);
  EXPECT_EQ(shown[0].sign, shown[1].sign);
}

// The save dialog and then the open dialog, each left up until its
// directory list has been painted and then cancelled: every folder on the
// path shows one and the same open-folder icon, every folder in the current
// one the same closed-folder icon, in both dialogs.
TEST_F(SharedIcons, FileDialogsShowOneIconForEachFolderPicture) {
  ASSERT_TRUE(QDir(cwd).mkdir(QStringLiteral("a")));
  ASSERT_TRUE(QDir(cwd).mkdir(QStringLiteral("b")));
  std::set<qint64> open, closed;
  for (Kind k : {Kind::Save, Kind::Open}) {
    SCOPED_TRACE(Name(k));
    const Painted painted;
    ParaFileDialog* d = FileDialogFixture::open(Format::Dat, k);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return painted.all({d, d->Dir1->viewport()}); }, 5000));
    int folders = 0;
    for (QTreeWidgetItemIterator it(d->Dir1); *it; ++it, ++folders) {
      const QString name = (*it)->text(0);
      (name == QLatin1String("a") || name == QLatin1String("b") ? closed : open).insert((*it)->icon(0).cacheKey());
    }
    EXPECT_GE(folders, 4);  // the root, the current folder and a, b in it
    QTest::mouseClick(d->Command_close, Qt::LeftButton);
    settle();
    ASSERT_EQ(loaded(Format::Dat, k), nullptr);
  }
  EXPECT_EQ(open.size(), 1u);
  EXPECT_EQ(closed.size(), 1u);
  EXPECT_NE(open, closed);
}

// The style gives one icon per picture and layout direction: asked again in
// the same direction (an option's, else the application's) the same QIcon,
// in the other direction the picture the style under it turns for that one.
TEST(SharedIconStyle, OneIconPerPictureAndDirection) {
  const SharedIconStyle style(QStringLiteral("fusion"));
  const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("fusion")));
  ASSERT_NE(base, nullptr);
  QStyleOption ltr, rtl;
  ltr.direction = Qt::LeftToRight;
  rtl.direction = Qt::RightToLeft;
  ASSERT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
  const QIcon left = style.standardIcon(QStyle::SP_ArrowBack, &ltr);
  const QIcon right = style.standardIcon(QStyle::SP_ArrowBack, &rtl);
  EXPECT_EQ(style.standardIcon(QStyle::SP_ArrowBack, &ltr).cacheKey(), left.cacheKey());
  EXPECT_EQ(style.standardIcon(QStyle::SP_ArrowBack).cacheKey(), left.cacheKey());
  EXPECT_EQ(style.standardIcon(QStyle::SP_ArrowBack, &rtl).cacheKey(), right.cacheKey());
  EXPECT_EQ(Picture(left), Picture(base->standardIcon(QStyle::SP_ArrowBack, &ltr)));
  EXPECT_EQ(Picture(right), Picture(base->standardIcon(QStyle::SP_ArrowBack, &rtl)));
  EXPECT_NE(Picture(left), Picture(right));
  EXPECT_NE(style.standardIcon(QStyle::SP_ArrowForward, &ltr).cacheKey(), left.cacheKey());
}
