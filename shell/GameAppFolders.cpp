// The program's folders, the data-file check and the splash screens.
#include <memory>

#include "graphics/PreDraw.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Registry.h"
#include "platform/Window.h"
#include "resources/Resource.h"
#include "shell/GameApp.h"
#include "shell/VersionText.h"
#include "world/SaveGameFile.h"

namespace {
constexpr int kArchiveCount = 43;
constexpr uint64_t kArchiveSizeLimit = 3500000;
}  // namespace

std::u16string CGameApp::FolderPath(std::u16string& cache, const char16_t* folderName) {
  if (!cache.empty()) return cache;
  const std::u16string module = GetModuleFileName();
  const size_t slash = module.rfind(u'/');
  if (slash == std::u16string::npos) return {};
  cache = module.substr(0, slash) + u"/" + folderName;
  return cache;
}

std::u16string CGameApp::GetResourcePath(const std::u16string& name, const std::u16string& ext) {
  const std::u16string folder = FolderPath(m_resourcePath, u"Resources");
  return folder.empty() ? folder : folder + u"/" + name + ext;
}

std::u16string CGameApp::GetSaveGamePath(const std::u16string& name, const std::u16string& ext,
                                         bool folderOnly) {
  const std::u16string folder = FolderPath(m_saveGamePath, u"SaveGame");
  return folder.empty() || folderOnly ? folder : folder + u"/" + name + ext;
}

std::u16string CGameApp::GetScreenShotPath(const std::u16string& name, const std::u16string& ext,
                                           bool folderOnly) {
  const std::u16string folder = FolderPath(m_screenShotPath, u"ScreenShots");
  return folder.empty() || folderOnly ? folder : folder + u"/" + name + ext;
}

bool CGameApp::CheckDataFiles() {
  const std::u16string pattern = GetResourcePath(u"*", u".mrf");
  if (pattern.empty()) return false;
  const std::vector<FindData> files = FindFiles(pattern);
  if (files.empty()) return false;
  int count = 0;
  for (const FindData& file : files) {
    if ((file.size & 0xFFFFFFFFu) < kArchiveSizeLimit) ++count;
  }
  return count == kArchiveCount;
}

bool CGameApp::HasSavedGames() {
  // Only what the menu will list counts, so that the start screen never
  // offers to load from an empty list.
  CSaveGameFile loader;
  for (int slot = 0; slot < 100; ++slot) {
    const std::u16string path = GetSaveGamePath(SaveSlotName(slot), kSaveFileExtension, false);
    if (path.empty()) return false;
    if (std::unique_ptr<CResource>(loader.LoadFromFile(path)) != nullptr) return true;
  }
  return false;
}

void CGameApp::RemoveLeftovers() {
  const std::u16string saves = GetSaveGamePath(u"Pemblet*", kSaveFileExtension, false);
  if (!saves.empty()) RemoveWriteLeftovers(saves);
  RemoveRegistryLeftovers();
}

void CGameApp::ShowSplash(int index, uint32_t waitMs, bool withVersion) {
  CPreDraw* display = m_pDisplay;
  // Without a display nobody sees the picture: no reason to hold it.
  if (display == nullptr || m_pMrfMgr == nullptr || IsDisplayLost()) return;
  DrawSplashImage(index);
  if (withVersion) DrawVersionText(*display);
  display->Present();
  if (waitMs > 0) {
    // Once the system has asked the program to end, no picture is held: the
    // game closes as soon as it can.
    const uint32_t start = GetTickCount();
    while (GetTickCount() - start < waitMs && !IsEndRequested()) Sleep(1);
  }
}
