#include "shell/GameApp.h"

#include <new>

#include "dialogue/BuiltinTexts.h"
#include "dialogue/GameDatabase.h"
#include "dialogue/Talker.h"
#include "graphics/PreDraw.h"
#include "graphics/Screen.h"
#include "graphics/Viewport.h"
#include "objects/Cursor.h"
#include "objects/MessageBox.h"
#include "platform/MessageBox.h"
#include "resources/MrfMgr.h"
#include "screens/CutscenePlayer.h"
#include "screens/GameScreen.h"
#include "screens/MenuScreen.h"
#include "shell/GameAppRooms.h"
#include "sound/SoundSystem.h"
#include "world/GameState.h"

namespace {
CGameApp* g_pApp = nullptr;

constexpr char16_t kReinstallText[] =
    u"There is a problem with your Pemblet Wistaine PDA installation. Please re-install the game!";

template <typename T>
bool CreateScreenObject(T*& screen, CGameApp* app) {
  screen = new (std::nothrow) T;
  return screen != nullptr && screen->Init(app);
}

template <typename T>
void DeleteScreenObject(T*& screen) {
  if (screen == nullptr) return;
  screen->Shutdown();
  delete screen;
  screen = nullptr;
}
}  // namespace

CGameApp* GetGameApp() { return g_pApp; }

void SetGameApp(CGameApp* app) { g_pApp = app; }

CGameApp::CGameApp() {
  LoadSettings(true);
  m_title = u"PembletPDA";
  m_orientation = m_lefthanded ? 3 : 1;
}

CGameApp::~CGameApp() = default;

void CGameApp::GetMemoryBudget(uint32_t& a, uint32_t& b, uint32_t& c, uint32_t& d, uint32_t& temp,
                               uint32_t& chunk) {
  a = 1280000;
  b = 512000;
  c = 512000;
  d = 5632000;
  temp = 2048000;
  chunk = 3072000;
}

bool CGameApp::OnInit() {
  if (StartUp()) return true;
  // Whatever started before the failing step stops here, threads first, so
  // that nothing runs on while the window base releases the rest.
  ReleaseServices();
  return false;
}

bool CGameApp::StartUp() {
  // 1. The data files.
  if (!CheckDataFiles()) {
    MessageBox(nullptr, kReinstallText, u"Game not installed correctly", MB_OK | MB_ICONSTOP);
    return false;
  }
  // This game holds the folder's lock: no other one writes its files now.
  RemoveLeftovers();
  // 2. No input until the game screen is first activated.
  SetInputEnabled(false);
  FlushInput();
  // 3. The application's archive manager, handed the resource folder and
  //    the screen rotation, with the cutscene archive, which holds the
  //    splash pictures.
  m_pMrfMgr = new (std::nothrow) CMrfMgr;
  if (m_pMrfMgr == nullptr) return false;
  m_pMrfMgr->SetFolder(FolderPath(m_resourcePath, u"Resources"));
  CScreen* screen = GetScreen();
  m_pMrfMgr->SetRotation(screen != nullptr ? screen->GetRotation() : 0);
  if (!m_pMrfMgr->Open(false, true)) return false;
  // 4-7. The image registry and the viewport over the screen.
  if (!CreateDisplay()) return false;
  // 8. The first splash.
  ShowSplash(0, 0, false);
  // 9. The sound system; when it cannot start, the game runs silently.
  m_pSoundSystem.reset(new (std::nothrow) CSoundSystem);
  if (!m_pSoundSystem) return false;
  m_pSoundSystem->Init(22050, 32);
  // 10. The seven other settings.
  if (!LoadSettings(false)) return false;
  // 11. The interface objects.
  if (!LoadGui()) return false;
  // 12. The cursors' animation threads.
  m_pCursor->Start(m_pDisplay);
  m_pBusyCursor->Start(m_pDisplay);
  // 13. The message boxes' cursor and caption.
  for (CMessageBox* box : m_pMessageBoxes) {
    box->m_pCursor = m_pCursor;
    AttachDialogFont(box, m_pLabels[1]);
  }
  // 14. Their pictures and colours.
  if (!InitGui()) return false;
  // 15-17. Game state, game database (the text archive), built-in texts.
  if (!CreateGameData()) return false;
  // 18. The second splash with the version text.
  ShowSplash(1, 3000, true);
  // 19. The three screens; the rooms the game screen makes get their
  // services first.
  SetRoomServices(MakeRoomServices(*this));
  if (!CreateScreenObject(m_pGameScreen, this)) return false;
  if (!CreateScreenObject(m_pMenuScreen, this)) return false;
  if (!CreateScreenObject(m_pCutscenePlayer, this)) return false;
  // 20. The game screen is current; its activation switches input on.
  m_menuMode = false;
  m_pGameScreen->Activate(true);
  return true;
}

void CGameApp::OnExit() {
  SetInputEnabled(false);
  FlushInput();
  ShowSplash(2, 3000, false);
  SaveSettings();
  ReleaseServices();
}

void CGameApp::ReleaseServices() {
  // 4. The cursors' threads end.
  for (CCursor* cursor : {m_pCursor, m_pBusyCursor}) {
    if (cursor != nullptr) cursor->Shutdown();
  }
  // 5. The screens.
  DeleteScreenObject(m_pCutscenePlayer);
  DeleteScreenObject(m_pMenuScreen);
  DeleteScreenObject(m_pGameScreen);
  SetRoomServices({});
  // 6. The interface pictures.
  ReleaseGui();
  // 7. Game database and game state.
  if (m_pGameDatabase != nullptr) m_pGameDatabase->Clear();
  delete m_pGameDatabase;
  m_pGameDatabase = nullptr;
  delete m_pGameState;
  m_pGameState = nullptr;
  // 8. The archive manager, and with it the interface objects.
  if (m_pMrfMgr != nullptr) {
    m_pMrfMgr->Close();
    delete m_pMrfMgr;
    m_pMrfMgr = nullptr;
  }
  m_pCursor = m_pBusyCursor = nullptr;
  for (CTextLabel*& label : m_pLabels) label = nullptr;
  for (CMessageBox*& box : m_pMessageBoxes) box = nullptr;
  // 9. Viewport.
  delete m_pViewport;
  m_pViewport = nullptr;
  // 10. Sound system.
  if (m_pSoundSystem) m_pSoundSystem->Close();
  m_pSoundSystem.reset();
  // 11. The image registry.
  if (m_pDisplay != nullptr) {
    m_pDisplay->Destroy();
    delete m_pDisplay;
    m_pDisplay = nullptr;
  }
  // 12. Built-in texts.
  delete m_pBuiltinTexts;
  m_pBuiltinTexts = nullptr;
}

CSceneServices CGameApp::GetSceneServices() {
  CSceneServices services;
  services.display = m_pDisplay;
  services.sound = m_pSoundSystem.get();
  services.gameState = m_pGameState;
  services.resourceFolder = FolderPath(m_resourcePath, u"Resources");
  CScreen* screen = GetScreen();
  services.rotation = screen != nullptr ? screen->GetRotation() : 0;
  services.setBusy = [this](bool busy, bool blackScreen) { SetBusy(busy, blackScreen); };
  services.flushInput = [this] { FlushInput(); };
  // The main display writes in label 3's font, the ambient one in label 4's.
  services.prepareTalker = [this, folder = services.resourceFolder](CTalkDisplay& display,
                                                                    int index) {
    CTalker::Prepare(display, m_pGameDatabase, GetLabel(index == 0 ? 3 : 4), folder);
  };
  services.setTextEnabled = [this](uint32_t textId, bool enabled) {
    if (m_pGameDatabase != nullptr) m_pGameDatabase->SetTextEnabled(textId, enabled ? 1 : 0);
  };
  services.setVerbText3 = [this](uint32_t objectId, uint32_t builtinTextId) {
    if (m_pGameDatabase != nullptr) m_pGameDatabase->SetVerbText3(objectId, builtinTextId);
  };
  services.setObjectState = [this](uint32_t objectId, uint8_t state) {
    if (m_pGameDatabase != nullptr) m_pGameDatabase->SetObjectState(objectId, state);
  };
  services.hasText = [this](uint32_t textId) {
    return m_pGameDatabase == nullptr || m_pGameDatabase->FindText(textId) != nullptr;
  };
  return services;
}

bool CGameApp::CreateDisplay() {
  CScreen* screen = GetScreen();
  m_pDisplay = new (std::nothrow) CPreDraw(screen);
  if (m_pDisplay == nullptr) {
    MessageBox(nullptr, u"CPreDraw construction failed!", u"Error", MB_OK | MB_ICONSTOP);
    return false;
  }
  m_pViewport = new (std::nothrow) CViewport;
  if (m_pViewport == nullptr) return false;
  if (screen != nullptr) {
    m_pViewport->m_viewWidth = screen->GetWidth();
    m_pViewport->m_viewHeight = screen->GetHeight();
  }
  if (!m_pDisplay->Create()) {
    MessageBox(nullptr, u"m_pDisplay->Create() failed!", u"Error", MB_OK | MB_ICONSTOP);
    return false;
  }
  m_pDisplay->SetViewport(m_pViewport);
  m_pDisplay->SetTransparency(m_transparency ? 1 : 0);
  return true;
}

bool CGameApp::CreateGameData() {
  m_pGameState = new (std::nothrow) CGameState;
  if (m_pGameState == nullptr) return false;
  m_pGameDatabase = new (std::nothrow) CGameDatabase(m_pGameState);
  if (m_pGameDatabase == nullptr) return false;
  if (!m_pGameDatabase->Load(GetResourcePath(u"PW41", u".mrf"))) {
    MessageBox(nullptr, kReinstallText, u"Wrong language version", MB_OK | MB_ICONSTOP);
    return false;
  }
  m_pBuiltinTexts = new (std::nothrow) CBuiltinTexts;
  return m_pBuiltinTexts != nullptr;
}

bool CGameApp::AllScreensExist() const {
  return m_pGameScreen != nullptr && m_pMenuScreen != nullptr && m_pCutscenePlayer != nullptr;
}

CScreenBase* CGameApp::CurrentScreen() const {
  if (!AllScreensExist()) return nullptr;
  if (m_menuMode) return m_pMenuScreen;
  if (m_cutsceneMode) return m_pCutscenePlayer;
  return m_pGameScreen;
}

void CGameApp::OnIdle() {
  InputEvent event;
  bool fromQueue = false;
  if (TakeInput(event, fromQueue)) {
    if (fromQueue && m_pCursor != nullptr) m_pCursor->SetPosition(event.x, event.y);
    if (CScreenBase* screen = CurrentScreen()) screen->OnInput(event.type, event.x, event.y);
  }
  if (m_pSoundSystem) m_pSoundSystem->Update();
  if (CScreenBase* screen = CurrentScreen()) screen->Frame();
  // Closing deletes the screens: never from inside one of their frames.
  if (m_quitRequested) {
    m_quitRequested = false;
    Close();
  }
}

void CGameApp::ShowNotice(const std::u16string& text) {
  MessageBox(nullptr, text.c_str(), u"PembletPDA", MB_OK | MB_ICONEXCLAMATION);
}

void CGameApp::OnDeactivate() {
  if (CScreenBase* screen = CurrentScreen()) screen->Activate(false);
}

void CGameApp::OnActivate() {
  if (CScreenBase* screen = CurrentScreen()) screen->Activate(true);
}

void CGameApp::SetMenuMode(bool on) {
  if (m_cutsceneMode || m_menuMode == on || !AllScreensExist()) return;
  if (on) {
    m_pGameScreen->Activate(false);
    m_pMenuScreen->Activate(true);
  } else {
    m_pMenuScreen->Activate(false);
    m_pGameScreen->Activate(true);
  }
  m_menuMode = on;
}

void CGameApp::SetCutsceneMode(bool on) {
  if (m_menuMode || m_cutsceneMode == on || !AllScreensExist()) return;
  if (on) {
    m_pGameScreen->Activate(false);
    m_pCutscenePlayer->Activate(true);
  } else {
    m_pCutscenePlayer->Activate(false);
    m_pGameScreen->Activate(true);
    m_pCutscenePlayer->m_bDone = 1;
  }
  m_cutsceneMode = on;
}

void CGameApp::SetGameRunning() {
  m_gameRunning = true;
  m_gameFinished = false;
}
