#pragma once
// The one application object: it creates the game's services in a fixed
// order at start-up and deletes them in reverse at shut-down, queues pen
// events and hands one per frame to the current screen, and switches between
// the in-game screen, the menu screen and the cutscene player.
#include <memory>
#include <string>
#include <vector>

#include "base/InputEvent.h"
#include "screens/MenuHost.h"
#include "screens/ScreenHost.h"
#include "shell/GameWnd.h"

class CGameScreen;
class CMenuScreen;
class CCutscenePlayer;
class CScreenBase;
class CPreDraw;
class CSoundSystem;
class CViewport;
class CMrfMgr;
class CSprite;
class CTextLabel;
class CCursor;
class CMessageBox;
class CGameState;
class CGameDatabase;
class CBuiltinTexts;

class CGameApp : public CGameWnd, public CScreenHost, public CMenuHost {
 public:
  CGameApp();
  ~CGameApp() override;

  // Start-up and shut-down orders.
  bool OnInit() override;
  void OnExit() override;
  // One frame.
  void OnIdle() override;
  void OnActivate() override;
  void OnDeactivate() override;

  // Pen events and keys.
  void OnKeyDown(uint16_t key) override;
  void OnKeyUp(uint16_t key) override;
  void OnStylusDown(int x, int y) override;
  void OnStylusMove(int x, int y) override;
  void OnStylusUp(int x, int y) override;
  void OnStylusHold(int x, int y) override;
  void OnStylusDoubleClick(int x, int y) override;
  void FlushInput() override;
  // The input step of a frame: the event the current screen gets this frame.
  // False when none is due; `moveCursor` tells whether it came from the queue.
  bool TakeInput(InputEvent& event, bool& moveCursor);
  size_t GetQueuedInputCount() const { return m_inputQueue.size(); }

  void GetMemoryBudget(uint32_t& a, uint32_t& b, uint32_t& c, uint32_t& d, uint32_t& temp,
                       uint32_t& chunk) override;
  void SetBusy(bool busy, bool blackScreen) override;
  void SetInputEnabled(bool on) override { CGameWnd::SetInputEnabled(on); }
  bool IsSuspended() const override { return CGameWnd::IsSuspended(); }

  // Image registry and drawing, and the view onto the world.
  CPreDraw* GetDisplay() const override { return m_pDisplay; }
  CViewport* GetViewport() const override { return m_pViewport; }

  // The running game, its script data and the program's own texts.
  CGameState* GetGameState() const override { return m_pGameState; }
  CGameDatabase* GetGameDatabase() const override { return m_pGameDatabase; }
  CBuiltinTexts* GetBuiltinTexts() const { return m_pBuiltinTexts; }

  // Screens.
  void SetMenuMode(bool on) override;
  void SetCutsceneMode(bool on) override;
  bool IsMenuMode() const override { return m_menuMode; }
  bool IsCutsceneMode() const { return m_cutsceneMode; }
  CGameScreen* GetGameScreen() const { return m_pGameScreen; }
  CMenuHost* GetMenuHost() override { return this; }
  // The menu's quit: the program closes once the frame has returned.
  void RequestQuit() override { m_quitRequested = true; }
  void ShowNotice(const std::u16string& text) override;
  CMenuScreen* GetMenuScreen() const { return m_pMenuScreen; }
  CCutscenePlayer* GetCutscenePlayer() const override { return m_pCutscenePlayer; }

  void SetGameRunning() override;
  bool IsGameRunning() const override { return m_gameRunning; }
  void SetGameFinished() { m_gameFinished = true; }
  bool IsGameFinished() const override { return m_gameFinished; }

  // Settings.
  bool LoadSettings(bool lefthandedOnly);
  bool SaveSettings();
  bool GetShadows() const { return m_shadows; }
  void SetShadows(bool on) { m_shadows = on; }
  bool GetTransparency() const { return m_transparency; }
  void SetTransparency(bool on) { m_transparency = on; }
  bool GetSpeechText() const override { return m_speechText; }
  void SetSpeechText(bool on) override { m_speechText = on; }
  bool GetLefthanded() const override { return m_lefthanded; }
  void SetLefthanded(bool on) override { m_lefthanded = on; }
  int GetTextSpeed() const { return m_textSpeed; }
  void SetTextSpeed(int speed);
  CPlaySettings GetPlaySettings() const override;
  // Label 2.
  CTextLabel* GetCaptionLabel() const override { return GetLabel(2); }

  // The sound system keeps the three category volumes.
  CSoundSystem* GetSoundSystem() const override { return m_pSoundSystem.get(); }
  // The display, sound, game state, archive folder and rotation a scene
  // works with, and the busy indicator and pen queue it reaches back to.
  CSceneServices GetSceneServices() override;

  // Folders beside the program file.
  std::u16string GetResourcePath(const std::u16string& name, const std::u16string& ext);
  std::u16string GetSaveGamePath(const std::u16string& name, const std::u16string& ext,
                                 bool folderOnly) override;
  std::u16string GetScreenShotPath(const std::u16string& name, const std::u16string& ext,
                                   bool folderOnly);
  bool CheckDataFiles();
  // Whether some slot holds a saved game that can be read.
  bool HasSavedGames();
  // Removes the temporary files that saves and settings writes of killed
  // runs left. Only for the game that holds the program folder's lock.
  void RemoveLeftovers();

  // The three full-screen splash images: 0 at start, 1 after loading (with
  // the version text), 2 at exit.
  void ShowSplash(int index, uint32_t waitMs, bool withVersion);
  // A splash picture from the cutscene archive, shown in screen coordinates.
  CSprite* LoadSplashImage(uint32_t entryId, uint32_t objectId);

  // The interface objects every screen shares, built from archive "PW39".
  static constexpr int kLabelCount = 5;
  static constexpr int kMessageBoxCount = 4;
  bool LoadGui();
  bool InitGui();
  bool ReleaseGui();
  void AttachDialogFont(CMessageBox* box, CTextLabel* label);
  CMrfMgr* GetArchiveManager() const { return m_pMrfMgr; }
  // Labels 1 to 5 and message boxes 1 to 4; null outside.
  CTextLabel* GetLabel(int number) const override;
  CMessageBox* GetMessageBox(int number) const override;
  CCursor* GetCursor() const override { return m_pCursor; }
  CCursor* GetBusyCursor() const { return m_pBusyCursor; }

 private:
  // The start-up steps in order; false at the first that fails.
  bool StartUp();
  // The shut-down steps after the settings are saved: every thread and
  // service that exists is stopped and released in reverse order of creation.
  void ReleaseServices();
  // Start-up steps 4 to 7.
  bool CreateDisplay();
  // Start-up steps 15 to 17.
  bool CreateGameData();
  std::u16string FolderPath(std::u16string& cache, const char16_t* folderName);
  // The screen that gets input and frames; null until all three exist.
  CScreenBase* CurrentScreen() const;
  bool AllScreensExist() const;
  // The interface pictures that InitGui registers, in its order.
  std::vector<CSprite*> GuiPictures() const;
  // Draws splash picture `index` from the cutscene archive and lets it go.
  void DrawSplashImage(int index);

  CPreDraw* m_pDisplay = nullptr;
  CMrfMgr* m_pMrfMgr = nullptr;
  CTextLabel* m_pLabels[kLabelCount] = {};
  CCursor* m_pCursor = nullptr;
  CCursor* m_pBusyCursor = nullptr;
  CMessageBox* m_pMessageBoxes[kMessageBoxCount] = {};
  CGameScreen* m_pGameScreen = nullptr;
  CMenuScreen* m_pMenuScreen = nullptr;
  CCutscenePlayer* m_pCutscenePlayer = nullptr;
  CViewport* m_pViewport = nullptr;
  std::unique_ptr<CSoundSystem> m_pSoundSystem;
  CGameState* m_pGameState = nullptr;
  CGameDatabase* m_pGameDatabase = nullptr;
  CBuiltinTexts* m_pBuiltinTexts = nullptr;

  bool m_shadows = true;
  bool m_transparency = true;
  bool m_speechText = true;
  bool m_lefthanded = false;
  int m_textSpeed = 5;

  std::u16string m_resourcePath;
  std::u16string m_saveGamePath;
  std::u16string m_screenShotPath;

  bool m_menuMode = false;
  bool m_cutsceneMode = false;
  bool m_releasePending = false;
  POINT m_lastPen;
  std::vector<InputEvent> m_inputQueue;
  bool m_gameRunning = false;
  bool m_gameFinished = false;
  bool m_quitRequested = false;
};

// The single application object (null before it exists), for the shell
// alone: the floors below are handed what they need.
CGameApp* GetGameApp();
void SetGameApp(CGameApp* app);
