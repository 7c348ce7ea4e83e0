#pragma once
// A prompt that records every message box and returns at once. A box asked
// for inside a serial port's or a timer's event fails the test: such a box
// leaves the port deaf while it is open (platform/core/later.h).
#include "platform/core/later.h"
#include "platform/core/prompt.h"

#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <vector>

struct PromptCall {
  QString text, title;
  PromptIcon icon;
};

class RecordingPrompt : public Prompt {
 public:
  void MsgBox(const QString& text, const QString& title, PromptIcon icon) override {
    EXPECT_FALSE(PortOrTimerEvent::Running())
        << "a message box inside a serial port's or a timer's event: " << text.toStdString();
    calls.push_back({text, title, icon});
    if (onShow) onShow(calls.back());
  }
  std::vector<PromptCall> calls;
  // Runs while the "message box" is open (a test can act as the user would).
  std::function<void(const PromptCall&)> onShow;
};
