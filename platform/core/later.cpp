/*
 * Each drain runs one posted call and then asks for the next, so calls run one per drain, in post
 * order.
 */
#include "platform/core/later.h"

#include <utility>

void Later::post(std::function<void()> call) {
  calls_.push_back(std::move(call));
  Request_drain();
}

void Later::Request_drain() {
  if (scheduled_ || running_ || calls_.empty()) return;
  scheduled_ = true;
  schedule([this] {
    scheduled_ = false;
    Run_next();
  });
}

void Later::Run_next() {
  if (running_ || calls_.empty()) return;
  std::function<void()> call = std::move(calls_.front());
  calls_.pop_front();
  running_ = true;
  call();
  running_ = false;
  Request_drain();
}
