// Program entry: one game per program folder.
#include <new>

#include "platform/MessageBox.h"
#include "platform/Window.h"
#include "shell/GameApp.h"
#include "shell/GameParts.h"

namespace {

constexpr char16_t kNoLockText[] =
    u"The game cannot start: its program folder cannot be opened or locked.";

}  // namespace

int WinMain() {
  HandleEndSignals();
  if (FindWindow(kGameWindowClass)) {
    if (IsInstanceLockUnavailable()) {
      // Not another game: this one cannot tell whether one runs.
      MessageBox(nullptr, kNoLockText, u"PembletPDA", MB_OK | MB_ICONSTOP);
      return 1;
    }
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
