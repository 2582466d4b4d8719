// The archive directory and the decoding of every entry of an archive image,
// as the game decodes the text archive after deciphering it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "resources/MrfMgr.h"
#include "shell/GameParts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InitMemory();
  RegisterGameParts();
  std::vector<CMrfEntry> directory;
  CMrfMgr::ParseDirectory(directory, data, size);
  CMrfMgr mgr;
  mgr.Open(false, false);
  for (const CMrfEntry& entry : directory) {
    mgr.LoadFromMemory(entry.id, data, size);
  }
  std::vector<CResource*> resources;
  mgr.CollectResources(resources);
  mgr.Close();
  return 0;
}
