/*
 * Builds the speech archive through ArchiveWriter, one uncompressed entry per voice with each
 * recording as a raw part. It then writes the bytes to a file, converting the UTF-8 path to a wide
 * string first.
 */
#include "tools/lib/SpeechArchiveWriter.h"

#include "platform/Files.h"
#include "platform/Text.h"
#include "tools/lib/ArchiveWriter.h"

namespace tools {

std::vector<uint8_t> SpeechArchive(const std::vector<VoiceEntry>& entries) {
  ArchiveWriter archive;
  for (const VoiceEntry& entry : entries) {
    std::vector<ArchivePart> parts;
    // Part order follows recording order, so part i stays the voice of line i; a voice with no
    // recordings gets an entry with no parts.
    for (const auto& recording : entry.recordings) parts.push_back(RawPart(recording));
    archive.AddEntry(entry.voiceId, 0, std::move(parts));
  }
  return archive.Build();
}

bool WriteSpeechArchive(const std::string& path, const std::vector<VoiceEntry>& entries) {
  const std::vector<uint8_t> bytes = SpeechArchive(entries);
  return WriteWholeFile(Utf8ToWide(path), bytes.data(), bytes.size());
}

}  // namespace tools
