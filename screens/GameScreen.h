#pragma once
// The in-game screen. It owns the scene (the running world), keeps its own
// archive manager for the action popup, the inventory bar and the bar's two
// arrows, shares its draw-and-input list with the scene and runs one frame
// of play each time the application asks: it syncs its lists with the
// scene, turns the stylus into the frame's scene event, lets the room
// scripts run, moves the view with the scene's camera and draws the room,
// the interface objects, the talk lines and the cursor. It hands over to the
// menu when the player asks for it, and to the menu or the cutscene player
// when a room script does.
#include <cstdint>
#include <memory>
#include <vector>

#include "resources/Timer.h"
#include "screens/Screen.h"

class CActionPopup;
class CBitmap;
class CGameState;
class CInventory;
class CItemSprite;
class CMrfMgr;
class CObjectList;
class CPreDraw;
class CResource;
class CScene;
class CSoundSystem;
class CTalkDisplay;

class CGameScreen : public CScreenBase {
 public:
  // The interface objects of archive "PW39".
  static constexpr uint32_t kPopupId = 0x8F001;
  static constexpr uint32_t kInventoryId = 0x9F001;
  static constexpr uint32_t kUpArrowId = 0x4F030;
  static constexpr uint32_t kDownArrowId = 0x4F031;

  CGameScreen();
  ~CGameScreen() override;

  // False when already initialised or when the archive manager, the scene
  // or the object list cannot be made.
  bool Init(CScreenHost* host) override;
  bool Shutdown() override;
  // On applies the settings and resumes the room, or after a load enters
  // the saved one; off pauses the room.
  void Activate(bool on) override;
  // One frame of play; 0 when it handed over to the menu.
  int Frame() override;
  void OnInput(int type, int x, int y) override;

  // The keys and the scene's calls.
  void RequestMenu();
  void OnActionKey();
  void NextInventoryPage();
  void PrevInventoryPage();
  void ShowInventory(bool show, bool toggle);
  void CloseActionPopup(bool keep);
  // Whether the bar keys may work the bar: the scene takes player input
  // and the room allows the bar.
  bool InventoryKeysAllowed() const;
  // The room's requests: the room is paused and the cutscene player or the
  // menu takes over.
  void StartCutscene();
  void OpenMenuFromWorld();
  void SetBlank(bool on);

  CScene* GetScene() const { return m_pScene.get(); }
  CActionPopup* GetPopup() const { return m_pPopup; }
  CInventory* GetInventory() const { return m_pInventory; }
  CObjectList* GetObjectList() const { return m_pObjectList.get(); }
  bool IsMenuRequested() const { return m_bMenuRequested; }
  bool IsBlank() const { return m_bBlank; }
  bool IsActive() const { return m_bActive; }

 private:
  bool LoadGui();
  int SyncScene();
  int UpdateScene();
  bool Draw(bool withCursor);
  void EnterMenu();
  // The input side of a frame: long presses, popup and bar; then the
  // frame's scene event.
  int InterpretInput();
  int DispatchAction();
  // The long-press timer runs for `ms` on behalf of `target`.
  void ArmLongPress(uint32_t ms, const CResource* target);
  void StopLongPress();
  void OpenPopupAt(uint32_t target);
  void OpenBarOnHero();
  // Hides the bar and lets the cursor take every shape.
  void HideBar();
  bool IsInteractive(const CResource* object, int code) const;
  int RequestedPauseMode() const;
  bool AnyTalkerBusy() const;
  CTalkDisplay* MainTalker() const;
  CTalkDisplay* AmbientTalker() const;

  std::unique_ptr<CMrfMgr> m_pArchives;
  std::unique_ptr<CScene> m_pScene;
  std::unique_ptr<CObjectList> m_pObjectList;
  CPreDraw* m_pDisplay = nullptr;
  CSoundSystem* m_pSound = nullptr;
  CGameState* m_pGameState = nullptr;
  CBitmap* m_pBackground = nullptr;
  std::vector<CResource*> m_Resources;
  std::vector<CResource*> m_Objects;
  std::vector<CItemSprite*> m_Items;
  int32_t m_nPenX = 0;
  int32_t m_nPenY = 0;
  int32_t m_nWorldX = 0;
  int32_t m_nWorldY = 0;
  int32_t m_nPopupPenX = 0;
  int32_t m_nPopupPenY = 0;
  int32_t m_nPopupWorldX = 0;
  int32_t m_nPopupWorldY = 0;
  uint32_t m_nPopupTarget = 0;
  CActionPopup* m_pPopup = nullptr;
  CInventory* m_pInventory = nullptr;
  bool m_bLongPressArmed = true;
  CTimer m_LongPressTimer;
  // Who armed the long-press timer, by its own identifier (0: nothing):
  // objects under the pen die with their room, identifiers do not.
  uint32_t m_nLongPressTarget = 0;
  bool m_bBlank = false;
  bool m_bMenuRequested = false;
  bool m_bPagedWhileDragging = false;
  // The pen is down on the screen: the scene shows the cursor only then.
  bool m_bPenDown = false;
  bool m_bActive = false;
};
