// Room 0x800007 on the room kit: the picture Enter builds, Start by the call
// of each room of area 0x80 and after a load, the conversation asked for
// once more on the first tick, the clip sequences of the line hooks, the
// corner figure's reactions, the per-tick rules of the clips, and the end:
// cutscene 0x400005 and the change to the final room.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "objects/AnimSprite.h"
#include "rooms/RoomObjects.h"
#include "rooms/RoomSteps.h"
#include "rooms/SharedVars.h"
#include "rooms/last_chapter/Area80.h"
#include "rooms/last_chapter/Room800007Page.h"
#include "sound/SoundObject.h"
#include "tests/kit/RoomKit.h"
#include "tests/rooms/Area80RoomTest.h"
#include "tests/rooms/EventThatLeaves.h"
#include "tests/rooms/RoomTables.h"
#include "world/Room.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace kit::room800007test {
namespace {

using Lines = std::vector<std::string>;

constexpr uint32_t kRoom = 0x800007;
using ::room800007::kConversationRequested;
using ::room800007::kCornerReacts;
using ::room800007::kCornerReactsOn;
using ::room800007::kCornerRests;
using ::room800007::kCornerWatches;
using ::room800007::kFifth;
using ::room800007::kFinalClip;
using ::room800007::kFinalRoom;
using ::room800007::kFirst;
using ::room800007::kFourth;
using ::room800007::kFourthOnce;
using ::room800007::kSecond;
using ::room800007::kStandingClipsDue;
using ::room800007::kThird;

// Every clip, 0x22217 not among them.
std::vector<uint32_t> AllClips() {
  std::vector<uint32_t> clips;
  for (uint32_t id = 0x22201; id <= 0x22222; ++id) {
    if (id != 0x22217) clips.push_back(id);
  }
  return clips;
}

constexpr uint32_t kShownAfterEnter[] = {0x22202, 0x22205, kCornerRests, 0x22215, 0x2221B, 0x22221};

class Room800007Test : public RoomKit {
 protected:
  void SetUp() override {
    RoomKit::SetUp();
    quiet = {"room 0x800007"};
  }
  // Straight into the room with the variables set, without a frame.
  void Arrive(const VarValues& vars = {}) {
    StartGame();
    for (const auto& [id, value] : vars) SetVar(id, value);
    ChangeRoom(kRoom);
  }
  CRoom* Room() { return Scene().GetRoomManager()->GetCurrentRoom(); }
  bool Shown(uint32_t id) const { return Object(id).visible; }
  bool Playing(uint32_t id) { return Clip(id)->GetPlayState() == PLAY_PLAYING; }
  // Frames until the journal has the line.
  bool RunUntilLine(const std::string& line, int limit = 600) {
    return RunUntil([&] { return !Journal(line).empty(); }, limit);
  }
  // Line `line` of `text` said by the hero through the talk controller, as
  // the conversation says it while it holds the characters the test locked;
  // returns as the talk begins, for the test to follow it frame by frame.
  void StartHookedLine(uint32_t text, int line) {
    EXPECT_NONFATAL_FAILURE(SayHooked(text, line, 0, 0), "still said");
  }
  // The clips shown, for comparing the picture before and after a step.
  std::vector<uint32_t> ShownClips() const {
    std::vector<uint32_t> shown;
    for (uint32_t id : AllClips()) {
      if (Shown(id)) shown.push_back(id);
    }
    return shown;
  }
};

TEST_F(Room800007Test, EnterBuildsThePictureFromItsTables) {
  Arrive();
  CScene& scene = Scene();
  std::vector<tables::Made> made;
  for (uint32_t id : AllClips()) made.push_back({id, id + 0x60000});
  tables::ExpectMadeFrom(scene, made);
  EXPECT_EQ(scene.FindObject(0x22217), nullptr);
  EXPECT_EQ(scene.FindObject(0x1000A3), nullptr) << "no shared character here";
  const tables::Made sounds[] = {{0xD0401, 0x800401}, {0xD0402, 0x800402}};
  tables::ExpectSoundsFrom(scene, sounds);
  const tables::Loops loops[] = {{0xD0401, 0}, {0xD0402, 1}};
  tables::ExpectLoopCounts(scene, loops);
  const tables::At positions[] = {
      {0x22201, {125, 3}},  {0x22202, {136, 3}},  {0x22203, {136, 4}},  {0x22204, {136, 2}},
      {0x22205, {233, 0}},  {0x22206, {24, 178}}, {0x22207, {24, 178}}, {0x22208, {24, 178}},
      {0x22209, {24, 178}}, {0x2220A, {142, 5}},  {0x2220B, {142, 5}},  {0x2220C, {142, 5}},
      {0x2220D, {142, 5}},  {0x2220E, {142, 5}},  {0x2220F, {142, 5}},  {0x22210, {142, 5}},
      {0x22211, {142, 5}},  {0x22212, {142, 5}},  {0x22213, {142, 5}},  {0x22214, {203, 18}},
      {0x22215, {200, 17}}, {0x22216, {200, 17}}, {0x22218, {67, -2}},  {0x22219, {16, -2}},
      {0x2221A, {200, 17}}, {0x2221B, {142, 5}},  {0x2221C, {142, 9}},  {0x2221D, {142, 5}},
      {0x2221E, {142, 5}},  {0x2221F, {70, 6}},   {0x22220, {70, 6}},   {0x22221, {70, 6}},
      {0x22222, {160, 225}}};
  tables::ExpectPositions(scene, positions);
  // A group's layer reaches its clips.
  const tables::Layer layers[] = {
      {kFirst, 10},        {0x22201, 10},     {0x22204, 10},      {kSecond, 10},
      {0x22214, 10},       {0x2221A, 10},     {kThird, 0},        {0x2220A, 0},
      {0x2221E, 0},        {kFourth, 0},      {0x2221F, 0},       {kFifth, 0},
      {0x22222, 0},        {0x22205, 0},      {kCornerReacts, 0}, {kCornerReactsOn, 0},
      {kCornerWatches, 0}, {kCornerRests, 0}, {kFourthOnce, 0},   {kFinalClip, 10}};
  tables::ExpectLayers(scene, layers);
  const tables::Group groups[] = {{kFirst, {0x22201, 0x22202, 0x22203, 0x22204}},
                                  {kSecond, {0x22214, 0x22215, 0x22216, 0x2221A}},
                                  {kThird,
                                   {0x2220A, 0x2220B, 0x2220C, 0x2220D, 0x2220E, 0x2220F, 0x22210,
                                    0x22211, 0x22212, 0x22213, 0x2221B, 0x2221C, 0x2221D, 0x2221E}},
                                  {kFourth, {0x2221F, 0x22220, 0x22221, 0x22218}},
                                  {kFifth, {0x22222}}};
  tables::ExpectGroups(scene, groups);
  const std::pair<uint32_t, uint32_t> listens[] = {{kFirst, 0x22202},
                                                   {kSecond, 0x22215},
                                                   {kThird, 0x2221B},
                                                   {kFourth, 0x22220},
                                                   {kFifth, 0x22222}};
  for (const auto& [group, listen] : listens)
    EXPECT_EQ(GroupListen(group), listen) << std::hex << group;
  const tables::Mouth mouths[] = {{0x22204, 0x22202}, {0x22216, 0x2221A}, {0x2220A, 0x2221B},
                                  {0x2220B, 0x2221B}, {0x2220C, 0x2221B}, {0x2220D, 0x2221B},
                                  {0x2220E, 0x2221C}, {0x2220F, 0x2221D}, {0x22210, 0x2221D},
                                  {0x22211, 0x2221D}, {0x22212, 0x2221E}, {0x22213, 0x22213},
                                  {0x2221F, 0x22220}, {0x22222, 0x22222}};
  tables::ExpectMouthClips(scene, mouths);
  // Nothing in the picture can be tapped.
  std::vector<uint32_t> untappable = AllClips();
  for (uint32_t group : {kFirst, kSecond, kThird, kFourth, kFifth}) untappable.push_back(group);
  tables::ExpectTappable(scene, {}, untappable);

  for (uint32_t id : AllClips()) {
    const bool shown = std::ranges::find(kShownAfterEnter, id) != std::end(kShownAfterEnter);
    EXPECT_EQ(Shown(id), shown) << std::hex << id;
    EXPECT_EQ(Sprite(id)->m_bDrawFlag10, id == 0x22205 ? 1 : 0) << std::hex << id;
  }
  // Started by Enter, each at its rate; the corner figure at rest holds its
  // first frame five times as long as its second.
  const std::pair<uint32_t, int> started[] = {
      {0x22202, 3}, {kCornerRests, 1}, {0x22215, 2}, {0x22221, 1}, {0x22205, 2}};
  for (const auto& [id, fps] : started) {
    EXPECT_TRUE(Playing(id)) << std::hex << id;
    EXPECT_EQ(Clip(id)->GetFps(), fps) << std::hex << id;
  }
  EXPECT_EQ(Clip(0x2220A)->GetFps(), 1);
  EXPECT_EQ(Clip(kCornerRests)->m_nMode, ANIM_LIST);
  EXPECT_EQ(Clip(kCornerRests)->m_vFrameList, (std::vector<int>{1, 1, 1, 1, 1, 2}));
  for (uint32_t id : {0x22201u, 0x2220Au, 0x22214u, kCornerReacts, kFourthOnce, kFinalClip}) {
    EXPECT_FALSE(Playing(id)) << std::hex << id;
  }
  ASSERT_NE(scene.GetWalkMap(), nullptr);
  ExpectWalkMapFrom(scene, 0x60024, 0x8000024);
  Frame();
  EXPECT_EQ(Journal("sound"), Lines{"sound 0xd0401"}) << "only the ambient sound plays";
  tables::ExpectDeclared(m_state, 0x220001, 0x220003);
}

// The call of each room of area 0x80 brings the hero here: the music
// stops, the hero hides, input and cursor go off for the whole scene, and
// the came-from flags of the area's other rooms are cleared.
TEST_F(Room800007Test, StartFromEachRoomThatCalls) {
  const uint32_t cleared[] = {0x1D0001, 0x1E0001, 0x200001,         0x230003,
                              0x220001, 0x240001, kStandingClipsDue};
  for (uint32_t from : {0x800001u, 0x800002u, 0x800003u, 0x800004u, 0x800005u}) {
    SCOPED_TRACE(testing::Message() << std::hex << "from 0x" << from);
    StartGame();
    ChangeRoom(from);
    area80::StartAreaMusic(Scene());
    Frame();
    ASSERT_FALSE(Journal("track").empty());
    for (uint32_t flag : cleared) SetVar(flag, 1);
    SetVar(VarFinalSceneCall, 1);
    ASSERT_TRUE(RunUntil([this] { return CurrentRoom() == kRoom; }, 300));
    // The scene allows the cursor again at each frame's input, for the
    // pen's touch; Start's change holds for the frame it is made in.
    EXPECT_FALSE(Scene().IsCursorShown());
    Frame();
    for (uint32_t flag : cleared) EXPECT_EQ(Var(flag), 0) << std::hex << flag;
    EXPECT_FALSE(Hero().visible);
    EXPECT_FALSE(Scene().IsInputEnabled());
    for (uint32_t track = 0xC0000; track <= 0xC00FF; ++track) {
      const CMusicTrack* music = Scene().FindTrackObject(track);
      EXPECT_FALSE(music != nullptr && music->GetState() == SOUNDSTATE_PLAYING)
          << std::hex << track;
    }
  }
}

// On a first arrival the conversation is asked for again on the first
// tick: it starts over from its first line, once. Arriving with the request
// already made (room 0x800004 uses the same variable), or after a load,
// only Start's request starts it.
TEST_F(Room800007Test, TheConversationStartsOnceFromItsFirstLine) {
  for (int requested : {0, 1}) {
    SCOPED_TRACE(requested);
    StartGame();
    ChangeRoom(0x800001);
    Frame();
    SetVar(kConversationRequested, requested);
    SetVar(VarFinalSceneCall, 1);
    journal.clear();
    ASSERT_TRUE(RunUntilLine("line 34002"));
    Lines lines = {"line 34001:0", "line 34002:0"};
    // Asked for again on the first tick, while its first line runs.
    if (requested == 0) lines.insert(lines.begin(), "line 34001:0");
    EXPECT_EQ(Journal("line"), lines);
    EXPECT_EQ(Var(kConversationRequested), 1);
  }

  Arrive();
  ASSERT_TRUE(RunUntilLine("line 34003"));
  journal.clear();
  // As the menu does when it opens.
  Scene().StopAll(0);
  LoadSavedGame(kRoom, {160, 200}, 0);
  EXPECT_FALSE(Hero().visible);
  EXPECT_FALSE(Scene().IsInputEnabled());
  EXPECT_FALSE(Scene().IsCursorShown());
  ASSERT_TRUE(RunUntilLine("line 34002"));
  EXPECT_EQ(Journal("line"), (Lines{"line 34001:0", "line 34002:0"}));
}

// Taps change nothing: the hero stays hidden where he is, no room changes.
TEST_F(Room800007Test, TapsChangeNothing) {
  Arrive();
  Frame();
  const Point hero = Hero().pos;
  const std::vector<uint32_t> shown = ShownClips();
  for (Point at : {Point{140, 20}, Point{30, 200}, Point{300, 230}}) {
    Tap(at.x, at.y);
    DoubleTap(at.x, at.y);
  }
  Frames(10);
  EXPECT_EQ(Hero().pos, hero);
  EXPECT_FALSE(Hero().visible);
  EXPECT_EQ(CurrentRoom(), kRoom);
  EXPECT_TRUE(Journal("menu").empty());
}

// Before lines 34004 and 34009 the third character plays three clips, the
// second with another character's clip and the scene sound; the corner
// figure reacts to that clip, which goes once it has played.
TEST_F(Room800007Test, TheSequencesBeforeLines34004And34009) {
  struct Case {
    uint32_t line;
    uint32_t third[3];
    uint32_t once;
    uint32_t listen;
    bool topHidden;
    uint32_t other;
  };
  const Case cases[] = {{34004, {0x2220B, 0x2220C, 0x2220D}, 0x22214, 0x22215, true, kSecond},
                        {34009, {0x22210, 0x22211, 0x22212}, 0x22201, 0x22202, false, kFirst}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The conversation holds the characters, whose clips the room shows
    // and hides regardless.
    Arrive({{kConversationRequested, 1}});
    Scene().StopAll(1);
    Frame();
    journal.clear();
    Lock(kThird, true);
    Lock(c.other, true);
    StartHookedLine(c.line, 0);
    ASSERT_TRUE(RunUntil([&] { return Shown(c.third[0]); }, 10));
    EXPECT_TRUE(Journal("line").empty()) << "the line waits for the sequence";
    EXPECT_TRUE(Playing(c.third[0]));
    EXPECT_FALSE(Shown(0x2221B));
    EXPECT_FALSE(Shown(c.once)) << "not before the first clip has played";
    ASSERT_TRUE(RunUntil([&] { return Shown(c.third[1]); }, 100));
    EXPECT_FALSE(Shown(c.third[0]));
    EXPECT_TRUE(Shown(c.once));
    EXPECT_TRUE(Playing(c.once));
    EXPECT_FALSE(Shown(c.listen));
    EXPECT_EQ(Shown(0x22205), !c.topHidden);
    EXPECT_EQ(Journal("sound"), Lines{"sound 0xd0402"});
    ASSERT_TRUE(RunUntil([&] { return Shown(c.third[2]); }, 100));
    EXPECT_FALSE(Shown(c.third[1]));
    EXPECT_TRUE(Playing(c.third[2]));
    EXPECT_FALSE(Room()->IsHookThreadDetached()) << "no wait for the last clip";
    ASSERT_TRUE(RunUntilLine("line " + std::to_string(c.line) + ":0", 5));
    EXPECT_TRUE(Shown(c.third[2])) << "the line begins with the last clip";
    for (uint32_t id : {c.third[0], c.third[1], c.third[2], c.once}) {
      EXPECT_EQ(Clip(id)->m_nRepeat, 1u) << std::hex << id;
    }
    // The corner figure: the reaction once at 5 fps, its second part three
    // times at 10 fps, then the rest again.
    EXPECT_TRUE(Shown(kCornerReacts));
    EXPECT_FALSE(Shown(kCornerRests));
    EXPECT_EQ(Clip(kCornerReacts)->GetFps(), 5);
    EXPECT_EQ(Clip(kCornerReacts)->m_nRepeat, 1u);
    // The other character's clip goes once it has played, and the figure
    // does not react to it again.
    ASSERT_TRUE(RunUntil([&] { return !Shown(c.once); }, 100));
    ASSERT_TRUE(RunUntil([&] { return Shown(kCornerReactsOn); }, 100));
    EXPECT_FALSE(Shown(kCornerReacts));
    EXPECT_TRUE(Playing(kCornerReactsOn));
    EXPECT_EQ(Clip(kCornerReactsOn)->GetFps(), 10);
    EXPECT_EQ(Clip(kCornerReactsOn)->m_nRepeat, 3u);
    ASSERT_TRUE(RunUntil([&] { return Shown(kCornerRests); }, 100));
    EXPECT_FALSE(Shown(kCornerReactsOn));
    EXPECT_TRUE(Playing(kCornerRests));
    EXPECT_EQ(Clip(kCornerRests)->m_nMode, ANIM_LIST);
    EXPECT_EQ(Clip(kCornerRests)->GetFps(), 1);
    Frames(20);
    EXPECT_TRUE(Shown(kCornerRests));
    EXPECT_FALSE(Shown(kCornerReacts));
  }
}

// A clip that ends while the figure is in a reaction causes none; one
// still shown when the figure is back at rest does.
TEST_F(Room800007Test, TheCornerFigureReactsOnlyFromRest) {
  Arrive({{kConversationRequested, 1}});
  Scene().StopAll(1);
  Frame();
  steps::Show(Scene(), kCornerRests, 0);
  steps::Show(Scene(), kCornerReacts, 1);
  Clip(kCornerReacts)->SetRepeatCount(0);
  Clip(kCornerReacts)->Play(PLAY_PLAYING);
  steps::Show(Scene(), 0x22214, 1);
  Clip(0x22214)->SetRepeatCount(1);
  Clip(0x22214)->Play(PLAY_PLAYING);
  ASSERT_TRUE(RunUntil([&] { return !Shown(0x22214); }, 100));
  // Back at rest: nothing left to react to.
  steps::Show(Scene(), kCornerReacts, 0);
  steps::Show(Scene(), kCornerRests, 1);
  Frames(10);
  EXPECT_TRUE(Shown(kCornerRests));
  EXPECT_FALSE(Shown(kCornerReacts));
  // A clip still shown when the figure rests again starts a reaction.
  steps::Show(Scene(), 0x22201, 1);
  Frame();
  EXPECT_TRUE(Shown(kCornerReacts));
  EXPECT_FALSE(Shown(kCornerRests));
}

// Before lines 34006 and 34014 the third character listens again; hooks of
// other lines, or at the wrong side of a line, change nothing.
TEST_F(Room800007Test, OtherHooksPutTheThirdCharacterBackOrDoNothing) {
  for (uint32_t line : {34006u, 34014u}) {
    SCOPED_TRACE(line);
    Arrive({{kConversationRequested, 1}});
    Scene().StopAll(1);
    Frame();
    steps::ShowAll(Scene(), {0x2220D, 0x22212}, 1);
    steps::Show(Scene(), 0x2221B, 0);
    Lock(kThird, true);
    SayHooked(line, 0);
    EXPECT_TRUE(Shown(0x2221B));
    EXPECT_FALSE(Shown(0x2220D));
    EXPECT_FALSE(Shown(0x22212));
  }
  struct Case {
    bool before;
    uint32_t line;
  };
  const Case nothing[] = {{true, 34001},  {true, 34005},  {true, 34007},  {true, 34010},
                          {true, 34015},  {false, 34004}, {false, 34006}, {false, 34009},
                          {false, 34014}, {true, 34013},  {true, 34016},  {false, 34016},
                          {false, 27094}, {false, 29243}};
  for (const Case& c : nothing) {
    SCOPED_TRACE(testing::Message() << (c.before ? "before " : "after ") << c.line);
    Arrive({{kConversationRequested, 1}});
    Scene().StopAll(1);
    Frame();
    journal.clear();
    const std::vector<uint32_t> shown = ShownClips();
    EXPECT_EQ(HookFrames(c.before, c.line), 1) << "returns at once";
    Frames(3);
    EXPECT_EQ(ShownClips(), shown);
    EXPECT_EQ(Var(kStandingClipsDue), 0);
    EXPECT_TRUE(Journal("cutscene").empty());
    EXPECT_TRUE(Journal("sound").empty());
  }
}

// After line 34015: the fourth character's clip, the corner figure
// reacting at its frame 6, the final clip with the figure watching, the
// standing clips hidden once the fourth character is free, the third
// character's last clip at frame 9, then cutscene 0x400005 and the final
// room.
TEST_F(Room800007Test, TheEndSequenceAfterLine34015) {
  Arrive({{kConversationRequested, 1}});
  Scene().StopAll(1);
  Frame();
  journal.clear();
  Lock(kFourth, true);
  StartHookedLine(34015, 0);
  ASSERT_TRUE(RunUntil([&] { return Shown(kFourthOnce); }, 600));
  EXPECT_FALSE(Journal("line 34015:0").empty()) << "after the line";
  EXPECT_TRUE(Playing(kFourthOnce));
  EXPECT_EQ(Clip(kFourthOnce)->m_nRepeat, 1u);
  for (uint32_t id : {0x22221u, 0x2221Fu, 0x22220u}) EXPECT_FALSE(Shown(id)) << std::hex << id;
  // The figure waits for frame 6.
  ASSERT_TRUE(RunUntil([&] { return Object(kFourthOnce).frame == 5; }, 100));
  EXPECT_TRUE(Shown(kCornerRests));
  ASSERT_TRUE(RunUntil([&] { return Shown(kCornerReacts); }, 100));
  EXPECT_EQ(Object(kFourthOnce).frame, 6);
  EXPECT_FALSE(Shown(kCornerRests));
  EXPECT_EQ(Clip(kCornerReacts)->GetFps(), 5);

  ASSERT_TRUE(RunUntil([&] { return Shown(kFinalClip); }, 100));
  EXPECT_FALSE(Shown(kFourthOnce));
  EXPECT_EQ(Clip(kFinalClip)->GetFps(), 5);
  EXPECT_EQ(Clip(kFinalClip)->m_nRepeat, 1u);
  EXPECT_TRUE(Playing(kFinalClip));
  EXPECT_EQ(Var(kStandingClipsDue), 1);
  Frame();
  // While the final clip shows the figure watches, started afresh on every
  // tick.
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(Shown(kCornerWatches));
    EXPECT_EQ(Object(kCornerWatches).frame, 1);
    EXPECT_TRUE(Playing(kCornerWatches));
    for (uint32_t id : {kCornerReacts, kCornerReactsOn, kCornerRests})
      EXPECT_FALSE(Shown(id)) << std::hex << id;
    Frames(10);
  }
  EXPECT_EQ(Clip(kCornerWatches)->GetFps(), 1);
  EXPECT_EQ(Clip(kCornerWatches)->m_nRepeat, 0u);
  // The fourth character is still held: its standing clips stay.
  for (uint32_t id : {0x22202u, 0x22215u}) EXPECT_TRUE(Shown(id)) << std::hex << id;
  EXPECT_EQ(Var(kStandingClipsDue), 1);
  Lock(kFourth, false);
  Frame();
  for (uint32_t id : {0x22202u, 0x22215u, 0x22221u}) EXPECT_FALSE(Shown(id)) << std::hex << id;
  EXPECT_EQ(Var(kStandingClipsDue), 0);

  // Frame 9 of the final clip: the third character's last clip, forced
  // past the conversation's hold.
  Lock(kThird, true);
  Lock(kFirst, true);
  steps::Show(Scene(), 0x22202, 1, steps::kForced);
  ASSERT_TRUE(RunUntil([&] { return Object(kFinalClip).frame == 8; }, 100));
  EXPECT_FALSE(Shown(0x22213));
  EXPECT_TRUE(Shown(0x2221B));
  ASSERT_TRUE(RunUntil([&] { return Object(kFinalClip).frame == 9; }, 100));
  Frame();
  EXPECT_TRUE(Shown(0x22213));
  EXPECT_FALSE(Shown(0x2221B));
  EXPECT_FALSE(Shown(0x22202));

  // A conversation still running when the final clip ends is stopped.
  Scene().HeroSay(34001);
  ASSERT_TRUE(RunUntil([&] { return InCutscene(); }, 100));
  EXPECT_FALSE(Shown(kFinalClip));
  EXPECT_EQ(CurrentRoom(), kRoom);
  EXPECT_EQ(Journal("cutscene"), Lines{"cutscene 0x400005"});
  ASSERT_TRUE(RunUntil([&] { return CurrentRoom() == kFinalRoom; }, 20));
  EXPECT_EQ(Journal("room"), Lines{"room 0x1000001"});
  journal.clear();
  // Longer than any of its lines: left running, it would go on to the next.
  EXPECT_FALSE(RunUntil([&] { return !Journal("line 340").empty(); }, 700));
}

// The last clip of the conversation ends the scene even when the fourth
// character's clip never shows the frame the corner figure waits for: the
// wait ends with the clip, and the figure reacts all the same.
TEST_F(Room800007Test, TheFigureDoesNotWaitForAFrameThatNeverComes) {
  Arrive({{kConversationRequested, 1}});
  Scene().StopAll(1);
  Frame();
  Clip(kFourthOnce)->SetMode(ANIM_LIST);
  Clip(kFourthOnce)->SetFrameList({1, 2, 3});
  StartHookedLine(34015, 0);
  ASSERT_TRUE(RunUntil([&] { return Shown(kCornerReacts) || Shown(kCornerWatches); }, 600));
  EXPECT_FALSE(Shown(kCornerRests));
  ASSERT_TRUE(RunUntil([&] { return CurrentRoom() == kFinalRoom; }, 200));
  EXPECT_EQ(Journal("cutscene"), Lines{"cutscene 0x400005"});
}

// The fourth character still held by the conversation when the final
// clip ends: the scene ends all the same, its standing clip still shown
// and the request to hide them still up.
TEST_F(Room800007Test, TheEndDoesNotWaitForTheFourthCharacter) {
  Arrive({{kConversationRequested, 1}});
  Scene().StopAll(1);
  Frame();
  Lock(kFourth, true);
  StartHookedLine(34015, 0);
  ASSERT_TRUE(RunUntil([&] { return InCutscene(); }, 900));
  EXPECT_FALSE(Shown(kFinalClip));
  EXPECT_TRUE(Shown(0x22215));
  EXPECT_EQ(Var(kStandingClipsDue), 1);
  ASSERT_TRUE(RunUntil([&] { return CurrentRoom() == kFinalRoom; }, 20));
  EXPECT_EQ(Var(kStandingClipsDue), 1);
}

// The whole scene as the conversation of the data set plays it: every line
// in order, the scene sound with each sequence, the end sequence, and with
// the conversation over the standing clips hidden; then the cutscene, with
// the hero still hidden and input still off, and the final room. Input
// stays off on every frame, through the ends of the conversation's lines:
// the game screen refuses the menu key while it is off.
TEST_F(Room800007Test, TheWholeSceneEndsInTheFinalRoom) {
  Arrive();
  bool inputOn = false;
  ASSERT_TRUE(RunUntil(
      [this, &inputOn] {
        inputOn = inputOn || Scene().IsInputEnabled();
        return InCutscene();
      },
      3000));
  EXPECT_FALSE(inputOn);
  EXPECT_EQ(Journal("line"),
            (Lines{"line 34001:0", "line 34002:0", "line 34003:0", "line 34004:0", "line 34005:0",
                   "line 34006:0", "line 34009:0", "line 34014:0", "line 34015:0"}));
  EXPECT_EQ(Journal("sound"), (Lines{"sound 0xd0401", "sound 0xd0402", "sound 0xd0402"}));
  EXPECT_EQ(Journal("cutscene"), Lines{"cutscene 0x400005"});
  for (uint32_t id : {0x22202u, 0x22215u, 0x22221u, 0x2221Bu, kFinalClip}) {
    EXPECT_FALSE(Shown(id)) << std::hex << id;
  }
  EXPECT_TRUE(Shown(0x22213));
  EXPECT_TRUE(Shown(kCornerWatches));
  EXPECT_EQ(Var(kStandingClipsDue), 0);
  EXPECT_FALSE(Hero().visible);
  EXPECT_FALSE(Scene().IsInputEnabled());
  ASSERT_TRUE(RunUntil([this] { return CurrentRoom() == kFinalRoom; }, 20));
}

// The end of the scene goes no further than the room: the game-wide item
// script does not see the event that changes to the final room.
using Room800007LeavingTest = EventThatLeavesKit;
TEST_F(Room800007LeavingTest, TheEndGoesNoFurther) {
  RunRoomScenario({.name = "the final clip played", .room = kRoom});
  Sprite(kFinalClip)->Show(1, 1);
  EXPECT_TRUE(LeavesBeforeTheItemScript(kRoom, Wait(1)));
  EXPECT_EQ(CurrentRoom(), kFinalRoom);
}

}  // namespace
}  // namespace kit::room800007test
