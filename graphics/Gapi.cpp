/*
 * Binds the handheld display library at run time and wraps it in a single CGapi that is both the
 * display and the input device. Module-level pointers hold that object for CreateScreen,
 * CreateKeyMapper and the suspend and resume helpers, so InitGraphics must succeed before those
 * yield anything. Opening loads the library, opens the display and then opens input. The display
 * step reads the display properties, corrects them for model 9, and works out the orientation and
 * the byte offset of the logical first pixel. The input step takes the library's default keys plus
 * model-specific extras. CKeyMapper then turns direction keys and stylus points by the screen's
 * orientation.
 */
#include "graphics/Gapi.h"

#include <cstring>
#include <new>
#include <string_view>

#include "graphics/Screen.h"

namespace {

CGapi* g_pGapi = nullptr;
CDisplayDevice* g_pDisplay = nullptr;
CInputDevice* g_pInput = nullptr;
// The cached model: 0 not asked yet, 1 unknown.
int g_model = 0;

struct HandheldModel {
  int id;
  const char16_t* prefix;
};

// Searched in order by prefix; the first match wins.
constexpr HandheldModel kModels[] = {
    {2, u"Pocket PC J580"},     {3, u"Pocket PC J670"},    {4, u"Pocket PC J760"},
    {5, u"HP, Jornada 540"},    {6, u"HP, Jornada 545"},   {7, u"HP, Jornada 568"},
    {8, u"Compaq iPAQ H3600"},  {9, u"Compaq iPAQ H3800"}, {10, u"Compaq iPAQ H3900"},
    {11, u"PPT2700 by Symbol"}, {12, u"HP, Jornada 680"},  {13, u"HP, Jornada 720"},
};

template <typename F>
void Bind(HMODULE module, F& target, const char* name) {
  // F is the member's function-pointer type; an export that is absent leaves the member null.
  target = reinterpret_cast<F>(GetProcAddress(module, name));
}

}  // namespace

int ClassifyOrientation(int xPitch, int yPitch) {
  // 0 when both pitches are positive, 1 when only the x pitch is, 2 when both are negative, 3
  // otherwise (x not positive, y not negative).
  if (xPitch > 0) return yPitch > 0 ? 0 : 1;
  return yPitch < 0 ? 2 : 3;
}

int HandheldModelFromOem(const char16_t* oem) {
  if (oem == nullptr) return 1;
  const std::u16string_view text(oem);
  for (const HandheldModel& m : kModels) {
    if (text.starts_with(m.prefix)) return m.id;
  }
  return 1;
}

int GetHandheldModel() {
  if (g_model != 0) return g_model;
  // Set to 1 before asking, so a failed query is not repeated on later calls.
  g_model = 1;
  char16_t oem[260] = {};
  if (GetOemInfo(oem, 260)) g_model = HandheldModelFromOem(oem);
  return g_model;
}

void SetHandheldModelForTest(int model) { g_model = model; }

CGapi::~CGapi() { Close(); }

bool CGapi::Open(HWND window) {
  // Order is library, display, input; a failed input closes the display again, while the library
  // stays loaded until Close.
  if (!LoadGapi() || !OpenDisplay(window)) return false;
  if (!OpenInput()) {
    CloseDisplay();
    return false;
  }
  return true;
}

void CGapi::Close() {
  if (m_inputOpen) CloseInput();
  if (m_displayOpen) CloseDisplay();
  if (m_module != nullptr) FreeLibrary(m_module);
  m_module = nullptr;
}

void CGapi::Suspend() {
  // Calls nest: only the first Suspend and the Resume that brings the count back to 0 reach the
  // library.
  if (m_suspendCount++ == 0 && m_pSuspend != nullptr) m_pSuspend();
}

void CGapi::Resume() {
  if (--m_suspendCount == 0 && m_pResume != nullptr) m_pResume();
}

uint8_t* CGapi::BeginDraw() {
  // A fixed frame address, set by OpenDisplay for model 9, is used instead of the library's
  // BeginDraw.
  uint8_t* frame = m_fixedFrame != 0         ? reinterpret_cast<uint8_t*>(m_fixedFrame)
                   : m_pBeginDraw != nullptr ? static_cast<uint8_t*>(m_pBeginDraw())
                                             : nullptr;
  if (frame == nullptr) return nullptr;
  // The result points at the logical first pixel, offset from the frame start by the orientation.
  return frame + m_firstPixelOffset;
}

void CGapi::EndDraw(const RECT& rect) {
  // With a fixed frame there is no library draw to end.
  if (m_fixedFrame != 0 || m_pEndDraw == nullptr) return;
  if (m_pSetViewport != nullptr) {
    // The viewport is passed as top, height, left, width.
    m_pSetViewport(uint32_t(rect.top), uint32_t(rect.bottom - rect.top), uint32_t(rect.left),
                   uint32_t(rect.right - rect.left));
  }
  m_pEndDraw();
}

bool CGapi::LoadGapi() {
  // An already loaded library is reused; each entry point is bound by its exported name.
  if (m_module != nullptr) return true;
  m_module = LoadLibrary(u"GX.dll");
  if (m_module == nullptr) return false;
  Bind(m_module, m_pOpenDisplay, "?GXOpenDisplay@@YAHPAUHWND__@@K@Z");
  Bind(m_module, m_pCloseDisplay, "?GXCloseDisplay@@YAHXZ");
  Bind(m_module, m_pBeginDraw, "?GXBeginDraw@@YAPAXXZ");
  Bind(m_module, m_pEndDraw, "?GXEndDraw@@YAHXZ");
  Bind(m_module, m_pOpenInput, "?GXOpenInput@@YAHXZ");
  Bind(m_module, m_pCloseInput, "?GXCloseInput@@YAHXZ");
  Bind(m_module, m_pGetDisplayProperties, "?GXGetDisplayProperties@@YA?AUGXDisplayProperties@@XZ");
  Bind(m_module, m_pGetDefaultKeys, "?GXGetDefaultKeys@@YA?AUGXKeyList@@H@Z");
  Bind(m_module, m_pSuspend, "?GXSuspend@@YAHXZ");
  Bind(m_module, m_pResume, "?GXResume@@YAHXZ");
  Bind(m_module, m_pSetViewport, "?GXSetViewport@@YAHKKKK@Z");
  Bind(m_module, m_pIsDisplayDRAMBuffer, "?GXIsDisplayDRAMBuffer@@YAHXZ");
  // A library without the display entry points is no display library.
  if (m_pOpenDisplay == nullptr || m_pGetDisplayProperties == nullptr || m_pBeginDraw == nullptr) {
    FreeLibrary(m_module);
    m_module = nullptr;
    return false;
  }
  return true;
}

bool CGapi::OpenDisplay(HWND window) {
  if (m_displayOpen) return false;
  m_pOpenDisplay(window, GX_FULLSCREEN);
  // Cleared so that each open starts without a fixed frame or offset from before.
  m_fixedFrame = 0;
  m_firstPixelOffset = 0;
  m_dram = m_pIsDisplayDRAMBuffer != nullptr && m_pIsDisplayDRAMBuffer() != 0;
  GXDisplayProperties p = m_pGetDisplayProperties();
  // Model 9, unless it reports a negative x pitch with a positive y pitch, gets a fixed 240 x 320
  // 16-bit layout, a fixed frame address, and no DRAM buffer.
  if (GetHandheldModel() == 9 && !(p.cbxPitch < 0 && p.cbyPitch > 0)) {
    p.cxWidth = 240;
    p.cyHeight = 320;
    p.cbxPitch = -640;
    p.cbyPitch = 2;
    p.cBPP = 16;
    m_fixedFrame = 0xAC0755A0;
    m_dram = false;
  }
  m_orientation = ClassifyOrientation(p.cbxPitch, p.cbyPitch);
  const intptr_t width = p.cxWidth, height = p.cyHeight, bits = p.cBPP;
  switch (m_orientation) {
    case 0: m_firstPixelOffset = 0; break;
    // With 16 bits and height 320 this is 2 - 640 = -638 bytes.
    case 1: m_firstPixelOffset = (bits + 7) / 8 - (bits * height) / 8; break;
    case 2: {
      // Pixels narrower than a byte have no whole-byte pitch along the row;
      // the row's last pixel then lies ((width - 1) x bits) / 8 bytes in.
      const intptr_t along = bits < 8 ? -((width - 1) * bits) / 8 : (width - 1) * p.cbxPitch;
      m_firstPixelOffset = along + (height - 1) * p.cbyPitch;
      break;
    }
    default: m_firstPixelOffset = (width - 1) * p.cbxPitch; break;
  }
  // Orientations 1 and 3 swap width and height and take the pitch from the x step; the model 9
  // layout gives width 320, height 240 and pitch 640.
  if (m_orientation == 1 || m_orientation == 3) {
    m_width = int(p.cyHeight);
    m_height = int(p.cxWidth);
    m_pitch = p.cbxPitch < 0 ? -p.cbxPitch : p.cbxPitch;
  } else {
    m_width = int(p.cxWidth);
    m_height = int(p.cyHeight);
    m_pitch = p.cbyPitch < 0 ? -p.cbyPitch : p.cbyPitch;
  }
  m_bpp = p.cBPP;
  m_displayOpen = true;
  return true;
}

bool CGapi::OpenInput() {
  if (m_inputOpen) return false;
  // The default keys fill the first eight slots in KeyIndex order; the model slots are set by the
  // switch below.
  if (m_pOpenInput != nullptr) m_pOpenInput();
  if (m_pGetDefaultKeys != nullptr) {
    const GXKeyList k = m_pGetDefaultKeys(GX_NORMALKEYS);
    const int16_t codes[8] = {k.vkUp, k.vkDown, k.vkLeft, k.vkRight,
                              k.vkA,  k.vkB,    k.vkC,    k.vkStart};
    for (int i = 0; i < 8; ++i) m_keys[i] = uint16_t(codes[i]);
  }
  // Extra keys by model; other models leave KEY_MODEL1 and KEY_MODEL2 as they were, 0 from
  // construction.
  switch (GetHandheldModel()) {
    case 2:
    case 3:
      m_keys[KEY_MODEL1] = 0xC0;
      m_keys[KEY_MODEL2] = 0xC1;
      break;
    case 7: m_keys[KEY_MODEL1] = 0xD5; break;
    case 8:
    case 9: m_keys[KEY_MODEL1] = 0x86; break;
    default: break;
  }
  m_inputOpen = true;
  return true;
}

void CGapi::CloseDisplay() {
  if (!m_displayOpen) return;
  if (m_pCloseDisplay != nullptr) m_pCloseDisplay();
  m_displayOpen = false;
}

void CGapi::CloseInput() {
  if (!m_inputOpen) return;
  if (m_pCloseInput != nullptr) m_pCloseInput();
  m_inputOpen = false;
}

CKeyMapper::CKeyMapper(CInputDevice* input, int orientation)
    : m_pInput(input), m_orientation(orientation == -1 ? 0 : orientation & 3) {}

const uint16_t* CKeyMapper::GetKeys() const {
  return m_pInput != nullptr ? m_pInput->GetKeys() : nullptr;
}

void CKeyMapper::MapKey(uint16_t& key) const {
  const uint16_t* keys = GetKeys();
  // Only the four direction keys are turned; other keys, and any key at orientation 0, pass
  // through unchanged.
  if (keys == nullptr || m_orientation == 0) return;
  // Each row: what up, down, left and right become.
  static constexpr int kTurned[4][4] = {
      {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT},
      {KEY_RIGHT, KEY_LEFT, KEY_UP, KEY_DOWN},
      {KEY_DOWN, KEY_UP, KEY_RIGHT, KEY_LEFT},
      {KEY_LEFT, KEY_RIGHT, KEY_DOWN, KEY_UP},
  };
  for (int i = KEY_UP; i <= KEY_RIGHT; ++i) {
    if (key == keys[i]) {
      // At orientation 1 the device's up key becomes the code of its right key.
      key = keys[kTurned[m_orientation][i]];
      return;
    }
  }
}

void CKeyMapper::MapPoint(POINT& p) const {
  const POINT in = p;
  switch (m_orientation) {
    // Points assume a 240 x 320 screen: orientation 1 maps (x, y) to (319 - y, x), so (0, 0)
    // becomes (319, 0).
    case 1: p = POINT{319 - in.y, in.x}; break;
    case 2: p = POINT{239 - in.x, 319 - in.y}; break;
    case 3: p = POINT{in.y, 239 - in.x}; break;
    default: break;
  }
}

void CKeyMapper::Close() {
  if (m_pInput != nullptr) m_pInput->Close();
}

bool InitGraphics(HWND window) {
  // The device object lives until the program ends; a later start-up in the
  // same process (tests) opens it again after the last shut-down closed it.
  if (g_pGapi != nullptr) return g_pGapi->IsOpen() || g_pGapi->Open(window);
  // With nothrow, an allocation failure gives false instead of an exception.
  auto* gapi = new (std::nothrow) CGapi;
  if (gapi == nullptr) return false;
  if (!gapi->Open(window)) {
    delete gapi;
    return false;
  }
  g_pGapi = gapi;
  // The same object serves as both the display and the input device.
  g_pDisplay = gapi;
  g_pInput = gapi;
  return true;
}

CScreen* CreateScreen(HWND, int orientation) {
  if (g_pDisplay == nullptr) return nullptr;
  // Null until InitGraphics has succeeded.
  return new (std::nothrow) CScreen(g_pDisplay, orientation);
}

CKeyMapper* CreateKeyMapper(HWND, int orientation) {
  if (g_pInput == nullptr) return nullptr;
  return new (std::nothrow) CKeyMapper(g_pInput, orientation);
}

void SuspendGraphics() {
  if (g_pDisplay != nullptr) g_pDisplay->Suspend();
  if (g_pInput != nullptr) g_pInput->Suspend();
}

void ResumeGraphics() {
  if (g_pDisplay != nullptr) g_pDisplay->Resume();
  if (g_pInput != nullptr) g_pInput->Resume();
}

CDisplayDevice* GetDisplayDevice() { return g_pDisplay; }
