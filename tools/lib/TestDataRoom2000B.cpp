// The manifest of room 0x2000B, the scripted scene that leaves area 2: its
// archive PW35, its music track, and the texts of the scene, whose variable
// effects carry the scene from one stretch to the next.
#include <string>

#include "tools/lib/TestDataManifest.h"
#include "tools/lib/TestDataSet.h"

namespace tools {

namespace {

constexpr uint8_t kCharacter2000B = 0;
constexpr uint8_t kCharacterHooked2000B = 1;
constexpr uint8_t kSetVar2000B = 1;
// The speaking bodies of groups 0x1004A1, 0x1004A6, 0x1004A2 and 0x1004AA.
constexpr uint32_t kSpeaker2000BA1 = 0x2241A;
constexpr uint32_t kSpeaker2000BA6 = 0x2242D;
constexpr uint32_t kSpeaker2000BA2 = 0x22410;
constexpr uint32_t kSpeaker2000BAA = 0x2240C;

TextRecord SceneLine2000B(uint32_t id, uint32_t speaker, bool hooked, const char* text,
                          std::vector<uint32_t> followUps = {}, uint32_t raises = 0) {
  TextRecord record{.id = id,
                    .followUps = std::move(followUps),
                    .text = text,
                    .voice = "SPEAKER04_L11_" + std::to_string(id % 10000),
                    .directives = {}};
  record.directives =
      LineDirectives(record.text, hooked ? kCharacterHooked2000B : kCharacter2000B, speaker);
  if (raises != 0) record.variableEffects = {{raises, kSetVar2000B}};
  return record;
}

}  // namespace

std::vector<ArchiveManifest> Room2000BManifest() {
  ArchiveManifest room{.archive = 35, .entries = {}};
  auto& e = room.entries;
  auto clip = [](uint32_t id) { return Clip(id); };
  AddRange(e, 0x82401, 0x82410, clip);
  e.push_back(Clip(0x82412));
  e.push_back(Clip(0x82413));
  AddRange(e, 0x82415, 0x8241B, clip);
  e.push_back(Clip(0x82420));
  AddRange(e, 0x82426, 0x82449, clip);
  e.push_back(Picture(0x409A2));
  e.push_back(Sound(0x800461, 1500));
  e.push_back(Sound(0x800462));
  e.push_back(Background(0x22400));
  e.push_back(WalkMap(0x8000016));
  // Track 0xC0019 (loop 27-144011 ms).
  ArchiveManifest music{.archive = 42, .entries = {Music(0x2000019, 162000)}};
  return {room, music};
}

TextTables Room2000BTexts() {
  TextTables tables;
  tables.texts = {
      SceneLine2000B(37001, kSpeaker2000BA1, true, "So you are leaving.", {}, 0x290004),
      SceneLine2000B(37017, kSpeaker2000BA6, true, "We are.|By the morning boat.", {}, 0x290005),
      SceneLine2000B(37018, kSpeaker2000BA1, false, "Then listen.", {37029}),
      SceneLine2000B(37029, kSpeaker2000BA2, true, "Someone is coming.", {}, 0x290008),
      SceneLine2000B(37030, kSpeaker2000BAA, false, "Did I miss anything?", {37031}),
      SceneLine2000B(37031, kSpeaker2000BA2, true, "Only the best part."),
      SceneLine2000B(37032, kSpeaker2000BA2, false, "Tell them.", {}, 0x290006),
      SceneLine2000B(37048, kSpeaker2000BA1, true, "Farewell, then.", {}, 0x290007),
      SceneLine2000B(37049, kSpeaker2000BAA, false, "Wait for me!", {37054}),
      SceneLine2000B(37054, kSpeaker2000BAA, true, "I am coming too.", {}, 0x290003),
  };
  return tables;
}

}  // namespace tools
