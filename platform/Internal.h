#pragma once
// Pieces shared inside the platform stand-in only.
#include <cstdint>
#include <deque>
#include <string>

#include "platform/Window.h"

struct SDL_Texture;
struct SDL_Window;

namespace platform_internal {

constexpr int kLogicalWidth = 320;
constexpr int kLogicalHeight = 240;

// True when SDL's dummy video driver is (or will be) in use, or no display
// exists: message boxes then go to standard error.
bool IsHeadless();
// Initialises SDL video and events once; false when that fails.
bool EnsureVideo();

// Watches the display connection behind the window for errors and loss
// (IsDisplayLost); nothing on displays that are not X11.
void WatchDisplay(SDL_Window* window);

// Turns a logical landscape point into the device's portrait coordinates by
// the view orientation (the inverse of the game's stylus mapping).
POINT LogicalToDevice(int x, int y);
// Turns a point of the window (as SDL reports mouse events) into the device's
// portrait coordinates, clamped to the screen.
POINT WindowPointToDevice(HWND window, int x, int y);
// Turns a logical arrow key into the device key that the game maps back to it.
uint16_t LogicalKeyToDevice(uint16_t logicalKey);

// The display's palette for 8-bit frames (the realised logical palette).
void SetDisplayPalette(const uint8_t (*rgb)[3], int count);

// Shows one landscape frame (RGB565, 320x240) in the window. Main thread only.
void ShowFrame(const uint16_t* landscape);
// Shows the frame a thread other than the main one presented last, if any;
// called by the main thread's message pump.
void ShowPendingFrame();
// True on the thread that called ClockSetMainThread.
bool IsMainThread();

// Opens a file that comes from outside the program (an archive, a saved
// game, the settings) so that the open itself never blocks,
// and keeps it only when the open descriptor is a regular file: a FIFO, a
// directory or a device (a symlink to one included) is refused. `flags` are
// open's access and creation flags. Returns the descriptor, or -1 with errno
// set (ENOENT when nothing is there, EINVAL for a file of another type).
int OpenOutsideFile(const std::string& path, int flags, unsigned mode = 0);

// Test controls.
// The texture the window's frames go through, for a test that spoils it as
// a reset of the render device does; null without a window.
SDL_Texture* FrameTexture();
// Appends the scripted messages of frame `frame` (and any earlier ones not yet
// given) to the queue.
void InjectScriptedInput(uint32_t frame, HWND window, std::deque<MSG>& queue);
// PEMBLET_MAX_FRAMES, 0 when not set.
uint32_t MaxFrames();
// Writes the frame dump of frame `index` when PEMBLET_FRAMES is set.
void DumpFrame(uint32_t index, const uint16_t* landscape);
// Hands a frame to the dump's writer, which writes it to `path` as a PNG
// file in the background, in order.
void QueueFrame(std::string path, const uint16_t* landscape);
// Returns once every frame handed to the writer is in its file; for a
// process that ends without running its static destructors.
void FlushFrameDump();
// Writes a 320x240 RGB565 picture as a PNG file.
bool WritePng565(const std::string& path, const uint16_t* pixels, int width, int height);

}  // namespace platform_internal
