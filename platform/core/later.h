#pragma once
// Calls run from the event loop, after the event being handled has returned.
//
// A message box never opens inside a serial port's or a timer's event: Qt
// emits no readyRead for a device while a slot of its readyRead still runs,
// and a timer does not fire again while its own timeout slot runs, so an
// exchange started from the box's nested event loop (a screen reader presses
// Read under a completion message) would hear nothing from the radio. Such a
// handler finishes its work on the port and the data, and posts its report
// here; the report's box then opens from the event loop.
//
// Posted calls run one at a time, in the order they were posted: a call
// posted while another waits in its message box runs once that one has
// returned, so reports follow each other as they did when they were shown at
// once. Production posts to Qt's event loop (platform/qt_services.h); tests
// post to the virtual clock or to Qt's loop.
#include <deque>
#include <functional>

class Later {
 public:
  virtual ~Later() = default;
  void post(std::function<void()> call);

 protected:
  // Runs `drain` once from the event loop.
  virtual void schedule(std::function<void()> drain) = 0;

 private:
  // Asks for one drain when calls wait and none is asked for or running.
  void Request_drain();
  void Run_next();
  std::deque<std::function<void()>> calls_;
  bool scheduled_ = false;
  bool running_ = false;
};

// Held by the adapters of serial ports and timers while the program handles
// one of their events: no message box may open then (the prompts check it).
class PortOrTimerEvent {
 public:
  PortOrTimerEvent() { ++depth_; }
  ~PortOrTimerEvent() { --depth_; }
  PortOrTimerEvent(const PortOrTimerEvent&) = delete;
  PortOrTimerEvent& operator=(const PortOrTimerEvent&) = delete;
  static bool Running() { return depth_ > 0; }

 private:
  static inline int depth_ = 0;
};
