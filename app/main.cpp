// The program: production services on Qt, one session and one image, the main window.
//
// Everything runs on the user-interface thread: user events, timer ticks and
// serial receive events alike. There are no worker threads and no locks. Nor
// are there mutable globals (but the count of serial port and timer events on
// the stack, platform/core/later.h, and the standard icons the application's
// style keeps once made, platform/shared_icon_style.h): the session and the
// image live here and reach every window through its context, so each test
// builds a fresh state.
#include "app/ui/MDImain.h"
#include "platform/qt_services.h"
#include "platform/qt_system_info.h"
#include "platform/shared_icon_style.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  SharedIconStyle::Install();
  QtPrompt prompt;
  QtSerialPortFactory ports;
  QtTimerFactory timers;
  QtLater later;
  QtSystemInfoTool sysinfo;
  Services svc;
  svc.prompt = &prompt;
  svc.ports = &ports;
  svc.timers = &timers;
  svc.later = &later;
  svc.sysinfo = &sysinfo;
  svc.screen = [] {
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return ScreenInfo{};
    return ScreenInfo{s->size().width(), s->size().height(), static_cast<int>(s->logicalDotsPerInch())};
  };
  Session st;
  ImageStore image;
  MDImain main(st, image, svc);
  prompt.setParent(&main);
  prompt.setLater(&later);
  main.MDImain_MDIForm_Load();
  return app.exec();
}
