// How close the read and write dialogs and the alignment window's read and
// write come to what the line allows.
//
// The real windows, on the production serial adapter and timers, read and
// write the simulated radio behind a pseudo-terminal that moves every byte,
// both ways, at 9600 baud (10 bits a byte, about 1.04 ms). For each exchange
// it prints:
// - the elapsed time from the button to the completion message;
// - the floor: bytes on the line x 10 bits / 9600 + 15 ms for every frame the
//   PC queues (the sender's fixed delay), and the ratio of the two;
// - the longest stall of the user-interface event loop during the exchange:
//   the longest time the loop spent on one event (timer tick, serial event,
//   button, paint), the button's own handling (it opens the port) included;
// - the button's handling alone (opening a port writes Qt's lock file for
//   it, synced to disk: fast where /run/lock is a tmpfs) and the longest
//   other event.
// Nothing else runs in the loop meanwhile: a probe timer ticking every
// millisecond would itself slow the exchange.
//
//   build/default/tests/bench/bench_readwrite [rounds]
#include "alignment/ui/frm_Adj_Txp.h"
#include "app/ui/MDImain.h"
#include "link/ui/Form_Comm_Read.h"
#include "link/ui/Form_Comm_Write.h"
#include "platform/qt_services.h"
#include "platform/shared_icon_style.h"
#include "state/image_store.h"
#include "state/session.h"
#include "support/radio_sim.h"
#include "support/recording_prompt.h"
#include "support/sim_pty.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocale>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kPort = 4;
constexpr int kHandshakeFrames = 3;  // entry sequence, 0x02, 0x06

// Times every event the application delivers from its event loop (the
// outermost delivery only: nested sends belong to the event that made them).
class TimedApplication : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override {
    if (depth_++ > 0) {
      const bool r = QApplication::notify(receiver, event);
      --depth_;
      return r;
    }
    QElapsedTimer t;
    t.start();
    const bool r = QApplication::notify(receiver, event);
    longestNs = std::max(longestNs, t.nsecsElapsed());
    --depth_;
    return r;
  }
  qint64 longestNs = 0;

 private:
  int depth_ = 0;
};

// The exchanges, in the order they run in a round.
enum class Exchange { ReadAll, WriteAll, AdjRead, AdjWrite };
constexpr Exchange kExchanges[] = {Exchange::ReadAll, Exchange::WriteAll, Exchange::AdjRead, Exchange::AdjWrite};
const char* Name(Exchange e) {
  switch (e) {
    case Exchange::ReadAll: return "read-all ";
    case Exchange::WriteAll: return "write-all";
    case Exchange::AdjRead: return "adj read ";
    case Exchange::AdjWrite: return "adj write";
  }
  return "";
}

struct Figures {
  double elapsedS = 0, floorS = 0, stallMs = 0, buttonMs = 0, eventMs = 0;
  long bytes = 0, frames = 0;
  bool completed = false;
};

QString Fixed(double v, int decimals) { return QLocale::c().toString(v, 'f', decimals); }

// Runs the event loop for `ms`.
void Pause(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

class Bench {
 public:
  explicit Bench(TimedApplication& app)
      : app_(app), ports_([this](int n) { return n == kPort ? pty_.slavePath() : QString(); }) {
    pty_.paced = true;
    for (std::size_t i = 0; i < sim_.memory.size(); ++i) sim_.memory[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
    // Count the radio's bytes on their way out.
    auto transmit = sim_.transmit;
    sim_.transmit = [this, transmit](const SimTransmission& t) {
      radioBytes_ += static_cast<long>(t.bytes.size());
      transmit(t);
    };
    SharedIconStyle::Install();
    svc_.prompt = &prompt_;
    svc_.ports = &ports_;
    svc_.timers = &timers_;
    svc_.later = &later_;
    main_ = std::make_unique<MDImain>(st_, image_, svc_);
    main_->MDImain_MDIForm_Load();
    st_.Comm_port = kPort;
  }
  bool ready() const { return pty_.isOpen(); }

  Figures run(Exchange which) {
    LinkSession* link = nullptr;
    QPushButton* start = nullptr;
    switch (which) {
      case Exchange::WriteAll: {
        main_->MDImain_Prog_write_Click();
        auto* w = main_->host().find<Form_Comm_Write>();
        link = w->link.get();
        start = w->Command_Write;
        break;
      }
      case Exchange::ReadAll: {
        main_->MDImain_Prog_read_Click();
        auto* r = main_->host().find<Form_Comm_Read>();
        link = r->link.get();
        start = r->Command_read;
        break;
      }
      case Exchange::AdjRead:
      case Exchange::AdjWrite: {
        main_->MDImain_Adj_Edit_Click();
        auto* a = main_->host().find<frm_Adj_Txp>();
        link = a->link.get();
        start = which == Exchange::AdjRead ? a->Command_read : a->Command_Write;
        break;
      }
    }
    // The dialog is drawn and the line is quiet before the button is pressed.
    Pause(300);

    const long pcBefore = static_cast<long>(sim_.received.size());
    const long radioBefore = radioBytes_;
    const long framesBefore = static_cast<long>(sim_.readRequests.size() + sim_.writes.size());
    const std::size_t promptsBefore = prompt_.calls.size();

    QEventLoop loop;
    prompt_.onShow = [&](const PromptCall&) { loop.quit(); };
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    Figures f;
    QElapsedTimer clock;
    clock.start();
    limit.start(120000);
    app_.longestNs = 0;
    start->click();
    f.buttonMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    loop.exec();
    f.elapsedS = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    prompt_.onShow = nullptr;

    f.completed = prompt_.calls.size() > promptsBefore &&
                  prompt_.calls.back().text.startsWith(QStringLiteral("Complete")) && !link->Busy();
    f.bytes = static_cast<long>(sim_.received.size()) - pcBefore + radioBytes_ - radioBefore;
    f.frames = kHandshakeFrames + static_cast<long>(sim_.readRequests.size() + sim_.writes.size()) - framesBefore;
    f.floorS = static_cast<double>(f.bytes) * 10.0 / 9600.0 + 0.015 * static_cast<double>(f.frames);
    f.eventMs = static_cast<double>(app_.longestNs) / 1e6;
    f.stallMs = std::max(f.buttonMs, f.eventMs);
    return f;
  }

 private:
  TimedApplication& app_;
  RadioSim sim_;
  SimPty pty_{sim_};
  long radioBytes_ = 0;
  RecordingPrompt prompt_;
  QtSerialPortFactory ports_;
  QtTimerFactory timers_;
  QtLater later_;
  Services svc_;
  Session st_;
  ImageStore image_;
  std::unique_ptr<MDImain> main_;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TimedApplication app(argc, argv);
  const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 1;
  Bench bench(app);
  if (!bench.ready()) {
    std::fputs("no pseudo-terminal\n", stderr);
    return 2;
  }
  QTextStream out(stdout);
  bool ok = true;
  for (int round = 0; round < rounds; ++round) {
    for (Exchange e : kExchanges) {
      const Figures f = bench.run(e);
      const double ratio = f.elapsedS / f.floorS;
      out << Name(e) << ": elapsed " << Fixed(f.elapsedS, 3) << " s, floor " << Fixed(f.floorS, 3) << " s (" << f.bytes
          << " bytes, " << f.frames << " frames), ratio " << Fixed(ratio, 3) << ", longest stall "
          << Fixed(f.stallMs, 1) << " ms (button with port open " << Fixed(f.buttonMs, 1) << " ms, longest other event "
          << Fixed(f.eventMs, 1) << " ms)" << (f.completed ? "" : "  NOT COMPLETED") << Qt::endl;
      ok = ok && f.completed && ratio <= 1.05 && f.stallMs < 20;
    }
  }
  out << (ok ? "targets met (ratio <= 1.05, stall < 20 ms)" : "targets MISSED (ratio <= 1.05, stall < 20 ms)")
      << Qt::endl;
  return ok ? 0 : 1;
}
