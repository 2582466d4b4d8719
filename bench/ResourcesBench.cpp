// Load-time costs of the resource layer: turning a full-screen image for the
// display, deciphering and verifying a text archive (against the crypto
// library doing the same), and decoding a compressed image entry.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/MemMgr.h"
#include "bench/Yardstick.h"
#include "graphics/Bitmap.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "resources/Cipher.h"
#include "resources/FileProtect.h"
#include "resources/MrfMgr.h"
#include "shell/GameParts.h"
#include "tests/TestSupport.h"
#include "tools/lib/ArchiveWriter.h"
#include "tools/lib/ContainerWriter.h"

namespace {

struct Memory {
  Memory() : owner(nullptr) { ready = CMemMgr::Init(8u << 20, 8u << 20, 0, 0, 8u << 20, 8u << 20); }
  ~Memory() { CMemMgr::Shutdown(); }
  CMemMgr owner;
  bool ready = false;
};

std::vector<uint8_t> Pattern(size_t size) {
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + i / 320);
  return bytes;
}

// A 320 × 240 image prepared for each rotation, 16-bit and 8-bit expanded.
void BM_PrepareScreenImage(benchmark::State& state) {
  Memory memory;
  if (!memory.ready) return state.SkipWithError("no memory image");
  const int rotation = static_cast<int>(state.range(0));
  const uint32_t bits = static_cast<uint32_t>(state.range(1));
  const std::vector<uint8_t> pixels = Pattern(CBitmap::StrideFor(320, bits) * 240);
  for (auto _ : state) {
    CBitmap bitmap;
    bitmap.Create(320, 240, bits, -1, MEMCAT_TEMP);
    std::copy(pixels.begin(), pixels.end(), bitmap.GetRawPixels());
    if (!bitmap.Prepare(rotation, true, true)) {
      state.SkipWithError("not prepared");
      break;
    }
  }
}
BENCHMARK(BM_PrepareScreenImage)->ArgsProduct({{0, 1, 2, 3}, {8, 16}});

// The crypto library's own AES-128-CFB deciphering (and, with a digest, its
// MD5 of the plaintext) of the same bytes: the yardstick of ours.
void LibraryDecipher(const uint8_t* in, size_t size, uint8_t* out, const uint8_t* key,
                     const uint8_t* iv, bool digest) {
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  int written = 0;
  EVP_DecryptInit_ex(context, EVP_aes_128_cfb128(), nullptr, key, iv);
  EVP_DecryptUpdate(context, out, &written, in, int(size));
  EVP_CIPHER_CTX_free(context);
  if (digest) {
    uint8_t md[EVP_MAX_MD_SIZE];
    unsigned mdSize = 0;
    EVP_Digest(out, size, md, &mdSize, EVP_md5(), nullptr);
    benchmark::DoNotOptimize(md);
  }
  benchmark::ClobberMemory();
}

// A 256 KB text archive container, mapped, deciphered and its digest
// checked, against the library deciphering and digesting the same bytes;
// speed_of_library near 1 is the library's speed.
void BM_DecipherContainer(benchmark::State& state) {
  Memory memory;
  if (!memory.ready) return state.SkipWithError("no memory image");
  const uint8_t key[16] = {'k'};
  const uint8_t iv[16] = {'v'};
  const test::TempDir folder;
  const std::u16string path = Utf8ToWide(folder / "container.mrf");
  const std::vector<uint8_t> text = Pattern(256 * 1024);
  const std::vector<uint8_t> file = tools::BuildContainer(text, key, iv);
  if (!WriteWholeFile(path, file.data(), file.size())) return state.SkipWithError("not written");
  bool whole = true;
  auto ours = [&] {
    CFileProtect container;
    uint32_t length = 0;
    uint8_t* plain = container.LoadDecrypted(&length, path, key, iv);
    whole = whole && plain != nullptr && length == text.size();
    CMemMgr::Free(plain);
  };
  std::vector<uint8_t> out(text.size());
  benchmark::DoNotOptimize(out.data());
  auto library = [&] { LibraryDecipher(file.data() + 24, text.size(), out.data(), key, iv, true); };
  bench::RunAndCompare(state, ours, library, 20, "library_ns", "speed_of_library",
                       bench::Ratio::kSpeed);
  // What is timed is a whole, verified load, not a refusal.
  if (!whole) return state.SkipWithError("not deciphered");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 256 * 1024);
}
BENCHMARK(BM_DecipherContainer);

// The cipher object alone against the library's deciphering.
void BM_DecipherOnly(benchmark::State& state) {
  const uint8_t key[16] = {'k'};
  const uint8_t iv[16] = {'v'};
  const std::vector<uint8_t> cipherText = Pattern(256 * 1024);
  std::vector<uint8_t> out(cipherText.size());
  benchmark::DoNotOptimize(out.data());
  auto ours = [&] {
    CAesCipher cipher;
    cipher.Init();
    cipher.SetKey(key, 16, false);
    cipher.SetIVs(iv, 16, 1);
    CipherRecord record;
    record.data = cipherText.data();
    record.length = uint32_t(cipherText.size());
    uint32_t written = 0;
    cipher.Decrypt(out.data(), record.length, written, record);
    benchmark::ClobberMemory();
  };
  auto library = [&] {
    LibraryDecipher(cipherText.data(), cipherText.size(), out.data(), key, iv, false);
  };
  bench::RunAndCompare(state, ours, library, 20, "library_ns", "speed_of_library",
                       bench::Ratio::kSpeed);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 256 * 1024);
}
BENCHMARK(BM_DecipherOnly);

// A compressed 320 × 240 16-bit background from an archive in memory.
void BM_DecodeCompressedBackground(benchmark::State& state) {
  Memory memory;
  tools::ArchiveWriter writer;
  writer.AddEntry(0x20001, 1, {tools::BitmapPart(320, 240, 16, Pattern(640 * 240))});
  const std::vector<uint8_t> image = writer.Build();
  RegisterGameParts();
  CMrfMgr mgr;
  if (!memory.ready || !mgr.Open(false, false)) return state.SkipWithError("not opened");
  for (auto _ : state) {
    const auto* bitmap =
        dynamic_cast<CBitmap*>(mgr.LoadFromMemory(0x20001, image.data(), image.size()));
    if (bitmap == nullptr || bitmap->GetWidth() != 320 || bitmap->GetHeight() != 240) {
      state.SkipWithError("not decoded");
      break;
    }
    mgr.Release(0x20001, false);
  }
  mgr.Close();
}
BENCHMARK(BM_DecodeCompressedBackground);

}  // namespace
