// Room 0x20004's set-up: what it declares, the objects Enter builds from
// its tables, and Start, which rebuilds the room from the variables (the
// pictures taken, the second character away, the door in either form, the
// first character's state) and places the hero by where it came from.
#include "rooms/area2/Room20004.h"

#include "objects/AnimSprite.h"
#include "objects/SpriteGroup.h"
#include "resources/Timer.h"
#include "rooms/Script.h"
#include "rooms/area2/Room20004Page.h"
#include "sound/SoundObject.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room20004 {
namespace {

// Clips and pictures in the order Enter creates them.
constexpr steps::ObjectRow kObjects[] = {
    {0x20901, 0x80901}, {0x20902, 0x80902}, {0x20903, 0x80903}, {0x20904, 0x80904},
    {0x20905, 0x80905}, {0x20906, 0x80906}, {0x20907, 0x80907}, {0x20908, 0x80908},
    {0x20909, 0x80909}, {0x2090A, 0x8090A}, {0x20937, 0x8092B}, {0x2090B, 0x8090B},
    {0x20947, 0x8090B}, {0x2090C, 0x8090C}, {0x20934, 0x8090C}, {0x2090D, 0x8090D},
    {0x2090E, 0x8090E}, {0x2090F, 0x8090F}, {0x20935, 0x8090F}, {0x20936, 0x8090F},
    {0x20910, 0x80910}, {0x20911, 0x80911}, {0x20912, 0x80912}, {0x20913, 0x80913},
    {0x20914, 0x80914}, {0x20915, 0x80915}, {0x20916, 0x80916}, {0x20917, 0x80917},
    {0x20918, 0x80918}, {0x20919, 0x80919}, {0x2091A, 0x8091A}, {0x2091B, 0x8091B},
    {0x2093D, 0x80931}, {0x2093C, 0x80930}, {0x20944, 0x80938}, {0x2091C, 0x8091C},
    {0x2091D, 0x8091D}, {0x2091E, 0x8091E}, {0x2091F, 0x8091F}, {0x20920, 0x80920},
    {0x20921, 0x80921}, {0x20922, 0x80922}, {0x20923, 0x80923}, {0x20924, 0x80924},
    {0x20925, 0x80925}, {0x20926, 0x80926}, {0x2092B, 0x80920}, {0x2092C, 0x80921},
    {0x2092D, 0x80925}, {0x2092E, 0x80925}, {0x2092F, 0x80925}, {0x20930, 0x80925},
    {0x20931, 0x80926}, {0x20932, 0x80926}, {0x20933, 0x80926}, {0x20927, 0x80927},
    {0x20928, 0x80928}, {0x20929, 0x80929}, {0x2092A, 0x8092A}, {0x20939, 0x8092D},
    {0x2093A, 0x8092E}, {0x20938, 0x8092C}, {0x20949, 0x8093C}, {0x2093E, 0x80932},
    {0x2093F, 0x80933}, {0x2093B, 0x8092F}, {0x20940, 0x80934}, {0x20941, 0x80935},
    {0x20942, 0x80936}, {0x20943, 0x80937}, {0x20945, 0x80939}, {0x20946, 0x8093A},
    {0x20948, 0x8093B}, {0x105E1, 0x405E1}, {0x105E2, 0x405E2}, {0x105E3, 0x405E3},
    {0x105E4, 0x405E4}, {0x105E5, 0x405E5}, {0x105E6, 0x405E6}, {0x105E7, 0x405E7},
    {0x105E8, 0x405E8}, {0x105E9, 0x405E9}, {0x105EA, 0x405EA},
};

constexpr steps::ObjectRow kSounds[] = {
    {kDoorSound, 0x8000E1}, {kIntroSound, 0x8000E2}, {0xD00E3, 0x8000E3}, {kKnockSound, 0x8000E4}};

constexpr steps::HotspotRow kHotspots[] = {
    {kDoorHotspot, {244, 136}, 8, 44, 0},     {0xE0802, {268, 126}, 22, 31, 10},
    {0xE0803, {175, 162}, 18, 15, 10},        {0xE0804, {270, 165}, 21, 34, 10},
    {0xE0805, {304, 115}, 15, 32, 0},         {0xE0806, {205, 219}, 70, 20, 0},
    {kPictureHotspot, {122, 37}, 40, 35, 10},
};

constexpr uint32_t kFirstClips[] = {0x20901, 0x20904, 0x20912, 0x20913, 0x20914, 0x20915,
                                    0x20927, 0x20928, 0x20929, 0x2092A, 0x20945, 0x20946,
                                    0x20939, 0x20942, 0x20943, 0x20948};
constexpr uint32_t kFourthClips[] = {0x2091C, 0x2091D, 0x2093B, 0x2091E, 0x2091F, 0x20940, 0x20941};
constexpr uint32_t kThirdClips[] = {0x20916, 0x20917, 0x20918, 0x20919, 0x2091A,
                                    0x2091B, 0x2093D, 0x2093C, 0x20944};
constexpr uint32_t kSecondClips[] = {0x20907, 0x20908, 0x20909, 0x2090A, 0x20937};
constexpr uint32_t kFifthClips[] = {0x20920, 0x20921, 0x20922, 0x20923, 0x20924, 0x20925,
                                    0x20926, 0x2092B, 0x2092C, 0x2092D, 0x2092E, 0x2092F,
                                    0x20930, 0x20931, 0x20932, 0x20933};
constexpr uint32_t kSequenceClips[] = {0x2090C, 0x20934, 0x2090D, 0x2090E,
                                       0x2090F, 0x20935, 0x20936};
constexpr uint32_t kVoiceClips[] = {kVoiceClip};

// The characters in the order Enter makes them; the two voices share their
// clip.
constexpr steps::CharacterRow kCharacters[] = {
    {kFirst, kFirstClips, kFirstListen, POINT{65, 17}},
    {kFourth, kFourthClips, kFourthListen, POINT{61, 124}},
    {kThird, kThirdClips, 0x2093C, POINT{67, 120}},
    {kSecond, kSecondClips},
    {kFifth, kFifthClips},
    {kSequence, kSequenceClips},
    {kVoice, kVoiceClips, kVoiceClip, POINT{247, 121}},
    {kVoiceBehindTheDoor, kVoiceClips, kVoiceClip, POINT{277, 112}},
};

constexpr steps::MouthRow kMouths[] = {
    {0x2091D, 0x2093B}, {0x2091E, 0x20941},       {0x2091F, 0x20940}, {0x20901, 0x20943},
    {0x20912, 0x20942}, {0x20928, 0x20939},       {0x20945, 0x20946}, {0x2091A, 0x2093C},
    {0x2093D, 0x20944}, {kVoiceClip, kVoiceClip},
};

// Priority on, behind the planes given.
constexpr steps::PriorityRow kPriorities[] = {
    {kDoorFirst, 0x03000000}, {kDoorSecond, 0x03000000}, {kKnock, 0x03000000},
    {kKnockEnd, 0x03000000},  {0x20903, 0x05000000},     {kStandInShadow, 0x03000000},
    {kFirst, 0x05000000},
};

constexpr steps::WalkBand kBands[] = {{195, 239}, {118, 201}};

// The animations in the hero's place walk the room's map with their feet.
struct StandIn {
  uint32_t clip;
  POINT foot;
};
constexpr StandIn kStandIns[] = {
    {kGather, {37, 88}}, {kGatherEnd, {36, 84}}, {kKnock, {14, 95}}, {kKnockEnd, {14, 95}}};

// The first character's group first, then the clips of it placed apart,
// the other groups, and the other objects.
constexpr steps::PositionRow kPositions[] = {
    {kFirst, {23, 2}},        {0x20928, {23, 25}},       {0x20939, {23, 25}},
    {0x20945, {23, 25}},      {0x20946, {23, 25}},       {0x20942, {24, 4}},
    {0x20943, {24, 4}},       {kFourth, {41, 137}},      {kSecond, {69, 188}},
    {kFifth, {232, 75}},      {kVoice, {244, 136}},      {0x20902, {75, 75}},
    {0x20903, {33, 35}},      {0x20905, {174, 132}},     {0x20906, {202, 144}},
    {kDoorFirst, {260, 110}}, {kDoorSecond, {260, 110}}, {0x2090C, {214, 105}},
    {0x20934, {214, 105}},    {0x2090D, {214, 105}},     {0x2090E, {214, 105}},
    {0x2090F, {214, 105}},    {0x20935, {214, 105}},     {0x20936, {214, 105}},
    {0x20910, {194, 111}},    {0x20911, {194, 111}},     {0x20916, {20, 137}},
    {0x20917, {0, 137}},      {0x20918, {0, 137}},       {0x20919, {20, 137}},
    {0x2091A, {20, 137}},     {0x2091B, {20, 137}},      {0x2093D, {20, 137}},
    {0x2093C, {20, 137}},     {0x20944, {20, 137}},      {kGather, {83, 119}},
    {kGatherEnd, {113, 120}}, {kKnock, {236, 122}},      {kKnockEnd, {236, 122}},
    {0x105E2, {76, 186}},     {0x105E3, {198, 211}},     {kStandInShadow, {210, 211}},
    {0x105E5, {75, 204}},     {0x105E6, {98, 206}},      {0x105E7, {118, 206}},
    {0x105E8, {158, 200}},    {0x105E9, {135, 205}},     {0x105EA, {43, 203}},
};

constexpr steps::LayerRow kLayers[] = {
    {kGivingPicture, 0x80E8},
    {0x20906, 10},
    {kGather, 5},
    {kGatherEnd, 5},
    {kKnock, 20},
    {kKnockEnd, 20},
    {0x105E4, 0},
    {0x105E5, 0},
    {0x105E6, 0},
    {0x105E7, 0},
    {0x105E8, 0},
    {0x105E9, 0},
    {0x105EA, 0},
    {0x105E2, 10},
    {kThird, 30},
    {kFourth, 20},
    {kSecond, 10},
    {kFirst, 10},
};

constexpr uint32_t kInteractive[] = {kFirst,         kFourth,      kThird,       kSecond,
                                     kDoorFirst,     kDoorSecond,  kDoorHotspot, kPictureHotspot,
                                     kGivingPicture, kAwayPicture, 0xE0802,      0xE0803,
                                     0xE0804,        0xE0805,      0xE0806};

constexpr uint32_t kHiddenAtEnter[] = {
    0x20901, 0x20902, 0x20904, 0x20907, 0x20909, 0x2090A, 0x20937, 0x20947, 0x2090C,
    0x20934, 0x2090D, 0x2090E, 0x2090F, 0x20935, 0x20936, 0x20911, 0x20913, 0x20914,
    0x20915, 0x20916, 0x20917, 0x20918, 0x20919, 0x2091A, 0x2091B, 0x2093D, 0x2093C,
    0x20944, 0x2091C, 0x2091D, 0x2091E, 0x2091F, 0x20920, 0x20921, 0x20922, 0x20923,
    0x20924, 0x20925, 0x20926, 0x2092C, 0x2092D, 0x2092E, 0x2092F, 0x20930, 0x20931,
    0x20932, 0x20933, 0x20927, 0x20928, 0x20929, 0x2092A, 0x20939, 0x20938, 0x20949,
    0x2093E, 0x2093F, 0x20940, 0x20941, 0x20942, 0x20943, 0x20945, 0x20946, 0x20948,
    0x105E1, 0x105E2, 0x105E5, 0x105E6, 0x105E7, 0x105E8, 0x105E9, 0x105EA,
};

// The fourteen clips of the fifth character's loop and their frame lists.
struct LoopClip {
  uint32_t clip;
  std::initializer_list<int> frames;
};
const LoopClip kLoopClips[] = {
    {0x2092B, {1, 1, 1, 1, 1, 1, 1, 1}},
    {0x2092C, {1, 1, 1, 1, 1, 1, 1, 1}},
    {0x20920, {2, 1, 2, 1, 1, 2, 1, 2}},
    {0x20921, {2, 1, 1, 2, 1, 1, 2, 2}},
    {0x20922, {1, 1, 1, 1, 1, 1, 1, 1}},
    {0x20923, {1, 2, 2, 1, 2, 1, 2, 1}},
    {0x20924, {1, 1, 2, 1, 2, 2, 1, 1}},
    {0x2092D, {1, 2, 2, 1, 1, 2, 2, 1}},
    {0x2092E, {1, 2, 2, 1}},
    {0x2092F, {1, 2, 1, 1}},
    {0x20930, {1, 1, 2, 1}},
    {0x20931, {1, 1, 2, 1}},
    {0x20932, {1, 2, 2, 1}},
    {0x20933, {1, 2, 1, 1}},
};

// The talking and listening clips' frame lists.
const LoopClip kTalkLists[] = {
    {0x2091D, {3, 2, 4, 3, 2, 2, 3, 2, 4, 2, 2, 5, 3, 4, 5}},
    {0x2091F, {1, 3, 4, 5, 6, 8, 9, 10, 11, 13, 14, 15}},
    {kFirstTalk, {5, 3, 9, 3, 2, 4, 5, 9, 3, 4, 7, 2, 3, 4, 3, 2}},
    {kFirstListen, {1, 1, 1, 1, 2}},
    {kFirstIdle, {1, 3, 2}},
};

// Walk points and facings for the use verb.
constexpr steps::WalkPointRow kWalkPoints[] = {
    {kDoorFirst, {250, 217}, 225},      {kDoorSecond, {250, 217}, 225},
    {kDoorHotspot, {215, 217}, 225},    {0xE0802, {232, 217}, 270},
    {0xE0803, {140, 215}, 270},         {0xE0804, {232, 217}, 270},
    {0xE0805, {232, 217}, 270},         {0xE0806, {232, 217}, 0},
    {kPictureHotspot, {135, 210}, 180}, {kGivingPicture, {195, 226}, 0},
    {kAwayPicture, {121, 217}, 90},     {kFirst, {120, 217}, 135},
    {kFourth, {107, 222}, 135},         {kSecond, {107, 222}, 135},
    {kFifth, {232, 217}, 225},
};

// Arrivals in the order Start takes them; the first visit's walk from room
// 0x20001 comes between the two tables.
constexpr steps::CameFrom kArrivalsTo20001[] = {
    {kCameFrom20005, {250, 222}, 45},
    {kCameFrom20001, {150, 192}, 0},
};
constexpr steps::CameFrom kArrivalsFrom20006[] = {
    {kCameFrom20006, {107, 232}, 180},
};

void StartAreaTrack(CScene& scene) { steps::StartMusic(scene, kAreaTrack20001, 1364, 161309); }

}  // namespace

uint32_t ShownDoor(CScene& scene) {
  return scene.GetGameState()->GetVar(kDoorSecondForm) == 1 ? kDoorSecond : kDoorFirst;
}

steps::Door DoorStep(uint32_t clip) { return {clip, kDoor20004Open}; }

void SetBehindDoorTappable(CScene& scene, bool tappable) {
  for (uint32_t id : kBehindDoor) {
    if (!tappable) {
      scene.RemoveInteractive(id, 0);
    } else if (CResource* hotspot = scene.FindObject(id)) {
      scene.AddInteractive(hotspot);
    }
  }
}

}  // namespace room20004

int CRoom20004::Define() {
  using namespace room20004;
  static constexpr uint32_t kVars[] = {
      kDoor20004Open,    0x90004,         0x90005,       0x90006,
      0x90007,           0x90008,         0x90009,       0x9000A,
      0x9000B,           0x9000C,         kPictureTaken, kIntroRan,
      0x9000E,           0x9000F,         0x90010,       0x90011,
      kPicturesGathered, 0x90013,         kDepartureDue, 0x90016,
      kSecondAway,       kDoorSecondForm, kThirdLeaves,  kRoom20004Condition,
      kRemark9290Due,    kCameFrom20004};
  static constexpr steps::ItemRow kItems[] = {{0xA00E1, 0x400E1},
                                              {0xA00E2, 0x400E2},
                                              {0xA00E3, 0x400E3},
                                              {0xA00E4, 0x400E4},
                                              {0xA00E5, 0x400E5}};
  return steps::StandardDefine(*this, kVars, kItems);
}

void CRoom20004::BuildObjects() {
  using namespace room20004;
  CScene& scene = steps::SceneOf(*this);
  steps::AddObjects(scene, kObjects);
  steps::AddSharedCharacter(scene);
  steps::AddObjects(scene, kSounds);
  steps::AddHotspots(scene, kHotspots);
  steps::UseWalkMap(scene, 0x6000B, 0x800000B);
  steps::AddCharacters(scene, kCharacters);
  steps::SetMouthClips(scene, kMouths);
}

void CRoom20004::SetUpClips() {
  using namespace room20004;
  CScene& scene = steps::SceneOf(*this);
  for (const LoopClip& loop : kLoopClips) {
    if (CAnimSprite* clip = steps::FindClip(scene, loop.clip)) {
      steps::SetFrameList(*clip, loop.frames);
      clip->SetRepeatCount(1);
    }
  }
  for (uint32_t id : {kFourthGesture, kSecondGesture}) {
    if (CAnimSprite* clip = steps::FindClip(scene, id)) clip->SetRepeatCount(1);
  }
  for (auto [id, fps] :
       {std::pair{kFirstIdle, 6}, std::pair{kFirstListen, 1}, std::pair{0x20948u, 1}}) {
    if (CAnimSprite* clip = steps::FindClip(scene, id)) clip->SetFps(fps);
  }
  steps::PlayClip(scene, 0x20910);
  steps::PlayClip(scene, 0x2092B);
  if (CAnimSprite* clip = steps::FindClip(scene, 0x20905)) clip->SetFps(50);
  for (uint32_t id : {0x20905u, 0x20906u, kFirstIdle}) steps::PlayClip(scene, id);
  for (const LoopClip& talk : kTalkLists) steps::SetFrameList(scene, talk.clip, talk.frames);
}

int CRoom20004::Enter() {
  using namespace room20004;
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW08");
  BuildObjects();
  steps::SetPriorities(scene, kPriorities);
  steps::SetBands(scene, kBands);
  for (const StandIn& standIn : kStandIns) {
    if (CSprite* clip = steps::FindSprite(scene, standIn.clip)) {
      clip->SetWalkMap(scene.GetWalkMap());
      clip->SetFootOffset(standIn.foot.x, standIn.foot.y);
      clip->SetShadeMode(3);
    }
  }
  steps::MakeShadow(scene, kStandInShadow);
  steps::MakeShadow(scene, 0x105EA);
  steps::SetPositions(scene, kPositions);
  steps::SetLayers(scene, kLayers);
  steps::AddInteractive(scene, kInteractive);
  for (auto [id, flags] : {std::pair{kFourth, 5u}, std::pair{kFirst, 9u}, std::pair{kThird, 9u}}) {
    if (CSprite* character = steps::FindSprite(scene, id)) character->SetLinkFlags(flags);
  }
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  SetUpClips();
  steps::PlaySoundLooped(scene, 0xD00E3, 0);
  if (auto* knock = steps::FindSound(scene, kKnockSound)) {
    knock->SetLoopCount(1);
  }
  for (uint32_t id : {kBlinkTimer, kGestureTimer, kOneShotTimer}) scene.AddRoomObject(0, id);
  steps::StartTimer(scene, kBlinkTimer, 1000, 8000);
  steps::StartTimer(scene, kGestureTimer, 5000, 15000);
  steps::StartTimer(scene, kOneShotTimer, 5000, 9000);
  return CRoom::Enter();
}

int CRoom20004::Leave() { return steps::StandardLeave(*this); }

int CRoom20004::Shutdown() { return steps::StandardShutdown(*this); }

int CRoom20004::Start() {
  using namespace room20004;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  auto var = [state](uint32_t id) { return state->GetVar(id); };
  steps::ShowHero(scene, 1);
  steps::Show(scene, kGivingPicture, var(kPictureTaken) == 0 ? 1 : 0);
  // Any value but 0 shows it, not only 1.
  steps::Show(scene, kAwayPicture, var(kSecondAway) != 0 ? 1 : 0);
  if (var(kSecondAway) == 1) steps::Show(scene, kSecond, 0);
  if (var(kPicturesGathered) == 1) {
    steps::ToLastFrame(scene, 0x20903);
    scene.RemoveInteractive(kPictureHotspot, 0);
  }
  if (steps::MarkCameFrom(*this, kCameFrom20004)) StartAreaTrack(scene);
  // Each arrival's own steps run whenever its flag was up, even when a
  // later row places the hero: the flags are read before the tables clear
  // them.
  const bool fromSideRoom = var(kCameFrom20005) == 1;
  const bool fromUpperRoom = var(kCameFrom20001) == 1;
  const bool firstVisit = var(kIntroRan) == 0;
  steps::PlaceByCameFrom(scene, kArrivalsTo20001);
  if (fromUpperRoom && firstVisit) {
    steps::InputOff(scene);
    steps::SendHeroTo(scene, 134, 217);
  }
  if (steps::PlaceByCameFrom(scene, kArrivalsFrom20006) != nullptr && firstVisit) {
    steps::InputOff(scene);
  }
  if (fromSideRoom) {
    // The door shuts behind the hero.
    StartAreaTrack(scene);
    state->SetVar(kDoor20005Open, 0);
    steps::SetPlayback(scene, kDoorFirst, {.repeat = 1, .direction = 1});
    state->SetVar(kDoor20004Open, 0);
    steps::PlaySoundLooped(scene, kDoorSound, 1);
    steps::PlayClip(scene, kDoorFirst);
  }
  const bool open = var(kDoor20004Open) != 0 || var(kDoor20005Open) != 0;
  const bool secondForm = var(kDoorSecondForm) == 1;
  const bool operable = var(kRoom20005FirstGone) == 1;
  CAnimSprite* first = steps::FindClip(scene, kDoorFirst);
  CAnimSprite* second = steps::FindClip(scene, kDoorSecond);
  if (secondForm) {
    steps::Swap(scene, kDoorSecond, kDoorFirst);
    if (second != nullptr && open) {
      second->SetFrame(second->LastFrame());
      second->SetDirection(1);
    } else if (second != nullptr) {
      second->SetDirection(0);
      second->SetFrame(second->FirstFrame());
    }
    SetBehindDoorTappable(scene, !open);
    if (operable)
      scene.SetVerbText3(kDoorSecond, open ? kWordClose : kWordOpen);
    else
      scene.SetVerbText3(kDoorSecond, kWordKnock);
  } else if (first != nullptr) {
    // Closed after an arrival from room 0x20005, this is the open picture
    // the closing playback starts from.
    first->SetFrame(open ? first->LastFrame() : first->FirstFrame());
  }
  if (var(VarStoryPhaseOne) == 0) {
    scene.SetTextEnabled(9195, false);
    scene.SetTextEnabled(9200, true);
  }
  if (operable) {
    steps::SwitchTexts(scene, {9074u, 9080u, 9079u}, false);
    steps::SwitchTexts(scene, {9450u, 9451u}, true);
  }
  if (var(kRoom20001SpeakerRests) == 1) {
    if (var(StoryFlag18) == 1) {
      if (var(kPicturesGathered) != 1) {
        steps::ToFirstFrame(scene, 0x2092A);
        steps::Swap(scene, 0x2092A, kFirstIdle);
        scene.SetTextEnabled(9189, false);
        scene.SetTextEnabled(9191, true);
      } else {
        scene.SetTextEnabled(9189, false);
        scene.SetTextEnabled(9191, false);
      }
    } else {
      steps::Swap(scene, 0x20948, kFirstIdle);
      steps::PlayClip(scene, 0x20948);
      scene.SetTextEnabled(9189, false);
      scene.SetTextEnabled(9191, true);
      if (var(kRoom20004Condition) == 0) {
        if (CSpriteGroup* group = steps::FindGroup(scene, kFirst)) group->SetListenClip(0x20943);
      }
    }
  }
  steps::SetWalkPoints(scene, kWalkPoints);
  return CRoom::Start();
}
