// The path finder on a 640 x 240 room: nine walls with their openings at the
// top and the bottom in turn, so the hero's way from the left edge to the
// right one zigzags over the whole map.
#include <benchmark/benchmark.h>

#include <memory>

#include "base/MemMgr.h"
#include "graphics/Bitmap.h"
#include "objects/WalkMap.h"
#include "objects/Walker.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 240;

class ZigzagRoom {
 public:
  ZigzagRoom() : m_mgr(nullptr) {
    CMemMgr::Init(1280000, 512000, 512000, 5632000, 2048000, 3072000);
    m_image.Create(kWidth, kHeight, 24, -1, MEMCAT_GFX);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const int wall = x / 64;
        const bool inWall = wall > 0 && x % 64 < 8;
        const bool inOpening = wall % 2 == 1 ? y < 32 : y >= kHeight - 32;
        uint8_t* pixel = m_image.GetRawPixels() + y * m_image.GetStride() + 3 * x;
        pixel[0] = 0;
        pixel[1] = inWall && !inOpening ? 0 : 1;
        pixel[2] = static_cast<uint8_t>(64 + y / 4);
      }
    }
    m_map.SetImage(&m_image);
  }
  ~ZigzagRoom() {
    m_walker.reset();
    m_image.FreePixels();
    CMemMgr::Shutdown();
  }
  CWalker& Walker() {
    if (!m_walker) {
      m_walker = std::make_unique<CWalker>();
      m_walker->SetWalkMap(&m_map);
    }
    return *m_walker;
  }

 private:
  CMemMgr m_mgr;
  CBitmap m_image;
  CWalkMap m_map;
  std::unique_ptr<CWalker> m_walker;
};

void BM_FindPathAcrossZigzagRoom(benchmark::State& state) {
  ZigzagRoom room;
  CWalker& walker = room.Walker();
  size_t points = 0;
  for (auto _ : state) {
    walker.SetStart(4, 120);
    walker.SetGoal(636, 120);
    walker.FindPath();
    points = walker.GetPath().size();
    benchmark::DoNotOptimize(points);
  }
  state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_FindPathAcrossZigzagRoom)->Unit(benchmark::kMillisecond);

}  // namespace
