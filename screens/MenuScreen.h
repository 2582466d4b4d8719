#pragma once
// The in-game menu: resume, save into and load from one hundred slots, quit,
// the speech-text and left-handed switches and the three volumes. It owns
// its archive manager (the pictures and sounds of "PW39"), its object list,
// the slot list's three rows, the thumbnail sprite and the snapshot read
// last; the message boxes, the cursor and the font belong to the
// application.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "objects/Point.h"
#include "screens/Screen.h"

class CBitmap;
class CButton;
class CCursor;
class CMenuHost;
class CMessageBox;
class CMrfMgr;
class CObjectList;
class CPreDraw;
class CResourceLoaderList;
class CSaveState;
class CSoundObject;
class CSoundSystem;
class CSprite;
class CTextLabel;
class CTimer;

class CMenuScreen : public CScreenBase {
 public:
  static constexpr int kSlotCount = 100;
  static constexpr int kRowCount = 3;
  static constexpr size_t kNameLength = 14;
  static constexpr uint32_t kThumbnailId = 0x4F00F;
  // Keys of the name keyboard besides the 36 characters.
  // What a slot's file holds: nothing, a saved game the list could read, or
  // a file that cannot be read as one (listed, never written over unasked).
  enum class SlotKind : uint8_t { kFree, kSaved, kDamaged };
  // The text of a damaged slot's row; not a name the keyboard can type.
  static constexpr char16_t kDamagedText[] = u"(damaged)";
  // What the player is told when a chosen slot cannot be loaded, and when a
  // save could not be written.
  static constexpr char16_t kLoadFailedText[] = u"This saved game cannot be loaded.";
  static constexpr char16_t kSaveFailedText[] = u"The game could not be saved.";
  static constexpr int kKeyBackspace = 36;
  static constexpr int kKeyOk = 37;
  static constexpr int kKeyCancel = 38;

  CMenuScreen();
  ~CMenuScreen() override;

  // False when already initialised, without a menu host, or when something
  // cannot be created (what was made is released again).
  bool Init(CScreenHost* host) override;
  bool Shutdown() override;
  void Activate(bool on) override;
  int Frame() override;
  void OnInput(int type, int x, int y) override;

  // The slot file of a slot number.
  std::u16string GetSlotPath(int slot);
  // The slider frame (1 to 13) that shows a volume.
  static int VolumeToFrame(float volume);
  // The volume one step down (-1) or up (+1) from `volume`, and the frame
  // that shows it.
  static int StepVolume(int volume, int direction, int& frame);

  // What the tests look at.
  const std::vector<std::u16string>& GetSlotNames() const { return m_SlotNames; }
  const std::vector<SlotKind>& GetSlotKinds() const { return m_SlotKinds; }
  int GetTopRow() const { return m_nTopRow; }
  int GetSelected() const { return m_nSelected; }
  bool IsLoadMode() const { return m_bLoadMode; }
  bool IsSaveMode() const { return m_bSaveMode; }
  bool IsTyping() const { return m_bTyping; }
  const std::u16string& GetName() const { return m_sName; }
  bool IsCaretOn() const { return m_bCaretOn; }
  CTextLabel* GetRow(int row) const { return m_pRows[row]; }
  CSprite* GetThumbnail() const { return m_pThumbnail; }
  CSprite* GetScrollThumb() const { return m_pScrollThumb; }
  CSprite* GetKeyboard() const { return m_pKeyboard; }
  CButton* GetListUpButton() const { return m_pListUpButton; }
  CButton* GetListDownButton() const { return m_pListDownButton; }
  CButton* GetLoadButton() const { return m_pLoadButton; }
  CButton* GetSaveButton() const { return m_pSaveButton; }
  CButton* GetResumeButton() const { return m_pResumeButton; }
  CButton* GetQuitButton() const { return m_pQuitButton; }
  CButton* GetSpeechTextToggle() const { return m_pSpeechTextToggle; }
  CButton* GetLefthandedToggle() const { return m_pLefthandedToggle; }
  CSprite* GetSpeechTextMark() const { return m_pSpeechTextMark; }
  CSprite* GetLefthandedMark() const { return m_pLefthandedMark; }
  CSprite* GetMusicSlider() const { return m_pMusicSlider; }
  CSprite* GetSpeechSlider() const { return m_pSpeechSlider; }
  CSprite* GetEffectSlider() const { return m_pEffectSlider; }
  // The buttons of the three volume rows: music, speech, effects; minus
  // then plus.
  CButton* GetVolumeButton(int row, bool plus) const;

 private:
  struct VolumeRow;

  // Building and taking down (MenuLayout.cpp).
  bool CreateParts();
  bool LoadGui();
  bool CreateRows();
  void AddMessageBoxes();
  // Registers the archive's images and sounds with the display and the
  // sound system, or releases them.
  void RegisterResources(bool on);
  void Layout();
  void DeleteParts();

  // The frame (MenuScreen.cpp).
  int HandleControls();
  int HandleSlotBar();
  void LeaveSlotBarMode();
  void FinishSaveMode();
  void Draw(bool withCursor);
  void DrawCursor();
  void EnableButtons(bool on);
  void OnQuit();
  void OnResume();
  void OnLoad();
  void OnSave();
  // The mode flags with their titles.
  void SetMode(bool load, bool save);
  // Load or save mode: the slot bar opens (and in save mode the keyboard)
  // and the other controls are switched off.
  void OpenSlotBar(bool save);
  void PlayClick();
  void UpdateInput();
  // Runs the action of the first of the buttons that reports a click.
  using Action = void (CMenuScreen::*)();
  bool TakeClick(std::initializer_list<std::pair<CButton*, Action>> buttons);
  CMessageBox* Box(int number) const;

  // The slot list (MenuSlots.cpp).
  void ScanSaves();
  void UpdateList();
  void ShowRows(int extra);
  void PlaceThumb(int rows, float percent);
  void ScrollUp();
  void ScrollDown();
  void SelectRow();
  bool RowUnderPen();
  void DrawRows(int selectedRow);
  void DragThumb();
  int ThumbTravel() const;
  SlotKind KindOf(int slot) const;

  // Thumbnails, saving and loading (MenuSaveLoad.cpp).
  void ShowScreenshot();
  bool ShowPreview(const std::u16string& path);
  void ShowThumbnail(CBitmap* bitmap);
  void RegisterThumbnail(CBitmap* bitmap);
  void ReleaseThumbnail();
  void FreePreview();
  CSaveState* ReadSnapshot(const std::u16string& path);
  int Load();
  void LoadFailed();
  bool SaveGame(const std::u16string& path, const std::u16string& name);
  CBitmap* BlackThumbnail();
  bool DirectSave();
  void OverwritingSave();
  void SaveFailed();

  // Options and volumes (MenuOptions.cpp).
  void OnSpeechTextToggle();
  void OnLefthandedToggle();
  void RestoreLefthanded();
  void SetToggle(CButton* toggle, CSprite* mark, bool on);
  void ChangeVolume(const VolumeRow& row, int direction);
  void StopSamples();
  static const VolumeRow& Volumes(int row);
  bool HandleVolumeClicks();

  // The name keyboard (MenuKeyboard.cpp).
  int KeyUnderPen() const;
  void UpdateKeyboard();
  int EnterKey(int key);
  void BlinkCaret();

  CPreDraw* Display() const;
  CSoundSystem* Sound() const;

  bool m_bInitialised = false;
  CMenuHost* m_pApp = nullptr;
  std::unique_ptr<CMrfMgr> m_pArchives;
  CButton* m_pQuitButton = nullptr;
  CButton* m_pResumeButton = nullptr;
  CButton* m_pLoadButton = nullptr;
  CButton* m_pSaveButton = nullptr;
  CButton* m_pEffectUpButton = nullptr;
  CButton* m_pEffectDownButton = nullptr;
  CButton* m_pSpeechUpButton = nullptr;
  CButton* m_pSpeechDownButton = nullptr;
  CButton* m_pMusicUpButton = nullptr;
  CButton* m_pMusicDownButton = nullptr;
  CButton* m_pListUpButton = nullptr;
  CButton* m_pListDownButton = nullptr;
  CButton* m_pSpeechTextToggle = nullptr;
  CButton* m_pLefthandedToggle = nullptr;
  CSprite* m_pSpeechTextMark = nullptr;
  CSprite* m_pLefthandedMark = nullptr;
  CSprite* m_pLoadTitle = nullptr;
  CSprite* m_pSaveTitle = nullptr;
  CSprite* m_pEffectSlider = nullptr;
  CSprite* m_pSpeechSlider = nullptr;
  CSprite* m_pMusicSlider = nullptr;
  CSprite* m_pKeyboard = nullptr;
  CBitmap* m_pBackground = nullptr;
  CSoundObject* m_pMusicSample = nullptr;
  CSoundObject* m_pSpeechSample = nullptr;
  CSoundObject* m_pEffectSample = nullptr;
  CSoundObject* m_pClickSound = nullptr;
  int m_nPenX = 0;
  int m_nPenY = 0;
  int m_nPenType = 0;
  std::unique_ptr<CObjectList> m_pObjectList;
  bool m_bLoadMode = false;
  bool m_bSaveMode = false;
  bool m_bDragging = false;
  Point m_ptThumbAtDown;
  Point m_ptPenAtDown;
  std::unique_ptr<CResourceLoaderList> m_pLoaders;
  std::unique_ptr<CSaveState> m_pPreview;
  CSprite* m_pThumbnail = nullptr;
  CTextLabel* m_pRows[kRowCount] = {};
  std::vector<std::u16string> m_SlotNames;
  std::vector<SlotKind> m_SlotKinds;  // beside m_SlotNames
  int m_nTopRow = 0;
  int m_nSelected = -1;
  int m_nRowUnderPen = -1;
  bool m_bTyping = false;
  std::u16string m_sName;
  CTimer* m_pCaretTimer = nullptr;
  bool m_bCaretOn = false;
  CSprite* m_pScrollThumb = nullptr;
  bool m_bSlotBarSettled = false;
  bool m_bLefthandedBefore = false;
  // The thumbnail of a save made while no screenshot exists.
  std::unique_ptr<CBitmap> m_pBlackThumbnail;
};
