// The speech archive's reader on a speech archive file: the header, the
// directory and every recording it names, read to the last byte.
#include <cstddef>
#include <cstdint>

#include "dialogue/SpeechArchive.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::InputFile file("speech");
  if (!file.Write(data, size)) return 0;
  CSpeechArchive archive;
  if (!archive.OpenSpeechArchive(file.Path()) || !archive.ReadSpeechDirectory()) return 0;
  volatile uint8_t sink = 0;
  for (const CMrfEntry& entry : archive.GetDirectory()) {
    for (uint32_t line = 0; line < entry.sizes.size(); ++line) {
      uint32_t length = 0;
      const uint8_t* recording = archive.FindVoice(entry.id, line, &length);
      for (uint32_t i = 0; recording != nullptr && i < length; ++i) sink = sink ^ recording[i];
    }
  }
  return 0;
}
