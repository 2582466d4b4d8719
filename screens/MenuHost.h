#pragma once
// What the menu screen needs of the application besides what every screen
// gets: the game's data that a saved game holds, the sound volumes, the
// shared message boxes and font, the settings it switches, the save-game
// folder, the game-running flags, and the ways to tell the player something
// and to end the program.
#include <string>

class CGameDatabase;
class CGameState;
class CMessageBox;
class CSoundSystem;
class CTextLabel;

class CMenuHost {
 public:
  virtual CGameState* GetGameState() const = 0;
  virtual CGameDatabase* GetGameDatabase() const = 0;
  virtual CSoundSystem* GetSoundSystem() const = 0;
  // Message boxes 1 to 4 (slot bar, overwrite, quit, restart) and labels 1
  // to 5; null outside or when missing.
  virtual CMessageBox* GetMessageBox(int number) const = 0;
  virtual CTextLabel* GetLabel(int number) const = 0;

  virtual bool GetSpeechText() const = 0;
  virtual void SetSpeechText(bool on) = 0;
  virtual bool GetLefthanded() const = 0;
  virtual void SetLefthanded(bool on) = 0;

  virtual bool IsGameRunning() const = 0;
  virtual bool IsGameFinished() const = 0;
  virtual void SetGameRunning() = 0;
  // Set only once a switch to the menu has finished: false while the menu
  // is being switched on, true when the window is merely activated again.
  virtual bool IsMenuMode() const = 0;

  // The file `name` + `ext` in the save-game folder, or the folder itself.
  virtual std::u16string GetSaveGamePath(const std::u16string& name, const std::u16string& ext,
                                         bool folderOnly) = 0;
  // Tells the player that something they asked for could not be done.
  virtual void ShowNotice(const std::u16string& text) = 0;
  // Ends the program once the current frame has returned.
  virtual void RequestQuit() = 0;

 protected:
  ~CMenuHost() = default;
};
