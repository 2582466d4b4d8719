// The sprite blit against SDL's colour-keyed RLE blit, and a whole frame of
// the drawing layer against a plain copy of the back buffer, each timed with
// its yardstick in the same run.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "base/MemMgr.h"
#include "bench/Yardstick.h"
#include "graphics/Bitmap.h"
#include "graphics/Gapi.h"
#include "graphics/Palette.h"
#include "graphics/PixelBuffer.h"
#include "graphics/PreDraw.h"
#include "graphics/Screen.h"
#include "graphics/SpriteBlit.h"
#include "graphics/Viewport.h"
#include "platform/Clock.h"
#include "platform/Gapi.h"

namespace {

constexpr uint16_t kKey = 0xF81F;

// A figure: an ellipse of colour in a keyed field, as sprites are.
uint16_t FigurePixel(int x, int y, int w, int h) {
  const int dx = 2 * x - w, dy = 2 * y - h;
  if (dx * dx * h * h + dy * dy * w * w > w * w * h * h) return kKey;
  return uint16_t(((x * 31 / w) << 11) | ((y * 63 / h) << 5) | ((x + y) & 0x1F));
}

std::vector<uint16_t> Figure(int w, int h) {
  std::vector<uint16_t> pixels(size_t(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) pixels[size_t(y) * w + x] = FigurePixel(x, y, w, h);
  }
  return pixels;
}

// Sprite positions spread over the screen.
POINT Place(int i, int w, int h) { return POINT{(i * 53) % (320 - w), (i * 31) % (240 - h)}; }

// Our keyed sprite blit against SDL's RLE blit of the same sprite onto the
// same places; speed_of_sdl_rle of 1 or more is at least as fast as SDL.
void BM_KeyedSpriteBlit(benchmark::State& state) {
  const int kSpriteWidth = int(state.range(0)), kSpriteHeight = int(state.range(1));
  std::vector<uint16_t> sprite = Figure(kSpriteWidth, kSpriteHeight);
  std::vector<uint16_t> target(320 * 240, 0x1234);
  benchmark::DoNotOptimize(target.data());
  const auto* pixels = reinterpret_cast<const uint8_t*>(sprite.data());
  // Found once, when the image is registered.
  const std::vector<RowSpan> spans =
      FindRowSpans(pixels, kSpriteWidth, kSpriteHeight, kSpriteWidth * 2, kKey);
  SpriteBlitKind kind;
  kind.keyed = true;
  SpriteBlitArgs a;
  a.dst = reinterpret_cast<uint8_t*>(target.data());
  a.dstPitch = 640;
  a.src = pixels;
  a.srcPitch = kSpriteWidth * 2;
  a.srcRect = RECT{0, 0, kSpriteWidth, kSpriteHeight};
  a.key = kKey;
  a.spans = spans.data();
  const SpriteBlitFn blit = SelectSpriteBlit(kind);
  int i = 0;
  auto ours = [&] {
    const POINT p = Place(i++ & 63, kSpriteWidth, kSpriteHeight);
    a.dstRect = RECT{p.x, p.y, p.x, p.y};
    blit(a);
    benchmark::ClobberMemory();
  };

  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(
      sprite.data(), kSpriteWidth, kSpriteHeight, 16, kSpriteWidth * 2, SDL_PIXELFORMAT_RGB565);
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, 320, 240, 16, SDL_PIXELFORMAT_RGB565);
  SDL_SetColorKey(src, SDL_TRUE, kKey);
  SDL_SetSurfaceRLE(src, 1);
  SDL_FillRect(dst, nullptr, 0x1234);
  int j = 0;
  auto sdl = [&] {
    const POINT p = Place(j++ & 63, kSpriteWidth, kSpriteHeight);
    SDL_Rect at{p.x, p.y, kSpriteWidth, kSpriteHeight};
    SDL_BlitSurface(src, nullptr, dst, &at);
    benchmark::ClobberMemory();
  };

  bench::RunAndCompare(state, ours, sdl, 2000, "sdl_rle_ns", "speed_of_sdl_rle",
                       bench::Ratio::kSpeed);
  state.SetItemsProcessed(state.iterations() * kSpriteWidth * kSpriteHeight);
  SDL_FreeSurface(dst);
  SDL_FreeSurface(src);
}
// Sprite sizes: a small item, a figure, a large figure.
BENCHMARK(BM_KeyedSpriteBlit)->Args({32, 48})->Args({64, 96})->Args({128, 160});

// A started drawing layer on the common handheld layout, with a scrolled
// 640-wide background, a priority mask and thirty sprites of mixed kinds.
class FrameScene {
 public:
  FrameScene() : m_mgr(nullptr) {
    ClockSetFixedStep(40);
    CMemMgr::Init(1280000, 512000, 512000, 5632000, 2048000, 3072000);
    GXSetTestLayout(GXTestLayout{});
    m_gapi.Open(nullptr);
    m_screen = std::make_unique<CScreen>(&m_gapi, 1);
    m_view.m_viewWidth = 320;
    m_view.m_viewHeight = 240;
    m_view.m_worldWidth = 640;
    m_view.m_worldHeight = 240;
    m_display = std::make_unique<CPreDraw>(m_screen.get());
    m_display->Create();
    m_display->SetViewport(&m_view);
    m_view.SetScrollX(120);
    Add16(1, SUB_BACKGROUND, 640, 240, [](int x, int y) { return uint16_t(x * 7 + y * 640); });
    Add16(2, SUB_SPRITE_IMAGE, 48, 64, [](int x, int y) { return FigurePixel(x, y, 48, 64); });
    AddPalettised(3, 32, 48);
    m_mask = std::make_unique<CBitmap>();
    m_mask->Create(640, 240, 8, -1, MEMCAT_GFX);
    for (uint32_t y = 0; y < 240; ++y) {
      std::memset(m_mask->GetRawPixels() + y * m_mask->GetStride(), y > 180 ? 0x01 : 0, 640);
    }
    m_mask->Prepare(m_screen->GetRotation(), true, false);
    m_display->SetPriorityMask(m_mask.get());
  }
  ~FrameScene() {
    m_display->ReleaseAllImages();
    m_display->Destroy();
    m_display.reset();
    m_images.clear();
    m_palette.reset();
    m_mask.reset();
    m_screen.reset();
    CMemMgr::Shutdown();
    GXSetTestLayout(GXTestLayout{});
  }

  // Repaints the background under the last frame and draws the sprites.
  void Frame() {
    m_display->DrawBackground(1, true);
    for (int i = 0; i < 30; ++i) {
      const POINT at{120 + (i * 53) % 300, (i * 37) % 200};
      switch (i % 5) {
        case 0: m_display->DrawImagePart(2, RECT{0, 0, 48, 64}, at, true, 100, 0); break;
        case 1: m_display->DrawImagePart(2, RECT{0, 0, 48, 64}, at, true, 100, SBF_MIRROR_H); break;
        case 2:
          m_display->DrawImageRect(2, RECT{0, 0, 48, 64}, RECT{at.x, at.y, at.x + 36, at.y + 48},
                                   true, 100, 0);
          break;
        case 3: m_display->DrawImagePart(3, RECT{0, 0, 32, 48}, at, true, 100, SBF_DARKEN); break;
        default: m_display->DrawImagePart(2, RECT{0, 0, 48, 64}, at, true, 100, 0x01000000); break;
      }
    }
  }

 private:
  template <typename Pixel>
  void Add16(uint32_t id, uint32_t subtype, int w, int h, Pixel pixel) {
    auto bitmap = std::make_unique<CBitmap>();
    bitmap->Create(uint32_t(w), uint32_t(h), 16, -1, MEMCAT_GFX);
    for (int y = 0; y < h; ++y) {
      auto* row = reinterpret_cast<uint16_t*>(bitmap->GetRawPixels() + y * bitmap->GetStride());
      for (int x = 0; x < w; ++x) row[x] = pixel(x, y);
    }
    Register(std::move(bitmap), id, subtype);
  }

  void AddPalettised(uint32_t id, int w, int h) {
    m_palette = std::make_unique<CPalette>();
    auto* entries = new uint16_t[256];
    for (int i = 0; i < 256; ++i) entries[i] = i == 0 ? kKey : uint16_t(i * 257);
    m_palette->SetData(entries, 512, true, true);
    auto bitmap = std::make_unique<CBitmap>();
    bitmap->Create(uint32_t(w), uint32_t(h), 8, -1, MEMCAT_GFX);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        bitmap->GetRawPixels()[y * bitmap->GetStride() + x] =
            FigurePixel(x, y, w, h) == kKey ? 0 : uint8_t(1 + (x * y) % 255);
      }
    }
    bitmap->SetPalette(m_palette.get());
    bitmap->SetShadeLevel(40);
    Register(std::move(bitmap), id, SUB_SPRITE_IMAGE);
  }

  void Register(std::unique_ptr<CBitmap> bitmap, uint32_t id, uint32_t subtype) {
    bitmap->SetId(id);
    bitmap->SetSubtype(subtype);
    m_display->RegisterImage(bitmap.get(), 0, true);
    bitmap->SetKeyed(subtype != SUB_BACKGROUND);
    m_images.push_back(std::move(bitmap));
  }

  CMemMgr m_mgr;
  CGapi m_gapi;
  std::unique_ptr<CScreen> m_screen;
  CViewport m_view;
  std::unique_ptr<CPreDraw> m_display;
  std::unique_ptr<CPalette> m_palette;
  std::unique_ptr<CBitmap> m_mask;
  std::vector<std::unique_ptr<CBitmap>> m_images;
};

// A whole frame against a copy of the back buffer, which the optimiser may
// not drop: both buffers escape, and memory is clobbered after each copy.
void BM_FullFrame(benchmark::State& state) {
  FrameScene scene;
  for (int i = 0; i < 3; ++i) scene.Frame();
  auto frame = [&] {
    scene.Frame();
    benchmark::ClobberMemory();
  };
  std::vector<uint16_t> from(320 * 240, 0x1234), to(320 * 240);
  benchmark::DoNotOptimize(from.data());
  benchmark::DoNotOptimize(to.data());
  auto copy = [&] {
    std::memcpy(to.data(), from.data(), from.size() * 2);
    benchmark::ClobberMemory();
  };
  bench::RunAndCompare(state, frame, copy, 200, "memcpy_ns", "frame_per_memcpy",
                       bench::Ratio::kTime);
}
BENCHMARK(BM_FullFrame);

}  // namespace
