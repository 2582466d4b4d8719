// The manifest of room 0x20009: its archive PW13, the icons of its items,
// its music track, and the texts its scripts and hooks name.
#include <algorithm>
#include <string>

#include "tools/lib/TestDataManifest.h"
#include "tools/lib/TestDataSet.h"

namespace tools {

namespace {

// Directive codes of hooked lines: 1 a character, 6 the hero (variant 0).
constexpr uint8_t kCharacterHooked20009 = 1;
constexpr uint8_t kHeroHooked20009 = 6;
constexpr uint8_t kHero20009 = 2;
// The speaking body of character 0x100182.
constexpr uint32_t kSpeaker20009 = 0x20E0A;

TextRecord HeroLine20009(uint32_t id, const char* text, bool hooked) {
  return {.id = id,
          .text = text,
          .voice = "HERO_L09_" + std::to_string(id % 10000),
          .directives = LineDirectives(text, hooked ? kHeroHooked20009 : kHero20009, 0)};
}

TextRecord CharacterLine20009(uint32_t id, const char* text) {
  return {.id = id,
          .text = text,
          .voice = "SPEAKER02_L09_" + std::to_string(id % 10000),
          .directives = LineDirectives(text, kCharacterHooked20009, kSpeaker20009)};
}

}  // namespace

std::vector<ArchiveManifest> Room20009Manifest() {
  ArchiveManifest room{.archive = 13, .entries = {}};
  auto& e = room.entries;
  // The door, the characters' clips, the ambient and corner animations, the
  // object the sequence brings out and the looping clip.
  AddRange(e, 0x80E01, 0x80E24, [](uint32_t id) { return Clip(id); });
  e.push_back(Picture(0x40681));
  e.push_back(Picture(0x40682));
  AddRange(e, 0x800181, 0x800183, [](uint32_t id) { return Sound(id); });
  e.push_back(Background(0x20E00));
  e.push_back(WalkMap(0x800000E));
  ArchiveManifest items{.archive = 40, .entries = {}};
  AddRange(items.entries, 0x40181, 0x40183, [](uint32_t id) { return Picture(id, 24, 24); });
  // Track 0xC0008 (loop 15571-132555 ms), which room 0x2000A plays too.
  ArchiveManifest music{.archive = 42, .entries = {Music(0x2000008, 162000)}};
  return {room, items, music};
}

TextTables Room20009Texts() {
  std::vector<TextRecord> texts = {
      HeroLine20009(14235, "Here I am again.", true),
      HeroLine20009(14236, "Let me have a closer look.", true),
      HeroLine20009(14045, "Hm.|Over there?", true),
      CharacterLine20009(14231, "Here, take it."),
      CharacterLine20009(14131, "Ha!"),
      CharacterLine20009(14092, "That is all I know."),
      HeroLine20009(14158, "I will remember that.", true),
      CharacterLine20009(14163, "Wait..."),
      CharacterLine20009(14165, "...a moment."),
      HeroLine20009(14034, "What was that?", true),
      HeroLine20009(14123, "Then it is settled.", true),
      HeroLine20009(14059, "Never mind.", false),
      HeroLine20009(14088, "It moved!", false),
      HeroLine20009(14001, "Hello.", false),
      HeroLine20009(14002, "Nice weather.", false),
      HeroLine20009(14003, "Anything new?", false),
      HeroLine20009(14054, "What are you waiting for?", false),
  };
  TextRecord later = HeroLine20009(14180, "About the harbour...", false);
  later.enabled = 0;
  texts.push_back(later);
  // The door, whose use word the room switches between "Open" and "Close".
  return {.texts = std::move(texts), .names = {{0x20E01, {"door"}, 0}}, .links = {}};
}

}  // namespace tools
