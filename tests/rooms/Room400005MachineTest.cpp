// Room 0x400005 on the room kit: the machine's cycle, the two sequences in
// which it turns an item into another (and line 26049's), the pictures
// taken, the passage that line 26109 opens, and the interlude after line
// 27094.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "objects/WalkMap.h"
#include "sound/SoundObject.h"
#include "tests/rooms/HeroGestures.h"
#include "tests/rooms/Room400005Fixture.h"
#include "tests/rooms/RoomTables.h"
#include "world/TalkDisplay.h"

namespace kit::room400005test {
namespace {

// A point on the machine.
constexpr Point kOnTheMachine = {266, 140};

bool Playing(CScene& scene, uint32_t id) {
  const auto* sound = dynamic_cast<const CSoundObject*>(scene.FindObject(id));
  return sound != nullptr && sound->GetState() == SOUNDSTATE_PLAYING;
}

class Room400005MachineTest : public Room400005Test {
 protected:
  // What a machine sequence showed: the hero's clips and the prop as they
  // came into view, the frames of the third clip, where the shadow and the
  // prop stood, and the hero's gestures.
  struct Run {
    std::vector<uint32_t> seen;
    std::vector<int> thirdFrames;
    std::optional<Point> shadowAt;
    std::optional<Point> propAt;
    std::vector<int> gestures;
  };
  Run Sequence(uint32_t third, uint32_t prop, const std::function<void()>& start) {
    Run run;
    const std::vector<uint32_t> ids = {kDouble1, kDoubleA2, kDoubleB2, kDoubleA3, kDoubleB3, prop};
    start();
    bool begun = false;
    HeroGestures gestures;
    run.seen = Watch(ids, [&] {
      gestures.Look(*Scene().GetHero());
      if (Shown(third)) run.thirdFrames.push_back(Object(third).frame);
      if (Shown(kShadow)) run.shadowAt = Object(kShadow).pos;
      if (Shown(prop)) run.propAt = Object(prop).pos;
      begun = begun || !Hero().visible;
      return begun && Hero().visible && !Shown(third) && ScriptIdle() &&
             !Scene().GetMainTalker()->IsBusy();
    });
    run.gestures = gestures.seen;
    return run;
  }
};

// The machine runs one cycle when the hero uses it (the group or any of its
// clips): rest, second stage with the sound, third stage, rest again at its
// first frame and the sound stopped.
TEST_F(Room400005MachineTest, UsingTheMachineRunsOneCycle) {
  for (uint32_t target : {kMachine, kMachineRest, kMachineThird}) {
    SCOPED_TRACE(target);
    Enter({}, HeroPlace{{271, 220}, 180});
    Verb(EVT_USE, target);
    bool sounded = false;
    bool third = false;
    HeroGestures gestures;
    const std::vector<uint32_t> seen = Watch({kMachineRest, kMachineSecond, kMachineThird}, [&] {
      gestures.Look(*Scene().GetHero());
      if (Shown(kMachineSecond)) {
        sounded = sounded || Playing(Scene(), 0xD0301);
        EXPECT_EQ(Clip(kMachineSecond)->GetFps(), 3);
      }
      if (Shown(kMachineRest) && Clip(kMachineRest)->GetPlayState() == PLAY_PLAYING) {
        EXPECT_EQ(Clip(kMachineRest)->GetFps(), 3);
        EXPECT_EQ(Clip(kMachineRest)->m_nRepeat, 1u);
      }
      third = third || Shown(kMachineThird);
      return third && Shown(kMachineRest);
    });
    EXPECT_EQ(seen,
              (std::vector<uint32_t>{kMachineRest, kMachineSecond, kMachineThird, kMachineRest}));
    EXPECT_EQ(Scene().GetHero()->m_ptTarget, (Point{273, 205})) << "stopped there to work it";
    EXPECT_EQ(gestures.seen, std::vector<int>{ACTOR_DO_GESTURE_4});
    EXPECT_TRUE(sounded);
    EXPECT_FALSE(Playing(Scene(), 0xD0301));
    // Stopped as the machine comes to rest, not only when it ends by itself.
    ASSERT_FALSE(Commands("0xd0301 ").empty());
    EXPECT_EQ(Commands("0xd0301 ").back().rfind("0xd0301 stop ", 0), 0u);
    EXPECT_EQ(Object(kMachineRest).frame, Clip(kMachineRest)->FirstFrame());
    EXPECT_FALSE(Shown(kMachineSecond));
    EXPECT_FALSE(Shown(kMachineThird));
    // One cycle only: at rest, the machine stays there.
    Frames(60);
    EXPECT_TRUE(Shown(kMachineRest));
    EXPECT_EQ(Object(kMachineRest).frame, Clip(kMachineRest)->FirstFrame());
    EXPECT_NE(Clip(kMachineRest)->GetPlayState(), PLAY_PLAYING);
    EXPECT_FALSE(Shown(kMachineSecond));
    EXPECT_FALSE(Shown(kMachineThird));
    EXPECT_FALSE(Playing(Scene(), 0xD0301));
  }
  // Another object's use, or a look at the machine, leaves it at rest.
  const std::pair<int32_t, uint32_t> others[] = {{EVT_USE, 0x21A05}, {EVT_LOOK, kMachine}};
  for (const auto& [verb, target] : others) {
    Enter({}, HeroPlace{{271, 220}, 180});
    Verb(verb, target);
    Frames(60);
    EXPECT_TRUE(Shown(kMachineRest)) << verb;
    EXPECT_FALSE(Shown(kMachineSecond)) << verb;
    EXPECT_NE(Clip(kMachineRest)->GetPlayState(), PLAY_PLAYING) << verb;
  }
}

// Sequence A turns items 0xA02E3, 0xA02E9, 0xA02EA and 0xA02EB into 0xA02E5
// with picture 0x10862 as the prop and its third clip backward; sequence B
// turns 0xA02E1, 0xA02E7 and 0xA02E8 into 0xA02E6 with picture 0x10863 and
// its third clip forward, and marks the variant. The item may be dropped
// on the machine or the machine on the item; the shadow goes with the
// hero's clips while the Shadows setting is on.
// An item dragged over the machine does nothing until it is dropped.
TEST_F(Room400005MachineTest, AnItemDraggedOverTheMachineWaitsForTheDrop) {
  Enter({{kRoom400005TookPicture, 1}, {kRoom400005TookA02E1, 1}}, HeroPlace{{271, 220}, 180});
  Scene().AddItem(0xA02E1);
  for (int i = 0; i < 5; ++i) Frame(EVT_ITEM_PICK, 0xA02E1, kMachineRest, 280, 150);
  Frames(300);
  EXPECT_EQ(Items(), std::vector<uint32_t>{0xA02E1});
  EXPECT_EQ(Hero().pos, (Point{270, 220}));
  EXPECT_FALSE(Shown(kDoubleB3));
}

TEST_F(Room400005MachineTest, TheMachineTurnsItemsIntoOthers) {
  struct Case {
    uint32_t item;
    bool machineOnItem;
    bool shadows;
  };
  const Case cases[] = {{0xA02E3, false, true}, {0xA02E9, true, false}, {0xA02EA, false, false},
                        {0xA02EB, false, true}, {0xA02E1, true, true},  {0xA02E7, false, false},
                        {0xA02E8, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const bool a = c.item == 0xA02E3 || c.item >= 0xA02E9;
    shadows = c.shadows;
    Enter({{kRoom400005TookPicture, 1}, {kRoom400005TookA02E1, 1}, {kRoom400005Variant, 1}},
          HeroPlace{{271, 220}, 180});
    Scene().AddItem(c.item);
    Scene().AddItem(0xA02E4);
    journal.clear();
    const uint32_t prop = a ? kPicture62 : kPicture63;
    const uint32_t third = a ? kDoubleA3 : kDoubleB3;
    const Run run = Sequence(third, prop, [&] {
      if (c.machineOnItem) {
        DropItem(kMachineRest, c.item, kOnTheMachine);
      } else {
        DropItem(c.item, kMachineRest, kOnTheMachine);
      }
    });
    EXPECT_EQ(run.seen, (std::vector<uint32_t>{kDouble1, a ? kDoubleA2 : kDoubleB2, prop, third}));
    ASSERT_GE(run.thirdFrames.size(), 2u);
    if (a) {
      EXPECT_GT(run.thirdFrames.front(), run.thirdFrames.back()) << "backward";
    } else {
      EXPECT_LT(run.thirdFrames.front(), run.thirdFrames.back()) << "forward";
    }
    EXPECT_EQ(run.propAt, (a ? Point{258, 181} : Point{260, 188}));
    EXPECT_EQ(run.gestures, std::vector<int>{ACTOR_DO_GESTURE_4}) << "works the machine";
    EXPECT_EQ(run.shadowAt, c.shadows ? std::optional<Point>(Point{248, 213}) : std::nullopt);
    if (a) {
      EXPECT_EQ(Object(kDoubleA2).pos, (Point{245, 95}));
      EXPECT_EQ(Object(kDouble1).pos, (Point{245, 95}));
    } else {
      EXPECT_EQ(Object(kDoubleB2).pos, (Point{245, 96}));
      EXPECT_EQ(Object(kDouble1).pos, (Point{245, 96}));
    }
    EXPECT_EQ(Items(), (std::vector<uint32_t>{0xA02E4, a ? 0xA02E5u : 0xA02E6u}));
    EXPECT_EQ(Var(kRoom400005Variant), a ? 1 : 3);
    EXPECT_EQ(Journal("sound 0xd0301"), Lines{"sound 0xd0301"});
    // The hero works the machine for 2000 ms, 50 frames, with its sound.
    const Lines machine = Commands("0xd0301 ");
    ASSERT_EQ(machine.size(), 2u);
    const auto frameOf = [](const std::string& c) { return std::stoi(c.substr(c.rfind(' ') + 1)); };
    EXPECT_EQ(machine[0].rfind("0xd0301 play ", 0), 0u);
    EXPECT_EQ(machine[1].rfind("0xd0301 stop ", 0), 0u);
    EXPECT_EQ(frameOf(machine[1]) - frameOf(machine[0]), 50);
    EXPECT_FALSE(Playing(Scene(), 0xD0301));
    EXPECT_EQ(Hero().facing, 180);
    for (uint32_t id : {kDouble1, a ? kDoubleA2 : kDoubleB2, third}) {
      EXPECT_EQ(Clip(id)->GetFps(), 10) << std::hex << id;
      EXPECT_EQ(Clip(id)->m_nRepeat, 1u) << std::hex << id;
    }
    for (uint32_t id : {kDouble1, kDoubleA2, kDoubleA3, kDoubleB2, kDoubleB3, kShadow, prop})
      EXPECT_FALSE(Shown(id));
  }
  // Other items do nothing here.
  for (uint32_t item : {0xA02E4u, 0xA02E6u}) {
    Enter({}, HeroPlace{{271, 220}, 180});
    Scene().AddItem(item);
    DropItem(item, kMachineRest, kOnTheMachine);
    Frames(40);
    EXPECT_FALSE(Shown(kDouble1));
    EXPECT_TRUE(Hero().visible);
    EXPECT_EQ(Items(), std::vector<uint32_t>{item});
  }
}

// Line 26049 plays sequence A on item 0xA02ED without the machine's sound
// and pause, and gives 0xA02E2; the variant stays.
TEST_F(Room400005MachineTest, Line26049PlaysTheFirstSequenceWithoutTheMachine) {
  shadows = true;
  Enter({{kRoom400005TookPicture, 1}, {kRoom400005Variant, 1}}, HeroPlace{{271, 220}, 180});
  Scene().AddItem(0xA02ED);
  journal.clear();
  const Run run = Sequence(kDoubleA3, kPicture62, [&] { Say(26049); });
  EXPECT_EQ(run.seen, (std::vector<uint32_t>{kDouble1, kDoubleA2, kPicture62, kDoubleA3}));
  EXPECT_EQ(run.propAt, (Point{258, 181}));
  EXPECT_EQ(run.shadowAt, (Point{248, 213}));
  EXPECT_EQ(run.gestures, std::vector<int>{ACTOR_DO_GESTURE_4});
  ASSERT_GE(run.thirdFrames.size(), 2u);
  EXPECT_GT(run.thirdFrames.front(), run.thirdFrames.back()) << "backward";
  EXPECT_EQ(Object(kDoubleA2).pos, (Point{245, 95}));
  EXPECT_EQ(Object(kDouble1).pos, (Point{245, 95}));
  EXPECT_EQ(Var(kRoom400005Variant), 1);
  RunUntilTalkDone();
  EXPECT_EQ(Items(), std::vector<uint32_t>{0xA02E2});
  EXPECT_EQ(Journal("line"), Lines{"line 26049:0"});
  EXPECT_TRUE(Journal("sound 0xd0301").empty());
}

// The hero takes each picture with a gesture toward it: picture 0x10862
// gives 0xA02E3 once the item script made one, else 0xA02E2.
TEST_F(Room400005MachineTest, ThePicturesAreTakenAsItems) {
  struct Case {
    uint32_t picture;
    VarValues vars;
    uint32_t item;
    VarValues after;
  };
  const Case cases[] = {
      {kPicture63,
       {{kRoom400005Variant, 2}},
       0xA02E1,
       {{kRoom400005TookA02E1, 1}, {kRoom400005Variant, 0}, {kRoom400005TookPicture, 0}}},
      {kPicture62,
       {},
       0xA02E2,
       {{kRoom400005TookPicture, 1}, {kRoom400005TookA02E1, 0}, {kPicture61Taken, 0}}},
      {kPicture62, {{kPicture62Gives2E3, 1}}, 0xA02E3, {{kRoom400005TookPicture, 1}}},
      {kPicture61,
       {{kRoom400005Variant, 2}},
       0xA02E4,
       {{kPicture61Taken, 1}, {kRoom400005TookPicture, 0}, {kRoom400005Variant, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    RunScenario({.name = "take",
                 .room = kRoom,
                 .vars = c.vars,
                 .hero = HeroPlace{{270, 220}, 90},
                 .inputs = {{Input::kVerb, EVT_USE, static_cast<int>(c.picture)}, Wait(60)},
                 .expectVars = c.after,
                 .expectObjects = {{.id = c.picture, .visible = false}},
                 .expectFacing = 180,
                 .expectItems = std::vector<uint32_t>{c.item}});
    // Only the use verb takes it.
    RunScenario({.name = "looked at",
                 .room = kRoom,
                 .vars = c.vars,
                 .hero = HeroPlace{{270, 220}, 90},
                 .inputs = {{Input::kVerb, EVT_LOOK, static_cast<int>(c.picture)}, Wait(60)},
                 .expectObjects = {{.id = c.picture, .visible = true}},
                 .expectItems = std::vector<uint32_t>{}});
  }
}

// Line 26109 opens the passage: the hero climbs in (the second clip plays
// frames 1 to 3), leaves picture 0x10862 there and gives up item 0xA02EC;
// the passage plays to its last frame with its sounds, the open walk map
// takes over and the left exit leads to room 0x400006. The hook goes by the
// text alone, whatever the line.
TEST_F(Room400005MachineTest, Line26109OpensThePassage) {
  for (bool said : {true, false}) {
    SCOPED_TRACE(said ? "said" : "hook at line 2");
    shadows = said;
    // Taken before: it shows again in the passage.
    Enter({{kRoom400005TookPicture, 1}}, HeroPlace{{212, 200}, 180});
    Scene().AddItem(0xA02EC);
    Scene().AddItem(0xA02E4);
    journal.clear();
    const Run run = Sequence(kDoubleA2, kPicture62, [&] {
      if (said) {
        Say(26109);
      } else {
        Hook(true, 26109, 2, 1);
      }
    });
    EXPECT_EQ(run.seen, (std::vector<uint32_t>{kDouble1, kDoubleA2, kPicture62}));
    EXPECT_TRUE(run.gestures.empty());
    // The second clip's frame list: 1 to 3 of its four.
    std::vector<int> frames;
    for (int frame : run.thirdFrames) {
      if (frames.empty() || frames.back() != frame) frames.push_back(frame);
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3}));
    for (uint32_t id : {kDouble1, kDoubleA2}) {
      EXPECT_EQ(Object(id).pos, (Point{189, 97})) << std::hex << id;
      EXPECT_EQ(Sprite(id)->m_ptFootOffset, (Point{23, 113})) << std::hex << id;
      EXPECT_NE(Sprite(id)->m_pWalkMap, nullptr);
    }
    EXPECT_EQ(run.shadowAt, said ? std::optional<Point>(Point{190, 203}) : std::nullopt);
    EXPECT_EQ(Object(kPicture62).pos, (Point{200, 157}));
    EXPECT_TRUE(Shown(kPicture62));
    EXPECT_FALSE(Scene().IsInteractive(kPicture62));
    EXPECT_FALSE(Scene().IsInteractive(kPassage));
    for (uint32_t id : {kPicture63, kMachine, 0xE1901u})
      EXPECT_TRUE(Scene().IsInteractive(id)) << "the rest stays tappable " << std::hex << id;
    EXPECT_EQ(Sprite(kPicture62)->m_ptWalkPoint, (Point{212, 200}));
    EXPECT_EQ(Sprite(kPicture62)->m_nWalkFacing, 180);
    EXPECT_EQ(Items(), std::vector<uint32_t>{0xA02E4});
    EXPECT_EQ(Var(kPassage400005Open), 1);
    EXPECT_EQ(Var(VarArrivalRemarkPending), 1);
    EXPECT_EQ(Scene().GetWalkMap()->GetId(), 0x60028u);
    for (const auto& [band, bottom] : {std::pair{1, 239}, std::pair{2, 220}}) {
      EXPECT_EQ(Scene().GetWalkMap()->GetBand(band).top, 0) << band;
      EXPECT_EQ(Scene().GetWalkMap()->GetBand(band).bottom, bottom) << band;
    }
    EXPECT_EQ(Clip(kPassage)->GetFps(), 5);
    EXPECT_TRUE(
        RunUntil([this] { return Object(kPassage).frame == Clip(kPassage)->LastFrame(); }, 200));
    Frames(5);
    EXPECT_EQ(Object(kPassage).frame, Clip(kPassage)->LastFrame());
    EXPECT_EQ(Journal("sound"), (Lines{"sound 0xd0303", "sound 0xd0304"}));
    EXPECT_FALSE(Playing(Scene(), 0xD0303)) << "stopped at frame 10";
    // Stopped, not paused, as the opened sound starts.
    const Lines opening = Commands("0xd0303 stop ");
    const Lines opened = Commands("0xd0304 play ");
    ASSERT_FALSE(opening.empty());
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opening.front().substr(13), opened.front().substr(13));
    Move(20, 150);
    EXPECT_EQ(CursorShape(), 10);
    Tap(20, 150);
    EXPECT_TRUE(RunUntil([this] { return CurrentRoom() == 0x400006; }, 400));
  }
}

// The texts next to the hooked ones change nothing: no sequence, no
// passage opened, no turn of the hero, no cutscene.
TEST_F(Room400005MachineTest, TheTextsBesideTheHookedOnesDoNothing) {
  // The machine's cycle sounds on its own.
  quiet = {"room 0x400005", "sound 0xd0301"};
  CheckQuietTexts({.name = "the machine's item carried",
                   .room = kRoom,
                   .vars = {{kRoom400005TookPicture, 1}, {kRoom400005Variant, 1}},
                   .items = {0xA02ED, 0xA02EC},
                   .hero = HeroPlace{{271, 220}, 180}},
                  {{26050, {0, 2}}, {26110, {0, 2}}, {27095, {0, 2}}},
                  {kPassage, kPicture62, kDouble1, kDoubleA2, kDoubleA3},
                  {kPassage400005Open, kRoom400005Variant});
}

// After line 27094 the interlude cutscene plays with input off, and input
// comes back once it ended.
TEST_F(Room400005MachineTest, Line27094PlaysTheInterlude) {
  Enter();
  Hook(false, 27094, 0, 2);
  EXPECT_EQ(Journal("cutscene"), Lines{"cutscene 0x400008"});
  EXPECT_FALSE(Scene().IsInputEnabled());
  Frames(10);
  EXPECT_TRUE(Scene().IsInputEnabled());
  // Before the line, and after other lines, nothing.
  Hook(true, 27094, 0, 5);
  Hook(false, 26109, 0, 5);
  EXPECT_EQ(Journal("cutscene"), Lines{"cutscene 0x400008"});
  EXPECT_EQ(Var(kPassage400005Open), 0);
}

}  // namespace
}  // namespace kit::room400005test
