#include "rooms/opening/Room20009.h"

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/opening/Room20009Page.h"
#include "sound/SoundObject.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace room20009 {
namespace {

// Declared in the order the game declares them (the came-from flag last).
constexpr uint32_t kVars[] = {0xE0001, 0xE0002, 0xE0003, 0xE0004, 0xE0006, 0xE0007,
                              0xE0008, 0xE0009, 0xE000A, 0xE000B, 0xE000C, 0xE000D,
                              0xE000E, 0xE000F, 0xE0011, 0xE0010, 0xE0012, 0xE0015,
                              0xE0016, 0xE0013, 0xE0014, 0xE0018, 0xE0017, kCameFrom20009};

// This room's news flag, the last of the ten.
constexpr uint32_t kNewsFlag = kNewsFlagFirst + kNewsFlagCount - 1;

// Items.
constexpr uint32_t kItemFromPicture = 0xA0181;
constexpr uint32_t kItemFromObject = 0xA0182;
constexpr uint32_t kItemFromLine = 0xA0183;
constexpr uint32_t kItemUsedOnPicture = 0xA0081;
constexpr uint32_t kItemFromTrade = 0xA01C7;
constexpr uint32_t kItemGivenInTrade = 0xA01C5;
// The three items given in this room, kItemFromPicture, kItemFromObject and kItemFromLine, each
// paired with a second id; StandardDefine takes these rows with kVars and kTracks.
constexpr steps::ItemRow kItems[] = {{0xA0181, 0x40181}, {0xA0182, 0x40182}, {0xA0183, 0x40183}};

constexpr uint32_t kTrack = 0xC0008;
constexpr steps::TrackRow kTracks[] = {{kTrack, 0x2000008}};
// Loop points passed with kTrack to both StartMusic calls in Start.
constexpr int kLoopStart = 15571;
constexpr int kLoopEnd = 132555;

// Objects.
constexpr uint32_t kDoorSound = 0xD0183;
// The door plays its sound itself only on its first use, after its clip.
constexpr steps::Door kDoorStep{kDoor, kDoorOpen};
// The sequence character's clips in playing order: ScriptedSequence swaps kSequenceRest for step
// 1, then step 2, then step 3, and step 3 stays up afterward, as Start restores it.
constexpr uint32_t kSequenceRest = 0x20E0B;
constexpr uint32_t kSequenceStep1 = 0x20E0C;
constexpr uint32_t kSequenceStep2 = 0x20E0F;
constexpr uint32_t kSequenceStep3 = 0x20E10;
constexpr uint32_t kIdleRest = 0x20E09;
// The idle character's clips of its two hooked lines.
constexpr uint32_t kHandOverClip = 0x20E02;
constexpr uint32_t kGestureClip = 0x20E23;
constexpr uint32_t kCornerStep1 = 0x20E1B;
constexpr uint32_t kCornerRest = 0x20E1D;
constexpr uint32_t kCornerStep2 = 0x20E1C;
constexpr uint32_t kShadow = 0x10682;

// The objects of PW13, in the order they are made.
constexpr steps::ObjectRow kObjects[] = {
    {0x20E01, 0x80E01}, {0x20E02, 0x80E02}, {0x20E03, 0x80E03}, {0x20E26, 0x80E03},
    {0x20E04, 0x80E04}, {0x20E05, 0x80E05}, {0x20E06, 0x80E06}, {0x20E07, 0x80E07},
    {0x20E27, 0x80E07}, {0x20E08, 0x80E08}, {0x20E09, 0x80E09}, {0x20E21, 0x80E09},
    {0x20E0A, 0x80E0A}, {0x20E23, 0x80E22}, {0x20E0B, 0x80E0B}, {0x20E0C, 0x80E0C},
    {0x20E0D, 0x80E0D}, {0x20E0E, 0x80E0E}, {0x20E0F, 0x80E0F}, {0x20E10, 0x80E10},
    {0x20E11, 0x80E11}, {0x20E12, 0x80E12}, {0x20E13, 0x80E13}, {0x20E14, 0x80E14},
    {0x20E15, 0x80E15}, {0x20E16, 0x80E16}, {0x20E17, 0x80E17}, {0x20E18, 0x80E18},
    {0x20E19, 0x80E19}, {0x20E1A, 0x80E1A}, {0x20E1B, 0x80E1B}, {0x20E1C, 0x80E1C},
    {0x20E1D, 0x80E1D}, {0x20E1E, 0x80E1E}, {0x20E1F, 0x80E1F}, {0x20E20, 0x80E20},
    {0x20E22, 0x80E21}, {0x20E24, 0x80E23}, {0x20E25, 0x80E24}, {0x10681, 0x40681},
    {0x10682, 0x40682}};

constexpr uint32_t kSequenceClips[] = {0x20E0B, 0x20E22, 0x20E24, 0x20E25, 0x20E0C, 0x20E0D,
                                       0x20E0E, 0x20E0F, 0x20E10, 0x20E11, 0x20E12, 0x20E13,
                                       0x20E14, 0x20E15, 0x20E16, 0x20E17, 0x20E18};
constexpr uint32_t kIdleClips[] = {0x20E02, 0x20E03, 0x20E26, 0x20E04, 0x20E05, 0x20E06, 0x20E07,
                                   0x20E27, 0x20E08, 0x20E09, 0x20E21, 0x20E0A, 0x20E23};
constexpr uint32_t kCornerClips[] = {0x20E1B, 0x20E1D, 0x20E1C};

// The corner group's row gives only its clips; the other two rows also name a clip and a point.
constexpr steps::CharacterRow kCharacters[] = {
    {kSequenceCharacter, kSequenceClips, 0x20E22, POINT{280, 95}},
    {kIdleCharacter, kIdleClips, kIdleRest, POINT{135, 88}},
    {kCornerGroup, kCornerClips}};

// Every clip of the two characters but their rest clips, the corner
// animation, the ambient animation, the object to take, the shadow.
constexpr uint32_t kHiddenAtEnter[] = {
    0x20E22, 0x20E24,      0x20E25,      0x20E0C, 0x20E0D, 0x20E0E, 0x20E0F,       0x20E10, 0x20E11,
    0x20E12, 0x20E13,      0x20E14,      0x20E15, 0x20E16, 0x20E17, 0x20E18,       0x20E02, 0x20E03,
    0x20E26, 0x20E04,      0x20E05,      0x20E06, 0x20E07, 0x20E27, 0x20E08,       0x20E21, 0x20E0A,
    0x20E23, kCornerStep1, kCornerStep2, 0x20E19, 0x20E1F, 0x20E1A, kObjectToTake, kShadow};

constexpr steps::MouthRow kMouths[] = {
    {0x20E0A, 0x20E09}, {0x20E11, 0x20E22}, {0x20E12, 0x20E24}, {0x20E13, 0x20E25}};

constexpr steps::HotspotRow kHotspots[] = {
    {0xE0D01, {83, 47}, 65, 36, 20},   {0xE0D02, {0, 172}, 63, 54, 10},
    {0xE0D03, {90, 155}, 31, 41, 30},  {0xE0D04, {295, 77}, 24, 21, 0},
    {0xE0D06, {127, 113}, 34, 27, 10}, {0xE0D08, {172, 205}, 197, 34, 20},
    {0xE0D07, {125, 72}, 42, 40, 0}};

constexpr uint32_t kInteractive[] = {0x20E01, 0x100181, 0x100182, 0x100183, 0x10681,
                                     0x20E1E, 0xE0D01,  0xE0D02,  0xE0D03,  0xE0D04,
                                     0xE0D06, 0xE0D08,  0xE0D07};

constexpr steps::PositionRow kPositions[] = {
    {0x100182, {103, 90}},  {0x20E23, {107, 92}},  {0x100181, {253, 113}}, {0x20E22, {253, 113}},
    {0x100183, {187, 200}}, {0x20E19, {142, 2}},   {0x20E1A, {165, 26}},   {0x20E1F, {142, 2}},
    {0x20E01, {31, 90}},    {0x20E1E, {268, 154}}, {0x10681, {96, 151}},   {0x20E20, {125, 81}},
    {0x10682, {124, 177}}};

// Priority on: the idle character and clip 0x20E19 on the default plane,
// the door behind the planes given.
constexpr steps::PriorityRow kPriorities[] = {{kIdleCharacter}, {kDoor, 0x3000000}, {0x20E19}};

// Character 0x100182 starts at layer 20, the value OnEventSync gives it behind the hero, and
// 0x100183 at 33000, the value used for in front.
constexpr steps::LayerRow kLayers[] = {{0x10681, 40},    {0x20E1E, 10}, {0x20E20, 0},
                                       {0x20E01, 0},     {0x10682, 0},  {0x100182, 20},
                                       {0x100183, 33000}};

constexpr steps::WalkBand kBands[] = {{173, 239}, {19, 177}};

// The door 0x20E1E, hotspot 0xE0D04 and character 0x100181 share walk point (242, 170) with 225,
// so each sends the hero to the same spot.
constexpr steps::WalkPointRow kWalkPoints[] = {
    {0x20E01, {92, 210}, 135},  {0x10681, {130, 215}, 135},  {0x20E1E, {242, 170}, 225},
    {0xE0D01, {107, 210}, 180}, {0xE0D02, {92, 215}, 90},    {0xE0D03, {130, 215}, 135},
    {0xE0D04, {242, 170}, 225}, {0xE0D06, {170, 145}, 135},  {0xE0D08, {200, 218}, 0},
    {0xE0D07, {185, 117}, 90},  {0x100182, {160, 202}, 135}, {0x100181, {242, 170}, 225},
    {0x100183, {200, 218}, 0}};

// The ambient animation and the two idle sequences of character 0x100182,
// which close each other's gate and wait while it talks.
const CIdleSequence kAmbient{.timerId = 0xF0001,
                             .clips = {0x20E19, 0x20E1F, 0x20E1A},
                             .baseMs = 3000,
                             .spreadMs = 10000,
                             .playback = {{.repeat = 1}, {.repeat = 1}, {.repeat = 1}}};
// Its playback rows line up with its clips: 0x20E03 once at 3 fps, 0x20E04 four passes at 1 fps,
// 0x20E26 once at 3 fps with direction 1.
const CIdleSequence kIdleTwo{.timerId = 0xF0002,
                             .groupId = kIdleCharacter,
                             .restClip = kIdleRest,
                             .clips = {0x20E03, 0x20E04, 0x20E26},
                             .baseMs = 10000,
                             .spreadMs = 20000,
                             .playback = {{.repeat = 1, .fps = 3, .direction = 0},
                                          {.repeat = 4, .fps = 1},
                                          {.repeat = 1, .fps = 3, .direction = 1}},
                             .runningVar = kIdleTwoRunning,
                             .blockVar = kIdleThreeRunning,
                             .holdWhileLocked = true,
                             .replayRest = true};
const CIdleSequence kIdleThree{.timerId = 0xF0003,
                               .groupId = kIdleCharacter,
                               .restClip = kIdleRest,
                               .clips = {0x20E07, 0x20E08, 0x20E27},
                               .baseMs = 17000,
                               .spreadMs = 27000,
                               .playback = {{.repeat = 1, .fps = 3, .direction = 0},
                                            {.repeat = 2, .fps = 4},
                                            {.repeat = 1, .fps = 3, .direction = 1}},
                               .runningVar = kIdleThreeRunning,
                               .blockVar = kIdleTwoRunning,
                               .holdWhileLocked = true,
                               .replayRest = true};

// The bottom exit to the hub, and the door to room 0x2000A while it is open.
const CExit kExits[] = {
    {.rect = {44, 226, 161, 242},
     .walkPoint = {101, 239},
     .target = 0x20006,
     .cursor = 7,
     .skipWhenInside = true,
     .insideRect = {44, 227, 161, 240}},
    {.rect = {38, 89, 79, 170},
     .walkPoint = {86, 212},
     .target = 0x2000A,
     .cursor = 10,
     .conditionVar = kDoorOpen},
};

// From the hub, and back through the door.
constexpr steps::CameFrom kArrivals[] = {{kCameFrom20006, {109, 225}, 180},
                                         {kCameFrom2000A, {86, 212}, 270}};

// The hero inside kCornerRect starts the corner animation once per visit; kBesideCharacter and
// kBeforeDoor drive the layering in OnEventSync.
constexpr RECT kCornerRect{172, 212, 255, 239};
constexpr RECT kBesideCharacter{115, 135, 160, 175};
constexpr RECT kBeforeDoor{70, 195, 100, 216};

// Lines.
constexpr uint32_t kArrivalLine = 14235;
// Switched off together as the scripted sequence starts.
constexpr uint32_t kSequenceLines[] = {14054, 14001, 14002, 14003};
// Opened by ScriptedSequence once conditions 1, 2 and 4 and StoryFlag23 are all set.
constexpr uint32_t kUnlockedLine = 14088;
// Opened when StoryFlag25 and StoryFlag26 are both set, checked in Start and in TellingHeardHere.
constexpr uint32_t kLaterLine = 14180;
constexpr uint32_t kHeroAnswer = 14059;

// All four must be nonzero; a single zero, kCondition3 included, keeps both Start and
// ArmTheSequence from arming the sequence.
bool AllConditions(const CGameState& state) {
  return state.GetVar(kCondition1) != 0 && state.GetVar(kCondition2) != 0 &&
         state.GetVar(kCondition3) != 0 && state.GetVar(kCondition4) != 0;
}

}  // namespace

int CRoom20009::Define() { return steps::StandardDefine(*this, kVars, kItems, kTracks); }

int CRoom20009::Enter() {
  CScene& scene = steps::SceneOf(*this);
  // Objects, then the shared and the room's characters, are added before FindGroup looks up the
  // two groups; either lookup may give null, and each is checked before use.
  scene.LoadRoom(u"PW13");
  steps::AddObjects(scene, kObjects);
  steps::AddSharedCharacters(scene);
  steps::UseWalkMap(scene, 0x6000E, 0x800000E);
  steps::AddCharacters(scene, kCharacters);
  CSpriteGroup* sequence = steps::FindGroup(scene, kSequenceCharacter);
  CSpriteGroup* idle = steps::FindGroup(scene, kIdleCharacter);
  steps::SetMouthClips(scene, kMouths);
  // Of the three sounds only the door's is added with a last argument of 1; 0xD0181 is played
  // further down as the room is entered.
  steps::AddSound(scene, 0xD0181, 0x800181, 0);
  steps::AddSound(scene, 0xD0182, 0x800182, 0);
  steps::AddSound(scene, kDoorSound, 0x800183, 1);
  steps::AddHotspots(scene, kHotspots);
  // Each idle sequence's timer is made a room object before its first start; OnEventSync then
  // starts and advances all three on every sync event.
  for (const CIdleSequence* each : {&kAmbient, &kIdleTwo, &kIdleThree}) {
    scene.AddRoomObject(0, each->timerId);
    StartIdleTimer(scene, *each);
  }
  steps::MakeShadow(scene, kShadow);
  steps::AddInteractive(scene, kInteractive);
  for (CSpriteGroup* group : {idle, sequence}) {
    if (group != nullptr) group->SetLinkFlags(5);
  }
  steps::SetPriorities(scene, kPriorities);
  steps::SetBands(scene, kBands);
  steps::SetPositions(scene, kPositions);
  steps::SetLayers(scene, kLayers);
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  steps::PlaySound(scene, 0xD0181);
  steps::SetPlayback(scene, 0x20E20, {.fps = 5});
  steps::SetPlayback(scene, kSequenceRest, {.fps = 5});
  steps::SetPlayback(scene, kIdleRest, {.repeat = 1, .fps = 1, .frames = {1, 1, 1, 1, 1}});
  for (uint32_t id : {kSequenceRest, kCornerRest, 0x20E20u, kIdleRest}) steps::PlayClip(scene, id);
  // The base Enter runs last, after all the room's objects exist.
  return CRoom::Enter();
}

int CRoom20009::Leave() { return steps::StandardLeave(*this); }

int CRoom20009::Start() {
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  if (CActor* hero = scene.GetHero()) hero->Show(1, 1);
  steps::ShowDoor(scene, kDoorStep);
  // The door's layer follows its open flag, 33000 when kDoorOpen is 1 and 0 otherwise; OnEventSync
  // then updates it from the hero's place.
  steps::SetLayer(scene, kDoor, state.GetVar(kDoorOpen) == 1 ? 33000 : 0);
  if (steps::MarkCameFrom(*this, kCameFrom20009)) {
    steps::StartMusic(scene, kTrack, kLoopStart, kLoopEnd);
  }
  // The track starts for an arrival from the hub, even when the door's flag
  // is up too and places the hero; room 0x2000A plays the same track: the
  // music goes on.
  const bool fromHub = state.GetVar(kCameFrom20006) == 1;
  // PlaceByCameFrom gives the matched kArrivals row or null. Only a matched arrival with all four
  // conditions arms the sequence: from the hub with conditions 1 to 4 at 1, 0, 1, 1, AllConditions
  // is false and kSequenceArmed is left as it was.
  const steps::CameFrom* arrival = steps::PlaceByCameFrom(scene, kArrivals);
  if (fromHub) steps::StartMusic(scene, kTrack, kLoopStart, kLoopEnd);
  if (arrival != nullptr && AllConditions(state)) state.SetVar(kSequenceArmed, 1);
  // A played sequence is not replayed: step 3 is swapped in directly, and the object to take, if
  // not yet taken, is shown at its last frame instead of being played as ScriptedSequence does.
  if (state.GetVar(kSequencePlayed) == 1) {
    steps::Swap(scene, kSequenceStep3, kSequenceRest);
    steps::PlayClip(scene, kSequenceStep3, {.fps = 2});
    if (state.GetVar(kObjectTaken) == 0) {
      steps::ToLastFrame(scene, kObjectToTake);
      steps::Show(scene, kObjectToTake, 1);
    }
  }
  // The stored flags restore the idle character's layer; OnEventSync sets one of them to 1 only
  // while clearing the other.
  if (state.GetVar(kCharacterInFront) == 1) steps::SetLayer(scene, kIdleCharacter, 33000);
  if (state.GetVar(kCharacterBehind) == 1) steps::SetLayer(scene, kIdleCharacter, 20);
  if (state.GetVar(StoryFlag25) != 0 && state.GetVar(StoryFlag26) != 0) {
    scene.SetTextEnabled(kLaterLine, true);
  }
  // Cleared on each start, so the corner animation can play once per visit.
  state.SetVar(kCornerPlayed, 0);
  steps::SetWalkPoints(scene, kWalkPoints);
  return CRoom::Start();
}

int CRoom20009::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                        int32_t wy) {
  // The first handler to return 0 ends the chain and OnEvent returns 0, otherwise 1. Of these
  // handlers only ArrivalScript returns 0, on the journey, and HandleExits passes on the result of
  // ::HandleExits.
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  for (auto step :
       {&CRoom20009::OperateDoor, &CRoom20009::HandleExits, &CRoom20009::ScriptedSequence,
        &CRoom20009::ItemPuzzles, &CRoom20009::ArrivalScript}) {
    if ((this->*step)(event) == 0) return 0;
  }
  return 1;
}

int CRoom20009::OperateDoor(const CRoomEvent& event) {
  // Returns 1 on every path, so the later handlers still see the door event.
  if (event.type != EVT_USE || static_cast<uint32_t>(event.a) != kDoor) return 1;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  // The gesture plays before the door clip is looked up, so it plays even when FindClip finds no
  // clip.
  steps::HeroGesture(*this, ACTOR_DO_GESTURE_4, 82, 200);
  if (steps::FindClip(scene, kDoor) == nullptr) return 1;
  steps::ToggleDoor(scene, kDoorStep);
  if (state.GetVar(kDoorSoundPlayed) != 0) return 1;
  // Only the first operation of the door waits for it and sounds.
  state.SetVar(kDoorSoundPlayed, 1);
  steps::WaitForClip(*this, kDoor);
  steps::PlaySound(scene, kDoorSound);
  return 1;
}

int CRoom20009::HandleExits(const CRoomEvent& event) { return ::HandleExits(*this, kExits, event); }

int CRoom20009::ScriptedSequence(const CRoomEvent&) {
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  // Needs the sequence character unlocked, the sequence armed and not yet played, and kCondition3
  // at 1; kCondition3 is cleared and kSequencePlayed set inside, so it cannot run twice.
  if (!steps::IsLocked(scene, kSequenceCharacter) && state.GetVar(kSequenceArmed) == 1 &&
      state.GetVar(kSequencePlayed) == 0 && state.GetVar(kCondition3) == 1) {
    state.SetVar(kCondition3, 0);
    steps::SwitchTexts(scene, kSequenceLines, false);
    steps::Swap(scene, kSequenceStep1, kSequenceRest);
    // Step 1 plays 2 passes at 1 fps and step 2 five passes at 2 fps, each waited on; step 3 and
    // the object's clip then start without a wait.
    steps::PlayClipAndWait(*this, kSequenceStep1, {.repeat = 2, .fps = 1});
    steps::Swap(scene, kSequenceStep2, kSequenceStep1);
    steps::PlayClipAndWait(*this, kSequenceStep2, {.repeat = 5, .fps = 2});
    steps::Swap(scene, kSequenceStep3, kSequenceStep2);
    steps::Show(scene, kObjectToTake, 1);
    steps::PlayClip(scene, kObjectToTake, {.repeat = 1});
    steps::PlayClip(scene, kSequenceStep3, {.fps = 2});
    state.SetVar(kSequencePlayed, 1);
  }
  if (state.GetVar(kCondition1) != 0 && state.GetVar(kCondition2) != 0 &&
      state.GetVar(kCondition4) != 0 && state.GetVar(StoryFlag23) != 0) {
    state.SetVar(StoryFlag23, 0);
    scene.SetTextEnabled(kUnlockedLine, true);
  }
  return 1;
}

int CRoom20009::ItemPuzzles(const CRoomEvent& event) {
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  // The object can be taken only after the sequence has played; the news announced here is settled
  // by ArrivalScript.
  if (state.GetVar(kSequencePlayed) == 1 && event.type == EVT_USE &&
      static_cast<uint32_t>(event.a) == kObjectToTake) {
    steps::HeroGesture(*this, ACTOR_DO_GESTURE_3, 252, 171);
    scene.AddItem(kItemFromObject);
    state.SetVar(kObjectTaken, 1);
    steps::Show(scene, kObjectToTake, 0);
    steps::AnnounceNews(scene, VarNewsPending);
    return 1;
  }
  // StoryFlag04 limits this trade to one use; the used item is exchanged for kItemFromPicture.
  if (steps::ItemUsedOn(event, kItemUsedOnPicture, kPictureForItem) &&
      state.GetVar(StoryFlag04) == 0) {
    state.SetVar(StoryFlag04, 1);
    steps::HeroGesture(*this, ACTOR_DO_GESTURE_4, 120, 205);
    scene.AddItem(kItemFromPicture);
    scene.RemoveItem(kItemUsedOnPicture, 0);
  }
  return 1;
}

int CRoom20009::ArrivalScript(const CRoomEvent&) {
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  // kScriptedArrival is cleared before the walk, so the arrival runs once; input is off only for
  // the walk and the turn, and the line is said after input is back on.
  if (state.GetVar(kScriptedArrival) == 1) {
    state.SetVar(kScriptedArrival, 0);
    steps::InputOff(scene);
    steps::WalkHeroTo(*this, 185, 117);
    steps::HeroAct(*this, ACTOR_DO_TURN, 90);
    steps::InputOn(scene);
    scene.HeroSay(kArrivalLine);
  }
  // Stops everything and goes to room 0x10001; returning 0 ends OnEvent's chain for this event.
  if (state.GetVar(kRoom20009Journey) == 1) {
    scene.StopAll(1);
    GetOwner()->GotoRoom(0x10001);
    return 0;
  }
  // Once per visit, since Start clears kCornerPlayed: step 1 replaces the rest clip and is waited
  // on, then step 2 plays once without a wait.
  if (steps::HeroIn(scene, kCornerRect) && state.GetVar(kCornerPlayed) == 0) {
    state.SetVar(kCornerPlayed, 1);
    steps::Swap(scene, kCornerStep1, kCornerRest);
    steps::PlayClipAndWait(*this, kCornerStep1, {.repeat = 1, .fps = 3});
    steps::Swap(scene, kCornerStep2, kCornerStep1);
    steps::PlayClip(scene, kCornerStep2, {.repeat = 1});
  }
  // Checked on every event, so step 2 is hidden on the first event after it finishes.
  if (steps::ClipDone(scene, kCornerStep2)) steps::Show(scene, kCornerStep2, 0);
  steps::SettleNews(scene, VarNewsPending, kNewsFlag);
  return 1;
}

int CRoom20009::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                            int32_t wy) {
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  // All three idle sequences are started and advanced on every sync event; their timers were
  // started in Enter.
  for (const CIdleSequence* idle : {&kAmbient, &kIdleTwo, &kIdleThree}) {
    StartIdle(scene, *idle);
    AdvanceIdle(scene, *idle);
  }
  ShowExitCursors(scene, kExits, {type, a, b, x, y, wx, wy});
  // Two flags act as a latch, so SetLayer runs only on a change. For example, the hero steps into
  // kBesideCharacter with kCharacterInFront at 0: it becomes 1, kCharacterBehind 0 and the layer
  // 33000; nothing more runs until he leaves, when kCharacterBehind is 0 and the layer drops to
  // 20.
  const bool beside = steps::HeroIn(scene, kBesideCharacter);
  if (beside && state.GetVar(kCharacterInFront) == 0) {
    state.SetVar(kCharacterInFront, 1);
    state.SetVar(kCharacterBehind, 0);
    steps::SetLayer(scene, kIdleCharacter, 33000);
  } else if (!beside && state.GetVar(kCharacterBehind) == 0) {
    state.SetVar(kCharacterBehind, 1);
    state.SetVar(kCharacterInFront, 0);
    steps::SetLayer(scene, kIdleCharacter, 20);
  }
  // The door comes in front only while it is open and the hero stands in kBeforeDoor; closing it
  // with the hero there puts it back at layer 0 on the next sync event.
  const bool inFront = state.GetVar(kDoorOpen) == 1 && steps::HeroIn(scene, kBeforeDoor);
  if (inFront && state.GetVar(kDoorInFront) == 0) {
    state.SetVar(kDoorInFront, 1);
    state.SetVar(kDoorBehind, 0);
    steps::SetLayer(scene, kDoor, 33000);
  } else if (!inFront && state.GetVar(kDoorBehind) == 0) {
    state.SetVar(kDoorBehind, 1);
    state.SetVar(kDoorInFront, 0);
    steps::SetLayer(scene, kDoor, 0);
  }
  // The shadow follows ShadowsOn on every sync event.
  steps::Show(scene, kShadow, steps::ShadowsOn() ? 1 : 0);
  return 1;
}

namespace {

void HeroTurnsToSpeak(CRoom20009& room, uint32_t, int) { steps::HeroAct(room, ACTOR_DO_TURN, 225); }

void HeroStepsUpAndTurns(CRoom20009& room, uint32_t, int) {
  steps::WalkHeroTo(room, 186, 108);
  steps::HeroAct(room, ACTOR_DO_TURN, 135);
}

void HeroTradesItems(CRoom20009& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // Gesture at (120, 205), as for the picture trade in ItemPuzzles; kItemGivenInTrade is exchanged
  // for kItemFromTrade.
  steps::HeroGesture(room, ACTOR_DO_GESTURE_4, 120, 205);
  scene.AddItem(kItemFromTrade);
  scene.RemoveItem(kItemGivenInTrade, 0);
}

void HeroTurnsBetweenPauses(CRoom20009& room, uint32_t, int) {
  // The turn is not waited for: it runs during the second pause.
  room.ScriptSleep(1000);
  steps::FaceHero(steps::SceneOf(room), 315);
  room.ScriptSleep(1000);
}

void IdleCharacterHandsOverItem(CRoom20009& room, uint32_t, int) {
  // The hero reaches for it at frame 3; the item follows the clip's end.
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, kHandOverClip, kIdleRest, steps::kForced);
  steps::PlayClip(scene, kHandOverClip, {.repeat = 1, .fps = 5});
  steps::WaitForFrame(room, kHandOverClip, 3, 1);
  // The turn and the gesture happen while the clip still runs; the swap back to kIdleRest waits
  // for the clip's end.
  steps::HeroAct(room, ACTOR_DO_TURN, 180);
  steps::HeroGesture(room, ACTOR_DO_GESTURE_4, 200, 0);
  steps::WaitForClip(room, kHandOverClip);
  steps::Swap(scene, kIdleRest, kHandOverClip, steps::kForced);
  scene.AddItem(kItemFromLine);
}

void IdleCharacterGestures(CRoom20009& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, kGestureClip, kIdleRest, steps::kForced);
  steps::PlayClipAndWait(room, kGestureClip, {.repeat = 1});
  steps::Swap(scene, kIdleRest, kGestureClip, steps::kForced);
}

void LastConditionMet(CRoom20009& room, uint32_t, int) {
  CGameState& state = *room.GetGameState();
  state.SetVar(StoryFlag23, 1);
  state.SetVar(kCondition4, 1);
}

void TellingHeardHere(CRoom20009& room, uint32_t, int) {
  CGameState& state = *room.GetGameState();
  state.SetVar(StoryFlag26, 1);
  if (state.GetVar(StoryFlag25) == 1) steps::SceneOf(room).SetTextEnabled(kLaterLine, true);
}

void HeroAnswers(CRoom20009& room, uint32_t, int) { steps::SceneOf(room).HeroSay(kHeroAnswer); }

void ArmTheSequence(CRoom20009& room, uint32_t, int) {
  CGameState& state = *room.GetGameState();
  // Arms the sequence without an arrival; ScriptedSequence can then play it on the next event
  // while kCondition3 is still 1.
  if (AllConditions(state) && state.GetVar(kSequenceArmed) == 0) {
    state.SetVar(kSequenceArmed, 1);
  }
}

// Run while lines play; 14235 is kArrivalLine, said at the end of ArrivalScript's scripted
// arrival.
constexpr steps::LineHook<CRoom20009> kLineActions[] = {
    {14235, HeroTurnsToSpeak},
    {14236, HeroStepsUpAndTurns},
    {14256, HeroTradesItems},
    {14045, HeroTurnsBetweenPauses},
};

// Texts 14163 and 14165 only add a steps::Pause<1500> after they end.
constexpr steps::LineHook<CRoom20009> kLinesDone[] = {
    {14231, IdleCharacterHandsOverItem},
    {14131, IdleCharacterGestures},
    {14092, LastConditionMet},
    {14158, TellingHeardHere},
    {14163, steps::Pause<1500>},
    {14165, steps::Pause<1500>},
    {14034, HeroAnswers},
    {14123, ArmTheSequence},
};

}  // namespace

int CRoom20009::OnLineAction(int lineIndex, uint32_t textId, int) {
  // RunLineHooks' result is dropped, and 1 is returned whether or not a hook ran.
  steps::RunLineHooks(*this, kLineActions, lineIndex, textId);
  return 1;
}

int CRoom20009::OnLineDone(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, kLinesDone, lineIndex, textId);
  return 1;
}

}  // namespace room20009
