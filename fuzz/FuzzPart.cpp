// One part loader on one part. The first input byte is the entry's
// compression flag (and, for bitmaps, how the image is prepared); the rest is
// the part. Built once per loader: FUZZ_LOADER names the class.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz/FuzzSupport.h"
#include "graphics/Bitmap.h"
#include "graphics/FrameTable.h"
#include "graphics/ImageLoaders.h"
#include "graphics/Palette.h"
#include "resources/DataLoader.h"
#include "sound/Mp3Loader.h"

namespace {

// Uses the decoded resource the way the game reads it.
void Exercise(CResource* resource, uint8_t control) {
  if (auto* bitmap = dynamic_cast<CBitmap*>(resource)) {
    bitmap->Prepare(control >> 4 & 3, (control & 0x40) != 0, (control & 0x80) != 0);
    bitmap->IsOpaque(-1, 1 << 20);
    bitmap->IsOpaque(3, 2);
  } else if (auto* table = dynamic_cast<CFrameTable*>(resource)) {
    for (int n = 0; n < 4; ++n) table->GetFrameRect(n), table->GetFrameOffset(n);
    table->GetMaxFrameWidth();
  } else if (auto* palette = dynamic_cast<CPalette*>(resource)) {
    palette->SetMarkColour(0xFFE0);
    palette->SetEntry(static_cast<uint32_t>(palette->GetMarkIndex()), 0xF81F);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  fuzz::InitMemory();
  FUZZ_LOADER loader;
  const uint8_t control = data[0];
  std::unique_ptr<CResource> resource(
      loader.LoadFromMemory(data + 1, static_cast<uint32_t>(size - 1), control & 3, MEMCAT_DATA));
  if (resource != nullptr) Exercise(resource.get(), control);
  return 0;
}
