/*
 * Builds the read and write dialogs' shared window from the derived dialog's Setup and gives it
 * its own link session. Start and Cancel go through that session's busy checks, and the exchange
 * drives the bar and the label through the TransferView calls.
 */
#include "link/ui/transfer_dialog.h"

#include "link/ui/window_link.h"
#include "platform/window_host.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

TransferDialog::TransferDialog(AppContext& c, const Setup& setup) : RadioWindow(c), ctx(c) {
  setObjectName(QString::fromLatin1(setup.name));
  Captions(setup.captions);
  Make_controls(setup.layout);
  // The layout makes the start button under startName and not as a member, so the button is looked
  // up by that name.
  start_ = findChild<QPushButton*>(QString::fromLatin1(setup.startName));
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  ProgressBar1->setTextVisible(false);

  link = Window_link(c, setup.profile, this);
}

TransferDialog::~TransferDialog() = default;

void TransferDialog::Load() {
  if (ctx.main) {
    const double mw = ctx.main->Width(), mh = ctx.main->Height();
    const double w = mw / 2.5, h = mh / 4;
    // The dialog is centred across and sits below the middle: with mh 9000, h is 2250 and the top
    // is 6750 / 1.45, about 4655.
    setTwipsGeometry((mw - w) / 2, (mh - h) / 1.45, w, h);
  }
  Hold_controls(false);
}

void TransferDialog::Unload() { link->End(); }

void TransferDialog::Start_click(const std::function<LinkStart()>& start) {
  if (link->Refused_while_busy()) return;
  // The bar and label are reset only when the starter reports Started, so a refused start leaves
  // the previous progress showing.
  if (start() != LinkStart::Started) return;
  ProgressBar1->setValue(0);
  Label_tr_count->setText(Text_connecting.in(IsChinese(ctx.st.Lang_chn)));
}

void TransferDialog::Cancel_click() {
  if (link->Close_request()) ctx.host.unloadWindow(this);
}

void TransferDialog::Progress_show(int value) {
  ProgressBar1->setValue(value);
  ProgressBar1->setVisible(true);
}

void TransferDialog::Progress_hide() {
  ProgressBar1->setValue(0);
  ProgressBar1->setVisible(false);
}

void TransferDialog::Label_set(const QString& text) { Label_tr_count->setText(text); }
