/*
 * Provides the object tests with a fixture that starts and stops the memory manager with a fixed
 * clock step. It builds images, frame tables and walk maps in memory and keeps them until
 * TearDown. RecordingPreDraw turns each draw, clear and present into a DrawCall in a list. Tests
 * read that list through Calls, Draws or Count and empty it with Forget. R turns rectangles into
 * arrays so they compare and print as four numbers.
 */
#pragma once
// Helpers of the game-object tests: a drawing layer that records what
// it is asked to draw, and images and frame tables made in memory.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "base/MemMgr.h"
#include "graphics/Bitmap.h"
#include "graphics/FrameTable.h"
#include "graphics/PreDraw.h"
#include "objects/WalkMap.h"
#include "platform/Clock.h"
#include "shell/GameWnd.h"

namespace objtest {

// The key colour: Image writes it to every pixel that is not opaque and sets it as the image's key
// colour.
constexpr uint16_t kKey = 0xF81F;

// One draw request.
struct DrawCall {
  // For kClear and kPresent, Marker sets only the kind.
  enum Kind { kRect, kPart, kClear, kPresent } kind = kRect;
  uint32_t id = 0;
  RECT src;
  RECT dst;
  int world = 0;
  int opacity = 0;
  uint32_t flags = 0;
};

// Records every draw instead of drawing.
class RecordingPreDraw : public CPreDraw {
 public:
  // No device is given; every draw is recorded and returns 1.
  RecordingPreDraw() : CPreDraw(nullptr) {}

  // Reports a fixed 320x240 surface.
  int GetWidth() const override { return 320; }
  int GetHeight() const override { return 240; }
  int DrawImageRect(uint32_t id, const RECT& src, const RECT& dst, bool world, int opacity,
                    uint32_t flags) override {
    Add({DrawCall::kRect, id, src, dst, world, opacity, flags});
    return 1;
  }
  int DrawImagePart(uint32_t id, const RECT& src, POINT pt, bool world, int opacity,
                    uint32_t flags) override {
    // The destination is the source size placed at pt. For example, a 15x15 source at (27, 188)
    // gives (27, 188, 42, 203).
    const RECT dst{pt.x, pt.y, pt.x + src.right - src.left, pt.y + src.bottom - src.top};
    Add({DrawCall::kPart, id, src, dst, world, opacity, flags});
    return 1;
  }
  int Clear(uint16_t, bool) override {
    Add(Marker(DrawCall::kClear));
    return 1;
  }
  int Present() override {
    Add(Marker(DrawCall::kPresent));
    return 1;
  }

  // Returns a copy taken under the lock, so callers can iterate while draws are still being added.
  std::vector<DrawCall> Calls() {
    std::lock_guard<std::mutex> lock(m_callsLock);
    return m_calls;
  }
  void Forget() {
    std::lock_guard<std::mutex> lock(m_callsLock);
    m_calls.clear();
  }
  // The image draws (rectangles and parts) only.
  std::vector<DrawCall> Draws() {
    std::vector<DrawCall> draws;
    for (const DrawCall& c : Calls()) {
      if (c.kind == DrawCall::kRect || c.kind == DrawCall::kPart) draws.push_back(c);
    }
    return draws;
  }
  // Counts the calls of one kind, such as kClear or kPresent.
  int Count(DrawCall::Kind kind) {
    int n = 0;
    for (const DrawCall& c : Calls()) n += c.kind == kind ? 1 : 0;
    return n;
  }

 private:
  static DrawCall Marker(DrawCall::Kind kind) {
    DrawCall call;
    call.kind = kind;
    return call;
  }
  void Add(const DrawCall& call) {
    std::lock_guard<std::mutex> lock(m_callsLock);
    m_calls.push_back(call);
  }
  std::mutex m_callsLock;
  std::vector<DrawCall> m_calls;
};

// A frame: its rectangle in the image and its placement offset.
struct FrameDef {
  RECT rect;
  POINT offset;
};

// Owns the memory image and the resources a test makes.
class ObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The manager is created on the headless window before the static Init sets the memory
    // budgets, and SetUp stops if Init fails. The clock then advances by a fixed step of 10 until
    // TearDown sets it back to 0.
    m_mgr = std::make_unique<CMemMgr>(&m_wnd);
    ASSERT_TRUE(CMemMgr::Init(1280000, 512000, 512000, 5632000, 2048000, 3072000));
    ClockSetFixedStep(10);
  }
  void TearDown() override {
    // Walk maps are released before the images they point at, and every resource goes before
    // CMemMgr::Shutdown.
    m_maps.clear();
    m_images.clear();
    m_tables.clear();
    CMemMgr::Shutdown();
    ClockSetFixedStep(0);
  }

  // A 16-bit image, opaque where `opaque` says so (everywhere by default).
  CBitmap* Image(uint32_t id, int w, int h, std::function<bool(int, int)> opaque = nullptr) {
    // Each pixel is set to 0x1234 where opaque and to kKey elsewhere, and Prepare runs after the
    // key colour is set. The fixture owns the image, so the returned pointer stays valid until
    // TearDown.
    auto image = std::make_unique<CBitmap>(RES_IMAGE, SUB_SPRITE_IMAGE);
    image->SetId(id);
    EXPECT_TRUE(image->Create(w, h, 16, -1, MEMCAT_GFX));
    for (int y = 0; y < h; ++y) {
      auto* row = reinterpret_cast<uint16_t*>(image->GetRawPixels() + y * image->GetStride());
      for (int x = 0; x < w; ++x) row[x] = !opaque || opaque(x, y) ? 0x1234 : kKey;
    }
    image->SetKeyColour(kKey);
    EXPECT_TRUE(image->Prepare(0, false, false));
    m_images.push_back(std::move(image));
    return m_images.back().get();
  }

  CFrameTable* Frames(const std::vector<FrameDef>& frames) {
    auto table = std::make_unique<CFrameTable>();
    // Each frame is one record of kRecordSize bytes holding six int32 values, rectangle then
    // offset, starting at byte 4. The block starts zeroed, so the first 4 bytes of each record
    // stay 0. An empty list still allocates one byte while passing size 0.
    const uint32_t size = static_cast<uint32_t>(frames.size()) * CFrameTable::kRecordSize;
    auto* block = new uint8_t[size == 0 ? 1 : size]();
    for (size_t i = 0; i < frames.size(); ++i) {
      const int32_t v[6] = {frames[i].rect.left,   frames[i].rect.top, frames[i].rect.right,
                            frames[i].rect.bottom, frames[i].offset.x, frames[i].offset.y};
      std::memcpy(block + i * CFrameTable::kRecordSize + 4, v, sizeof v);
    }
    table->SetData(block, size, true, true);
    m_tables.push_back(std::move(table));
    return m_tables.back().get();
  }

  // Walk-map pixel: depth 0-127, floor material 0-7, scale value 0-255.
  struct Ground {
    uint8_t depth = 0;
    uint8_t material = 1;
    uint8_t scale = 0;
  };
  // A walk map of w x h whose pixels `ground` gives.
  CWalkMap* WalkMap(int w, int h, std::function<Ground(int, int)> ground) {
    auto image = std::make_unique<CBitmap>(RES_IMAGE, SUB_WALKMAP_IMAGE);
    EXPECT_TRUE(image->Create(w, h, 24, -1, MEMCAT_GFX));
    for (int y = 0; y < h; ++y) {
      uint8_t* row = image->GetRawPixels() + y * image->GetStride();
      for (int x = 0; x < w; ++x) {
        const Ground g = ground(x, y);
        // Three bytes per pixel, in the order depth, material, scale.
        row[3 * x] = g.depth;
        row[3 * x + 1] = g.material;
        row[3 * x + 2] = g.scale;
      }
    }
    auto map = std::make_unique<CWalkMap>();
    // The map keeps the image pointer, so the image is stored in m_images and outlives the map
    // until TearDown.
    EXPECT_TRUE(map->SetImage(image.get()));
    m_images.push_back(std::move(image));
    m_maps.push_back(std::move(map));
    return m_maps.back().get();
  }

  // n frames of w x h side by side, each placed at offset (0, 0).
  CFrameTable* Strip(int n, int w, int h) {
    std::vector<FrameDef> frames;
    // For example, Strip(2, 15, 15) gives (0, 0, 15, 15) and (15, 0, 30, 15), the two halves of a
    // 30x15 image.
    for (int i = 0; i < n; ++i) frames.push_back({RECT{i * w, 0, (i + 1) * w, h}, POINT{0, 0}});
    return Frames(frames);
  }

  // A window for the memory manager whose memory-budget and busy calls do nothing.
  class HeadlessWnd : public CGameWnd {
   protected:
    void GetMemoryBudget(uint32_t&, uint32_t&, uint32_t&, uint32_t&, uint32_t&,
                         uint32_t&) override {}
    void SetBusy(bool, bool) override {}
  };

  HeadlessWnd m_wnd;
  std::unique_ptr<CMemMgr> m_mgr;
  std::vector<std::unique_ptr<CBitmap>> m_images;
  std::vector<std::unique_ptr<CFrameTable>> m_tables;
  std::vector<std::unique_ptr<CWalkMap>> m_maps;
  // Shared by the tests that draw; Forget empties it between passes.
  RecordingPreDraw m_pd;
};

// Rectangles compared as (left, top, right, bottom).
inline std::array<int32_t, 4> R(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }
inline std::array<int32_t, 4> R(int32_t l, int32_t t, int32_t r, int32_t b) { return {l, t, r, b}; }

}  // namespace objtest
