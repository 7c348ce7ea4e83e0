/*
 * Builds a window's link session on the program's shared ports, timers, prompt and deferred-call
 * queue, sending status-panel text to the main window.
 */
#include "link/ui/window_link.h"

std::unique_ptr<LinkSession> Window_link(AppContext& ctx, const LinkProfile& profile, HandlerOwner* owner) {
  MainFrame* main = ctx.main;
  return std::make_unique<LinkSession>(*ctx.svc.ports, *ctx.svc.timers,
                                       LinkEngine::Env{ctx.st, ctx.svc.prompt,
                                                       [main](StatusPanel panel, const QString& text) {
                                                         // The main window is captured when the session is
                                                         // built; without one, panel text is dropped.
                                                         if (main) main->SetPanelText(static_cast<int>(panel), text);
                                                       },
                                                       ctx.svc.later},
                                       profile, owner);
}
