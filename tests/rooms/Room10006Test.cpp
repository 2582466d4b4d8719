// Room 0x10006 on the room kit: its objects, Start (the object in its three
// states, the hero's place, the news), the conversation it opens and the
// character's clips around its lines, the departure once it is over, the
// news flag, and a load in the middle of the conversation.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <tuple>

#include "objects/Actor.h"
#include "objects/SpriteGroup.h"
#include "rooms/SharedVars.h"
#include "rooms/area1_map/Room10006Page.h"
#include "tests/kit/RoomKit.h"
#include "tests/rooms/RoomTables.h"
#include "world/Room.h"
#include "world/RoomManager.h"

namespace kit {
namespace room10006test {

using Lines = std::vector<std::string>;

using room10006::kCharacter;
using room10006::kCharacterClips;
using room10006::kTalkOver;
using room10006::kTalkStarted;

constexpr uint32_t kRoom = 0x10006;
constexpr uint32_t kNext = 0x10002;
// The character's listen clip, and the talking clip its lines are said by.
constexpr uint32_t kListenClip = 0x2260F;
constexpr uint32_t kSpeaker = 0x22605;

class Room10006Test : public RoomKit {
 protected:
  void SetUp() override {
    RoomKit::SetUp();
    tracks.push_back({0xC0001, 0x2000001});
  }
  // Into the room; the first event opens the conversation.
  void Enter(const VarValues& vars = {}) {
    RunRoomScenario({.name = "enter", .room = kRoom, .vars = vars});
  }
  bool Shown(uint32_t id) const { return Object(id).visible; }
  // Into the room with its first line switched off, so that no
  // conversation runs and hooks can be fed one by one.
  void EnterSilent() {
    StartGame();
    Scene().DefineTrack(0xC0001, 0x2000001);
    Database().SetTextEnabled(37057, 0);
    Scene().GetRoomManager()->ChangeRoom(kRoom, 1);
    Frames(20);
    journal.clear();
  }
};

TEST_F(Room10006Test, EnterBuildsTheCharacterAndTheObject) {
  // Started with the conversation over, so that nothing plays.
  StartGame();
  SetVar(kTalkStarted, 1);
  Scene().GetRoomManager()->ChangeRoom(kRoom, 1);
  CScene& scene = Scene();
  const tables::Made made[] = {{0x22602, 0x82602}, {0x22603, 0x82603}, {0x22604, 0x82604},
                               {0x22613, 0x82604}, {0x22605, 0x82605}, {0x22606, 0x82606},
                               {0x22607, 0x82607}, {0x22608, 0x82608}, {0x2260A, 0x8260A},
                               {0x2260B, 0x8260B}, {0x2260C, 0x8260C}, {0x2260E, 0x8260E},
                               {0x2260F, 0x8260F}, {0x22610, 0x82610}, {0x22611, 0x82611},
                               {0x22612, 0x82612}, {0x2260D, 0x8260D}, {0x22601, 0x82601},
                               {0x22614, 0x82613}, {0x109D1, 0x409D1}, {0x109D2, 0x409D2}};
  tables::ExpectMadeFrom(scene, made);
  // Each sound from its own entry.
  const tables::Made soundEntries[] = {{0xD0441, 0x800441}};
  tables::ExpectSoundsFrom(scene, soundEntries);
  ASSERT_NE(scene.FindTrack(0xC0015), nullptr);
  EXPECT_EQ(scene.FindTrack(0xC0015)->entryId, 0x2000015u);
  // The hum and the track both without end.
  const tables::Loops loops[] = {{0xD0441, 0}, {0xC0015, 0}};
  tables::ExpectLoopCounts(scene, loops);
  const tables::At at[] = {{0x22602, {207, 92}},  {0x22604, {162, 97}},  {0x22613, {162, 97}},
                           {0x22601, {169, 193}}, {0x22614, {125, 125}}, {0x109D1, {125, 125}},
                           {0x109D2, {125, 125}}};
  tables::ExpectPositions(scene, at);
  for (uint32_t id : kCharacterClips) {
    if (id == 0x22602 || id == 0x22604 || id == 0x22613) continue;
    EXPECT_EQ(Object(id).pos, (Point{203, 97})) << std::hex << id;
  }
  const tables::Layer layers[] = {{0x22604, 33000}, {0x22613, 33000}, {0x109D1, 10},
                                  {0x22602, 0},     {0x22601, 0},     {0x22614, 0}};
  tables::ExpectLayers(scene, layers);
  const tables::Mouth mouths[] = {{0x22605, 0x2260C}, {0x22606, 0x2260E}, {0x22607, 0x2260F},
                                  {0x22608, 0x22610}, {0x2260A, 0x22611}, {0x2260B, 0x22612}};
  tables::ExpectMouthClips(scene, mouths);
  EXPECT_EQ(GroupListen(kCharacter), 0x2260Fu);
  auto* group = dynamic_cast<CSpriteGroup*>(scene.FindObject(kCharacter));
  ASSERT_NE(group, nullptr);
  for (uint32_t id : kCharacterClips) {
    EXPECT_NE(group->FindChild(id), nullptr) << std::hex << id;
    EXPECT_FALSE(Shown(id)) << std::hex << id;
  }
  EXPECT_EQ(group->m_nPriorityPlanes, 0x06000000u);
  EXPECT_TRUE(Sprite(0x22601)->m_bPriorityOn);
  EXPECT_FALSE(Sprite(0x22614)->m_bPriorityOn);
  tables::ExpectWalkMapFrom(scene, {0x6002D, 0x800002D});
  for (const auto& [band, top, bottom] : {std::tuple{1, 0, 239}, std::tuple{2, 156, 217}}) {
    EXPECT_EQ(scene.GetWalkMap()->GetBand(band).top, top) << band;
    EXPECT_EQ(scene.GetWalkMap()->GetBand(band).bottom, bottom) << band;
  }
  EXPECT_EQ(group->m_ptTalkPoint, (Point{191, 93}));
  EXPECT_TRUE(Shown(0x22601));
  EXPECT_FALSE(Clip(0x22601)->m_bFinished.load());
  EXPECT_EQ(Clip(0x22601)->GetFps(), 8);
  EXPECT_FALSE(Shown(0x109D1));
  EXPECT_FALSE(Shown(0x109D2));
  // Nothing can be tapped, and neither shared speaker is there.
  for (uint32_t id : {kCharacter, 0x22601u, 0x22614u, 0x109D1u, 0x109D2u}) {
    EXPECT_FALSE(scene.IsInteractive(id)) << std::hex << id;
  }
  EXPECT_EQ(scene.FindObject(0x1000A3), nullptr);
  EXPECT_EQ(scene.FindObject(0x1000E2), nullptr);
  Frames(2);
  EXPECT_EQ(Journal("track"), Lines{"track 0xc0015 fade 1 loop 38-128027"});
  EXPECT_EQ(Journal("sound"), Lines{"sound 0xd0441"});
}

TEST_F(Room10006Test, StartShowsTheObjectAsRoom10005LeftItAndPlacesTheHero) {
  struct Case {
    const char* name;
    VarValues vars;
    uint32_t shown;
  };
  const Case cases[] = {
      {"untouched", {}, 0x22614},
      {"taken but not revealed", {{0x50004, 1}}, 0x22614},
      {"revealed", {{0x50001, 1}}, 0x109D1},
      {"taken", {{0x50001, 1}, {0x50004, 1}}, 0x109D2},
      {"an odd reveal flag", {{0x50001, 2}}, 0x22614},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VarValues vars = c.vars;
    StartGame();
    for (const auto& [id, value] : vars) SetVar(id, value);
    Scene().EnableInput(0, 1);
    // The room before may have left him hidden.
    Scene().GetHero()->Show(0, 1);
    Scene().GetRoomManager()->ChangeRoom(kRoom, 1);
    for (uint32_t id : {0x22614u, 0x109D1u, 0x109D2u}) {
      EXPECT_EQ(Shown(id), id == c.shown) << std::hex << id;
    }
    EXPECT_EQ(Object(0x22614).frame, 1);
    EXPECT_TRUE(Hero().visible);
    // The even point of the walk map at or before (180, 203).
    EXPECT_EQ(Hero().pos, (Point{180, 202}));
    EXPECT_EQ(Var(kCameFrom10006), 1);
    EXPECT_EQ(Var(VarNewsReset), 1);
    EXPECT_EQ(Var(VarNewsPending), 1);
    EXPECT_FALSE(Scene().IsInputEnabled()) << "the room leaves input alone";
  }
  EXPECT_EQ(Scene().GetHero()->m_nWantedFacing, 135);
}

// The whole visit: the room opens the conversation, the character's clips
// play around its lines, and once it is over the hero goes to room 0x10002
// with the story moved on.
TEST_F(Room10006Test, TheConversationRunsAndSendsTheHeroOn) {
  Enter();
  Frame();
  EXPECT_EQ(Var(kTalkStarted), 1);
  std::vector<uint32_t> seen;
  bool facedRight = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (CurrentRoom() == kRoom) {
          for (uint32_t id : {0x22602u, 0x22604u, 0x22613u, 0x22603u}) {
            if (Shown(id) && std::find(seen.begin(), seen.end(), id) == seen.end()) {
              seen.push_back(id);
            }
          }
          facedRight = facedRight || Hero().facing == 270;
        }
        return CurrentRoom() == kNext;
      },
      3000));
  EXPECT_EQ(seen, (std::vector<uint32_t>{0x22602, 0x22604, 0x22613, 0x22603}));
  EXPECT_TRUE(facedRight);
  EXPECT_EQ(Journal("line 370"), (Lines{"line 37057:0", "line 37087:0", "line 37091:0"}));
  EXPECT_EQ(Var(kTalkOver), 1);
  EXPECT_EQ(Var(VarStoryD06), 1);
  EXPECT_EQ(Var(VarStoryPhaseOne), 0);
  // Room 0x10002 takes the came-from flag.
  EXPECT_EQ(Var(kCameFrom10006), 0);
}

// Line 37057 is the hero's (the room starts it): its hook shows the
// character's clip, which turns the hero at its fifth frame.
TEST_F(Room10006Test, TheFirstLinesClipTurnsTheHeroAtItsFifthFrame) {
  EnterSilent();
  Database().SetTextEnabled(37057, 1);
  int frameAtTurn = 0;
  bool playingAtTurn = false;
  bool shownAtTurn = false;
  std::optional<bool> finishedAtLine;
  everyFrame = [&] {
    if (frameAtTurn == 0 && Scene().GetHero()->m_nWantedFacing == 270) {
      frameAtTurn = Object(0x22602).frame;
      playingAtTurn = !Clip(0x22602)->m_bFinished.load();
      shownAtTurn = Shown(0x22602);
    }
    if (!finishedAtLine && !Journal("line 37057:0").empty()) {
      finishedAtLine = Clip(0x22602)->m_bFinished.load();
    }
  };
  SayHooked(37057, 0);
  everyFrame = nullptr;
  EXPECT_TRUE(shownAtTurn);
  EXPECT_EQ(frameAtTurn, 5);
  EXPECT_TRUE(playingAtTurn) << "turned while it plays";
  EXPECT_EQ(Clip(0x22602)->GetFps(), 8);
  ASSERT_TRUE(finishedAtLine.has_value());
  EXPECT_TRUE(*finishedAtLine) << "played to its end before the line";
  EXPECT_TRUE(Shown(0x22602)) << "left shown";
}

// The character's own lines: said by it, the conversation holds it, and
// only the hooks' forced shows and hides reach its clips. Before 37087 it
// steps forward and back in place of its listen clip; after 37091 it plays
// its last clip and goes.
TEST_F(Room10006Test, TheHooksPlayTheCharactersClipsWhileTheConversationHoldsIt) {
  struct Case {
    const char* name;
    uint32_t text;
    // The clips of the hook in the order they come into view, and those out
    // of view once the hook is done (before the line for 37087, after it
    // for 37091).
    std::vector<uint32_t> order;
    std::vector<uint32_t> hiddenAfter;
  };
  const Case cases[] = {
      {"37087", 37087, {0x22604, 0x22613}, {0x22604, 0x22613, 0x22603}},
      {"37091", 37091, {0x22603}, {kListenClip, 0x22604, 0x22613, 0x22603}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterSilent();
    // The character listens, held by the conversation from its lines
    // before this one.
    Sprite(kListenClip)->Show(1, 1);
    Lock(kCharacter, true);
    std::vector<uint32_t> order;
    // The frames each clip shows in turn.
    std::map<uint32_t, std::vector<int>> frames;
    std::map<uint32_t, bool> after;
    bool characterHidden = false;
    CRoom* room = Scene().GetRoomManager()->GetCurrentRoom();
    bool hookSeen = false;
    bool hookDone = false;
    everyFrame = [&] {
      for (uint32_t id : {0x22604u, 0x22613u, 0x22603u}) {
        if (Shown(id) && (order.empty() || order.back() != id)) order.push_back(id);
        std::vector<int>& seen = frames[id];
        if (Shown(id) && (seen.empty() || seen.back() != Object(id).frame)) {
          seen.push_back(Object(id).frame);
        }
      }
      hookSeen = hookSeen || room->IsHookThreadDetached();
      if (hookSeen && !hookDone && !room->IsHookThreadDetached()) {
        hookDone = true;
        for (uint32_t id : {kListenClip, 0x22604u, 0x22613u, 0x22603u}) after[id] = Shown(id);
        characterHidden = !Shown(kCharacter);
      }
    };
    SayHooked(c.text, 0, kSpeaker);
    everyFrame = nullptr;
    ASSERT_TRUE(hookDone);
    EXPECT_EQ(order, c.order);
    for (uint32_t id : c.hiddenAfter) EXPECT_FALSE(after[id]) << std::hex << id;
    EXPECT_EQ(characterHidden, c.text == 37091) << "the character goes after its last clip";
    // Each clip once through, the step back backward.
    for (uint32_t id : c.order) {
      // The first frame of a clip played backward is its last.
      std::vector<int> once(
          static_cast<size_t>(std::max(Clip(id)->FirstFrame(), Clip(id)->LastFrame())));
      std::iota(once.begin(), once.end(), 1);
      if (id == 0x22613) std::reverse(once.begin(), once.end());
      EXPECT_EQ(frames[id], once) << std::hex << id;
    }
  }
  // Played backward, the second clip of 37087 ends on its first frame.
  EXPECT_EQ(Object(0x22613).frame, 1);
}

// Other texts and the other side of each hooked line do nothing.
TEST_F(Room10006Test, TheNeighbouringLinesPlayNoClip) {
  for (auto [before, text] :
       {std::pair{false, 37057u}, std::pair{false, 37087u}, std::pair{true, 37091u}}) {
    EnterSilent();
    Hook(before, text, 0, 60);
    for (uint32_t id : {0x22602u, 0x22603u, 0x22604u, 0x22613u}) {
      EXPECT_FALSE(Shown(id)) << text << " " << std::hex << id;
    }
  }
  for (uint32_t text : {37056u, 37058u, 37086u, 37088u, 37090u, 37092u}) {
    EnterSilent();
    Sprite(kListenClip)->Show(1, 1);
    bool clipSeen = false;
    everyFrame = [&] {
      for (uint32_t id : {0x22602u, 0x22603u, 0x22604u, 0x22613u}) clipSeen = clipSeen || Shown(id);
    };
    SayHooked(text, 0, kSpeaker);
    everyFrame = nullptr;
    EXPECT_FALSE(clipSeen) << text;
  }
}

// The departure waits while the conversation holds the character; from the
// moment the flag is up the character stays hidden.
TEST_F(Room10006Test, TheHeroLeavesOnceTheCharacterIsFree) {
  EnterSilent();
  Lock(kCharacter, true);
  Sprite(0x2260F)->Show(1, 1);
  Sprite(kCharacter)->Show(1, 1);
  SetVar(kTalkOver, 1);
  Frames(3);
  EXPECT_EQ(CurrentRoom(), kRoom);
  EXPECT_FALSE(Shown(kCharacter));
  EXPECT_EQ(Var(VarStoryD06), 0);
  Scene().ShowInventory(1);
  // The event that leaves goes no further: the game-wide item script, which
  // would carry out the news reset, waits for the next room's first event.
  SetVar(VarNewsReset, 1);
  Lock(kCharacter, false);
  Frame();
  EXPECT_EQ(CurrentRoom(), kNext);
  EXPECT_EQ(Var(VarNewsReset), 1);
  EXPECT_FALSE(InventoryShown()) << "everything stopped before the change";
  EXPECT_EQ(Var(kTalkOver), 1);
  EXPECT_EQ(Var(VarStoryD06), 1);
  EXPECT_EQ(Var(VarStoryPhaseOne), 0);
}

// The news flag rises once the reset was carried out, and not in the event
// that leaves.
TEST_F(Room10006Test, TheNewsFlagRisesAfterTheReset) {
  struct Case {
    const char* name;
    VarValues set;
    int32_t news;
    int32_t pending;
  };
  const Case cases[] = {
      {"reset still due", {}, 0, 1},
      {"reset carried out", {{VarNewsReset, 0}}, 1, 0},
      {"reset carried out as the room leaves", {{VarNewsReset, 0}, {kTalkOver, 1}}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterSilent();
    SetVar(VarStoryPhaseOne, 1);
    SetVar(VarNewsReset, 1);
    SetVar(VarNewsPending, 1);
    SetVar(kNewsFlag10006, 0);
    for (const auto& [id, value] : c.set) SetVar(id, value);
    Frame();
    EXPECT_EQ(Var(kNewsFlag10006), c.news);
    EXPECT_EQ(Var(VarNewsPending), c.pending);
  }
}

// A hero hidden by the scene before is seen again here.
TEST_F(Room10006Test, AHiddenHeroIsShownOnArrival) {
  StartGame();
  Scene().GetHero()->Show(0, 1);
  ChangeRoom(kRoom);
  EXPECT_TRUE(Hero().visible);
}

// A game saved during the conversation: once loaded the room opens it
// again, instead of waiting for an end that never comes.
TEST_F(Room10006Test, ALoadDuringTheConversationOpensItAgain) {
  Enter();
  ASSERT_TRUE(RunUntil([this] { return !Journal("line 37087").empty(); }, 1000));
  Scene().StopAll(1);
  LoadSavedGame(kRoom, {180, 203}, 135);
  EXPECT_EQ(Var(kTalkStarted), 0);
  ASSERT_TRUE(RunUntil([this] { return CurrentRoom() == kNext; }, 3000));
  EXPECT_EQ(Journal("line 37057").size(), 2u);
  // Over already: a load does not open it again.
  Enter({{kTalkStarted, 1}, {kTalkOver, 1}});
  EXPECT_EQ(Var(kTalkStarted), 1);
  Frames(2);
  EXPECT_TRUE(Journal("line").empty());
}

}  // namespace room10006test
}  // namespace kit
