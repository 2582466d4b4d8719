// Program entry: one game per program folder.
#include <new>

#include "platform/MessageBox.h"
#include "platform/Window.h"
#include "shell/GameApp.h"
#include "shell/GameParts.h"

int WinMain() {
  HandleEndSignals();
  if (FindWindow(kGameWindowClass)) {
    MessageBeep();
    return 0;
  }
  RegisterGameParts();
  auto* app = new (std::nothrow) CGameApp;
  if (app == nullptr) return 0;
  SetGameApp(app);
  const bool ran = app->Run();
  SetGameApp(nullptr);
  delete app;
  // A game that had to close because its display failed did not end well.
  return ran && !IsDisplayLost() ? 0 : 1;
}

int main() { return WinMain(); }
