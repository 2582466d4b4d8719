/*
 * Turns manifest entries into archive entries according to their kind. Pictures and clips become
 * framed placeholder strips, backgrounds a labelled grid, walk maps a 24-bit ground picture, and
 * sounds and music an MP3 part. Prepare starts one asynchronous encoding per distinct sound
 * length. Add then fetches those shared bytes through SoundOf, which falls back to a deferred
 * encoding, run on first use, for any length Prepare never saw. Calling Prepare before Add lets
 * the encodings overlap; without it each length is encoded when first added.
 */
#include "tools/lib/ManifestWriter.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "tools/lib/BitmapFont.h"
#include "tools/lib/PictureParts.h"
#include "tools/lib/TestSounds.h"

namespace tools {

namespace {

constexpr uint32_t kRate = 22050;
constexpr uint16_t kBlack = 0x0000;
constexpr uint16_t kWhite = 0xFFFF;

// Black writing on light colours, white on dark ones.
uint16_t InkOn(uint16_t colour) {
  // Weighs red and blue, 5 bits each, doubled, against green's 6 bits, so each spans about 0 to 63
  // and the sum 0 to 187. White gives 62 + 63 + 62 = 187, above 96, so black ink.
  const int brightness = (colour >> 11) * 2 + ((colour >> 5) & 0x3F) + (colour & 0x1F) * 2;
  return brightness > 96 ? kBlack : kWhite;
}

std::string Hex(uint32_t id) {
  char text[16];
  // Upper-case hex without a prefix: 0x4F012 becomes "4F012"; 16 characters hold any 32-bit value.
  std::snprintf(text, sizeof(text), "%X", id);
  return text;
}

// Placeholder frames: a one-pixel frame of ink round the colour, the
// identifier in the top-left corner and, for clips, the frame number below.
void AddPlaceholder(ArchiveWriter& archive, const ManifestEntry& entry) {
  const uint16_t colour = PlaceholderColour(entry.id);
  const uint16_t ink = InkOn(colour);
  const std::string label = Hex(entry.id);
  std::vector<std::string> numbers;
  // numbers[0] holds "1" because AddStrip passes frame indices counted from 0; non-clips get empty
  // strings, so only the identifier is drawn.
  for (int frame = 1; frame <= entry.frames; ++frame) {
    numbers.push_back(entry.kind == EntryKind::Clip ? std::to_string(frame) : "");
  }
  const int w = entry.w;
  const int h = entry.h;
  AddStrip(archive, entry.id, entry.frames, w, h, [&](int frame, int x, int y) {
    if (x == 0 || y == 0 || x == w - 1 || y == h - 1) return ink;
    // The text starts 2 px inside the border, and the frame number sits one text cell height below
    // the identifier.
    const bool lit = TextPixel(label, 1, x - 2, y - 2) ||
                     TextPixel(numbers[frame], 1, x - 2, y - 2 - kCellHeight);
    return lit ? ink : colour;
  });
}

void AddBackground(ArchiveWriter& archive, const ManifestEntry& entry) {
  const uint16_t colour = PlaceholderColour(entry.id);
  const std::string label = Hex(entry.id);
  // The identifier every 160 pixels, so each screenful shows it; a grid of
  // 40 pixels shows the coordinates.
  auto pixel = [&](int x, int y) -> uint16_t {
    // The label is tested first, so its pixels cover grid lines; x % 160 restarts it every 160
    // columns.
    if (TextPixel(label, 2, x % 160 - 4, y - 4)) return InkOn(colour);
    // 0x0841 flips red's low bit, green's second bit and blue's low bit, a slight shift from the
    // fill.
    if (x % 40 == 0 || y % 40 == 0) return static_cast<uint16_t>(colour ^ 0x0841);
    return colour;
  };
  archive.AddEntry(entry.id, 1,
                   {BitmapPart(static_cast<uint16_t>(entry.w), static_cast<uint16_t>(entry.h), 16,
                               Pixels(entry.w, entry.h, pixel))});
}

void AddWalkMap(ArchiveWriter& archive, const ManifestEntry& entry) {
  // Pixels: depth, floor material (1 walkable), scale value.
  const uint32_t row = BitmapRowSize(entry.w, 24);
  std::vector<uint8_t> ground(static_cast<size_t>(row) * entry.h, 0);
  for (int y = kWalkableTop; y < entry.h; ++y) {
    // Scale runs from 160 at row 40 to just under 255; with h = 240, row 239 gives 160 + 95 * 199
    // / 200 = 254. When h is at most kWalkableTop the loop never runs, so the division is never
    // reached.
    const auto scale =
        static_cast<uint8_t>(160 + 95 * (y - kWalkableTop) / (entry.h - kWalkableTop));
    for (int x = 0; x < entry.w; ++x) {
      // Clearing the low bit makes an even postX and postY match a 2 x 2 block of columns postX,
      // postX + 1 and rows postY, postY + 1; a negative postX marks no post.
      const bool post = entry.postX >= 0 && (x & ~1) == entry.postX && (y & ~1) == entry.postY;
      ground[y * row + 3 * x + 1] = post ? 0 : 1;
      ground[y * row + 3 * x + 2] = scale;
    }
  }
  archive.AddEntry(
      entry.id, 1,
      {BitmapPart(static_cast<uint16_t>(entry.w), static_cast<uint16_t>(entry.h), 24, ground)});
}

// A short tone, then silence; long ones a tone every two seconds.
std::vector<uint8_t> EncodeSound(uint32_t ms) {
  constexpr uint32_t kPieceMs = 2000;
  // Each piece lasts at most 2 s: 2000 ms gives 44100 frames, and 100 ms gives 2205.
  const uint32_t frames = kRate * std::min(ms, kPieceMs) / 1000;
  // The tone lasts at most kRate / 5 = 4410 frames, 0.2 s, and the rest of the piece is silence; a
  // 100 ms sound is all tone.
  const uint32_t tone = std::min<uint32_t>(frames, kRate / 5);
  const std::vector<SoundPart> piece = {{true, tone, 0.3}, {false, frames - tone}};
  if (ms <= kPieceMs) return MakeMp3(kRate, piece);
  // The piece count rounds up, so 4500 ms becomes 3 pieces and lasts 6000 ms.
  return MakeLongMp3(kRate, piece, static_cast<int>((ms + kPieceMs - 1) / kPieceMs));
}

}  // namespace

uint16_t PlaceholderColour(uint32_t id) {
  uint32_t h = id * 2654435761u;
  h ^= h >> 15;
  // Mid-range components, never the colour key 0xF81F.
  const uint16_t r = static_cast<uint16_t>(4 + (h & 0x17));
  const uint16_t g = static_cast<uint16_t>(8 + ((h >> 5) & 0x2F));
  const uint16_t b = static_cast<uint16_t>(4 + ((h >> 11) & 0x17));
  return static_cast<uint16_t>(r << 11 | g << 5 | b);
}

void ManifestWriter::Prepare(const std::vector<ManifestEntry>& entries) {
  for (const ManifestEntry& entry : entries) {
    const bool sound = entry.kind == EntryKind::Sound || entry.kind == EntryKind::Music;
    // Only the first entry of each length starts a task; later entries of that length share its
    // future.
    if (sound && m_sounds.count(entry.ms) == 0) {
      m_sounds[entry.ms] = std::async(std::launch::async, EncodeSound, entry.ms).share();
    }
  }
}

const std::vector<uint8_t>& ManifestWriter::SoundOf(uint32_t ms) {
  auto found = m_sounds.find(ms);
  if (found == m_sounds.end()) {
    // A deferred encoding runs in the calling thread at the first get().
    found = m_sounds.emplace(ms, std::async(std::launch::deferred, EncodeSound, ms).share()).first;
  }
  // Blocks until the encoding finishes; the reference stays valid as long as the map keeps the
  // entry.
  return found->second.get();
}

bool ManifestWriter::Add(ArchiveWriter& archive, const ManifestEntry& entry) {
  switch (entry.kind) {
    case EntryKind::Picture:
    case EntryKind::Clip: AddPlaceholder(archive, entry); return true;
    case EntryKind::Background: AddBackground(archive, entry); return true;
    case EntryKind::WalkMap: AddWalkMap(archive, entry); return true;
    case EntryKind::Sound:
    case EntryKind::Music: {
      const std::vector<uint8_t>& mp3 = SoundOf(entry.ms);
      // Empty bytes count as a failed encoding, and the entry is then not added.
      if (mp3.empty()) return false;
      archive.AddEntry(entry.id, 0, {Mp3Part(mp3)});
      return true;
    }
  }
  // Reached only for a kind outside the cases above.
  return false;
}

}  // namespace tools
