// The frame dump's writer: frames are compressed to PNG files on a thread of
// its own, in the order the game presented them, so that a scripted run of
// thousands of dumped frames pays for the compression beside the game
// instead of inside its frames.
#include <png.h>

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Internal.h"
#include "platform/PixelFormat.h"

namespace platform_internal {
namespace {

// Frames waiting to be written at most: the game waits for the writer
// beyond that, so a slow disk costs time, never memory.
constexpr size_t kMostWaiting = 4;

class FrameWriter {
 public:
  FrameWriter() : m_thread([this] { Work(); }) {}
  ~FrameWriter() {
    {
      std::lock_guard lock(m_lock);
      m_stop = true;
    }
    m_changed.notify_all();
    m_thread.join();
  }
  FrameWriter(const FrameWriter&) = delete;
  FrameWriter& operator=(const FrameWriter&) = delete;

  void Push(std::string path, const uint16_t* landscape) {
    std::unique_lock lock(m_lock);
    m_changed.wait(lock, [&] { return m_waiting.size() < kMostWaiting; });
    std::vector<uint16_t> pixels;
    if (!m_spare.empty()) {
      pixels = std::move(m_spare.back());
      m_spare.pop_back();
    }
    pixels.assign(landscape, landscape + size_t(kLogicalWidth) * kLogicalHeight);
    m_waiting.push_back(Frame{std::move(path), std::move(pixels)});
    m_changed.notify_all();
  }

  // Returns once every frame pushed before is in its file.
  void Flush() {
    std::unique_lock lock(m_lock);
    m_changed.wait(lock, [&] { return m_waiting.empty() && !m_writing; });
  }

 private:
  struct Frame {
    std::string path;
    std::vector<uint16_t> pixels;
  };

  void Work() {
    std::unique_lock lock(m_lock);
    for (;;) {
      m_changed.wait(lock, [&] { return m_stop || !m_waiting.empty(); });
      if (m_waiting.empty()) return;
      Frame frame = std::move(m_waiting.front());
      m_waiting.pop_front();
      m_writing = true;
      lock.unlock();
      if (!WritePng565(frame.path, frame.pixels.data(), kLogicalWidth, kLogicalHeight)) {
        std::fprintf(stderr, "PEMBLET_FRAMES: cannot write %s\n", frame.path.c_str());
      }
      lock.lock();
      m_writing = false;
      m_spare.push_back(std::move(frame.pixels));
      m_changed.notify_all();
    }
  }

  std::mutex m_lock;
  std::condition_variable m_changed;
  std::deque<Frame> m_waiting;
  std::vector<std::vector<uint16_t>> m_spare;
  bool m_writing = false;
  bool m_stop = false;
  std::thread m_thread;  // last: starts once the fields it reads are made
};

std::mutex g_writerLock;
// Made by the first dumped frame; at the end of the process it writes what
// is still waiting before the process goes.
std::unique_ptr<FrameWriter> g_writer;

}  // namespace

void QueueFrame(std::string path, const uint16_t* landscape) {
  std::lock_guard lock(g_writerLock);
  if (g_writer == nullptr) g_writer = std::make_unique<FrameWriter>();
  g_writer->Push(std::move(path), landscape);
}

void FlushFrameDump() {
  std::lock_guard lock(g_writerLock);
  if (g_writer != nullptr) g_writer->Flush();
}

bool WritePng565(const std::string& path, const uint16_t* pixels, int width, int height) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    std::fclose(file);
    return false;
  }
  std::vector<png_byte> row(size_t(width) * 3);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Frames are dumped by the thousand in a scripted run: the fastest
  // compression, and no per-row filter search, keep the dump from costing
  // more than the game's own frames; the pixels are the same either way.
  png_set_compression_level(png, 1);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    Rgb565ToRgb(pixels + size_t(y) * size_t(width), row.data(), size_t(width));
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0;
}

}  // namespace platform_internal
