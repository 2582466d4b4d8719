#pragma once
// Turns manifest rows into archive entries: placeholder pictures in a colour
// of their own with their identifier (and a clip's frame number) drawn on
// them, walk maps, and MP3 sounds made with `lame`.
#include <cstdint>
#include <future>
#include <map>
#include <vector>

#include "tools/lib/ArchiveWriter.h"
#include "tools/lib/TestDataManifest.h"

namespace tools {

// The colour that fills the placeholder of entry `id`.
uint16_t PlaceholderColour(uint32_t id);

// Walk maps: walkable from this row down across the whole width, with a
// scale value growing toward the bottom.
constexpr int kWalkableTop = 40;

class ManifestWriter {
 public:
  // Starts encoding the sounds of the entries, side by side.
  void Prepare(const std::vector<ManifestEntry>& entries);
  // Adds the entry; false when its sound cannot be encoded.
  bool Add(ArchiveWriter& archive, const ManifestEntry& entry);

 private:
  // Encoded sounds by length: all sounds of one length share their bytes.
  const std::vector<uint8_t>& SoundOf(uint32_t ms);
  std::map<uint32_t, std::shared_future<std::vector<uint8_t>>> m_sounds;
};

}  // namespace tools
