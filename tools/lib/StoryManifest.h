#pragma once
// The conversations that move the story on, kept apart from the rooms' own
// data: one file per room (StoryRoomXXXXX.cpp) with a row for each
// conversation whose texts raise a variable that only dialogue raises. A
// row names the character, the verb whose link starts the conversation and
// the texts said in it, with their follow-ups (several on a text: the
// hero's choices) and the variables each text's effect sets to 1 as the
// dialogue moves on from it. The rows are compiled into the text archive
// with the other texts.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/lib/TextArchiveWriter.h"

namespace tools {

// The verbs that start a conversation: the character's Talk to and use
// slots; an item used on the character; or none, for a stretch that the
// room's script starts by making the first text said (a scene without the
// player).
constexpr uint32_t kStorySaid = 0;
constexpr uint32_t kStoryTalk = 2;
constexpr uint32_t kStoryUse = 3;
constexpr uint32_t kStoryUseWith = 5;

struct StoryText {
  uint32_t id = 0;
  // 0 the hero; else the character's clip that speaks it.
  uint32_t speaker = 0;
  // "|" between the spoken lines.
  std::string words{};
  std::vector<uint32_t> followUps{};
  std::vector<uint32_t> raises{};
  // Texts switched as the dialogue moves on: disabled, then enabled.
  std::vector<uint32_t> disables{};
  std::vector<uint32_t> enables{};
  bool enabled = true;
  // Every line raises the room's line hooks.
  bool hooked = false;
  std::string voice{};
};

struct StoryRow {
  uint32_t character = 0;
  // The character's name, given on one of its rows where the room's own
  // texts do not name it already.
  const char* name = nullptr;
  uint32_t verb = kStoryTalk;
  // The first answers the verb (or is the one the room says).
  std::vector<StoryText> texts{};
  // With kStoryUseWith: the item used, and its name where no other row
  // gives it.
  uint32_t item = 0;
  const char* itemName = nullptr;
};

struct StoryRoom {
  uint32_t room = 0;
  std::vector<StoryRow> rows;
};

// Each room's rows (StoryRoomXXXXX.cpp).
StoryRoom StoryRoom20006();
StoryRoom StoryRoom20007();
StoryRoom StoryRoom20008();
StoryRoom StoryRoom20009();
StoryRoom StoryRoom2000A();
StoryRoom StoryRoom2000B();
StoryRoom StoryRoom80003();
StoryRoom StoryRoom40001();
StoryRoom StoryRoom20003();
StoryRoom StoryRoom100002();
StoryRoom StoryRoom10006();
StoryRoom StoryRoom20001();
StoryRoom StoryRoom20002();
StoryRoom StoryRoom20005();
StoryRoom StoryRoom20004();
StoryRoom StoryRoom400002();
StoryRoom StoryRoom80001();
StoryRoom StoryRoom400006();
StoryRoom StoryRoom800003();
StoryRoom StoryRoom800001();
StoryRoom StoryRoom800002();
StoryRoom StoryRoom1000001();
StoryRoom StoryRoom800006();
StoryRoom StoryRoom800007();
StoryRoom StoryRoom800005();
StoryRoom StoryRoom10002();
StoryRoom StoryRoom10004();
StoryRoom StoryRoom10003();
StoryRoom StoryRoom10005();
StoryRoom StoryRoom400001();

// Every room's rows; add each room's function here.
std::vector<StoryRoom> AllStoryRooms();
// The rows as text-archive tables: their texts, the characters' names and
// the links that start them.
TextTables StoryTexts();

}  // namespace tools
