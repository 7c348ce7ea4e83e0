#include "app/ui/frmAbout.h"

#include "app/about_texts.h"
#include "platform/core/twips.h"
#include "platform/window_host.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

constexpr Caption kCaptions[] = {
    {"frmAbout", {"About", "关于"}},      {"lblTitle", kAboutTexts.title},        {"lblVersion", kAboutTexts.version},
    {"lblDescription", kAboutTexts.desc}, {"lblDisclaimer", kAboutTexts.warning}, {"cmdOk", kAboutTexts.ok},
    {"cmdSysInfo", kAboutTexts.sysinfo},
};

}  // namespace

frmAbout::frmAbout(AppContext& c) : RadioWindow(c), ctx(c) {
  setObjectName(QStringLiteral("frmAbout"));
  Captions(kCaptions);
  Make_controls(kLayout);
  QFont big = lblTitle->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.3);
  lblTitle->setFont(big);

  // The etched rule: a dark grey line with a white one right under it.
  for (QFrame* f : {Line1, Line2}) {
    f->setFrameShape(QFrame::NoFrame);
    f->setAutoFillBackground(true);
  }
  QPalette dark = Line1->palette();
  dark.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
  Line1->setPalette(dark);
  QPalette white = Line2->palette();
  white.setColor(QPalette::Window, Qt::white);
  Line2->setPalette(white);

  // Enter presses the button with the focus; Esc is handled in keyPressEvent.
  cmdOk->setAutoDefault(true);
  cmdOk->setDefault(true);
  cmdSysInfo->setAutoDefault(true);

  connect(cmdOk, &QPushButton::clicked, this, On(&frmAbout::frmAbout_cmdOk_Click));
  connect(cmdSysInfo, &QPushButton::clicked, this, On(&frmAbout::frmAbout_cmdSysInfo_Click));
}

void frmAbout::Form_Load() {
  // The host has applied the captions: the texts in the current language.
  // Designed size, centred in the main window's client area, 500 twips up.
  setTwipsSize(kWidth, kHeight);
  centreInMain(500);
  const int d = ctx.dpi();
  picIcon->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(twips::ToPixels(540, d)));
  cmdOk->setFocus(Qt::OtherFocusReason);
}

void frmAbout::frmAbout_cmdOk_Click() { ctx.host.unloadWindow(this); }

void frmAbout::frmAbout_cmdSysInfo_Click() { StartSysInfo(); }

void frmAbout::StartSysInfo() {
  SystemInfoTool* tool = ctx.svc.sysinfo;
  const QString path = tool ? tool->locate() : QString();
  if (!path.isEmpty() && tool->launch(path)) return;
  // Plain box: no icon, the default title, only OK. The text is Chinese in both languages.
  ctx.MsgBox(QStringLiteral("此时系统信息不可用"), QString(), PromptIcon::None);
}

void frmAbout::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    cmdOk->click();
    return;
  }
  RadioWindow::keyPressEvent(e);
}
