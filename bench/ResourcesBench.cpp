// Load-time costs of the resource layer: turning a full-screen image for the
// display, deciphering and verifying a text archive, and decoding a
// compressed image entry.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/MemMgr.h"
#include "graphics/Bitmap.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "resources/FileProtect.h"
#include "resources/MrfMgr.h"
#include "shell/GameParts.h"
#include "tools/lib/ArchiveWriter.h"
#include "tools/lib/ContainerWriter.h"

namespace {

struct Memory {
  Memory() : owner(nullptr) { CMemMgr::Init(8u << 20, 8u << 20, 0, 0, 8u << 20, 8u << 20); }
  ~Memory() { CMemMgr::Shutdown(); }
  CMemMgr owner;
};

std::vector<uint8_t> Pattern(size_t size) {
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + i / 320);
  return bytes;
}

// A 320 × 240 image prepared for each rotation, 16-bit and 8-bit expanded.
void BM_PrepareScreenImage(benchmark::State& state) {
  Memory memory;
  const int rotation = static_cast<int>(state.range(0));
  const uint32_t bits = static_cast<uint32_t>(state.range(1));
  const std::vector<uint8_t> pixels = Pattern(CBitmap::StrideFor(320, bits) * 240);
  for (auto _ : state) {
    CBitmap bitmap;
    bitmap.Create(320, 240, bits, -1, MEMCAT_TEMP);
    std::copy(pixels.begin(), pixels.end(), bitmap.GetRawPixels());
    benchmark::DoNotOptimize(bitmap.Prepare(rotation, true, true));
  }
}
BENCHMARK(BM_PrepareScreenImage)->ArgsProduct({{0, 1, 2, 3}, {8, 16}});

// A 256 KB text archive container: map, decipher, digest.
void BM_DecipherContainer(benchmark::State& state) {
  Memory memory;
  const uint8_t key[16] = {'k'};
  const uint8_t iv[16] = {'v'};
  const std::string name = "/tmp/pemblet-bench-container.mrf";
  const std::u16string path = Utf8ToWide(name);
  const std::vector<uint8_t> file = tools::BuildContainer(Pattern(256 * 1024), key, iv);
  WriteWholeFile(path, file.data(), file.size());
  for (auto _ : state) {
    CFileProtect container;
    uint32_t length = 0;
    uint8_t* plain = container.LoadDecrypted(&length, path, key, iv);
    benchmark::DoNotOptimize(plain);
    CMemMgr::Free(plain);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 256 * 1024);
  std::remove(name.c_str());
}
BENCHMARK(BM_DecipherContainer);

// A compressed 320 × 240 16-bit background from an archive in memory.
void BM_DecodeCompressedBackground(benchmark::State& state) {
  Memory memory;
  tools::ArchiveWriter writer;
  writer.AddEntry(0x20001, 1, {tools::BitmapPart(320, 240, 16, Pattern(640 * 240))});
  const std::vector<uint8_t> image = writer.Build();
  RegisterGameParts();
  CMrfMgr mgr;
  mgr.Open(false, false);
  for (auto _ : state) {
    benchmark::DoNotOptimize(mgr.LoadFromMemory(0x20001, image.data(), image.size()));
    mgr.Release(0x20001, false);
  }
  mgr.Close();
}
BENCHMARK(BM_DecodeCompressedBackground);

}  // namespace
