// The manifest of room 0x2000A: its archive PW14, the icons of its items,
// and the texts its scripts and hooks name.
#include <algorithm>
#include <string>

#include "tools/lib/TestDataManifest.h"
#include "tools/lib/TestDataSet.h"

namespace tools {

namespace {

constexpr uint8_t kCharacterHooked2000A = 1;
constexpr uint8_t kHeroHooked2000A = 6;
constexpr uint8_t kHero2000A = 2;
// The speaking bodies of characters 0x1001A4 and 0x1001A2.
constexpr uint32_t kSpeaker2000AA4 = 0x20F14;
constexpr uint32_t kSpeaker2000AA2 = 0x20F1B;

TextRecord HeroLine2000A(uint32_t id, const char* text, bool hooked) {
  return {.id = id,
          .text = text,
          .voice = "HERO_L10_" + std::to_string(id % 10000),
          .directives = LineDirectives(text, hooked ? kHeroHooked2000A : kHero2000A, 0)};
}

TextRecord CharacterLine2000A(uint32_t id, uint32_t speaker, const char* text) {
  return {.id = id,
          .text = text,
          .voice = "SPEAKER03_L10_" + std::to_string(id % 10000),
          .directives = LineDirectives(text, kCharacterHooked2000A, speaker)};
}

}  // namespace

std::vector<ArchiveManifest> Room2000AManifest() {
  ArchiveManifest room{.archive = 14, .entries = {}};
  auto& e = room.entries;
  auto clip = [](uint32_t id) { return Clip(id); };
  AddRange(e, 0x80F01, 0x80F1D, clip);
  AddRange(e, 0x80F1F, 0x80F3B, clip);
  // The pictures the conversations swap into two clips have a size of their
  // own, so that a rebuilt clip can be told from the one it replaced.
  for (ManifestEntry& entry : e) {
    if (entry.id == 0x80F2D || entry.id == 0x80F35) {
      entry.w = 36;
      entry.h = 44;
    }
  }
  AddRange(e, 0x406A1, 0x406A6, [](uint32_t id) { return Picture(id); });
  e.push_back(Sound(0x8001A1));
  e.push_back(Sound(0x8001A2));
  e.push_back(Background(0x20F00));
  e.push_back(WalkMap(0x800000F));
  ArchiveManifest items{.archive = 40, .entries = {}};
  AddRange(items.entries, 0x401A1, 0x401A4, [](uint32_t id) { return Picture(id, 24, 24); });
  return {room, items};
}

TextTables Room2000ATexts() {
  std::vector<TextRecord> texts = {
      HeroLine2000A(15210, "This is for you.", true),
      HeroLine2000A(15226, "Here, catch.", true),
      HeroLine2000A(15128, "May I take this picture?", true),
      CharacterLine2000A(15025, kSpeaker2000AA2, "Look at me."),
      CharacterLine2000A(15035, kSpeaker2000AA2, "And now?"),
      CharacterLine2000A(15032, kSpeaker2000AA2, "There."),
      CharacterLine2000A(15037, kSpeaker2000AA2, "Enough."),
      CharacterLine2000A(15236, kSpeaker2000AA4, "Off you go.|Out there.|Mind the step."),
  };
  TextRecord moved = HeroLine2000A(15221, "You moved!", false);
  moved.enabled = 0;
  texts.push_back(moved);
  for (uint32_t id : {15016u, 15017u, 15039u, 15024u, 15034u, 15038u, 15109u, 15120u}) {
    texts.push_back(HeroLine2000A(id, "Tell me more.", false));
  }
  return {.texts = std::move(texts), .names = {}, .links = {}};
}

}  // namespace tools
