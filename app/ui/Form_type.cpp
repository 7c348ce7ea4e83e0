/*
 * Runs the model dialog. The constructor builds the controls from kLayout, passes the list's
 * events through eventFilter and ties the list and both buttons to their handlers. Form_Load
 * centres the dialog on the main window, fills the list from the session's model names and selects
 * the stored model, and each selection change shows that entry's two band names and ranges.
 * Confirm copies the chosen entry's band limits into the session, stores its index and updates the
 * main window's panels 7 and 8. Both buttons then unload the dialog.
 */
#include "app/ui/Form_type.h"

#include "image/band_table.h"
#include "platform/window_host.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

constexpr Caption kCaptions[] = {
    {"Form_type", {"Model Select", "机型选择"}},
    {"Command_enter", {"Confirm", "确 定"}},
    {"Command_Cancel", {"Cancel", "取 消"}},
    {"Label1", {"Model", "机  型"}},
};

}  // namespace

Form_type::Form_type(AppContext& c) : RadioWindow(c), ctx(c) {
  setObjectName(QStringLiteral("Form_type"));
  Captions(kCaptions);
  Make_controls(kLayout);
  Frame1->setFrameShape(QFrame::StyledPanel);
  // A list without an edit field: nothing can be typed or pasted into it.
  Combo_type->setEditable(false);
  Combo_type->installEventFilter(this);

  connect(Combo_type, &QComboBox::currentIndexChanged, this, On(&Form_type::Combo_type_Click));
  connect(Command_enter, &QPushButton::clicked, this, On(&Form_type::Command_enter_Click));
  connect(Command_Cancel, &QPushButton::clicked, this, On(&Form_type::Command_Cancel_Click));
}

void Form_type::Form_Load() {
  // 1. The host has applied the captions.
  if (ctx.main) {
    const double cw = ctx.main->ScaleWidth(), ch = ctx.main->ScaleHeight();
    const double w = cw / 2.5, h = ch / 2.5;
    // The dialog is 1/2.5 of the main window's inner size, centred on it and raised by 500 twips.
    // For example, 12000 by 9000 gives 4800 by 3600, placed at left 3600 and top 2200.
    setTwipsGeometry((cw - w) / 2, (ch - h) / 2 - 500, w, h);
  }
  Hold_controls(true);

  {
    // Filling the list is not a choice; the selection below is.
    const QSignalBlocker quiet(Combo_type);
    Combo_type->clear();
    for (int i = 0; i < band::kOffered && i < ctx.st.Model_names.size(); ++i)
      Combo_type->addItem(ctx.st.Model_names[i]);
    // Setting the index to -1 makes the next line always a change, so it fires Combo_type_Click.
    // This also covers a Model_index of 0, the row that addItem has already made current.
    Combo_type->setCurrentIndex(-1);
  }
  Combo_type->setCurrentIndex(ctx.st.Model_index);

  const int i = Combo_type->currentIndex();
  if (i >= 0) Band_limits_from_entry(ctx.st, i);
}

void Form_type::Combo_type_Click() {
  const int i = Combo_type->currentIndex();
  if (i < 0) return;
  Label_VHF->setText(Band_name(ctx.st, i, 0));
  Label_UHF->setText(Band_name(ctx.st, i, 1));
  Text_VHF->setText(Band_range_text(ctx.st, i, 0));
  Text_UHF->setText(Band_range_text(ctx.st, i, 1));
}

void Form_type::Command_enter_Click() {
  const int i = Combo_type->currentIndex();
  if (i >= 0) {
    Band_limits_from_entry(ctx.st, i);
    ctx.st.Model_index = static_cast<Int16>(i);
    if (ctx.main) {
      ctx.main->SetPanelText(7, Band_panel7_text(ctx.st));
      ctx.main->SetPanelText(8, Band_panel8_text(ctx.st));
    }
  }
  ctx.host.unloadWindow(this);
}

void Form_type::Command_Cancel_Click() { ctx.host.unloadWindow(this); }

bool Form_type::eventFilter(QObject* watched, QEvent* event) {
  // Typed characters never reach the list (no search by first letter);
  // Tab still moves the focus on.
  if (watched == Combo_type && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!key->text().isEmpty() && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) return true;
  }
  return RadioWindow::eventFilter(watched, event);
}
