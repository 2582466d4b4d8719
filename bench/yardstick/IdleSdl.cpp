// The yardstick of the game's idle cost: the least a program can do to show
// a 320x240 picture scaled up in a window the way the game shows its frames
// (software renderer, logical size, a streaming texture of the same format
// filled anew each frame, cleared, copied and presented), nothing else.
//   pemblet_idle_sdl FRAMES
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

// The window's scale as the game picks it: as large as fits nine tenths of
// the desktop, 1 to 4.
int ScaleFactor() {
  SDL_DisplayMode mode;
  int scale = 2;
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
    scale = std::min(mode.w * 9 / 10 / kWidth, mode.h * 9 / 10 / kHeight);
  }
  return std::clamp(scale, 1, 4);
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc == 2 ? std::atoi(argv[1]) : 0;
  // As the game: the picture goes to the display connection directly, not
  // through a GL driver behind the window.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (frames <= 0 || SDL_Init(SDL_INIT_VIDEO) != 0) return 2;
  const int scale = ScaleFactor();
  SDL_Window* window = SDL_CreateWindow("idle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        kWidth * scale, kHeight * scale, SDL_WINDOW_SHOWN);
  SDL_Renderer* renderer =
      window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (renderer == nullptr) return 1;
  SDL_RenderSetLogicalSize(renderer, kWidth, kHeight);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888,
                                           SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight);
  if (texture == nullptr) return 1;
  for (int i = 0; i < frames; ++i) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return 1;
    for (int y = 0; y < kHeight; ++y) {
      auto* row =
          reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + size_t(y) * size_t(pitch));
      std::fill(row, row + kWidth, uint32_t(y * 0x010203 + i));
    }
    SDL_UnlockTexture(texture);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
    }
  }
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
