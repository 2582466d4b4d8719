/*
 * Maps the speech archive, checks its header and directory against the file size, and hands out
 * recordings as pointers into the mapping. ReadSpeechDirectory needs OpenSpeechArchive first.
 */
#include "dialogue/SpeechArchive.h"

#include "resources/Bytes.h"

namespace {

constexpr uint16_t kSpeechMagic = 0x0901;
constexpr size_t kHeaderSize = 12;

}  // namespace

bool CSpeechArchive::OpenSpeechArchive(const std::u16string& path) {
  return m_mapping.IsOpen() || m_mapping.Open(path);
}

bool CSpeechArchive::ReadSpeechDirectory() {
  if (!m_mapping.IsOpen()) return false;
  m_directory.clear();
  const uint8_t* view = m_mapping.GetData();
  const size_t size = m_mapping.GetSize();
  if (size < kHeaderSize || ReadU16(view) != kSpeechMagic) return false;
  bool fits = CMrfMgr::ParseDirectory(m_directory, view, size);
  for (const CMrfEntry& entry : m_directory) {
    for (size_t i = 0; fits && i < entry.sizes.size(); ++i) {
      // Once a recording overruns the file, fits stays false and later checks are skipped.
      fits = entry.offsets[i] + entry.sizes[i] <= size;
    }
  }
  // Damage leaves the archive closed, so FindVoice returns null afterwards.
  if (!fits) CloseSpeechArchive();
  return true;
}

const uint8_t* CSpeechArchive::FindVoice(uint32_t id, uint32_t variant, uint32_t* size) const {
  if (!m_mapping.IsOpen() || size == nullptr) return nullptr;
  for (const CMrfEntry& entry : m_directory) {
    if (entry.id != id) continue;
    // Only the low byte of variant counts: 257 selects recording 1.
    const uint8_t index = uint8_t(variant);
    if (index >= entry.sizes.size()) return nullptr;
    *size = entry.sizes[index];
    return m_mapping.GetData() + entry.offsets[index];
  }
  return nullptr;
}

void CSpeechArchive::CloseSpeechArchive() {
  m_mapping.Close();
  m_directory.clear();
}
