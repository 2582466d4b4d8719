#pragma once
// The speech archive: MP3 recordings keyed by VoiceId, in the archive
// layout (a 12-byte header with magic 0x0901 and the data offset; a
// directory of entries {VoiceId, a compression byte, N, N x {size, unused}};
// the recordings back to back from the data offset). Recording i of an
// entry is the voice of line i of its text. The file is mapped read-only
// and never copied: a recording is handed out as an address in the mapping.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "resources/MrfMgr.h"

class CSpeechArchive {
 public:
  // Maps the file; true at once when it is open already.
  bool OpenSpeechArchive(const std::u16string& path);
  // Parses the header and directory: false with no file or a wrong magic. A
  // directory or recording that does not fit the file is damage: the
  // archive is closed as if it were missing (no speech) and the result is
  // true.
  bool ReadSpeechDirectory();
  // The MP3 bytes of recording `variant` of a voice and their size, or null.
  const uint8_t* FindVoice(uint32_t id, uint32_t variant, uint32_t* size) const;
  void CloseSpeechArchive();

  bool IsOpen() const { return m_mapping.IsOpen(); }
  const std::vector<CMrfEntry>& GetDirectory() const { return m_directory; }

 private:
  CFileMapping m_mapping;
  std::vector<CMrfEntry> m_directory;
};
