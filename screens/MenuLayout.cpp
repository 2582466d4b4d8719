// Building the menu: its objects from "PW39", the rows of the slot list, the
// application's message boxes, their registration and the layout; and
// taking all of it down again.
#include <iterator>
#include <new>

#include "base/Identifiers.h"
#include "dialogue/BuiltinTexts.h"
#include "graphics/Bitmap.h"
#include "graphics/PreDraw.h"
#include "graphics/Viewport.h"
#include "objects/Button.h"
#include "objects/MessageBox.h"
#include "objects/ObjectList.h"
#include "objects/TextLabel.h"
#include "resources/MrfMgr.h"
#include "resources/ResourceLoader.h"
#include "resources/Timer.h"
#include "screens/MenuHost.h"
#include "screens/MenuScreen.h"
#include "screens/ScreenHost.h"
#include "sound/SoundObject.h"
#include "sound/SoundSystem.h"
#include "world/SaveGameFile.h"
#include "world/SaveState.h"

namespace {

// Every entry in kEntries is loaded from this archive, and every object in kObjects is made from
// it.
constexpr char16_t kArchive[] = u"PW39";
// The only loaded resource whose pointer the screen keeps; its id is what Draw asks the display to
// paint behind everything, and its size bounds the viewport in Activate.
constexpr uint32_t kBackgroundEntry = 0x2F002;
// LoadGui loads these before any object is made from them. Several objects in kObjects share one
// entry; for example, all three plus buttons are made from the same entry as the effects plus
// button.
constexpr uint32_t kEntries[] = {kBackgroundEntry, 0x4F001,   0x4F004,  0x4F002,   0x4F003,
                                 0x4F005,          0x4F006,   0x4F007,  0x4F008,   0x4F009,
                                 0x4F00A,          0x4F00C,   0x4F00D,  0x4F00E,   0x4F105,
                                 0x4F014,          0x200F010, 0x80F010, 0x100F010, 0x80F011};

// The menu's objects in the order they join the object list. Buttons carry
// their frames for normal, hover, pressed and disabled.
struct ObjectRow {
  // Id of the object that CreateObject makes.
  uint32_t object;
  // Archive entry the object is made from.
  uint32_t entry;
  // Passed to SetFrames only when the made object is a button; for the other rows it is empty and
  // never read.
  int frames[4];
  // True makes the button a toggle through SetToggle, so it stays pressed until clicked again.
  bool toggle;
};
// LoadGui binds pointers by position in this table: the first fourteen rows to the button members,
// the next eight to the sprite members, then four sound objects, then the scroll thumb.
// Reordering, adding or removing a row without changing those lists binds the wrong objects.
constexpr ObjectRow kObjects[] = {
    {0x4F001, 0x4F001, {1, 1, 3, 4}, false},  // Quit
    {0x4F004, 0x4F004, {1, 1, 3, 4}, false},  // Resume
    {0x4F002, 0x4F002, {1, 1, 3, 4}, false},  // Load
    {0x4F003, 0x4F003, {1, 1, 3, 4}, false},  // Save
    {0x4F005, 0x4F005, {1, 1, 2, 1}, false},  // effects plus
    {0x4F006, 0x4F006, {1, 1, 2, 1}, false},  // effects minus
    {0x4F007, 0x4F005, {1, 1, 2, 1}, false},  // speech plus
    {0x4F008, 0x4F006, {1, 1, 2, 1}, false},  // speech minus
    {0x4F009, 0x4F005, {1, 1, 2, 1}, false},  // music plus
    {0x4F00A, 0x4F006, {1, 1, 2, 1}, false},  // music minus
    {0x4F00B, 0x4F007, {1, 1, 2, 1}, false},  // list up
    {0x4F00C, 0x4F008, {1, 1, 2, 1}, false},  // list down
    {0x4F00F, 0x4F009, {1, 1, 2, 1}, true},   // speech-text toggle
    {0x4F010, 0x4F009, {1, 1, 2, 1}, true},   // left-handed toggle
    {0x1F003, 0x4F00A, {}, false},            // speech-text mark
    {0x1F00D, 0x4F00A, {}, false},            // left-handed mark
    {0x1F006, 0x4F00C, {}, false},            // load title
    {0x1F007, 0x4F00D, {}, false},            // save title
    {0x1F008, 0x4F00E, {}, false},            // effects slider
    {0x1F009, 0x4F00E, {}, false},            // speech slider
    {0x1F00A, 0x4F00E, {}, false},            // music slider
    {0x1F00E, 0x4F105, {}, false},            // keyboard
    {0xCF010, 0x200F010, {}, false},          // music sample
    {0xDF010, 0x80F010, {}, false},           // effects sample
    {0xBF010, 0x100F010, {}, false},          // speech sample
    {0xDF011, 0x80F011, {}, false},           // click
    {0x1F00C, 0x4F014, {}, false},            // scroll thumb
};

// The message boxes' captions: built-in texts 4 to 6 for boxes 2 to 4.
constexpr uint32_t kCaptionTexts[] = {4, 5, 6};

// Decides by the kind part of the object id, not by what CreateObject returned. That is why
// LoadGui can ask it even when the object could not be made.
bool IsSound(uint32_t object) {
  const uint32_t kind = IdKind(object);
  return kind == OBJ_SPEECH || kind == OBJ_MUSIC || kind == OBJ_EFFECT;
}

// Yields null both for a null resource and for a resource of another type, so every caller's null
// check covers both a failed load and a wrong kind.
template <typename T>
T* As(CResource* object) {
  return dynamic_cast<T*>(object);
}

// Half of a length, rounded down also when it is negative.
int HalfDown(int value) { return value >= 0 ? value / 2 : -((1 - value) / 2); }

}  // namespace

// Members start from their in-class values; nothing is loaded until Init.
CMenuScreen::CMenuScreen() = default;

// DeleteParts deletes the timer and sets it to null, so after Shutdown this deletes nothing; the
// other parts are freed only by DeleteParts.
CMenuScreen::~CMenuScreen() { delete m_pCaretTimer; }

CPreDraw* CMenuScreen::Display() const {
  return m_pHost != nullptr ? m_pHost->GetDisplay() : nullptr;
}

// Null when no host is set, and callers then skip all sound work.
CSoundSystem* CMenuScreen::Sound() const {
  return m_pApp != nullptr ? m_pApp->GetSoundSystem() : nullptr;
}

CMessageBox* CMenuScreen::Box(int number) const {
  return m_pApp != nullptr ? m_pApp->GetMessageBox(number) : nullptr;
}

// Refuses a second Init and any host that cannot act as a menu host. CreateParts must come first,
// because LoadGui uses the archives and object list it makes. m_pApp must be set before
// CreateRows, which takes its font from label 5.
bool CMenuScreen::Init(CScreenHost* host) {
  if (m_bInitialised || host == nullptr || host->GetMenuHost() == nullptr) return false;
  if (!CScreenBase::Init(host)) return false;
  m_pApp = host->GetMenuHost();
  m_nSelected = m_nRowUnderPen = -1;
  m_nTopRow = kSlotCount;
  m_bLoadMode = m_bSaveMode = false;
  // On any failure, whatever was built so far is torn down here and the base screen is shut down
  // again, so a failed Init leaves no screen state behind.
  if (!CreateParts() || !LoadGui() || !CreateRows()) {
    DeleteParts();
    CScreenBase::Shutdown();
    m_pApp = nullptr;
    return false;
  }
  // Message boxes join the object list after the menu's own objects, so DrawGui paints them on
  // top.
  AddMessageBoxes();
  // Registers every loaded image with the display and every sound with the sound system. Shutdown
  // undoes this with false before DeleteParts closes the archives.
  RegisterResources(true);
  Layout();
  m_bInitialised = true;
  return true;
}

// Each allocation is checked as it is made. On failure the return false leaves the earlier parts
// in place for DeleteParts, which Init calls.
bool CMenuScreen::CreateParts() {
  m_pArchives.reset(new (std::nothrow) CMrfMgr);
  if (!m_pArchives) return false;
  m_pObjectList.reset(new (std::nothrow) CObjectList);
  if (!m_pObjectList) return false;
  m_pLoaders.reset(new (std::nothrow) CResourceLoaderList);
  if (!m_pLoaders) return false;
  auto* loader = new (std::nothrow) CSaveGameFile;
  if (loader == nullptr) return false;
  m_pLoaders->Add(loader, 0);
  // The thumbnail starts hidden and in screen space; ShowThumbnail gives it a picture later.
  m_pThumbnail = new (std::nothrow) CSprite;
  if (m_pThumbnail == nullptr) return false;
  m_pThumbnail->Show(0, 0);
  m_pThumbnail->m_bWorldSpace = 0;
  m_pCaretTimer = new (std::nothrow) CTimer;
  return m_pCaretTimer != nullptr;
}

bool CMenuScreen::LoadGui() {
  const CSceneServices services = m_pHost->GetSceneServices();
  m_pArchives->SetFolder(services.resourceFolder);
  m_pArchives->SetRotation(services.rotation);
  m_pArchives->Open(false, false);
  // The loaded resources stay with the archive manager, which RegisterResources later walks. Only
  // the background's pointer is kept here.
  for (uint32_t entry : kEntries) {
    CResource* resource = m_pArchives->Load(entry, kArchive);
    if (entry == kBackgroundEntry) m_pBackground = As<CBitmap>(resource);
  }
  // A missing picture or sound would leave the menu without a control its
  // frames rely on: the menu is not made at all.
  if (m_pBackground == nullptr) return false;
  // The made objects, in the order of kObjects, for the binding loops below.
  CResource* made[std::size(kObjects)] = {};
  for (size_t i = 0; i < std::size(kObjects); ++i) {
    const ObjectRow& row = kObjects[i];
    made[i] = m_pArchives->CreateObject(row.entry, row.object);
    // A null here means the object could not be made. Sound rows are skipped, and the object is
    // then neither added to the list nor bound, so its member stays null.
    if (made[i] == nullptr) {
      // A sample that cannot be made leaves its row silent; the music
      // sample never can, as music is read only from the music archive.
      if (IsSound(row.object)) continue;
      return false;
    }
    // Menu objects are placed in screen coordinates, not in the world.
    if (auto* sprite = As<CSprite>(made[i])) sprite->m_bWorldSpace = 0;
    if (auto* button = As<CButton>(made[i])) {
      button->SetFrames(row.frames[0], row.frames[1], row.frames[2], row.frames[3]);
      if (row.toggle) button->SetToggle(1);
    }
    // Joining the list is what makes the object drawn and able to receive pointer input.
    m_pObjectList->AddGuiObject(made[i]);
  }
  CButton** buttons[] = {&m_pQuitButton,       &m_pResumeButton,     &m_pLoadButton,
                         &m_pSaveButton,       &m_pEffectUpButton,   &m_pEffectDownButton,
                         &m_pSpeechUpButton,   &m_pSpeechDownButton, &m_pMusicUpButton,
                         &m_pMusicDownButton,  &m_pListUpButton,     &m_pListDownButton,
                         &m_pSpeechTextToggle, &m_pLefthandedToggle};
  // Walks made[] in the order of kObjects, so each group below starts where the previous one
  // ended.
  size_t next = 0;
  for (CButton** button : buttons) {
    *button = As<CButton>(made[next++]);
    // A row that is made but has the wrong type also fails Init here.
    if (*button == nullptr) return false;
  }
  CSprite** sprites[] = {&m_pSpeechTextMark, &m_pLefthandedMark, &m_pLoadTitle,   &m_pSaveTitle,
                         &m_pEffectSlider,   &m_pSpeechSlider,   &m_pMusicSlider, &m_pKeyboard};
  for (CSprite** sprite : sprites) {
    *sprite = As<CSprite>(made[next++]);
    if (*sprite == nullptr) return false;
  }
  CSoundObject** sounds[] = {&m_pMusicSample, &m_pEffectSample, &m_pSpeechSample, &m_pClickSound};
  // Sound members may be null; PlayClick, ChangeVolume and StopSamples check for this before use.
  for (CSoundObject** sound : sounds) *sound = As<CSoundObject>(made[next++]);
  m_pScrollThumb = As<CSprite>(made[next]);
  return m_pScrollThumb != nullptr;
}

bool CMenuScreen::CreateRows() {
  // Each row copies the image, frame table, colour mode and colour of label 5, so the rows share
  // its glyphs without owning them.
  const CTextLabel* font = m_pApp->GetLabel(5);
  if (font == nullptr) return false;
  // Exactly kRowCount labels are made, one for each visible row of the slot list; their text is
  // set elsewhere.
  for (CTextLabel*& row : m_pRows) {
    row = new (std::nothrow) CTextLabel;
    if (row == nullptr) return false;
    row->m_bWorldSpace = 0;
    row->SetImage(font->m_pImage);
    row->SetFrameTable(font->m_pFrameTable);
    row->SetColourMode(font->GetColourMode());
    row->SetFontColour(font->GetFontColour());
    row->SetWrapWidth(16);
    row->SetAlignment(ALIGN_LEFT);
    row->Show(0, 0);
  }
  return true;
}

// Only boxes that exist are used. Each box and its buttons join the object list so that they are
// drawn and get pointer input.
void CMenuScreen::AddMessageBoxes() {
  for (int number = 1; number <= 4; ++number) {
    CMessageBox* box = Box(number);
    if (box == nullptr) continue;
    m_pObjectList->AddGuiObject(box);
    if (box->GetButton1() != nullptr) m_pObjectList->AddGuiObject(box->GetButton1());
    if (box->GetButton2() != nullptr) m_pObjectList->AddGuiObject(box->GetButton2());
  }
  // Boxes 2 to 4 are the centred dialogs and get a shadow and half opacity. The slot bar, box 1,
  // keeps its own look.
  for (int number = 2; number <= 4; ++number) {
    if (CMessageBox* box = Box(number)) {
      box->SetShadow(1);
      box->SetDrawFlag10(1);
      box->SetOpacity(50);
    }
  }
  for (int number = 2; number <= 4; ++number) {
    if (CMessageBox* box = Box(number)) {
      box->SetWrapWidth(30);
      box->SetCaptionY(80);
      // kCaptionTexts[number - 2] maps box 2 to built-in text 4, box 3 to 5 and box 4 to 6.
      box->SetText(CBuiltinTexts::GetText(kCaptionTexts[number - 2]));
    }
  }
}

// Resources that are neither images nor sounds are ignored. A missing display or sound system
// simply skips its share.
void CMenuScreen::RegisterResources(bool on) {
  std::vector<CResource*> resources;
  m_pArchives->CollectResources(resources);
  CPreDraw* display = Display();
  CSoundSystem* sound = Sound();
  for (CResource* resource : resources) {
    if (resource->GetType() == RES_IMAGE && display != nullptr) {
      if (on) {
        display->RegisterImage(static_cast<CBitmap*>(resource), 0, true);
      } else {
        display->ReleaseImage(resource->GetId(), false);
      }
    } else if (resource->GetType() == RES_SOUND && sound != nullptr) {
      if (on) {
        sound->RegisterSound(resource);
      } else {
        sound->UnregisterSound(resource->GetId(), false);
      }
    }
  }
}

// The bottom row is spaced by the Resume button's width w; with w = 50, Resume lands at x 12, Save
// at 66, Load at 120 and Quit at 190. Quit stands 20 pixels apart instead of 4.
void CMenuScreen::Layout() {
  const int w = m_pResumeButton->GetSize(1).cx;
  m_pResumeButton->SetPosition(12, 185);
  m_pSaveButton->SetPosition(16 + w, 185);
  m_pLoadButton->SetPosition(20 + 2 * w, 185);
  m_pQuitButton->SetPosition(40 + 3 * w, 185);
  for (CSprite* title : {m_pLoadTitle, m_pSaveTitle}) {
    title->SetPosition(50, 3);
    title->Show(0, 0);
  }
  m_pListUpButton->SetPosition(173, 19);
  m_pListDownButton->SetPosition(173, 65);
  // Both scroll buttons start disabled.
  m_pListUpButton->SetState(BUTTON_DISABLED);
  m_pListDownButton->SetState(BUTTON_DISABLED);
  m_pSpeechTextMark->SetPosition(214, 5);
  m_pSpeechTextToggle->SetPosition(227, 4);
  m_pLefthandedMark->SetPosition(214, 21);
  m_pLefthandedToggle->SetPosition(227, 20);
  for (CButton* toggle : {m_pSpeechTextToggle, m_pLefthandedToggle}) toggle->m_bPixelHit = 0;
  // The toggles and their marks start from the application's current settings, not from the
  // objects' default frames.
  SetToggle(m_pSpeechTextToggle, m_pSpeechTextMark, m_pApp->GetSpeechText());
  SetToggle(m_pLefthandedToggle, m_pLefthandedMark, m_pApp->GetLefthanded());
  m_pEffectDownButton->SetPosition(221, 214);
  m_pEffectUpButton->SetPosition(287, 214);
  m_pSpeechDownButton->SetPosition(221, 149);
  m_pSpeechUpButton->SetPosition(287, 149);
  m_pMusicDownButton->SetPosition(221, 85);
  m_pMusicUpButton->SetPosition(287, 85);
  m_pEffectSlider->SetPosition(243, 174);
  m_pSpeechSlider->SetPosition(243, 109);
  m_pMusicSlider->SetPosition(243, 44);
  // Without a sound system the sliders keep the frames they were made with.
  if (const CSoundSystem* sound = Sound()) {
    m_pEffectSlider->SetFrame(VolumeToFrame(float(sound->GetEffectVolume())));
    m_pSpeechSlider->SetFrame(VolumeToFrame(float(sound->GetSpeechVolume())));
    m_pMusicSlider->SetFrame(VolumeToFrame(float(sound->GetMusicVolume())));
  }
  m_pThumbnail->SetPosition(47, 80);
  m_pThumbnail->Show(0, 0);
  // The rows sit 21 pixels apart, each in a fixed 132 by 15 box.
  const int rowY[kRowCount] = {21, 42, 63};
  for (int i = 0; i < kRowCount; ++i) {
    m_pRows[i]->SetPosition(35, rowY[i]);
    m_pRows[i]->SetFixedBox(132, 15);
  }
  if (CMessageBox* bar = Box(1)) bar->SetPosition(-30, 180);
  // Boxes 2 to 4 are all placed at the spot that centres box 2. A 320 by 240 screen is assumed
  // when there is no display.
  if (CMessageBox* overwrite = Box(2)) {
    const CPreDraw* display = Display();
    const int width = display != nullptr ? display->GetWidth() : 320;
    const int height = display != nullptr ? display->GetHeight() : 240;
    const Size size = overwrite->GetSize(0);
    // HalfDown keeps the centring consistent when a box is larger than the screen. For example,
    // 320 - 325 = -5 gives -3, where plain division would give -2.
    const int x = HalfDown(width - size.cx);
    const int y = HalfDown(height - size.cy);
    for (int number = 2; number <= 4; ++number) Box(number)->SetPosition(x, y);
  }
  m_pScrollThumb->SetPosition(177, 35);
  m_pKeyboard->SetPosition(212, 0);
  m_pKeyboard->Show(0, 0);
}

// Order matters here. Samples stop and the thumbnail is let go first, and the sprite drops its
// image before FreePreview frees the bitmap that the sprite may show. Unregistering needs the
// archives, so it runs before DeleteParts.
bool CMenuScreen::Shutdown() {
  if (!m_bInitialised) return false;
  StopSamples();
  ReleaseThumbnail();
  m_pThumbnail->SetImage(nullptr);
  FreePreview();
  RegisterResources(false);
  DeleteParts();
  m_bInitialised = false;
  m_pApp = nullptr;
  return CScreenBase::Shutdown();
}

// Every pointer is nulled or reset after it is freed. This lets the same routine clean up after a
// half-finished Init as well as after a full Shutdown.
void CMenuScreen::DeleteParts() {
  if (m_pArchives) m_pArchives->Close();
  if (m_pObjectList) m_pObjectList->RemoveGuiObject(nullptr, 1);
  for (CTextLabel*& row : m_pRows) {
    delete row;
    row = nullptr;
  }
  delete m_pThumbnail;
  m_pThumbnail = nullptr;
  m_pLoaders.reset();
  m_pArchives.reset();
  m_pObjectList.reset();
  delete m_pCaretTimer;
  m_pCaretTimer = nullptr;
  m_pBlackThumbnail.reset();
}
