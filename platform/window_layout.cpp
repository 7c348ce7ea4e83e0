/*
 * Makes a RadioWindow's controls from its layout table and places them. Make_controls records each
 * control with its row and member in laid_, which Laid_control searches for parents and buddies,
 * and which Place_controls and Hold_controls walk later. Place_controls puts controls at their
 * design places plus a margin, or at places taken from the window's size. Hold_controls grows the
 * frame until the design fits and can then centre the controls.
 */
#include "platform/window_layout.h"

#include "platform/radio_window.h"

#include <QLabel>
#include <QLayout>

#include <algorithm>
#include <cstring>

namespace {

// Member i's design place in its parent.
TwipsRect Design(const layout::Row& r, int i) {
  const int inLine = i % r.perLine, line = i / r.perLine;
  return {r.at.left + inLine * r.along.dx + line * r.across.dx, r.at.top + inLine * r.along.dy + line * r.across.dy,
          r.at.width, r.at.height};
}

QString MemberName(const layout::Row& r, int i) {
  const QString name = QString::fromLatin1(r.name);
  switch (r.naming) {
    case layout::Naming::Single:
    case layout::Naming::Indexed: return name;
    case layout::Naming::Suffixed: return name + u'_' + QString::number(i);
    case layout::Naming::Parenthesized: return name + u'(' + QString::number(i) + u')';
  }
  return name;
}

}  // namespace

QWidget* RadioWindow::Laid_control(const char* name, int member) const {
  // Searched from the newest control back, so the latest match wins. A miss ends the program, so a
  // row's `in` must name a row made before it.
  for (auto it = laid_.rbegin(); it != laid_.rend(); ++it)
    if (it->member == member && std::strcmp(it->row->name, name) == 0) return it->control;
  qFatal("Layout of %s: no control \"%s\" (%d) made before", qPrintable(objectName()), name, member);
  return nullptr;
}

void RadioWindow::Make_controls(const WindowLayout& l) {
  if (l.fontPoints > 0) {
    QFont f = font();
    f.setPointSize(l.fontPoints);
    setFont(f);
  }
  laid_.clear();
  const std::span<const layout::Row> rows = l.rows;
  // A run is the row at `first` plus each following row whose predecessor is marked withNext. All
  // its rows are made with the first row's count. Example: a label row marked withNext and then a
  // box row make Label 0, box 0, Label 1, box 1.
  for (std::size_t first = 0; first < rows.size();) {
    std::size_t end = first + 1;
    while (end < rows.size() && rows[end - 1].withNext) ++end;
    // A run: member 0 of each of its rows, then member 1, ...
    for (int i = 0; i < rows[first].count; ++i) {
      for (std::size_t k = first; k < end; ++k) {
        const layout::Row& r = rows[k];
        QWidget* parent = r.in ? Laid_control(r.in, r.inMember) : this;
        QWidget* c = r.make(*this, parent, i);
        c->setObjectName(MemberName(r, i));
        if (r.naming == layout::Naming::Indexed) c->setProperty("Index", r.firstIndex + i);
        // Rows placed from the window's size, or by the window itself, get no design place here.
        if (!r.atLoad && !r.unplaced) place(c, Design(r, i));
        if (auto* label = qobject_cast<QLabel*>(c)) {
          if (r.align) label->setAlignment(r.align);
          if (r.wrap) label->setWordWrap(true);
        }
        if (r.disabled) c->setEnabled(false);
        if (r.hidden) c->hide();
        // The row pointer points into the table, which must outlive the window.
        laid_.push_back({&r, i, c});
      }
    }
    first = end;
  }
  // Once every control exists: the labels' buddies, the raised controls on top.
  for (const Laid& c : laid_)
    if (auto* label = qobject_cast<QLabel*>(c.control); label && c.row->buddy)
      label->setBuddy(Laid_control(c.row->buddy, c.member));
  for (const Laid& c : laid_)
    if (c.row->raised) c.control->raise();
}

void RadioWindow::Place_controls(double left, double top) {
  // The client area laid out first: the sized places read it.
  if (frame()->layout()) frame()->layout()->activate();
  for (const Laid& c : laid_) {
    const layout::Row& r = *c.row;
    if (r.unplaced) continue;
    if (r.atLoad) {
      place(c.control, r.atLoad(*this));
      continue;
    }
    TwipsRect p = Design(r, c.member);
    // Controls inside a frame or group are placed relative to it and take no margin.
    if (!r.in) {
      p.left += left;
      p.top += top;
    }
    place(c.control, p);
  }
}

void RadioWindow::Hold_controls(bool centred) {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool any = false;
  for (const Laid& c : laid_) {
    const layout::Row& r = *c.row;
    if (r.in || r.unplaced || r.atLoad) continue;
    const TwipsRect p = Design(r, c.member);
    left = any ? std::min(left, p.left) : p.left;
    top = any ? std::min(top, p.top) : p.top;
    right = std::max(right, p.left + p.width);
    bottom = std::max(bottom, p.top + p.height);
    any = true;
  }
  if (!any) return;
  // The pixels the client area lacks, the frame (an MDI child's title bar
  // and borders) kept as it is; the client area laid out first.
  QWidget* f = frame();
  if (f->layout()) f->layout()->activate();
  const int d = wctx.dpi();
  // The needed width is right + left: the design plus a right margin equal to the left one.
  // Example: left 120 and right 3975 need 4095 twips. If that is 10 pixels more than width(), the
  // frame grows by 10 and moves 5 left.
  const int wider = std::max(0, twips::ToPixels(right + left, d) - width());
  const int higher = std::max(0, twips::ToPixels(bottom + top, d) - height());
  if (wider > 0 || higher > 0) {
    const QRect g = f->geometry();  // a dialog's without the window manager's frame, as it was set
    f->setGeometry(g.x() - wider / 2, g.y() - higher / 2, g.width() + wider, g.height() + higher);
    if (f->layout()) f->layout()->activate();
  }
  if (!centred) return;
  // Gives equal margins on both sides. Example: ScaleWidth 5000, right 3975 and left 120 give an
  // offset of 452.5, so each margin becomes 572.5. The offset is clamped at 0.
  Place_controls(std::max(0.0, (ScaleWidth() - right - left) / 2), std::max(0.0, (ScaleHeight() - bottom - top) / 2));
}
