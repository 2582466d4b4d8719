#pragma once
// Writes the speech archive: a 12-byte header (magic 0x0901, data offset =
// 12 + directory length), a directory of entries {u32 VoiceId, compression
// byte 0, byte N, N x {u32 size, u32 0}}, then every entry's recordings
// back to back in directory order. It is the archive layout with each
// recording a stored part, so the archive writer lays it out.
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

struct VoiceEntry {
  uint32_t voiceId = 0;
  // Recording i is the voice of line i of the text.
  std::vector<std::vector<uint8_t>> recordings;
};

std::vector<uint8_t> SpeechArchive(const std::vector<VoiceEntry>& entries);
bool WriteSpeechArchive(const std::string& path, const std::vector<VoiceEntry>& entries);

}  // namespace tools
