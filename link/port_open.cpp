/*
 * Opens a window's serial port on Comm_port and leaves the outcome in Port_err: 0 after a
 * successful open, -1 after a failure, with any chosen message shown first.
 */
#include "link/port_open.h"

#include "link/link_texts.h"

void Port_open(SerialPort& MSC, Session& st) { Port_open(MSC, st, nullptr, PortOpenMessage::None); }

const Message& Port_open_message(PortOpenMessage message) {
  return message == PortOpenMessage::Alignment ? Msg_port_error_alignment : Msg_port_error;
}

void Port_open(SerialPort& MSC, Session& st, Prompt* prompt, PortOpenMessage message) {
  st.Port_err = 0;
  if (MSC.open(st.Comm_port)) return;
  const bool chinese = IsChinese(st.Lang_chn);
  // Without a prompt, or with None, a failure stays silent.
  if (prompt && message != PortOpenMessage::None) {
    const Message& m = Port_open_message(message);
    prompt->MsgBox(m.text.in(chinese), m.title.in(chinese), PromptIcon::Exclamation);
  }
  st.Port_err = -1;
}
