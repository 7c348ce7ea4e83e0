#include "link/ui/Form_setup.h"

#include "link/link_texts.h"
#include "link/ui/window_link.h"
#include "platform/window_host.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr Caption kCaptions[] = {
    {"Form_setup", {"Communication Port Setup", "通讯端口设置"}},
    {"Frame1", {"Port Setup", "端口设置"}},
    {"Command_ok", {"Confirm", "确 定"}},
    {"Command1", {"Cancel", "取 消"}},
    // "COM" and the port number, the same in both languages.
    {"Option_Port_0", {"COM 1", "COM 1"}},
    {"Option_Port_1", {"COM 2", "COM 2"}},
    {"Option_Port_2", {"COM 3", "COM 3"}},
    {"Option_Port_3", {"COM 4", "COM 4"}},
    {"Option_Port_4", {"COM 5", "COM 5"}},
    {"Option_Port_5", {"COM 6", "COM 6"}},
    {"Option_Port_6", {"COM 7", "COM 7"}},
    {"Option_Port_7", {"COM 8", "COM 8"}},
    {"Option_Port_8", {"COM 9", "COM 9"}},
    {"Option_Port_9", {"COM 10", "COM 10"}},
    {"Option_Port_10", {"COM 11", "COM 11"}},
    {"Option_Port_11", {"COM 12", "COM 12"}},
    {"Option_Port_12", {"COM 13", "COM 13"}},
    {"Option_Port_13", {"COM 14", "COM 14"}},
    {"Option_Port_14", {"COM 15", "COM 15"}},
    {"Option_Port_15", {"COM 16", "COM 16"}},
};

}  // namespace

Form_setup::Form_setup(AppContext& c)
    : RadioWindow(c), ctx(c), ident_(IdentCheck::Where::PortDialog, [this] { ctx.host.unloadWindow(this); }) {
  setObjectName(QStringLiteral("Form_setup"));
  Captions(kCaptions);
  Make_controls(kLayout);
  connect(Command_ok, &QPushButton::clicked, this, On(&Form_setup::Form_setup_Command_ok_Click));
  connect(Command1, &QPushButton::clicked, this, On(&Form_setup::Form_setup_Command1_Click));

  link = Window_link(ctx, link_profiles::kIdentSetup, this);
}

Form_setup::~Form_setup() = default;

void Form_setup::Form_Load() {
  // 1. The host has applied the captions.
  // 2. Size and place from the main window's inner area, 500 twips above its centre.
  if (ctx.main) {
    const double sw = ctx.main->ScaleWidth(), sh = ctx.main->ScaleHeight();
    const double w = sw / 2.9, h = sh / 2.4;
    setTwipsGeometry((sw - w) / 2, (sh - h) / 2 - 500, w, h);
  }
  Hold_controls(true);

  // 4. Every choice cleared; the current port chosen.
  for (QRadioButton* o : Option_Port) {
    o->setAutoExclusive(false);
    o->setChecked(false);
    o->setAutoExclusive(true);
  }
  for (int i = 0; i < 16; ++i)
    if (i + 1 == ctx.st.Comm_port) Option_Port[static_cast<std::size_t>(i)]->setChecked(true);
  // 5. The window host keeps the window-loaded flag.
}

void Form_setup::Form_Unload() {
  // The dialog's port and timers end with it.
  link->End();
}

void Form_setup::Form_setup_Command_ok_Click() {
  // No second identification while one runs or the dialog is about to close.
  if (link->Refused_while_busy()) return;
  for (int i = 0; i < 16; ++i) {
    if (Option_Port[static_cast<std::size_t>(i)]->isChecked()) {
      ctx.st.Comm_port = static_cast<Int16>(i + 1);
      break;
    }
  }
  for (StatusPanel panel : {StatusPanel::LinkState, StatusPanel::BandA, StatusPanel::BandB})
    link->Panel(panel, QString());
  link->Panel(StatusPanel::Port, QStringLiteral("COM") + QString::number(ctx.st.Comm_port));
  if (!link->Port_open()) {
    ctx.host.unloadWindow(this);
    return;
  }
  Ident_start();
}

void Form_setup::Form_setup_Command1_Click() {
  if (link->Close_request()) ctx.host.unloadWindow(this);
}

void Form_setup::Ident_start() { link->Start(ident_); }
