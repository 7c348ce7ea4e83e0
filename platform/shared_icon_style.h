#pragma once
// The application's style with each of its standard icons made once.
//
// Qt's styles make a new QIcon at every standardIcon() call, so a message
// box's OK button, an MDI frame's title bar and system menu and a file
// dialog's folder entries each get an icon of their own; the dialog buttons'
// icons and the title-bar icon's larger size each load their own copy of the
// picture. Painting an icon puts its drawn pixmap into Qt's pixmap cache
// under a key made from that copy, and the cache keeps it after the icon is
// gone (its 10 MB limit did not bound it in practice): under X, where buttons
// show icons, every message box added about 2 kB that stayed until the
// program ended. Over this style every request for the same standard icon
// gets the same QIcon, so each picture is loaded, drawn and cached once.
//
// Install() puts it over the application's style once, at start-up, before
// any window is made; the program's main, the window tests and the benchmarks
// do so alike.
#include <QIcon>
#include <QProxyStyle>

#include <map>
#include <utility>

class SharedIconStyle : public QProxyStyle {
  Q_OBJECT
 public:
  // Over a new instance of the style named `base` (QStyle::name()).
  explicit SharedIconStyle(const QString& base);
  // The base style's icon for `standardIcon` and the layout direction (the
  // option's, else the application's), made at the first request and the
  // same QIcon at every later one.
  QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;

  // Makes the application's style a SharedIconStyle over the style it has
  // (unless it is one already). Needs the QApplication.
  static void Install();

 private:
  mutable std::map<std::pair<StandardPixmap, Qt::LayoutDirection>, QIcon> icons_;
};
