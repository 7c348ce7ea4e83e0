#include "platform/shared_icon_style.h"

#include <QApplication>
#include <QStyleOption>

SharedIconStyle::SharedIconStyle(const QString& base) : QProxyStyle(base) {}

QIcon SharedIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                    const QWidget* widget) const {
  // Qt's styles turn a picture for the option's direction, else the
  // application's.
  const Qt::LayoutDirection direction = option ? option->direction : QGuiApplication::layoutDirection();
  const auto key = std::pair{standardIcon, direction};
  if (auto it = icons_.find(key); it != icons_.end()) return it->second;
  // The base style may ask its proxy (this) for another icon meanwhile.
  return icons_.try_emplace(key, QProxyStyle::standardIcon(standardIcon, option, widget)).first->second;
}

void SharedIconStyle::Install() {
  QStyle* style = QApplication::style();
  if (qobject_cast<SharedIconStyle*>(style)) return;
  // A style of its own over the same kind: the application deletes the style
  // it had when it takes this one.
  QApplication::setStyle(new SharedIconStyle(style->name()));
}
