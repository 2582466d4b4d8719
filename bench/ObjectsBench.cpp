// Per-frame cost of the game objects themselves: the scene pass over a room's
// sprites and the text layout, with a drawing layer that draws nothing.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "base/MemMgr.h"
#include "graphics/Bitmap.h"
#include "graphics/FrameTable.h"
#include "graphics/PreDraw.h"
#include "objects/AnimSprite.h"
#include "objects/ObjectList.h"
#include "objects/TextLabel.h"
#include "shell/GameWnd.h"

namespace {

// Reports every image draw as done without drawing anything, so a scene pass times only the
// objects' own work.
class NullPreDraw : public CPreDraw {
 public:
  NullPreDraw() : CPreDraw(nullptr) {}
  int DrawImageRect(uint32_t, const RECT&, const RECT&, bool, int, uint32_t) override { return 1; }
  int DrawImagePart(uint32_t, const RECT&, POINT, bool, int, uint32_t) override { return 1; }
};

// Lets the memory manager be built without a window: the budget query leaves its outputs untouched
// and busy changes are ignored.
class HeadlessWnd : public CGameWnd {
 protected:
  void GetMemoryBudget(uint32_t&, uint32_t&, uint32_t&, uint32_t&, uint32_t&, uint32_t&) override {}
  void SetBusy(bool, bool) override {}
};

// A memory image, an image of `frames` frames of 20 x 20, and its table.
struct Assets {
  // Declared before mgr, which takes its address, so it is constructed first and destroyed last.
  HeadlessWnd wnd;
  CMemMgr mgr{&wnd};
  CBitmap image;
  CFrameTable frames;

  explicit Assets(int count) {
    // The memory manager is set up before the image is created, and the destructor frees the
    // pixels before shutting it down.
    CMemMgr::Init(1280000, 512000, 512000, 5632000, 2048000, 3072000);
    image.Create(20 * count, 20, 16, -1, MEMCAT_GFX);
    auto* block = new uint8_t[count * CFrameTable::kRecordSize]();
    for (int i = 0; i < count; ++i) {
      // Each record's first four bytes stay zero from the zeroing new[]; the next four values
      // bound frame i's cell, e.g. frame 2 spans x 40 to 60 and y 0 to 20.
      const int32_t record[6] = {20 * i, 0, 20 * (i + 1), 20, 0, 0};
      std::memcpy(block + i * CFrameTable::kRecordSize + 4, record, sizeof record);
    }
    frames.SetData(block, count * CFrameTable::kRecordSize, true, true);
  }
  ~Assets() {
    image.FreePixels();
    CMemMgr::Shutdown();
  }
};

void BM_ScenePassOf64AnimatedSprites(benchmark::State& state) {
  Assets assets(8);
  NullPreDraw pd;
  // The vector owns the sprites while the list holds raw pointers; declared first, the vector
  // outlives the list, and assets outlive both.
  std::vector<std::unique_ptr<CAnimSprite>> sprites;
  CObjectList list;
  for (int i = 0; i < 64; ++i) {
    auto sprite = std::make_unique<CAnimSprite>();
    sprite->SetFrameTable(&assets.frames);
    sprite->SetImage(&assets.image);
    sprite->SetLayer(static_cast<uint16_t>(i % 7));
    sprite->SetPosition(i * 5, i * 3);
    sprite->Play(0);
    list.AddSceneObject(sprite.get());
    sprites.push_back(std::move(sprite));
  }
  for (auto _ : state) benchmark::DoNotOptimize(list.DrawScene(&pd, nullptr));
}
BENCHMARK(BM_ScenePassOf64AnimatedSprites);

void BM_LayoutOfATwoHundredCharacterText(benchmark::State& state) {
  Assets assets(224);
  CTextLabel label;
  label.SetFrameTable(&assets.frames);
  label.SetImage(&assets.image);
  std::u16string words;
  // Forty copies of "word " make the 200 characters; SetText runs inside the timed loop so each
  // iteration lays the text out afresh.
  for (int i = 0; i < 40; ++i) words += u"word ";
  for (auto _ : state) {
    label.SetText(words);
    benchmark::DoNotOptimize(label.GetTextWidth());
  }
}
BENCHMARK(BM_LayoutOfATwoHundredCharacterText);

}  // namespace
