// The room step library on a test room of the real scene under the
// fixed-step clock: the hero's steps, the waits and their ends, exits and
// their cursors, flags, music, layers, clips and random picks.
#include <gtest/gtest.h>

#include <functional>

#include "graphics/FrameTable.h"
#include "objects/AnimSprite.h"
#include "objects/Hotspot.h"
#include "objects/SpriteGroup.h"
#include "objects/WalkMap.h"
#include "platform/Random.h"
#include "resources/Timer.h"
#include "rooms/ClipSteps.h"
#include "rooms/FrameSteps.h"
#include "rooms/IdleSequence.h"
#include "rooms/LineHooks.h"
#include "rooms/MusicSteps.h"
#include "rooms/OwnEntryObjects.h"
#include "rooms/RoomExits.h"
#include "rooms/RoomForms.h"
#include "rooms/RoomObjects.h"
#include "rooms/RoomSteps.h"
#include "rooms/SharedVars.h"
#include "sound/SoundObject.h"
#include "sound/SoundResource.h"
#include "sound/SoundSystem.h"
#include "tests/kit/RoomKit.h"
#include "tests/sound/TestSounds.h"
#include "tests/world/SceneFixture.h"
#include "tools/lib/InterfaceArchives.h"
#include "tools/lib/PictureParts.h"

namespace scenetest {
namespace {

// Defined only inside the music test, where DefineTrack binds it to kTrackEntry before StartMusic
// makes an object under this identifier.
constexpr uint32_t kTrack = 0xC0001;
// Archive entry that AddMusic writes the one-second tone under; the music test plays kTrack from
// it.
constexpr uint32_t kTrackEntry = 0x2000001;
// Never passed to DefineTrack, so StartMusic has no entry to make it from and must leave the scene
// without an object of that identifier.
constexpr uint32_t kUndefinedTrack = 0xC0009;
// Game variable used as the script's finish flag: Script clears it before installing the handler,
// the handler sets it after the script returns, and Done reads it.
constexpr uint32_t kDone = 0x7F0001;

// Adds to the scene fixture a recorder for the cutscene and text services and one music entry, and
// helpers that run a step on the wide room's event thread while the test thread drives frames and
// checks kDone.
class RoomStepsTest : public SceneTest {
 protected:
  // The cutscene player's side: the cutscenes chosen, and its done flag.
  void PrepareServices(CSceneServices& services) override {
    // Each request is logged and clears m_cutsceneDone, so any step waiting on the cutscene holds
    // until the test sets the flag true again.
    services.setCutscene = [this](uint32_t id) {
      m_chosen.push_back(id);
      m_cutsceneDone = false;
    };
    // Reports only what the test last set; because the flag starts true, a wait with no cutscene
    // requested ends at once.
    services.isCutsceneDone = [this] { return m_cutsceneDone; };
    // Appended with its on/off state so a test can compare the whole sequence of switches, order
    // included.
    services.setTextEnabled = [this](uint32_t id, bool on) { m_texts.emplace_back(id, on); };
  }
  // The tone is one second at 22050 Hz; the music test's 80 frames of 40 ms outlast it, which is
  // what shows the loop.
  void AddMusic(tools::ArchiveWriter& archive) override {
    const std::vector<uint8_t> tone = test::MakeMp3(22050, {{true, 22050}});
    // An ASSERT in a void function returns from AddMusic only, so no empty entry is written and
    // the test is marked failed.
    ASSERT_FALSE(tone.empty()) << "lame is needed";
    archive.AddEntry(kTrackEntry, 0, {tools::Mp3Part(tone)});
  }

  // The room the scene starts in; Script and RoomExitsTest install their event handlers on it.
  SceneRoom& Wide() { return Room(kWideRoom); }
  // Read from the room manager, so a change an exit requested shows only after the frames that
  // carry it out.
  uint32_t CurrentRoom() { return m_scene->GetRoomManager()->GetCurrentRoom()->GetId(); }

  // Every cutscene identifier requested, oldest first.
  std::vector<uint32_t> m_chosen;
  // Starts true so nothing waits until a request clears it.
  bool m_cutsceneDone = true;
  // The texts switched, in order.
  std::vector<std::pair<uint32_t, bool>> m_texts;
  // Dereferences the look-up unchecked, so it must only be called while kClipId is in the room;
  // the clip-removal case adds it back before the next case uses it.
  CAnimSprite& Clip() { return *steps::FindClip(*m_scene, kClipId); }

  // Runs `script` once on the wide room's event thread at the next frame;
  // kDone is 1 once it returned.
  void Script(std::function<void(SceneRoom&)> script) {
    // Cleared before the new handler goes in, so a 1 left by an earlier script cannot end this
    // wait at once.
    m_state.SetVar(kDone, 0);
    // Shared with the handler's copy so the script runs on the first event only; the handler is
    // called every frame and later calls skip the script.
    auto pending = std::make_shared<bool>(true);
    // Replaces whatever handler the room had, including the exit handler RoomExitsTest installs.
    Wide().onEvent = [this, script, pending](SceneRoom& room, const CRoomEvent&) {
      if (!*pending) return 1;
      *pending = false;
      // The step may block here while it waits; kDone is written only after it returns, so Done
      // turning true marks the end of the step's wait.
      script(room);
      m_state.SetVar(kDone, 1);
      return 1;
    };
  }
  // True only once the current script returned.
  bool Done() const { return m_state.GetVar(kDone) == 1; }
  // Drives frames until the script is done, at most `limit`, 400 unless given; a false result
  // means the wait never ended.
  bool RunUntilDone(int limit = 400) {
    return RunUntil([this] { return Done(); }, limit);
  }
};

// Covers the blocking walk, the gestures toward an object and at a point, and the walk wait that a
// hidden hero ends early.
TEST_F(RoomStepsTest, WalkAndGestureWaitForTheHeroAndEndAtOnceWhenItIsHidden) {
  // 200 pixels along the same row, too far to cover within one frame, so the wait can be seen
  // holding.
  PlaceHero(100, 200, 0);
  Script([](SceneRoom& room) { steps::WalkHeroTo(room, 300, 200); });
  // One frame starts the script and the walk; the script cannot have returned yet.
  Frame();
  EXPECT_FALSE(Done()) << "the script waits for the walk";
  ASSERT_TRUE(RunUntilDone());
  EXPECT_EQ(Hero().m_ptPos, Point(300, 200));

  // A gesture toward the chest turns to its use facing and marks the change.
  Hero().m_bFacingSet = 0;
  Script([](SceneRoom& room) { steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kChestId); });
  ASSERT_TRUE(RunUntilDone());
  EXPECT_EQ(Hero().m_nWantedFacing, kChestFacing);
  EXPECT_EQ(Hero().m_bFacingSet, 1);
  // The gesture's action already finished when the script returned, so the step waited for it.
  EXPECT_NE(Hero().m_bActionDone.load(), 0);

  // A gesture where the hero stands stops him at the given point first.
  Script([](SceneRoom& room) { steps::HeroGesture(room, ACTOR_DO_GESTURE_3, 310, 205); });
  ASSERT_TRUE(RunUntilDone());
  // The given point becomes the target while the position stays where the previous walk ended.
  EXPECT_EQ(Hero().m_ptTarget, Point(310, 205));
  EXPECT_EQ(Hero().m_ptPos, Point(300, 200)) << "and makes no walk";

  // A long walk of a hidden hero ends at the next look.
  Script([](SceneRoom& room) { steps::WalkHeroTo(room, 600, 230); });
  // Starts the long walk, which one frame cannot finish.
  Frame();
  ASSERT_FALSE(Done());
  // Hiding the hero mid-walk must end the wait within two frames although (600, 230) is far from
  // reached.
  Hero().Show(0, 1);
  Frames(2);
  EXPECT_TRUE(Done());
}

// The placing steps act at once, outside any script and without frames.
TEST_F(RoomStepsTest, PlacingTurnsWithoutWaitingAndTheCameraCentresOnTheHero) {
  Hero().m_bFacingSet = 0;
  // The move, the facing and a turn action are all set by this one call.
  steps::PlaceHero(*m_scene, 400, 210, 270);
  EXPECT_EQ(Hero().m_ptPos, Point(400, 210));
  EXPECT_EQ(Hero().m_nWantedFacing, 270);
  EXPECT_EQ(Hero().m_bFacingSet, 1);
  EXPECT_EQ(Hero().m_nAction, ACTOR_DO_TURN);
  steps::CenterCameraOnHero(*m_scene);
  // The view is 320 wide, so centring on x 400 puts its left edge at 400 - 160 = 240.
  EXPECT_EQ(m_scene->GetCamera().x, 240);
  // Turning to the facing it already wants marks nothing.
  Hero().m_bFacingSet = 0;
  // 270 is already the wanted facing, so the set mark stays 0.
  steps::FaceHero(*m_scene, 270);
  EXPECT_EQ(Hero().m_bFacingSet, 0);
  // Stopped where he stands.
  steps::StopHero(*m_scene);
  // The stop keeps the position the placing gave.
  EXPECT_EQ(Hero().m_nAction, ACTOR_DO_STOP);
  EXPECT_EQ(Hero().m_ptPos, Point(400, 210));
}

// Each case starts the clip visible, one pass at 5 fps from frame 1, and checks that the wait ends
// within 200 frames whatever happens meanwhile.
TEST_F(RoomStepsTest, ClipAndFrameWaitsEndOnTheirEventOrWhenItCanNoLongerCome) {
  struct Case {
    const char* what;
    int frame;                        // frame waited for; 0: the clip's end
    std::function<void()> meanwhile;  // done after the first frame
    // Set for the case whose meanwhile removes the clip, which must then be absent after the wait.
    bool clipGone;
  };
  // The clip has frames 1 to 4, so frame 9 never comes: those cases end with the clip's end, its
  // hiding or its removal.
  const Case cases[] = {
      {"clip finishes", 0, nullptr, false},
      {"clip hidden", 0, [this] { Clip().Show(0, 1); }, false},
      {"frame shown", 3, nullptr, false},
      {"frame never shown before the end", 9, nullptr, false},
      {"clip hidden before the frame", 9, [this] { Clip().Show(0, 1); }, false},
      {"clip removed before the frame", 9, [this] { m_scene->RemoveRoomObject(kClipId, 0); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The removal case leaves no clip, so any later case adds it back from its entry first.
    if (steps::FindClip(*m_scene, kClipId) == nullptr) m_scene->AddRoomObject(kClipEntry, kClipId);
    Clip().Show(1, 1);
    // One pass of four frames at 5 fps takes 0.8 s, 20 frames of 40 ms, well inside the bound.
    Clip().SetRepeatCount(1);
    Clip().SetFps(5);
    Clip().SetFrame(1);
    // Copied so the lambda holds an int rather than a reference into the case table.
    const int frame = c.frame;
    Script([frame](SceneRoom& room) {
      // Frame 0 waits for the clip's end through PlayClipAndWait; otherwise the script starts the
      // clip itself and waits for the frame.
      if (frame == 0) {
        steps::PlayClipAndWait(room, kClipId);
      } else {
        steps::FindClip(room.Scene(), kClipId)->Play(PLAY_PLAYING);
        steps::WaitForFrame(room, kClipId, frame);
      }
    });
    // Even frame 3 is two clip frames, about ten frames of the clock, away, so nothing can have
    // ended yet.
    Frame();
    EXPECT_FALSE(Done());
    // Acts only after the wait began, so the wait itself must notice the hiding or removal.
    if (c.meanwhile) c.meanwhile();
    ASSERT_TRUE(RunUntilDone(200));
    // The wait for frame 3 ended while that frame shows, not on a later one.
    if (c.frame == 3) {
      EXPECT_EQ(Clip().m_nFrame.load(), 3);
    }
    if (c.clipGone) {
      EXPECT_EQ(steps::FindClip(*m_scene, kClipId), nullptr);
    }
  }
  // A wait on a clip that does not exist returns at once.
  Script([](SceneRoom& room) { steps::PlayClipAndWait(room, 0x2FFFF); });
  // A missing clip ends the wait in the same frame that started the script.
  Frame();
  EXPECT_TRUE(Done());
}

// The camera wait moves the view in steps and ends once the view is centred on the given x.
TEST_F(RoomStepsTest, TheCameraWaitEndsOnceTheViewIsCentred) {
  // With a 320-wide view, centring 480 means a left edge near 320.
  Script([](SceneRoom& room) { steps::CameraWait(room, 480); });
  Frame();
  EXPECT_FALSE(Done());
  ASSERT_TRUE(RunUntilDone());
  // 480 in the middle of the view, within the camera's step.
  EXPECT_NEAR(m_scene->GetCamera().x + 160, 480, 8);
}

TEST_F(RoomStepsTest, AFrameCueGivesItsSoundTheCommandOnlyOnItsFrame) {
  // A one-second effect written as PW07.mrf in the scratch folder, where LoadRoomEntry finds it.
  tools::ArchiveWriter effects;
  effects.AddEntry(0x800001, 0, {tools::Mp3Part(test::MakeMp3(22050, {{true, 22050}}))});
  ASSERT_TRUE(effects.Write(m_dir / "PW07.mrf"));
  m_scene->LoadRoomEntry(0x800001, u"PW07");
  // The sound object is made from the loaded entry; without the load it could not be made.
  m_scene->AddRoomObject(0x800001, 0xD0001);
  // FindObject returns the base type; the cast is null if the identifier holds no sound object.
  auto* sound = dynamic_cast<CSoundObject*>(m_scene->FindObject(0xD0001));
  ASSERT_NE(sound, nullptr);
  // Frame 2 shown, but the cue asks for frame 3: no command.
  Clip().SetFrame(2);
  EXPECT_FALSE(steps::SoundOnFrame(*m_scene, kClipId, 3, 0xD0001));
  Clip().Show(0, 1);
  // The right frame of a hidden clip also gives no command.
  EXPECT_FALSE(steps::SoundOnFrame(*m_scene, kClipId, 2, 0xD0001)) << "hidden";
  Clip().Show(1, 1);
  EXPECT_FALSE(steps::SoundOnFrame(*m_scene, 0x2FFFF, 2, 0xD0001)) << "no such clip";
  // Visible, existing and on its frame: the only combination that acts.
  EXPECT_TRUE(steps::SoundOnFrame(*m_scene, kClipId, 2, 0xD0001));
  Frames(2);
  // Two frames later the default command has started the sound.
  EXPECT_EQ(sound->GetState(), uint32_t(SOUNDSTATE_PLAYING));
  // The extra argument 1 gives the command that leaves the sound stopped two frames later.
  EXPECT_TRUE(steps::SoundOnFrame(*m_scene, kClipId, 2, 0xD0001, 1));
  Frames(2);
  EXPECT_EQ(sound->GetState(), uint32_t(SOUNDSTATE_STOPPED));
}

TEST_F(RoomStepsTest, CutscenesAreRequestedAndWaitedForWithOrWithoutInputOff) {
  // The plain form: requests the cutscene and waits without touching input.
  Script([](SceneRoom& room) { steps::RunCutscene(room, 0x400001); });
  Frames(3);
  EXPECT_EQ(m_chosen, std::vector<uint32_t>{0x400001});
  // Three frames later there is still exactly one request and one logged call, so the waiting step
  // does not repeat it.
  EXPECT_EQ(std::count(m_calls.begin(), m_calls.end(), "cutscene"), 1);
  EXPECT_TRUE(m_scene->IsInputEnabled()) << "the plain form leaves input alone";
  EXPECT_FALSE(Done());
  m_cutsceneDone = true;
  // Once the flag is set, the wait ends within five frames.
  ASSERT_TRUE(RunUntilDone(5));

  // This form also turns input off and blanks, which the log shows as "blank 1".
  Script([](SceneRoom& room) { steps::CutsceneRequest(room, 0x400002); });
  Frames(2);
  EXPECT_FALSE(m_scene->IsInputEnabled());
  EXPECT_NE(std::find(m_calls.begin(), m_calls.end(), "blank 1"), m_calls.end());
  m_cutsceneDone = true;
  // Ends like the plain form once the cutscene is done.
  ASSERT_TRUE(RunUntilDone(5));

  // The interlude turns input back on and unfreezes after its cutscene.
  m_calls.clear();
  // Takes no identifier; it requests 0x400008 itself.
  Script([](SceneRoom& room) { steps::CutsceneInterlude(room); });
  Frame();
  m_cutsceneDone = true;
  // The checks below run only after the interlude returned, so they see its final state.
  ASSERT_TRUE(RunUntilDone(5));
  EXPECT_EQ(m_chosen.back(), 0x400008u);
  EXPECT_TRUE(m_scene->IsInputEnabled());
  EXPECT_NE(std::find(m_calls.begin(), m_calls.end(), "inventory 0"), m_calls.end());
  // The unblanking is the last call the interlude makes.
  EXPECT_EQ(m_calls.back(), "blank 0");
}

// The exits of the test room: a plain one into the narrow room, one that
// skips the walk when the hero stands in it, one that opens only while a
// variable is 1, one that refuses while another is 1, the use verb on the
// chest, the door hotspot's hit test, one that writes its variable only
// on a tap and shows its cursor in a wider rectangle, one that writes it
// once taken, one with a second condition, one taken on a tap only, and
// one that leads nowhere but writes its variable.
constexpr uint32_t kDoorOpen = 0x7F0002;
// The fourth exit refuses while it is 1, and the ninth exit's openWhen closes that exit while it
// is non-zero.
constexpr uint32_t kGuarded = 0x7F0003;
// Written by setOnLeave; each exit writes its own value, so a case can tell which exit ran, and 0
// means none wrote.
constexpr uint32_t kLeftBy = 0x7F0004;
// Rectangles are left, top, right, bottom with the right and bottom edges outside: x 20 misses the
// first one. The rows without a rectangle are found through their object or hotspot instead.
const CExit kExits[] = {
    {.rect = {0, 140, 20, 240},
     .walkPoint = {5, 200},
     .target = kNarrowRoom,
     .cursor = 9,
     .setOnLeave = {{kLeftBy, 1}}},
    {.rect = {600, 140, 640, 240},
     .walkPoint = {635, 200},
     .target = kNarrowRoom,
     .cursor = 5,
     .skipWhenInside = true,
     .setOnLeave = {{kLeftBy, 2}}},
    {.rect = {200, 140, 260, 180},
     .walkPoint = {230, 160},
     .target = kNarrowRoom,
     .cursor = 3,
     .conditionVar = kDoorOpen,
     .setOnLeave = {{kLeftBy, 3}}},
    {.rect = {300, 140, 340, 180},
     .walkPoint = {320, 160},
     .target = kNarrowRoom,
     .cursor = 7,
     .refuseVar = kGuarded,
     .refuseLine = 12345},
    {.target = kNarrowRoom, .setOnLeave = {{kLeftBy, 5}}, .useObject = kChestId},
    {.target = kNarrowRoom, .cursor = 8, .setOnLeave = {{kLeftBy, 6}}, .hotspot = kDoorId},
    {.rect = {500, 60, 540, 100},
     .walkPoint = {520, 150},
     .target = kNarrowRoom,
     .cursor = 4,
     .setOnLeave = {{kLeftBy, 7}},
     .setOnTapOnly = true,
     .cursorRect = {480, 40, 560, 110}},
    {.rect = {400, 60, 440, 100},
     .walkPoint = {420, 150},
     .target = kNarrowRoom,
     .cursor = 6,
     .setOnLeave = {{kLeftBy, 8}},
     .setWhenTaken = true},
    {.rect = {100, 60, 140, 100},
     .walkPoint = {120, 150},
     .target = kNarrowRoom,
     .cursor = 2,
     .conditionVar = kDoorOpen,
     .openWhen = [](const CGameState& state) { return state.GetVar(kGuarded) == 0; },
     .setOnLeave = {{kLeftBy, 9}}},
    {.rect = {200, 60, 240, 100},
     .walkPoint = {220, 150},
     .target = kNarrowRoom,
     .cursor = 10,
     .tapOnly = true,
     .setOnLeave = {{kLeftBy, 10}}},
    {.rect = {300, 60, 340, 100}, .cursor = 11, .noWalk = true, .setOnLeave = {{kLeftBy, 11}}},
};

// Routes every event of the wide room through kExits; a Script call would replace that handler.
class RoomExitsTest : public RoomStepsTest {
 protected:
  void SetUp() override {
    RoomStepsTest::SetUp();
    // Returns what HandleExits returns for the event, 1 for the inventory events checked below.
    Wide().onEvent = [](SceneRoom& room, const CRoomEvent& event) {
      return HandleExits(room, kExits, event);
    };
  }
};

TEST_F(RoomExitsTest, TapsWalkThenLeaveDoubleTapsLeaveAtOnceOthersNever) {
  // One event per case, then the room, the exit's variable and the hero's target after the run.
  struct Case {
    const char* what;
    Point hero;
    int32_t type;
    Point at;
    int32_t doorOpen, guarded;
    uint32_t room;   // the room after the run
    int32_t leftBy;  // the exit's variable
    bool walked;     // the hero stands at the exit's walk point
  };
  // Example: a tap at (10, 200) lies in the first exit's rectangle, so the hero walks to (5, 200)
  // on the walk grid, the room becomes the narrow one and the variable reads 1. The refused tap
  // still walks but stays; the exit "not refused" has no setOnLeave, so 0; "nowhere" writes 11 but
  // stays.
  const Case cases[] = {
      {"tap walks and leaves", {100, 200}, EVT_TAP_WALKABLE, {10, 200}, 0, 0, kNarrowRoom, 1, true},
      {"double tap leaves at once",
       {100, 200},
       EVT_DOUBLE_WALKABLE,
       {10, 200},
       0,
       0,
       kNarrowRoom,
       1,
       false},
      {"hold is no exit", {100, 200}, EVT_HOLD_WALKABLE, {10, 200}, 0, 0, kWideRoom, 0, false},
      {"right edge excluded",
       {100, 200},
       EVT_DOUBLE_WALKABLE,
       {20, 200},
       0,
       0,
       kWideRoom,
       0,
       false},
      {"inside: no walk", {620, 200}, EVT_TAP_WALKABLE, {630, 220}, 0, 0, kNarrowRoom, 2, false},
      {"outside: walk", {500, 200}, EVT_TAP_WALKABLE, {630, 220}, 0, 0, kNarrowRoom, 2, true},
      {"closed exit", {100, 200}, EVT_DOUBLE_WALKABLE, {230, 160}, 0, 0, kWideRoom, 0, false},
      {"open exit", {100, 200}, EVT_DOUBLE_WALKABLE, {230, 160}, 1, 0, kNarrowRoom, 3, false},
      {"refused", {100, 200}, EVT_TAP_WALKABLE, {320, 160}, 0, 1, kWideRoom, 0, true},
      {"not refused", {100, 200}, EVT_DOUBLE_WALKABLE, {320, 160}, 0, 0, kNarrowRoom, 0, false},
      {"on the hotspot", {300, 200}, EVT_DOUBLE_OBJECT, {75, 180}, 0, 0, kNarrowRoom, 6, false},
      {"beside the hotspot", {300, 200}, EVT_DOUBLE_WALKABLE, {95, 180}, 0, 0, kWideRoom, 0, false},
      {"set on a tap", {300, 200}, EVT_TAP_WALKABLE, {520, 80}, 0, 0, kNarrowRoom, 7, true},
      {"not on a double tap",
       {300, 200},
       EVT_DOUBLE_WALKABLE,
       {520, 80},
       0,
       0,
       kNarrowRoom,
       0,
       false},
      {"set once taken", {300, 200}, EVT_TAP_WALKABLE, {420, 80}, 0, 0, kNarrowRoom, 8, true},
      {"both conditions", {300, 200}, EVT_DOUBLE_WALKABLE, {120, 80}, 1, 0, kNarrowRoom, 9, false},
      {"the further one fails",
       {300, 200},
       EVT_DOUBLE_WALKABLE,
       {120, 80},
       1,
       1,
       kWideRoom,
       0,
       false},
      {"the variable fails", {300, 200}, EVT_DOUBLE_WALKABLE, {120, 80}, 0, 0, kWideRoom, 0, false},
      {"tap only: a tap", {300, 200}, EVT_TAP_WALKABLE, {220, 80}, 0, 0, kNarrowRoom, 10, true},
      {"tap only: no double tap",
       {300, 200},
       EVT_DOUBLE_WALKABLE,
       {220, 80},
       0,
       0,
       kWideRoom,
       0,
       false},
      {"nowhere: a tap writes",
       {300, 200},
       EVT_TAP_WALKABLE,
       {320, 80},
       0,
       0,
       kWideRoom,
       11,
       false},
      {"nowhere: a double tap writes",
       {300, 200},
       EVT_DOUBLE_WALKABLE,
       {320, 80},
       0,
       0,
       kWideRoom,
       11,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A case that left the wide room is undone here so each case starts in it; one frame carries
    // out the change.
    if (CurrentRoom() != kWideRoom) {
      m_scene->GetRoomManager()->ChangeRoom(kWideRoom, 0);
      Frame();
    }
    m_state.SetVar(kDoorOpen, c.doorOpen);
    m_state.SetVar(kGuarded, c.guarded);
    // Cleared so a non-zero value after the run can only come from this case's exit.
    m_state.SetVar(kLeftBy, 0);
    PlaceHero(c.hero.x, c.hero.y, 0);
    // A single frame that delivers the event at the given point.
    Frame(c.type, 0, 0, c.at.x, c.at.y);
    // Leaving and staying cases both end: one by the room change, the other by the end of the
    // walk.
    RunUntil([&] { return CurrentRoom() != kWideRoom || Hero().m_bWalkDone.load() != 0; });
    // Lets a room change requested at the walk's end be carried out before the checks.
    Frames(2);
    EXPECT_EQ(CurrentRoom(), c.room);
    EXPECT_EQ(m_state.GetVar(kLeftBy), c.leftBy);
    // The last exit whose rectangle holds the point gives the walk point the target is checked
    // against.
    const CExit* exit = nullptr;
    for (const CExit& e : kExits) {
      if (steps::InRect(e.rect, c.at.x, c.at.y)) exit = &e;
    }
    if (exit != nullptr && c.walked) {
      // The walk point as the walk map snaps it.
      EXPECT_EQ(Hero().m_ptTarget, kit::OnWalkGrid({exit->walkPoint.x, exit->walkPoint.y}));
    }
  }
  // Inventory events never take an exit, whatever their point.
  for (int32_t type = EVT_ITEM_HOVER2; type <= EVT_ITEM_USE; ++type) {
    // Called directly, outside any frame, with the first exit's point; the loop relies on the
    // inventory event types being consecutive.
    EXPECT_EQ(HandleExits(Wide(), kExits, {type, 0, 0, 10, 200, 10, 200}), 1);
    EXPECT_FALSE(m_scene->GetRoomManager()->HasPendingRequest()) << type;
  }
}

TEST_F(RoomExitsTest, NewInputDuringTheWalkCancelsTheExit) {
  PlaceHero(300, 200, 0);
  // A tap on the first exit, then three frames of the walk toward it.
  Frame(EVT_TAP_WALKABLE, 0, 0, 10, 200);
  Frames(3);
  // A tap on the floor outside every exit, given before the first walk ended.
  Frame(EVT_TAP_WALKABLE, 0, 0, 400, 220);
  RunUntil([&] { return Hero().m_bWalkDone.load() != 0; });
  Frames(3);
  EXPECT_EQ(CurrentRoom(), kWideRoom);
  EXPECT_EQ(Hero().m_ptPos, Point(400, 220)) << "the hero followed the new tap";
  // No room change, yet 1: this exit writes at the tap, before the walk.
  EXPECT_EQ(m_state.GetVar(kLeftBy), 1) << "the variables are set before the test";

  // An exit that writes its variables only once taken leaves them as they
  // were.
  m_state.SetVar(kLeftBy, 0);
  PlaceHero(300, 200, 0);
  // A tap on the exit with setWhenTaken, then a new tap that redirects the hero before he arrives.
  Frame(EVT_TAP_WALKABLE, 0, 0, 420, 80);
  Frames(3);
  Frame(EVT_TAP_WALKABLE, 0, 0, 300, 220);
  RunUntil([&] { return Hero().m_bWalkDone.load() != 0; });
  Frames(3);
  EXPECT_EQ(CurrentRoom(), kWideRoom);
  // That exit was never taken, so it wrote nothing.
  EXPECT_EQ(m_state.GetVar(kLeftBy), 0);
}

TEST_F(RoomExitsTest, TheUseVerbOnTheChestIsAnExitThatNothingInterrupts) {
  // Already at the chest's walk point and facing, so no walk stands between the event and the
  // exit.
  PlaceHero(kChestWalkPoint.x, kChestWalkPoint.y, kChestFacing);
  // Marked interrupted before the event; the use exit must leave regardless.
  m_scene->SetInterrupted(1);
  Frame(EVT_USE, kChestId, 0, kChestPos.x, kChestPos.y);
  Frames(2);
  EXPECT_EQ(CurrentRoom(), kNarrowRoom);
  // 5 is the value only the chest's exit writes.
  EXPECT_EQ(m_state.GetVar(kLeftBy), 5);
}

TEST_F(RoomExitsTest, CursorsFollowTheOpenExitsAndNeverItemEvents) {
  // Shape 0 means the expected shape is the 1 set before each call, that is, untouched.
  const struct {
    int32_t type;
    Point at;
    int32_t doorOpen;
    int shape;  // 0: left as it was
  } cases[] = {
      {EVT_MOVE_WALKABLE, {10, 200}, 0, 9},  {EVT_MOVE_WALKABLE, {630, 150}, 0, 5},
      {EVT_ITEM_HOVER, {10, 200}, 0, 0},     {EVT_MOVE_WALKABLE, {230, 150}, 0, 0},
      {EVT_MOVE_WALKABLE, {230, 150}, 1, 3}, {EVT_MOVE_WALKABLE, {100, 150}, 1, 0},
      {EVT_TAP_BLOCKED, {320, 150}, 0, 7},   {EVT_MOVE_OBJECT, {75, 180}, 0, 8},
      {EVT_MOVE_WALKABLE, {485, 45}, 0, 4},  {EVT_MOVE_WALKABLE, {475, 45}, 0, 0},
      {EVT_MOVE_WALKABLE, {120, 80}, 1, 2},  {EVT_MOVE_WALKABLE, {120, 80}, 0, 0},
  };
  // Examples: (230, 150) shows 3 only with kDoorOpen 1; (485, 45) lies in the wider cursor
  // rectangle of shape 4 but (475, 45) does not; (100, 150) is below the ninth exit's rectangle;
  // an item hover on the first exit leaves the cursor alone.
  for (const auto& c : cases) {
    m_state.SetVar(kDoorOpen, c.doorOpen);
    // Reset each case so a leftover shape from the previous case cannot pass for this one's.
    m_cursor.SetShape(1);
    ShowExitCursors(*m_scene, kExits, {c.type, 0, 0, c.at.x, c.at.y, c.at.x, c.at.y});
    EXPECT_EQ(m_cursor.GetShape(), c.shape == 0 ? 1 : c.shape) << c.at.x << "," << c.at.y;
  }
}

TEST_F(RoomStepsTest, FlagsComeAndGoAsTheRoomsUseThem) {
  m_state.SetVar(0x60006, 1);
  // True and cleared when the flag was 1; a second call finds 0 and returns false.
  EXPECT_TRUE(steps::TakeCameFrom(*m_scene, 0x60006));
  EXPECT_EQ(m_state.GetVar(0x60006), 0);
  EXPECT_FALSE(steps::TakeCameFrom(*m_scene, 0x60006));

  steps::AnnounceNews(*m_scene, VarNewsPending);
  // Announcing only asks for a reset through VarNewsReset.
  EXPECT_EQ(m_state.GetVar(VarNewsReset), 1);
  steps::SettleNews(*m_scene, VarNewsPending, 0xD000000C);
  // Settling waits while the reset request is still 1.
  EXPECT_EQ(m_state.GetVar(0xD000000C), 0) << "not before the reset was carried out";
  // Clearing the request stands for the reset having been carried out.
  m_state.SetVar(VarNewsReset, 0);
  steps::SettleNews(*m_scene, VarNewsPending, 0xD000000C);
  EXPECT_EQ(m_state.GetVar(0xD000000C), 1);
  // Once settled, the news variable is 1 and the pending flag is cleared.
  EXPECT_EQ(m_state.GetVar(VarNewsPending), 0);

  // A list of flags set, asked and cleared as one.
  constexpr uint32_t kFirst = 0x7F0010, kSecond = 0x7F0011, kThird = 0x7F0012;
  constexpr uint32_t kAll[] = {kFirst, kSecond, kThird};
  EXPECT_FALSE(steps::AllSet(*m_scene, kAll));
  // Every listed flag gets 2, and 2 counts as set for AllSet.
  steps::SetAll(*m_scene, kAll, 2);
  EXPECT_TRUE(steps::AllSet(*m_scene, kAll));
  EXPECT_EQ(m_state.GetVar(kThird), 2);
  // Also takes a braced list; only kSecond is written.
  steps::SetAll(*m_scene, {kSecond}, 0);
  EXPECT_FALSE(steps::AllSet(*m_scene, kAll));
  EXPECT_TRUE(steps::AllSet(*m_scene, {kFirst, kThird}));
  EXPECT_EQ(m_state.GetVar(kFirst), 2) << "only the listed flag was cleared";
}

TEST_F(RoomStepsTest, MusicStartsWithItsLoopSectionAndAnUndefinedTrackIsLeftAlone) {
  // Binds the track to the entry AddMusic wrote.
  m_scene->DefineTrack(kTrack, kTrackEntry);
  steps::StartMusic(*m_scene, kUndefinedTrack, 100, 900);
  // No object was made for a track without definition.
  EXPECT_EQ(m_scene->FindObject(kUndefinedTrack), nullptr);
  // 100 and 900 give the loop section the track is started with.
  steps::StartMusic(*m_scene, kTrack, 100, 900, 0);
  auto* track = dynamic_cast<CSoundObject*>(m_scene->FindObject(kTrack));
  ASSERT_NE(track, nullptr);
  // The one-second track loops its section for ever.
  Frames(80);
  // 80 frames of 40 ms is 3.2 s, more than three times the one-second tone, so still playing shows
  // the section looping.
  EXPECT_EQ(track->GetState(), uint32_t(SOUNDSTATE_PLAYING));
  // Paused and taken up again where it stood.
  CSoundSystem& sound = *m_scene->GetSoundSystem();
  // Pause state is asked of the sound system by the identifier of the object's sound, not the
  // object's.
  const uint32_t playing = track->GetSound()->GetId();
  steps::PauseMusic(*m_scene, true);
  EXPECT_TRUE(sound.IsPaused(playing));
  steps::PauseMusic(*m_scene, false);
  EXPECT_FALSE(sound.IsPaused(playing));
}

TEST_F(RoomStepsTest, LayersChangeAndMarkTheListOnlyWhenTheyDiffer) {
  // Cleared so only the calls below can mark the list.
  m_list.m_bDirty = 0;
  // The chest is already on layer 0, so nothing changes and nothing is marked.
  steps::SetLayer(*m_scene, kChestId, 0);
  EXPECT_EQ(m_list.m_bDirty, 0);
  steps::SetLayer(*m_scene, kChestId, 40000);
  EXPECT_EQ(m_scene->FindObject(kChestId)->GetLayer(), 40000);
  // A real change of layer marks the draw list.
  EXPECT_EQ(m_list.m_bDirty, 1);
  m_list.m_bDirty = 0;
  steps::SetLayer(*m_scene, kChestId, 40000);
  // Setting the same layer again leaves the list unmarked.
  EXPECT_EQ(m_list.m_bDirty, 0);
  steps::SetLayer(*m_scene, 0x1FFFF, 5);  // missing: nothing
}

TEST_F(RoomStepsTest, AClipIsRebuiltUnderItsIdentifierInItsCharacter) {
  // Rebuilds under kClipId from the chest's entry at (50, 160) on layer 12, inside the character
  // group.
  CAnimSprite* rebuilt =
      steps::RebuildClip(*m_scene, kCharacterId, kClipId, kChestEntry, {50, 160}, 12, 1);
  ASSERT_NE(rebuilt, nullptr);
  // The scene's look-up now returns the rebuilt object for kClipId.
  EXPECT_EQ(rebuilt, m_scene->FindObject(kClipId));
  auto* group = dynamic_cast<CSpriteGroup*>(m_scene->FindObject(kCharacterId));
  EXPECT_EQ(group->FindChild(kClipId), rebuilt);
  EXPECT_EQ(rebuilt->m_ptPos, Point(50, 160));
  EXPECT_EQ(rebuilt->GetLayer(), 12);
  // The frame table comes from the chest entry, not the clip's old one.
  EXPECT_EQ(rebuilt->m_pFrameTable->GetFrameCount(), 1u) << "the chest's single frame";
}

TEST_F(RoomStepsTest, CharactersAreMadeRowByRowWithListenClipAndTalkPoint) {
  // The two clips the speaker's row names must exist in the room to join the group.
  m_scene->AddRoomObject(kClipEntry, 0x20021);
  m_scene->AddRoomObject(kClipEntry, 0x20022);
  const uint32_t speakerClips[] = {0x20021, 0x2FFFF, 0x20022};
  const uint32_t silentClips[] = {0x20FFF};
  // Speaker row: group, its clips, listen clip and talk point; the silent row gives only a group
  // and its clips.
  const steps::CharacterRow rows[] = {{0x100002, speakerClips, 0x20022, POINT{40, 30}},
                                      {0x100003, silentClips}};
  // Makes the groups as well: FindGroup finds both afterwards.
  steps::AddCharacters(*m_scene, rows);
  CSpriteGroup* speaker = steps::FindGroup(*m_scene, 0x100002);
  ASSERT_NE(speaker, nullptr);
  // A clip the room lacks is passed over; the others join in order.
  EXPECT_EQ(speaker->FindChild(0x20021), m_scene->FindObject(0x20021));
  EXPECT_EQ(speaker->FindChild(0x20022), m_scene->FindObject(0x20022));
  EXPECT_EQ(speaker->GetListenClip(), 0x20022u);
  // The talk point is the group's and its clips'.
  EXPECT_EQ(speaker->m_ptTalkPoint, Point(40, 30));
  EXPECT_EQ(steps::FindClip(*m_scene, 0x20021)->m_ptTalkPoint, Point(40, 30));
  // A row without listen clip or talk point leaves them as they were.
  CSpriteGroup* silent = steps::FindGroup(*m_scene, 0x100003);
  ASSERT_NE(silent, nullptr);
  EXPECT_EQ(silent->GetListenClip(), 0u);
  EXPECT_EQ(silent->m_ptTalkPoint, Point(-1, -1)) << "none set";
  // The silent row's only clip is not in the room, so the group gets no child.
  EXPECT_EQ(silent->FindChild(0x20FFF), nullptr);
}

TEST_F(RoomStepsTest, PrioritiesAreSwitchedOnWithThePlanesTheRowsGive) {
  // A row with only an identifier keeps the object's own planes; the missing identifier's row is
  // not checked beyond causing no failure.
  const steps::PriorityRow rows[] = {{kChestId}, {kCharacterId, 0x06000000}, {0x2FFFF, 0x3000000}};
  steps::SetPriorities(*m_scene, rows);
  CSprite* chest = steps::FindSprite(*m_scene, kChestId);
  // The priority is on for the chest even though its row gave no planes.
  EXPECT_EQ(chest->m_bPriorityOn, 1);
  EXPECT_EQ(chest->m_nPriorityPlanes, 0x01000000u) << "its own planes kept";
  CSprite* character = steps::FindSprite(*m_scene, kCharacterId);
  EXPECT_EQ(character->m_bPriorityOn, 1);
  EXPECT_EQ(character->m_nPriorityPlanes, 0x06000000u);
  // The group's clips take both.
  EXPECT_EQ(Clip().m_bPriorityOn, 1);
  EXPECT_EQ(Clip().m_nPriorityPlanes, 0x06000000u);
}

TEST_F(RoomStepsTest, HotspotsAndPlacesComeFromTheirRows) {
  // The row gives identifier, position, two size values and layer 5; only position and layer are
  // checked.
  const steps::HotspotRow hotspots[] = {{0xE0002, {30, 40}, 20, 10, 5}};
  steps::AddHotspots(*m_scene, hotspots);
  CHotspot* hotspot = steps::FindHotspot(*m_scene, 0xE0002);
  ASSERT_NE(hotspot, nullptr);
  EXPECT_EQ(hotspot->m_ptPos, Point(30, 40));
  EXPECT_EQ(hotspot->GetLayer(), 5);
  // The second row names no object and is passed over; the first moves the chest.
  const steps::PositionRow places[] = {{kChestId, {70, 90}}, {0x2FFFF, {1, 1}}};
  steps::SetPositions(*m_scene, places);
  EXPECT_EQ(steps::FindSprite(*m_scene, kChestId)->m_ptPos, Point(70, 90));
}

TEST_F(RoomStepsTest, ARoomsListIsShownOrHiddenAsOne) {
  const uint32_t shown[] = {kChestId, kClipId};
  // 0 hides every listed object at once.
  steps::ShowAll(*m_scene, shown, 0);
  EXPECT_EQ(steps::FindSprite(*m_scene, kChestId)->m_bVisible.load(), 0);
  EXPECT_EQ(Clip().m_bVisible.load(), 0);
  // 1 shows them all again.
  steps::ShowAll(*m_scene, shown, 1);
  EXPECT_EQ(steps::FindSprite(*m_scene, kChestId)->m_bVisible.load(), 1);
  EXPECT_EQ(Clip().m_bVisible.load(), 1);
}

TEST_F(RoomStepsTest, SharedSpeakersAreHiddenListeningClipsOfTheirCharacters) {
  tools::ArchiveWriter pw39, pw08;
  // Each archive holds one strip entry filled with its own constant colour.
  tools::AddStrip(pw39, 0x80714, 4, 10, 20, [](int, int, int) { return 0x1234; });
  tools::AddStrip(pw08, 0x8092E, 4, 10, 20, [](int, int, int) { return 0x4321; });
  // Written under the names the shared characters load their clips from.
  ASSERT_TRUE(pw39.Write(m_dir / "PW39.mrf"));
  ASSERT_TRUE(pw08.Write(m_dir / "PW08.mrf"));
  steps::AddSharedCharacter(*m_scene);
  // The single form does not make 0x2093A; the plural form below makes both groups.
  EXPECT_EQ(m_scene->FindObject(0x2093A), nullptr);
  steps::AddSharedCharacters(*m_scene);
  // Each pair is a group and the clip that becomes its listen clip, its own mouth clip, placed at
  // (182, 85) and hidden.
  for (auto [group, clip] : {std::pair{0x1000A3u, 0x20718u}, std::pair{0x1000E2u, 0x2093Au}}) {
    auto* g = dynamic_cast<CSpriteGroup*>(m_scene->FindObject(group));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetListenClip(), clip);
    CAnimSprite* c = steps::FindClip(*m_scene, clip);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(g->FindChild(clip), c);
    EXPECT_EQ(c->GetMouthClip(), clip);
    EXPECT_EQ(c->m_ptPos, Point(182, 85));
    EXPECT_EQ(c->m_bVisible.load(), 0);
  }
}

TEST_F(RoomStepsTest, TheTwoRandomPicksAreModuloAndRounding) {
  // Records 20 raw values, then reseeds so the steps draw the same sequence.
  SeedRandom(1234);
  std::vector<int> values;
  for (int i = 0; i < 20; ++i) values.push_back(Random());
  SeedRandom(1234);
  // Each turn consumes two values: RandomPick(7) takes the first modulo 7, RandomRound(1) gives 1
  // only when the second is more than half of kRandomMax; exactly half gives 0.
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(steps::RandomPick(7), values[2 * i] % 7);
    EXPECT_EQ(steps::RandomRound(1), values[2 * i + 1] * 2 > kRandomMax ? 1 : 0);
  }
}

TEST_F(RoomStepsTest, AnIdleSequencePlaysItsClipsOnItsTimerAndRestsAgain) {
  // The character's one clip rests; two chest pictures stand in as clips.
  m_scene->AddRoomObject(0, 0xF0001);
  m_scene->AddRoomObject(kClipEntry, 0x20021);
  m_scene->AddRoomObject(kClipEntry, 0x20022);
  // The rest clip is kClipId; the two idle clips follow it after 200 ms plus a spread of 1 ms.
  const CIdleSequence idle{.timerId = 0xF0001,
                           .groupId = kCharacterId,
                           .restClip = kClipId,
                           .clips = {0x20021, 0x20022},
                           .baseMs = 200,
                           .spreadMs = 1};
  // The idle clips start hidden with one pass each, so each finishes and hands over.
  for (uint32_t id : idle.clips) {
    steps::FindClip(*m_scene, id)->Show(0, 0);
    steps::FindClip(*m_scene, id)->SetRepeatCount(1);
  }
  StartIdleTimer(*m_scene, idle);
  // Just started, the timer has not run out, so nothing starts.
  EXPECT_FALSE(StartIdle(*m_scene, idle));
  auto* group = dynamic_cast<CSpriteGroup*>(m_scene->FindObject(kCharacterId));
  // 8 frames of 40 ms is 320 ms, past the 201 ms at most the timer can take.
  Frames(8);
  // A locked group stands for a character that talks; the idle must not start then.
  group->Lock();
  EXPECT_FALSE(StartIdle(*m_scene, idle)) << "not while the character talks";
  group->Unlock();
  // Starting hides the rest clip and shows the first idle clip.
  ASSERT_TRUE(StartIdle(*m_scene, idle));
  EXPECT_EQ(Clip().m_bVisible.load(), 0);
  EXPECT_NE(steps::FindClip(*m_scene, 0x20021)->m_bVisible.load(), 0);
  // AdvanceIdle is called every frame; it moves to the second clip once the first finished.
  ASSERT_TRUE(RunUntil([&] {
    AdvanceIdle(*m_scene, idle);
    return steps::FindClip(*m_scene, 0x20022)->m_bVisible.load() != 0;
  }));
  // After the last idle clip the rest clip is shown again.
  ASSERT_TRUE(RunUntil([&] {
    AdvanceIdle(*m_scene, idle);
    return Clip().m_bVisible.load() != 0;
  }));
  EXPECT_EQ(steps::FindClip(*m_scene, 0x20022)->m_bVisible.load(), 0);
  // Resting restarted the timer, so an immediate start is refused again.
  EXPECT_FALSE(StartIdle(*m_scene, idle)) << "the timer started again";
}

// A second copy of the clip's entry, added by ClipStepsTest in every set-up.
constexpr uint32_t kSecondClip = 0x20021;
// Both the whenVar of a step's condition and the variable a step sets.
constexpr uint32_t kStepFlag = 0x7F0005;

class ClipStepsTest : public RoomStepsTest {
 protected:
  void SetUp() override {
    RoomStepsTest::SetUp();
    // Added in every set-up, so Second() can dereference its look-up unchecked.
    m_scene->AddRoomObject(kClipEntry, kSecondClip);
  }
  CAnimSprite& Second() { return *steps::FindClip(*m_scene, kSecondClip); }
};

TEST_F(ClipStepsTest, AClipStepHandsOverOnlyFromAVisibleFinishedClipWhileItsVariableHolds) {
  // The clip's state is set by hand per case: visibility, finished flag and frame, then whether
  // the step hands over.
  const struct Case {
    const char* what;
    bool visible, finished;
    int frame;
    steps::ClipStep step;
    int32_t flag;
    bool taken;
  } cases[] = {
      {"finished", true, true, 2, {.from = kClipId, .to = kSecondClip}, 0, true},
      {"still playing", true, false, 2, {.from = kClipId, .to = kSecondClip}, 0, false},
      {"hidden", false, true, 2, {.from = kClipId, .to = kSecondClip}, 0, false},
      {"not on its last frame",
       true,
       true,
       2,
       {.from = kClipId, .to = kSecondClip, .atLastFrame = true},
       0,
       false},
      {"on its last frame",
       true,
       true,
       4,
       {.from = kClipId, .to = kSecondClip, .atLastFrame = true},
       0,
       true},
      {"variable holds",
       true,
       true,
       2,
       {.from = kClipId, .to = kSecondClip, .whenVar = kStepFlag, .whenValue = 1},
       1,
       true},
      {"variable differs",
       true,
       true,
       2,
       {.from = kClipId, .to = kSecondClip, .whenVar = kStepFlag, .whenValue = 1},
       0,
       false},
      {"no such clip", true, true, 2, {.from = kClipId, .to = 0x2FFFF}, 0, false},
  };
  // The last frame of the clip is 4, so atLastFrame holds only in the case on frame 4.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Clip().Show(c.visible ? 1 : 0, 1);
    // Written directly so the case needs no playing through.
    Clip().m_bFinished = c.finished ? 1 : 0;
    Clip().SetFrame(c.frame);
    // Second is hidden and stopped each time, so its state afterwards shows only this case's
    // hand-over.
    Second().Show(0, 1);
    Second().Play(PLAY_STOPPED);
    m_state.SetVar(kStepFlag, c.flag);
    EXPECT_EQ(steps::RunClipStep(*m_scene, c.step), c.taken);
    // A taken step both shows and plays the target; a refused one does neither.
    EXPECT_EQ(Second().m_bVisible.load() != 0, c.taken);
    EXPECT_EQ(Second().GetPlayState() == PLAY_PLAYING, c.taken);
    if (c.taken) {
      // The hand-over hides the clip it came from.
      EXPECT_EQ(Clip().m_bVisible.load(), 0);
    }
  }
  // The playback the step gives, its flag, and the first clip set back.
  Clip().Show(1, 1);
  Clip().m_bFinished = 1;
  // Off the first frame, so the rewind can be seen.
  Clip().SetFrame(3);
  m_state.SetVar(kStepFlag, 0);
  // Rewind sets the from-clip back to its first frame, setVar writes 1, and the frame list goes to
  // the target.
  const steps::ClipStep step{.from = kClipId,
                             .to = kSecondClip,
                             .play = {.repeat = 3, .fps = 7, .direction = 1, .frames = {2, 1}},
                             .rewind = true,
                             .setVar = kStepFlag};
  ASSERT_TRUE(steps::RunClipStep(*m_scene, step));
  EXPECT_EQ(Clip().m_nFrame.load(), Clip().FirstFrame());
  EXPECT_EQ(m_state.GetVar(kStepFlag), 1);
  EXPECT_EQ(Second().m_vFrameList, (std::vector<int>{2, 1}));
}

TEST_F(ClipStepsTest, TheScriptedStepAndPlayClipAndWaitEndWithTheClip) {
  Clip().Show(1, 1);
  Second().Show(0, 1);
  // Two passes of four frames at 10 fps take 0.8 s, 20 frames of the clock.
  Second().SetFps(10);
  Script([](SceneRoom& room) {
    steps::ClipStepAndWait(room, {.from = kClipId, .to = kSecondClip, .play = {.repeat = 2}});
  });
  // The swap is done in the first frame, while the wait still runs.
  Frame();
  EXPECT_FALSE(Done());
  EXPECT_EQ(Second().m_bVisible.load(), 1);
  EXPECT_EQ(Clip().m_bVisible.load(), 0);
  ASSERT_TRUE(RunUntilDone());
  // The wait ended with the second clip's last pass.
  EXPECT_EQ(Second().m_bFinished.load(), 1);

  // Played with its passes and rate; a hidden clip stays hidden (a room
  // shows it itself) and the wait still lasts until it finished.
  Script([](SceneRoom& room) { steps::PlayClipAndWait(room, kClipId, {.repeat = 3, .fps = 9}); });
  // Repeat and rate are applied at once; visibility is left as it was, hidden.
  Frame();
  EXPECT_FALSE(Done());
  EXPECT_EQ(Clip().m_bVisible.load(), 0);
  EXPECT_EQ(Clip().m_nRepeat, 3u);
  EXPECT_EQ(Clip().GetFps(), 9);
  ASSERT_TRUE(RunUntilDone());
}

TEST_F(ClipStepsTest, AClipWaitGoesOnWhileItsHiddenClipPlaysAndEndsAtOnceWhenItCannotFinish) {
  // Hidden clips go on animating: the wait ends with the clip.
  Clip().Show(0, 1);
  Clip().SetRepeatCount(2);
  Clip().Play(PLAY_PLAYING);
  Script([](SceneRoom& room) { steps::WaitForClip(room, kClipId); });
  Frames(2);
  EXPECT_FALSE(Done());
  ASSERT_TRUE(RunUntilDone());
  // The wait ended with the finished clip, not with its hiding.
  EXPECT_EQ(Clip().m_bFinished.load(), 1);
  // A hidden clip that is paused would never finish.
  Clip().Play(PLAY_PLAYING);
  // Played, then paused: hidden and paused, it can never finish.
  Clip().Play(PLAY_PAUSED);
  Script([](SceneRoom& room) { steps::WaitForClip(room, kClipId); });
  Frame();
  // Such a wait ends in the first frame and the clip stays unfinished.
  EXPECT_TRUE(Done());
  EXPECT_EQ(Clip().m_bFinished.load(), 0);
}

TEST_F(ClipStepsTest, FrameCuesActOnlyOnTheirFrameOfAVisibleClip) {
  // Each case names the clip's visibility and frame, the cue, and whether it acts.
  const struct Case {
    const char* what;
    bool visible;
    int frame;
    steps::FrameCue cue;
    bool acted;
  } cases[] = {
      {"show on its frame", true, 2, {kClipId, 2, steps::CueAction::Show, kChestId}, true},
      {"another frame", true, 3, {kClipId, 2, steps::CueAction::Show, kChestId}, false},
      {"hidden clip", false, 2, {kClipId, 2, steps::CueAction::Show, kChestId}, false},
      {"hide on the last frame",
       true,
       4,
       {kClipId, steps::kLastFrame, steps::CueAction::Hide, kChestId},
       true},
      {"play", true, 2, {kClipId, 2, steps::CueAction::Play, kSecondClip}, true},
      {"no such clip", true, 2, {0x2FFFF, 2, steps::CueAction::Show, kChestId}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The last-frame cue sees frame 4, the clip's last.
    Clip().Show(c.visible ? 1 : 0, 1);
    Clip().SetFrame(c.frame);
    const int chestBefore = steps::IsVisible(*m_scene, kChestId) ? 1 : 0;
    // The chest is first put in the state opposite to the one a Show or Hide cue leaves, so its
    // state afterwards tells whether the cue acted.
    const int chestAfter = c.cue.action == steps::CueAction::Show ? 1 : 0;
    steps::Show(*m_scene, kChestId, 1 - chestAfter);
    // Stopped so that a playing state afterwards can only come from a Play cue.
    Second().Play(PLAY_STOPPED);
    EXPECT_EQ(steps::RunFrameCue(*m_scene, c.cue), c.acted);
    if (c.cue.action == steps::CueAction::Play) {
      EXPECT_EQ(Second().GetPlayState() == PLAY_PLAYING, c.acted);
    } else {
      // Acted means the chest took the cue's state; not acted means it kept the opposite one set
      // above.
      EXPECT_EQ(steps::IsVisible(*m_scene, kChestId), c.acted ? chestAfter == 1 : chestAfter == 0);
    }
    (void)chestBefore;
  }
}

TEST_F(ClipStepsTest, TheDoorOpensForwardClosesBackwardAndStartsWhereItsFlagSays) {
  constexpr uint32_t kOpen = 0x7F0006;
  // A door is its clip and the variable that says it is open.
  const steps::Door door{kClipId, kOpen};
  // From closed: the variable becomes 1 and the clip plays one pass forward.
  steps::ToggleDoor(*m_scene, door);
  EXPECT_EQ(m_state.GetVar(kOpen), 1);
  EXPECT_EQ(Clip().m_nDirection, 0);
  EXPECT_EQ(Clip().m_nRepeat, 1u);
  EXPECT_EQ(Clip().GetPlayState(), PLAY_PLAYING);
  // From open: the variable returns to 0 and the clip plays backward.
  steps::ToggleDoor(*m_scene, door);
  EXPECT_EQ(m_state.GetVar(kOpen), 0);
  EXPECT_EQ(Clip().m_nDirection, 1);
  // ShowDoor ignores the current frame 2 and puts an open door on its last frame, a closed one on
  // its first.
  for (int32_t open : {0, 1}) {
    m_state.SetVar(kOpen, open);
    Clip().SetFrame(2);
    steps::ShowDoor(*m_scene, door);
    EXPECT_EQ(Clip().m_nFrame.load(), open == 1 ? Clip().LastFrame() : Clip().FirstFrame());
  }
  // The loop left kOpen at 1, so 1 afterwards shows the missing door toggled nothing.
  steps::ToggleDoor(*m_scene, {0x2FFFF, kOpen});
  EXPECT_EQ(m_state.GetVar(kOpen), 1) << "a missing door changes nothing";
}

TEST_F(ClipStepsTest, TheHeroDoubleHidesTheHeroWhileItPlays) {
  // The double starts hidden; the step shows it.
  Clip().Show(0, 1);
  Script([](SceneRoom& room) { steps::PlayHeroDouble(room, {kClipId, kChestId, 2, 10}); });
  Frame();
  EXPECT_FALSE(Done());
  // While the double plays, the hero is hidden and the double shown.
  EXPECT_EQ(Hero().m_bVisible.load(), 0);
  EXPECT_EQ(Clip().m_bVisible.load(), 1);
  ASSERT_TRUE(RunUntilDone());
  // Afterwards the hero is back, and both the double and the chest used as its shadow are hidden.
  EXPECT_EQ(Hero().m_bVisible.load(), 1);
  EXPECT_EQ(Clip().m_bVisible.load(), 0);
  EXPECT_FALSE(steps::IsVisible(*m_scene, kChestId)) << "the shadow is hidden after it";
}

TEST_F(RoomStepsTest, PickUpsPendingReactionsAndDeparturesActOnceTheirCharacterIsFree) {
  constexpr uint32_t kTaken = 0x7F0007;
  // Defines the items so kApple can enter the inventory.
  DefineItems();
  PlaceHero(kChestWalkPoint.x, kChestWalkPoint.y, 0);
  Script([](SceneRoom& room) {
    // The row names the object taken, the item given, the variable set and the gesture.
    steps::PickUpItem(room, {kChestId, kApple, kTaken, ACTOR_DO_GESTURE_3});
  });
  ASSERT_TRUE(RunUntilDone());
  EXPECT_EQ(m_state.GetInventory(), std::vector<uint32_t>{kApple});
  EXPECT_FALSE(steps::IsVisible(*m_scene, kChestId));
  EXPECT_EQ(m_state.GetVar(kTaken), 1);
  // The hero turned to the chest's facing for the gesture.
  EXPECT_EQ(Hero().m_nWantedFacing, kChestFacing);

  constexpr uint32_t kPending = 0x7F0008;
  auto* character = steps::FindSprite(*m_scene, kCharacterId);
  const struct {
    int32_t flag;
    bool locked;
    bool taken;
  } pending[] = {{1, false, true}, {1, true, false}, {0, false, false}, {2, false, false}};
  for (const auto& c : pending) {
    m_state.SetVar(kPending, c.flag);
    if (c.locked)
      character->Lock();
    else
      character->Unlock();
    EXPECT_EQ(steps::TakePending(*m_scene, kPending, kCharacterId), c.taken);
    EXPECT_EQ(m_state.GetVar(kPending), c.taken ? 0 : c.flag);
  }
  // With the character locked, the departure returns 1 and requests no room change.
  character->Lock();
  m_state.SetVar(kPending, 1);
  const steps::Departure departure{kPending, kNarrowRoom, kCharacterId};
  EXPECT_EQ(steps::ScriptedDeparture(Wide(), departure), 1) << "the character still talks";
  EXPECT_FALSE(m_scene->GetRoomManager()->HasPendingRequest());
  character->Unlock();
  // Once free, it returns 0, clears the flag and runs the room's own steps passed as the callback.
  EXPECT_EQ(steps::ScriptedDeparture(Wide(), departure,
                                     [](CRoom& room) { room.GetGameState()->SetVar(kTaken, 5); }),
            0);
  EXPECT_EQ(m_state.GetVar(kPending), 0);
  EXPECT_EQ(m_state.GetVar(kTaken), 5) << "the room's own steps ran";
  // The change is only requested; two frames carry it out.
  Frames(2);
  EXPECT_EQ(CurrentRoom(), kNarrowRoom);
}

TEST_F(RoomStepsTest, CameFromFlagsPlaceTheHeroLaterOnesWinningAndTheOwnFlagTellsALoad) {
  constexpr uint32_t kFromA = 0x7F0009;
  constexpr uint32_t kFromB = 0x7F000A;
  constexpr uint32_t kOwn = 0x7F000B;
  // Two arrivals: A at (100, 200) facing 90, B at (400, 210) facing 270 with an extra true.
  const steps::CameFrom arrivals[] = {{kFromA, {100, 200}, 90}, {kFromB, {400, 210}, 270, true}};
  const struct {
    int32_t a, b;
    Point pos;
    int facing;
    int cameraX;
  } cases[] = {
      {1, 0, {100, 200}, 90, 0}, {0, 1, {400, 210}, 270, 240}, {1, 1, {400, 210}, 270, 240}};
  for (const auto& c : cases) {
    // Reset each case so the camera x checked is the one this case's placing gives: 400 - 160 =
    // 240 for B.
    m_scene->SetCameraPos(0, 0);
    m_state.SetVar(kFromA, c.a);
    m_state.SetVar(kFromB, c.b);
    const steps::CameFrom* taken = steps::PlaceByCameFrom(*m_scene, arrivals);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->flag, c.b == 1 ? kFromB : kFromA);
    EXPECT_EQ(m_state.GetVar(kFromA), 0);
    EXPECT_EQ(m_state.GetVar(kFromB), 0);
    EXPECT_EQ(Hero().m_ptPos, c.pos);
    EXPECT_EQ(Hero().m_nWantedFacing, c.facing);
    EXPECT_EQ(m_scene->GetCamera().x, c.cameraX);
  }
  // All flags were cleared by the last case, so no arrival matches.
  EXPECT_EQ(steps::PlaceByCameFrom(*m_scene, arrivals), nullptr);
  // A clear own flag is set and false returned; while still set, the next call returns true.
  EXPECT_FALSE(steps::MarkCameFrom(Wide(), kOwn));
  EXPECT_EQ(m_state.GetVar(kOwn), 1);
  EXPECT_TRUE(steps::MarkCameFrom(Wide(), kOwn)) << "still set: nobody came from it";
}

TEST_F(RoomStepsTest, StandardDefineDeclaresLeaveReleasesAndHookRowsTakeTheirTexts) {
  const uint32_t vars[] = {0x7F000C, 0x7F000D};
  const steps::ItemRow items[] = {{kKey, kKeyIcon}};
  // Declares the two variables and the items, which the item look-up then finds.
  EXPECT_EQ(steps::StandardDefine(Wide(), vars, items), 1);
  EXPECT_NE(m_state.FindItem(kKey), nullptr);

  struct Hooked {
    // Collects each hook's call so a case can compare them.
    std::vector<uint32_t> ran;
  };
  constexpr auto kRan = [](Hooked& h, uint32_t id, int) { h.ran.push_back(id); };
  static constexpr steps::LineHook<Hooked> kHooks[] = {
      {steps::Texts::Range(100, 102), kRan},
      {{500, 700}, kRan},
      {300, [](Hooked& h, uint32_t id, int) { h.ran.push_back(id + 1); }, 1},
  };
  const struct {
    uint32_t text;
    int line;
    std::vector<uint32_t> ran;
  } cases[] = {{101, 0, {101}}, {103, 0, {}},    {500, 3, {500}}, {700, 0, {700}},
               {600, 0, {}},    {300, 1, {301}}, {300, 0, {}}};
  for (const auto& c : cases) {
    // A fresh record per case, so only that case's calls are compared.
    Hooked hooked;
    // Taken or not, the hook thread is told to go on.
    EXPECT_NE(steps::RunLineHooks(hooked, kHooks, c.line, c.text), 0) << c.text;
    // The streamed text and line locate a failing case.
    EXPECT_EQ(hooked.ran, c.ran) << c.text << ":" << c.line;
  }
}

TEST_F(RoomStepsTest, AWalkThatWaitsForTheActionEndsWithTheWalk) {
  PlaceHero(100, 200, 0);
  // The script returns only once the walk's action finished.
  Script([](SceneRoom& room) { steps::WalkHeroUntilActionDone(room, 250, 200); });
  Frame();
  EXPECT_FALSE(Done());
  ASSERT_TRUE(RunUntilDone());
  // The walk reached its exact end point.
  EXPECT_EQ(Hero().m_ptPos, Point(250, 200));
}

// The waits on a walk or a turn the script started earlier: they end with
// it, at once when nothing runs, and when the hero is hidden.
TEST_F(RoomStepsTest, TheHeroWaitsEndWithTheWalkOrTurnStartedBefore) {
  PlaceHero(100, 200, 0);
  // Nothing was started, so both waits must return within three frames.
  Script([](SceneRoom& room) {
    steps::WaitForHeroWalk(room);
    steps::WaitForHeroAction(room);
  });
  ASSERT_TRUE(RunUntilDone(3)) << "nothing runs";

  Script([](SceneRoom& room) {
    // SendHeroTo only starts the walk; the wait that follows holds the script.
    steps::SendHeroTo(steps::SceneOf(room), 300, 200);
    steps::WaitForHeroWalk(room);
  });
  Frames(2);
  EXPECT_FALSE(Done()) << "the script waits for the walk";
  ASSERT_TRUE(RunUntilDone());
  EXPECT_EQ(Hero().m_ptPos, Point(300, 200));

  Script([](SceneRoom& room) {
    // The turn is started first and the action wait then holds until it ends.
    steps::FaceHero(steps::SceneOf(room), 180);
    steps::WaitForHeroAction(room);
  });
  ASSERT_TRUE(RunUntilDone());
  // The facing reached 180 and the action is marked done.
  EXPECT_EQ(Hero().m_nFacing, 180);
  EXPECT_NE(Hero().m_bActionDone.load(), 0);

  Script([](SceneRoom& room) {
    steps::SendHeroTo(steps::SceneOf(room), 600, 230);
    steps::WaitForHeroWalk(room);
  });
  Frame();
  ASSERT_FALSE(Done());
  // Hiding the hero mid-walk ends the wait although he has not arrived.
  Hero().Show(0, 1);
  Frames(2);
  EXPECT_TRUE(Done()) << "a hidden hero ends the wait";
}

TEST_F(RoomStepsTest, AnItemIsUsedOnAnObjectInEitherOrderAndOnlyByTheUseEvent) {
  constexpr uint32_t kItem = 0xA0001;
  constexpr uint32_t kObject = 0x10001;
  const struct {
    const char* what;
    int32_t type;
    uint32_t a, b;
    bool used;
  } cases[] = {
      {"item on object", EVT_ITEM_USE, kItem, kObject, true},
      {"object on item", EVT_ITEM_USE, kObject, kItem, true},
      {"another object", EVT_ITEM_USE, kItem, 0x10002, false},
      {"another item", EVT_ITEM_USE, 0xA0002, kObject, false},
      {"the item on itself", EVT_ITEM_USE, kItem, kItem, false},
      {"a hover, not a use", EVT_ITEM_HOVER2, kItem, kObject, false},
      {"a plain use of the object", EVT_USE, kObject, kItem, false},
  };
  for (const auto& c : cases) {
    // The event carries the two identifiers; either order matches, but an identifier paired with
    // itself, a hover or a plain use does not.
    const CRoomEvent event{c.type, static_cast<int32_t>(c.a), static_cast<int32_t>(c.b)};
    EXPECT_EQ(steps::ItemUsedOn(event, kItem, kObject), c.used) << c.what;
  }
}

TEST_F(RoomStepsTest, APauseRowHoldsTheScriptForItsTimeOnTheClock) {
  // 40 ms a frame: one second is 25 frames, a fifth of one 5.
  const auto framesOf = [this](void (*pause)(SceneRoom&, uint32_t, int)) {
    // The pause is run through Script on the room's event thread.
    Script([pause](SceneRoom& room) { pause(room, 0, 0); });
    int frames = 0;
    EXPECT_TRUE(RunUntil([&] {
      ++frames;
      return Done();
    }));
    return frames;
  };
  const int second = framesOf(steps::Pause<1000>);
  const int fifth = framesOf(steps::Pause<200>);
  EXPECT_GE(second, 25);
  // Starting the script and the counting add the same frames to both runs, so only the difference
  // must be exact: 25 - 5 = 20.
  EXPECT_EQ(second - fifth, 20);
}

TEST_F(RoomStepsTest, TextsAreSwitchedInTheirOrder) {
  constexpr uint32_t kTexts[] = {8108, 8110, 8121};
  // An array, a braced list and EnableAndSay all pass through the setTextEnabled service, each
  // text in the order given.
  steps::SwitchTexts(*m_scene, kTexts, false);
  steps::SwitchTexts(*m_scene, {32009, 32012}, true);
  steps::EnableAndSay(*m_scene, 9318);
  const std::vector<std::pair<uint32_t, bool>> switched = {
      {8108, false}, {8110, false}, {8121, false}, {32009, true}, {32012, true}, {9318, true}};
  EXPECT_EQ(m_texts, switched);
}

TEST_F(RoomStepsTest, TypedLookUpsFindOnlyTheirKindAndAskQuietly) {
  // Entry 0 gives a timer under 0xF0001.
  m_scene->AddRoomObject(0, 0xF0001);
  ASSERT_NE(steps::FindTimer(*m_scene, 0xF0001), nullptr);
  ASSERT_NE(steps::FindHotspot(*m_scene, kDoorId), nullptr);
  ASSERT_NE(steps::FindWalkMap(*m_scene, kWalkMapId), nullptr);
  // Another kind under the identifier, or nothing, is no object.
  EXPECT_EQ(steps::FindTimer(*m_scene, kClipId), nullptr);
  EXPECT_EQ(steps::FindHotspot(*m_scene, kChestId), nullptr);
  EXPECT_EQ(steps::FindWalkMap(*m_scene, kClipId), nullptr);
  EXPECT_EQ(steps::FindSound(*m_scene, kClipId), nullptr);
  // An identifier with no object at all also gives null.
  EXPECT_EQ(steps::FindSound(*m_scene, 0xD0FFF), nullptr);
  // A clip's shown frame, visible or not; a missing clip shows none.
  Clip().Show(0, 1);
  // A hidden clip on frame 3 still counts as showing frame 3.
  Clip().SetFrame(3);
  EXPECT_TRUE(steps::ShowsFrame(*m_scene, kClipId, 3));
  EXPECT_FALSE(steps::ShowsFrame(*m_scene, kClipId, 2));
  EXPECT_FALSE(steps::ShowsFrame(*m_scene, 0x2FFFF, 3));
  // kLastFrame matches only while the clip is on its last frame, 4.
  EXPECT_FALSE(steps::ShowsFrame(*m_scene, kClipId, steps::kLastFrame));
  Clip().SetFrame(Clip().LastFrame());
  EXPECT_TRUE(steps::ShowsFrame(*m_scene, kClipId, steps::kLastFrame));
  // The last-frame form also gives false for a missing clip.
  EXPECT_FALSE(steps::ShowsFrame(*m_scene, 0x2FFFF, steps::kLastFrame));
}

TEST_F(RoomStepsTest, ObjectsNumberedAfterTheirEntriesComeFromThem) {
  const struct {
    uint32_t object, entry;
  } cases[] = {{0x21601, 0x81601}, {0x10761, 0x40761}, {0xD00C1, 0x8000C1}, {0xD0224, 0x800224}};
  for (const auto& c : cases) EXPECT_EQ(steps::OwnEntry(c.object), c.entry) << c.object;
  const uint32_t sounds[] = {0xD0001};
  tools::ArchiveWriter effects;
  effects.AddEntry(0x800001, 0, {tools::Mp3Part(test::MakeMp3(22050, {{true, 22050}}))});
  ASSERT_TRUE(effects.Write(m_dir / "PW07.mrf"));
  // The entry must be loaded before an object can be made from it.
  m_scene->LoadRoomEntry(0x800001, u"PW07");
  steps::AddOwnEntryObjects(*m_scene, sounds);
  EXPECT_NE(steps::FindSound(*m_scene, 0xD0001), nullptr);
  // A room's sound rows: each from its own entry.
  m_scene->RemoveRoomObject(0xD0001, 0);
  // 0xD0002's own entry, 0x800002, was never loaded, so it gets no object; 0xD0003 uses 0x800001
  // named in its row.
  const steps::SoundRow rows[] = {{0xD0001, 0}, {0xD0002, 1}, {0xD0003, 1, 0x800001}};
  steps::AddSounds(*m_scene, rows);
  EXPECT_NE(steps::FindSound(*m_scene, 0xD0001), nullptr);
  EXPECT_EQ(steps::FindSound(*m_scene, 0xD0002), nullptr) << "its entry is not loaded";
  ASSERT_NE(steps::FindSound(*m_scene, 0xD0003), nullptr) << "made from the entry its row names";
}

TEST_F(ClipStepsTest, AClipGoesToTheFirstOrLastFrameItPlaysWithoutPlaying) {
  const struct {
    const char* what;
    int direction;
    bool last;
    int frame;
  } cases[] = {{"first", 0, false, 1},
               {"last", 0, true, 4},
               {"first backward", 1, false, 4},
               {"last backward", 1, true, 1}};
  for (const auto& c : cases) {
    Clip().SetDirection(c.direction);
    Clip().SetFrame(2);
    if (c.last) {
      steps::ToLastFrame(*m_scene, kClipId);
    } else {
      steps::ToFirstFrame(*m_scene, kClipId);
    }
    EXPECT_EQ(Clip().m_nFrame.load(), c.frame) << c.what;
    // Going to a frame never starts the clip.
    EXPECT_NE(Clip().GetPlayState(), PLAY_PLAYING) << c.what;
  }
  // A missing clip is passed over.
  steps::ToLastFrame(*m_scene, 0x2FFFF);
}

TEST_F(ClipStepsTest, APlaybackIsSetPlayedAndWaitedForWithoutTouchingVisibility) {
  // Only what the playback names changes.
  Clip().SetRepeatCount(5);
  Clip().SetFps(6);
  Clip().SetMode(ANIM_ALL);
  // Only the direction is named, so only it changes; the clip is not started.
  steps::SetPlayback(*m_scene, kClipId, {.direction = 1});
  EXPECT_EQ(Clip().m_nRepeat, 5u);
  EXPECT_EQ(Clip().GetFps(), 6);
  EXPECT_EQ(Clip().m_nDirection, 1);
  EXPECT_EQ(Clip().m_nMode, ANIM_ALL);
  EXPECT_NE(Clip().GetPlayState(), PLAY_PLAYING);

  // Played at once: a hidden clip stays hidden.
  Clip().Show(0, 1);
  // A frame list switches the mode to ANIM_LIST; the hidden clip plays but stays hidden.
  steps::PlayClip(*m_scene, kClipId, {.repeat = 2, .fps = 8, .direction = 0, .frames = {2, 1}});
  EXPECT_EQ(Clip().GetPlayState(), PLAY_PLAYING);
  EXPECT_EQ(Clip().m_bVisible.load(), 0);
  EXPECT_EQ(Clip().m_nRepeat, 2u);
  EXPECT_EQ(Clip().GetFps(), 8);
  EXPECT_EQ(Clip().m_vFrameList, (std::vector<int>{2, 1}));
  EXPECT_EQ(Clip().m_nMode, ANIM_LIST);

  // Waited for: the script goes on once the clip finished.
  Clip().Show(1, 1);
  // The rate is applied in the first frame, before the wait ends.
  Script([](SceneRoom& room) { steps::PlayClipAndWait(room, kClipId, {.repeat = 1, .fps = 10}); });
  Frame();
  EXPECT_FALSE(Done());
  EXPECT_EQ(Clip().GetFps(), 10);
  ASSERT_TRUE(RunUntilDone());
  EXPECT_EQ(Clip().m_bFinished.load(), 1);

  // A missing clip is no playback and no wait.
  steps::PlayClip(*m_scene, 0x2FFFF, {.repeat = 1});
  // The missing clip makes the wait end within three frames.
  Script([](SceneRoom& room) { steps::PlayClipAndWait(room, 0x2FFFF, {.repeat = 1}); });
  ASSERT_TRUE(RunUntilDone(3));
}

TEST_F(ClipStepsTest, AFrameListMayLeaveTheClipsModeForALaterStep) {
  Clip().SetMode(ANIM_RANGE);
  // 9 lies past the last frame 4 and is clamped; kKeepMode leaves ANIM_RANGE in place.
  steps::SetFrameList(*m_scene, kClipId, {1, 9}, steps::kKeepMode);
  EXPECT_EQ(Clip().m_vFrameList, (std::vector<int>{1, 4})) << "clamped all the same";
  EXPECT_EQ(Clip().m_nMode, ANIM_RANGE);
  steps::SetFrameList(*m_scene, kClipId, {2, 3});
  // Without kKeepMode the frame list switches the mode to ANIM_LIST.
  EXPECT_EQ(Clip().m_nMode, ANIM_LIST);
}

TEST_F(ClipStepsTest, SwapAndPlayReachesClipsAConversationHoldsAndWaitsForTheShownOne) {
  Clip().Show(1, 1);
  Second().Show(0, 1);
  // Both clips are locked, as a conversation would hold them; the swap must still reach them.
  Clip().m_bLocked = 1;
  Second().m_bLocked = 1;
  Second().SetFps(3);
  // The first clip named is shown and played, the second hidden.
  Script([](SceneRoom& room) { steps::SwapAndPlay(room, kSecondClip, kClipId, {.repeat = 2}); });
  Frame();
  EXPECT_FALSE(Done());
  EXPECT_EQ(Second().m_bVisible.load(), 1);
  EXPECT_EQ(Clip().m_bVisible.load(), 0);
  EXPECT_EQ(Second().m_nRepeat, 2u);
  EXPECT_EQ(Second().GetFps(), 3) << "0 keeps the clip's own rate";
  // Two passes of four frames at 3 fps take about 2.7 s, some 67 frames, under the 400 bound.
  ASSERT_TRUE(RunUntilDone());
  EXPECT_EQ(Second().m_bFinished.load(), 1);
}

}  // namespace
}  // namespace scenetest
