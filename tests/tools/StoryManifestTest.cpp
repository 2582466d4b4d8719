// The story manifest in the data set's text archive: every variable that
// only dialogue raises in a built room is raised by walking a conversation
// the way the talk controller does, from the character's link through the
// chosen lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "tests/dialogue/DatabaseFixture.h"
#include "tools/lib/StoryManifest.h"
#include "tools/lib/TestDataSet.h"

namespace {

// The variables of each built room that only its conversations raise.
const std::map<uint32_t, std::vector<uint32_t>> kRaisedByDialogue = {
    {0x20006,
     {0xB0010, 0xB0012, 0xB0013, 0xB0016, 0xB0018, 0xB0019, 0xB001A, 0xB001B, 0xB0020, 0xB0022,
      0xB0023, 0xB0024, 0xB0025, 0xB0026, 0xB0027, 0xB002B, 0xB002C}},
    {0x20007, {0xC0007, 0xC0008, 0xC0009, 0xC000A, 0xC000B, 0xC0010, 0xC0011, 0xC0012, 0xC0013}},
    {0x20008,
     {0xD0009, 0xD000A, 0xD000B, 0xD000C, 0xD000D, 0xD000E, 0xD0012, 0xD0013, 0xD0014, 0xD0015,
      0xD0016, 0xD0017, 0xD0018}},
    {0x20009, {0xE0006, 0xE0007, 0xE0008, 0xE000F}},
    {0x2000A, {0xF0006, 0xF0007, 0xF0008, 0xF000D, 0xF000E}},
    {0x2000B, {0x290003, 0x290004, 0x290005, 0x290006, 0x290007, 0x290008}},
    {0x80003, {0x130002, 0x130005, 0x130006, 0x130007, 0x130008, 0x130009}},
    {0x40001, {0x100008, 0x10000B, 0x10000C, 0x10000D, 0x10000E}},
    {0x20003,
     {0x80003, 0x80004, 0x80005, 0x80006, 0x80007, 0x80008, 0x80009, 0x8000A, 0x8000B, 0x8000C,
      0x80016}},
    {0x100002,
     {0x150003, 0x150004, 0x150005, 0x150006, 0x150007, 0x150008, 0x150009, 0x15000A, 0x15000B,
      0x15000E}},
    {0x10006, {0x2A0003}},
    {0x20001,
     {0x6000C, 0x6000D, 0x6000E, 0x6000F, 0x60012, 0x60013, 0x60014, 0x60015, 0x60016, 0x60017}},
    {0x20002, {0x7000A, 0x7000B, 0x7000C, 0x7000D}},
    {0x20005, {0xA0008, 0xA0009, 0xA000A}},
    {0x20004,
     {0x90004, 0x90005, 0x90006, 0x90007, 0x90008, 0x90009, 0x9000A, 0x9000B, 0x9000C, 0x9000E,
      0x9000F, 0x90010, 0x90011, 0x90017, 0x90018}},
    {0x400002, {0x180004, 0x180008, 0x180009, 0x18000A, 0x18000D}},
    // Its talk leads to the line whose hooks the room plays; no variable.
    {0x80001, {}},
    {0x400006, {0x1C0003, 0x1C0004, 0x1C0005, 0x1C0006, 0x1C0008, 0x1C0009, 0x1C000A,
                0x1C000B, 0x1C000C, 0x1C000D, 0x1C000E, 0x1C000F, 0x1C0010, 0x1C0011,
                0x1C0012, 0x1C0013, 0x1C0016, 0x1C0017, 0x1C0018, 0x1C0019, 0x1C001A}},
    {0x800003, {0x200002, 0x200003, 0x200004, 0x200005}},
    {0x800001, {0x1D0008}},
    {0x800002, {0x1E000E, 0x1E000F}},
    // Its conversation leads to the lines whose hooks stage the ending; no
    // variable.
    {0x1000001, {}},
    // Its talk leads to the lines whose hooks raise the hub's requests.
    {0x800006, {}},
    // A scene the room says; it ends by a clip, not by a variable.
    {0x800007, {}},
    // Its keeper's talk leads to the line whose hook makes the door usable.
    {0x800005, {}},
    // Lines whose hooks give items or play the scenes; no variable.
    {0x10002, {}},
    {0x10004, {}},
    {0x10003, {}},
    // Lines whose hooks give the items and make a delivery; no variable.
    {0x400001, {}},
    // The line whose hook plays the way back to room 0x10003; no variable.
    {0x10005, {}},
};

// The lines of each built room after which its hooks move the story on
// where no variable of the dialogue does: the story reaches each by talk.
const std::map<uint32_t, std::vector<uint32_t>> kHookedLinesReachedByTalk = {
    // The way on to room 0x20005, and the way north on the travel map.
    // The third item, given once the way north is known. The sitter's look
    // back: the hero's answers, turns and gesture, the listening posture
    // moved and back, the music paused and resumed, the shade's sequences,
    // the stand-in. The sitter's ambient scene after a pause, before the
    // hero's line that follows the talk about the stone.
    {0x20003, {8493, 8217, 8373, 8264, 8268, 8179, 8045, 8024, 8012, 8114, 8120,
               8184, 8186, 8194, 8332, 8334, 8352, 8354, 8362, 8360, 8028, 8470}},
    // The door opened, and the way through it to room 0x20005; the five
    // small pictures laid out and gathered (which brings the third
    // character out), the third character gone, the second sent away and
    // called back, the item taken for another, the picture by the door
    // taken, the knocks on the door; the first character's three
    // questions through their points, with the hero's turns and the pause
    // at their ends, the third character's first point, and the hero's
    // last turn to the door; the third character's other points, and the
    // door opened by the lines that name its two forms.
    {0x20004, {9077, 9191, 9259, 9266, 9273, 9327, 9136, 9138, 9093, 9081, 9069, 9075,
               9329, 9027, 9030, 9033, 9036, 9042, 9045, 9048, 9051, 9057, 9060, 9062,
               9064, 9320, 9079, 9279, 9335, 9330, 9321, 9322, 9323, 9324, 9083, 9073}},
    // The first character gone, and room 0x20004's door working; the
    // pictures taken and traded, the second character's two postures and
    // its reactions, the picture left behind; the first character's
    // farewell; the clip on the wall rung, and the hero taken back; the
    // first character given room 0x10002's picture.
    {0x20005,
     {10386, 10084, 10091, 10401, 10346, 10354, 10209, 10372, 10374, 10420, 10378, 10429, 10389,
      10434, 10390}},
    // The door to room 0x800004 made usable.
    {0x800005, {31088}},
    // The way on to room 0x800006.
    {0x800001, {28107}},
    // The ends of the hub's two staged conversations.
    {0x800002, {38020, 38039}},
    // The items for the receptacle, given by a use; the picture the
    // frame's use leaves.
    {0x10002, {2087, 2101}},
    {0x10004, {4008, 4012}},
    // The item for the receptacle and the group's scene, each after an item
    // used on the niche; the group's departure.
    {0x10003, {3094, 3103, 3081}},
    // The way back to room 0x10003.
    {0x10005, {5002}},
    // The second character's item handed over, and the first character
    // gone.
    {0x400006, {27079, 27083}},
    // The sitter's line after which the other character comes out; the
    // other character's story and its going back in; the gift and the
    // giver's leaving, the hero going on while the giver listens, and his
    // lines at the basin and at the nook.
    {0x20002,
     {7067, 7070, 7071, 7072, 7073, 7074, 7075, 7077, 7078, 7079, 7082, 7100, 7110, 7102, 7065,
      7050}},
    // What the second character makes at the spot, handed over.
    {0x400002, {24153, 24163}},
    // The bundle and the jar taken from the stack, and the stone put on the
    // ledge.
    {0x400001, {23120, 23116}},
    // Room 0x20002's item handed over to the man; the thing lying by him
    // taken.
    {0x20006, {11149, 11161}},
    // The carer's work shown and its scenes; the speaker's turn about, the
    // looks out and its rest; the watcher's pauses and clip; the items of
    // the three pictures; the two doors used while they are shut.
    {0x20001, {6706, 6532, 6543, 6743, 6686, 6694, 6733, 6455, 6064, 6012, 6581,
               6703, 6243, 6388, 6030, 6352, 6253, 6107, 6700, 6761, 6039, 6780}},
    // The middle character gone and the right one changed, the left one's
    // item handed over, and the high picture taken.
    {0x40001, {16157, 16160, 16161, 16162, 16055}},
    // The small picture given for another.
    {0x20009, {14256}},
    // The device's sequence: the first picture taken up and put on the
    // device, the device run, and the character's item handed over.
    {0x100002, {21228, 21230, 21233, 21268}},
    // The guide's trade.
    {0x2000A, {15208}},
    // The second character's scene in the hero's place.
    {0x80003, {19263}},
};

// Texts a room switches on once a conversation is over, each the start of
// a further talk: off in a new game, then offered in a conversation.
const std::map<uint32_t, std::vector<uint32_t>> kSwitchedOnByTheRoom = {
    // After "And you?" and "What else?", questions to the second character.
    {0x20005, {10171, 10186}},
    // Once the plan is told with the items it needs, the man's choice that
    // hands room 0x20002's item over.
    {0x20006, {11148}},
    // Once three of the right character's questions are asked, the question
    // about the middle character.
    {0x40001, {16157}},
};

// Texts a room switches on just before it has them said, each the start
// of a stretch that leads to a hooked line.
const std::map<uint32_t, std::vector<uint32_t>> kSwitchedOnAsSaid = {
    {0x400002, {24148, 24162}},
    // The hero's answer in the sitter's look back.
    {0x20003, {8183}},
};

// The texts from the row's first text to `target` along follow-ups.
// A talk may come back to a text it said before (a character that asks
// again after each answer): the way found takes no text twice.
std::optional<std::vector<uint32_t>> PathTo(const tools::StoryRow& row, uint32_t from,
                                            uint32_t target, std::vector<uint32_t> taken = {}) {
  if (from == target) return std::vector<uint32_t>{from};
  if (std::find(taken.begin(), taken.end(), from) != taken.end()) return std::nullopt;
  taken.push_back(from);
  for (const tools::StoryText& text : row.texts) {
    if (text.id != from) continue;
    for (uint32_t next : text.followUps) {
      if (auto rest = PathTo(row, next, target, taken)) {
        rest->insert(rest->begin(), from);
        return rest;
      }
    }
  }
  return std::nullopt;
}

// `path` on past its last text through the texts that follow it one by
// one, without a choice, to where the talk ends: the row's own, and last a
// text of the room's own that one of them leads to; or to a text said
// before, whose choices the talk offers again.
std::vector<uint32_t> OnToTheEnd(const tools::StoryRow& row, std::vector<uint32_t> path) {
  for (bool more = true; more;) {
    more = false;
    for (const tools::StoryText& text : row.texts) {
      if (text.id != path.back() || text.followUps.size() != 1) continue;
      const uint32_t next = text.followUps.front();
      more = std::find(path.begin(), path.end(), next) == path.end() &&
             std::any_of(row.texts.begin(), row.texts.end(),
                         [next](const tools::StoryText& t) { return t.id == next; });
      path.push_back(next);
      break;
    }
  }
  return path;
}

// A text of one of the room's conversations whose effect switches another
// on.
struct Earlier {
  const tools::StoryRow* row;
  uint32_t text;
};

// The texts whose effects enable `id`, in any of the room's conversations,
// the first of them first.
std::vector<Earlier> EnabledBy(const tools::StoryRoom& room, uint32_t id) {
  for (const tools::StoryRow& owner : room.rows) {
    for (const tools::StoryText& text : owner.texts) {
      if (text.id != id || text.enabled) continue;
      for (const tools::StoryRow& row : room.rows) {
        for (const tools::StoryText& earlier : row.texts) {
          if (std::find(earlier.enables.begin(), earlier.enables.end(), id) ==
              earlier.enables.end()) {
            continue;
          }
          std::vector<Earlier> chain = EnabledBy(room, earlier.id);
          chain.push_back({&row, earlier.id});
          return chain;
        }
      }
    }
  }
  return {};
}

class StoryManifestTest : public test::DatabaseFixture {
 protected:
  // The archive's tables as a new game finds them.
  void Reload() {
    database.Clear();
    Fill(m_tables);
  }

  const tools::TextTables m_tables = tools::TestDataTexts();

  // Starts the row's conversation (by its link, or as the room says its
  // first text) and steps it as the talk controller does, picking the
  // choices along `path`, to its end, or to where it offers again the
  // choices of a text said before on the path; false when it strays.
  bool Walk(const tools::StoryRow& row, const std::vector<uint32_t>& path) {
    if (row.verb == tools::kStorySaid) {
      response = CTalkResponse{};
      response.kind = RESPONSE_LINES;
      response.lineCount = 1;
      database.GetTextResponse(row.texts.front().id, response);
    } else if (row.verb == tools::kStoryUseWith) {
      database.ExecuteAction(row.item, VERB_USE_WITH, row.character, 0, response);
    } else {
      database.ExecuteAction(row.character, VERB_SLOT1 + row.verb - 1, 0, 0, response);
    }
    size_t at = 0;
    // Enough steps for the longest talk (room 0x20003's look back).
    for (int step = 0; step < 32; ++step) {
      if (response.kind == RESPONSE_NOTHING) return at == path.size();
      if (at == path.size()) {
        return response.kind == RESPONSE_CHOICES &&
               std::count(path.begin(), path.end(), path.back()) > 1;
      }
      int line = 0;
      while (line < response.lineCount && response.lines[line].textId != path[at]) ++line;
      if (line == response.lineCount) return false;
      ++at;
      response.currentTextId = path[at - 1];
      const uint32_t verb = response.kind == RESPONSE_CHOICES ? VERB_CHOSEN : VERB_CONTINUE;
      database.ExecuteAction(0, verb, 0, 0, response);
    }
    return false;
  }
};

TEST_F(StoryManifestTest, EveryVariableOnlyDialogueRaisesIsRaisedByItsConversation) {
  for (const tools::StoryRoom& room : tools::AllStoryRooms()) {
    ASSERT_EQ(kRaisedByDialogue.count(room.room), 1u) << std::hex << room.room;
    std::map<uint32_t, bool> raised;
    for (uint32_t variable : kRaisedByDialogue.at(room.room)) raised[variable] = false;
    for (const tools::StoryRow& row : room.rows) {
      const uint32_t start = row.texts.front().id;
      for (const tools::StoryText& text : row.texts) {
        for (uint32_t variable : text.raises) {
          SCOPED_TRACE(testing::Message()
                       << std::hex << "room 0x" << room.room << " text " << std::dec << text.id
                       << " variable 0x" << std::hex << variable);
          ASSERT_EQ(raised.count(variable), 1u) << "not one the room's story names";
          const std::optional<std::vector<uint32_t>> path = PathTo(row, start, text.id);
          ASSERT_TRUE(path.has_value()) << "no way from the link to the text";
          Reload();
          state.SetVar(variable, 0);
          // A text offered once an earlier one, of this conversation or
          // another, is used up: the earlier ones are chosen first, each
          // in a talk of its own.
          for (const uint32_t on : *path) {
            for (const Earlier& earlier : EnabledBy(room, on)) {
              const std::optional<std::vector<uint32_t>> way =
                  PathTo(*earlier.row, earlier.row->texts.front().id, earlier.text);
              ASSERT_TRUE(way.has_value()) << earlier.text;
              ASSERT_TRUE(Walk(*earlier.row, OnToTheEnd(*earlier.row, *way))) << earlier.text;
            }
          }
          ASSERT_TRUE(Walk(row, OnToTheEnd(row, *path)));
          EXPECT_EQ(state.GetVar(variable), 1);
          raised[variable] = true;
        }
      }
    }
    for (const auto& [variable, seen] : raised) {
      EXPECT_TRUE(seen) << std::hex << "room 0x" << room.room << ": 0x" << variable
                        << " is raised by no conversation";
    }
  }
}

TEST_F(StoryManifestTest, TheLinesWhoseHooksMoveTheStoryOnAreSaidInAConversation) {
  for (const auto& [roomId, lines] : kHookedLinesReachedByTalk) {
    for (const uint32_t line : lines) {
      bool said = false;
      for (const tools::StoryRoom& room : tools::AllStoryRooms()) {
        if (room.room != roomId) continue;
        for (const tools::StoryRow& row : room.rows) {
          const std::optional<std::vector<uint32_t>> path = PathTo(row, row.texts.front().id, line);
          if (!path) continue;
          Reload();
          // What the room switches on, once a talk is over or as it has a
          // text said, is offered by then.
          for (const auto* switched : {&kSwitchedOnByTheRoom, &kSwitchedOnAsSaid}) {
            if (switched->count(roomId) == 0) continue;
            for (const uint32_t id : switched->at(roomId)) database.SetTextEnabled(id, 1);
          }
          // A choice on the way offered once an earlier one is used up:
          // the earlier ones are chosen first, each in a talk of its own
          // (which may go on to a room's own lines; the walk below shows
          // whether they switched the choice on).
          for (const uint32_t on : *path) {
            for (const Earlier& earlier : EnabledBy(room, on)) {
              Walk(*earlier.row,
                   *PathTo(*earlier.row, earlier.row->texts.front().id, earlier.text));
            }
          }
          said = said || Walk(row, OnToTheEnd(row, *path));
        }
      }
      EXPECT_TRUE(said) << std::hex << "room 0x" << roomId << std::dec << ": line " << line;
      // Only a hooked line raises the room's hooks (directive 1, or 6 for
      // the hero).
      for (const tools::TextRecord& text : m_tables.texts) {
        if (text.id != line) continue;
        for (const tools::DirectiveRecord& directive : text.directives) {
          EXPECT_TRUE(directive.code == 1 || directive.code == 6)
              << std::hex << "room 0x" << roomId << std::dec << ": line " << line
              << " is not hooked";
        }
      }
    }
  }
}

TEST_F(StoryManifestTest, TheTextsARoomSwitchesOnAreOfferedOnlyOnceOn) {
  const std::vector<tools::StoryRoom> rooms = tools::AllStoryRooms();
  for (const auto& [roomId, texts] : kSwitchedOnByTheRoom) {
    for (const uint32_t id : texts) {
      SCOPED_TRACE(testing::Message()
                   << std::hex << "room 0x" << roomId << std::dec << " text " << id);
      const tools::StoryRow* offering = nullptr;
      std::vector<uint32_t> path;
      for (const tools::StoryRoom& room : rooms) {
        for (const tools::StoryRow& row : room.rows) {
          if (room.room != roomId || offering != nullptr) continue;
          if (auto found = PathTo(row, row.texts.front().id, id)) {
            offering = &row;
            // On to where the talk ends, which may be a room's own line.
            path = OnToTheEnd(row, *found);
          }
        }
      }
      ASSERT_NE(offering, nullptr) << "no conversation offers it";
      Reload();
      EXPECT_FALSE(Walk(*offering, path)) << "offered before the room switches it on";
      Reload();
      database.SetTextEnabled(id, 1);
      EXPECT_TRUE(Walk(*offering, path));
    }
  }
}

// A story text that takes the number of a room's own text would replace
// it in the archive, or be replaced by it.
TEST(StoryManifestIds, NoStoryTextSharesItsNumberWithAnotherText) {
  std::map<uint32_t, int> uses;
  for (const tools::TextRecord& text : tools::TestDataTexts().texts) ++uses[text.id];
  for (const tools::StoryRoom& room : tools::AllStoryRooms()) {
    for (const tools::StoryRow& row : room.rows) {
      for (const tools::StoryText& text : row.texts) {
        EXPECT_EQ(uses[text.id], 1) << "text " << text.id << " of room 0x" << std::hex << room.room;
      }
    }
  }
}

}  // namespace
