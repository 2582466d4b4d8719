// The manifest of room 0x20006, the hub of area 2: its archive PW10, the
// icons of its items and the two music tracks it plays; and the texts the
// room names, with the lines whose hooks it handles marked as hooked.
#include "tools/lib/TestDataManifest.h"
#include "tools/lib/TestDataSet.h"

namespace tools {

namespace {

// Clips the room's scripts play and wait for, or whose frames they test:
// few frames keep a scripted wait short.
struct FrameCount20006 {
  uint32_t entry;
  int frames;
};
constexpr FrameCount20006 kFrameCounts20006[] = {
    {0x80B0F, 6},  // the door: its first frame shut, its last open
    {0x80B49, 4},  // its frames 1-3 sound 0xD0124
    {0x80B4C, 2},  // two passes at 2 frames per second in the arrival
    {0x80B10, 3}, {0x80B12, 3}, {0x80B14, 3}, {0x80B15, 3}, {0x80B24, 3},
    {0x80B42, 3}, {0x80B82, 4}, {0x80B8D, 2}, {0x80B85, 2}, {0x80B8F, 2},
};

ManifestEntry Clip20006(uint32_t id) {
  for (const FrameCount20006& count : kFrameCounts20006) {
    if (count.entry == id) return Clip(id, count.frames);
  }
  return Clip(id);
}

// Directive codes: 6 the hero with talk variant 0 and the room's line hooks,
// 2 the hero without them.
constexpr uint8_t kHeroHooked20006 = 6;
constexpr uint8_t kHero20006 = 2;

TextRecord Line20006(uint32_t id, const char* text, int lines = 1, bool hooked = true,
                     const char* voice = "") {
  TextRecord record{.id = id, .text = text, .voice = voice};
  for (int i = 0; i < lines; ++i) {
    record.directives.push_back({hooked ? kHeroHooked20006 : kHero20006, 0});
  }
  return record;
}

}  // namespace

std::vector<ArchiveManifest> Room20006Manifest() {
  ArchiveManifest room{.archive = 10, .entries = {}};
  auto& e = room.entries;
  for (auto [first, last] :
       {std::pair{0x80B01u, 0x80B07u}, std::pair{0x80B09u, 0x80B33u}, std::pair{0x80B42u, 0x80B51u},
        std::pair{0x80B57u, 0x80B68u}, std::pair{0x80B6Bu, 0x80B91u}}) {
    AddRange(e, first, last, &Clip20006);
  }
  AddRange(e, 0x40621, 0x40628, [](uint32_t id) { return Picture(id); });
  e.push_back(Picture(0x4062A));
  e.push_back(Picture(0x4062B));
  AddRange(e, 0x800121, 0x800125, [](uint32_t id) { return Sound(id); });
  // The full-view picture a line hook loads by itself.
  e.push_back(Picture(0x40629, 320, 240));
  // The normal background and the one of a new game's arrival, and the
  // walk maps of the arrival and of the three story states.
  e.push_back(Background(0x2000A, 640));
  e.push_back(Background(0x2000B, 640));
  for (uint32_t id : {0x8000009u, 0x8000030u, 0x8000031u, 0x8000032u}) {
    e.push_back(WalkMap(id, 640));
  }
  ArchiveManifest items{.archive = 40, .entries = {}};
  AddRange(items.entries, 0x40121, 0x40130, [](uint32_t id) { return Picture(id, 24, 24); });
  // Tracks 0xC0001 (loop 24018-151980 ms) and 0xC0002 (loop 1364-161309 ms).
  ArchiveManifest music{.archive = 42,
                        .entries = {Music(0x2000001, 162000), Music(0x2000002, 162000)}};
  return {room, items, music};
}

TextTables Room20006Texts() {
  TextTables tables;
  // The objects whose use word the room changes: the door and a character.
  tables.names = {{0x20B0F, {"door"}, 0}, {0x100124, {"girl"}, 0}};
  tables.links = {{3, 0x20B0F, {}, "Open", ""}, {3, 0x100124, {}, "Use", ""}};
  std::vector<TextRecord>& texts = tables.texts;
  texts = {
      Line20006(61, "A word first."),
      Line20006(92, "Another word."),
      Line20006(94, "A last word."),
      // The arrival's line, with a recording in the speech archive.
      Line20006(2001, "Where am I?", 1, false, "HERO_L05_2001"),
      Line20006(11015, "Look at this."),
      Line20006(11016, "And at this."),
      Line20006(11045, "Hello there.", 1, false),
      Line20006(11048, "I take the picture."),
      Line20006(11080, "Not now.", 1, false),
      Line20006(11149, "One.|Two.|Three.|Four.|Five.", 5),
      Line20006(11150, "Like this."),
      Line20006(11152, "Like that."),
      Line20006(11154, "There it is."),
      Line20006(11155, "Oh.", 1, false),
      Line20006(11157, "Watch."),
      Line20006(11161, "Take it."),
      Line20006(11162, "Well."),
      Line20006(11220, "So be it."),
      Line20006(11231, "Indeed.", 1, false),
      Line20006(11316, "Ask about the road.", 1, false),
      Line20006(11318, "Ask about the bridge.", 1, false),
      Line20006(11417, "I am back.", 1, false),
      Line20006(11426, "Thank you.", 1, false),
      Line20006(11431, "Hm.", 1, false),
      Line20006(11448, "Quite.", 1, false),
      Line20006(11450, "Back to work."),
      Line20006(11491, "Rest."),
      Line20006(11492, "Here you are."),
      Line20006(11495, "Look!"),
      Line20006(11496, "Gone."),
      Line20006(11502, "Tell me more."),
      Line20006(11519, "The end of it."),
      Line20006(11522, "For you."),
      Line20006(11532, "I will fetch it."),
      Line20006(11559, "Mine now."),
      Line20006(11567, "That too."),
      Line20006(11590, "Go on.", 1, true),
      Line20006(11591, "And then?", 1, false),
      Line20006(11694, "What else?"),
      Line20006(11703, "Nothing else.", 1, false),
      Line20006(12154, "She has left.", 1, false),
      Line20006(12156, "Listen."),
  };
  for (uint32_t id : {11060u, 11063u, 11066u, 11069u, 11072u, 11077u}) {
    texts.push_back(Line20006(id, "Closer."));
  }
  for (uint32_t id = 11224; id <= 11229; ++id) texts.push_back(Line20006(id, "Perhaps."));
  for (uint32_t id :
       {11260u, 11262u, 11264u, 11266u, 11296u, 11298u, 11300u, 11302u, 11303u, 11304u, 11305u,
        11311u, 11441u, 11443u, 11447u, 11523u, 11524u, 11527u, 11528u, 11529u, 11530u}) {
    texts.push_back(Line20006(id, "Yes."));
  }
  // A chain: each link is offered once, then the next one.
  for (uint32_t id = 11508; id <= 11518; ++id) {
    TextRecord link = Line20006(id, "And?");
    link.enabled = id == 11508 ? 1 : 0;
    texts.push_back(link);
  }
  return tables;
}

}  // namespace tools
