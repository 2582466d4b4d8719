// Room 0x20005's set-up: what it declares, the objects Enter builds from
// its tables, and Start, which rebuilds the room from the variables (the
// pictures taken, the shared door, the second character's posture and
// layers, the first character gone) and places the hero by where it came
// from.
#include "rooms/area2/Room20005.h"

#include "objects/AnimSprite.h"
#include "rooms/Script.h"
#include "rooms/area2/Room20005Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room20005 {
namespace {

// Clips and pictures in the order Enter creates them.
constexpr steps::ObjectRow kObjects[] = {
    {kPlayedClip, 0x80A01},       {kDoor, 0x80A02},
    {kFirstPose1, 0x80A03},       {kIdleB, 0x80A04},
    {kFirstPose2, 0x80A05},       {kFirstGesture, 0x80A06},
    {kFirstGestureBack, 0x80A07}, {kFirstWaits, 0x80A22},
    {kFirstListen, 0x80A23},      {kIdleA, 0x80A25},
    {kFirstMouth2, 0x80A26},      {kFirstTalk1, 0x80A08},
    {kFirstTalk2, 0x80A09},       {kFirstTalk3, 0x80A0A},
    {kAmbientClip, 0x80A0B},      {kSecondListen, 0x80A0C},
    {kPostureB, 0x80A0D},         {kSecondPose1, 0x80A0F},
    {kFromPostureB1, 0x80A10},    {kFromPostureB3, 0x80A11},
    {kPostureFollow, 0x80A12},    {kPostureA, 0x80A13},
    {kSecondPose2, 0x80A14},      {kToPostureB, 0x80A15},
    {kFromPostureB4, 0x80A15},    {kRingClip, 0x80A16},
    {kUnusedClip, 0x80A17},       {kSecondReacts, 0x80A18},
    {kFromPostureB2, 0x80A19},    {kFirstPose3, 0x80A1A},
    {kFirstPose4, 0x80A1B},       {kFirstPose5, 0x80A1C},
    {kFirstPose6, 0x80A1D},       {kFirstPose7, 0x80A1E},
    {kFirstReadyToGo, 0x80A1F},   {kFirstGoes, 0x80A20},
    {kFirstTurns, 0x80A21},       {kVoiceClip, 0x80A24},
    {kFirstTalk4, 0x80A28},       {kFirstMouth4, 0x80A29},
    {kPicture601, 0x40601},       {kPicture602, 0x40602},
    {kPicture603, 0x40603},       {kPicture604, 0x40604},
    {kPicture605, 0x40605},       {kLayeredPicture, 0x40606},
};

// The sound effects with their loop counts (0: without end, which a sound
// played whole, as these are, does not read: each plays once), two of them
// made from each other's entry.
constexpr steps::SoundRow kSounds[] = {
    {kReactSound1, 1}, {kPlayedSound, 1},           {kBackSound, 0},
    {kTurnSound, 0},   {kPostureSound, 0},          {kReactSound3, 1, 0x800108},
    {kFollowSound, 1}, {kUnusedSound, 1, 0x800106}, {0xD0109, 1},
    {kReactSound4, 1}, {kRingOnceSound, 1},         {kReactSound2, 1},
    {kRingSound, 1},   {kRingFrameSound, 1},        {0xD010F, 1},
    {kDoorSound, 1},   {kReactSound5, 1},           {kIdleSound, 1},
};

// Each row gives a hotspot, a point and three numbers as AddHotspots reads them. Only kHotspot4
// and kDoorHotspot have a nonzero last number (10). The door hotspot's presence is not fixed here:
// Start and OperateDoor show or remove it from kDoor20005Open.
constexpr steps::HotspotRow kHotspots[] = {
    {kHotspot1, {140, 61}, 27, 34, 0},    {kHotspot2, {172, 80}, 15, 17, 0},
    {kHotspot3, {7, 25}, 30, 55, 0},      {kHotspot4, {187, 24}, 23, 39, 10},
    {kHotspot5, {65, 222}, 55, 17, 0},    {kHotspot6, {120, 187}, 35, 20, 0},
    {kDoorHotspot, {47, 62}, 20, 37, 10},
};

// Every clip the first character can be switched to. The kMouths talk clips and their mouth clips
// (kFirstListen, kFirstMouth2, kIdleA, kFirstMouth4) are all in this list, and kFirstListen is
// also the third field of its kCharacters row.
constexpr uint32_t kFirstClips[] = {
    kFirstPose1,  kIdleB,      kFirstPose2,  kFirstGesture, kFirstGestureBack, kFirstWaits,
    kFirstListen, kIdleA,      kFirstMouth2, kFirstTalk1,   kFirstTalk2,       kFirstTalk3,
    kFirstPose3,  kFirstPose4, kFirstPose5,  kFirstPose6,   kFirstPose7,       kFirstReadyToGo,
    kFirstGoes,   kFirstTurns, kFirstTalk4,  kFirstMouth4};
// The second character's clips, including every clip that Start and the hooks swap between as it
// changes posture: kPostureA and kPostureB, kToPostureB, the four kFromPostureB clips,
// kPostureFollow and kSecondReacts.
constexpr uint32_t kSecondClips[] = {kSecondListen,  kPostureB,      kSecondPose1,  kFromPostureB1,
                                     kFromPostureB3, kPostureFollow, kPostureA,     kSecondPose2,
                                     kToPostureB,    kFromPostureB4, kSecondReacts, kFromPostureB2};
// The voice's only clip doubles as its listen clip in kCharacters. FirstTurnsToGo and
// FirstGoesAndItRings move it from its table place at 92,52 to 200,52 and then to 250,52.
constexpr uint32_t kVoiceClips[] = {kVoiceClip};

// Only the first character's row gives a point (32,58). The other two rows leave that field at its
// default.
constexpr steps::CharacterRow kCharacters[] = {
    {kFirst, kFirstClips, kFirstListen, POINT{32, 58}},
    {kSecond, kSecondClips, kSecondListen},
    {kVoice, kVoiceClips, kVoiceClip},
};

// Pairs a talk clip with the clip that serves as its mouth. kIdleA is both an idle clip played at
// Enter and kFirstTalk1's mouth, and kFirstListen is kFirstTalk3's mouth.
constexpr steps::MouthRow kMouths[] = {{kFirstTalk3, kFirstListen},
                                       {kFirstTalk2, kFirstMouth2},
                                       {kFirstTalk1, kIdleA},
                                       {kFirstTalk4, kFirstMouth4}};

// Priority on, behind the planes given.
constexpr steps::PriorityRow kPriorities[] = {
    {kFirst, 0x03000000},         {kPlayedClip, 0x04000000},    {kRingClip, 0x04000000},
    {kPicture604, 0x0D000000},    {kPicture605, 0x02000000},    {kPostureB, 0x0D000000},
    {kPostureFollow, 0x0D000000}, {kPostureA, 0x0D000000},      {kSecondPose2, 0x0D000000},
    {kToPostureB, 0x0D000000},    {kFromPostureB4, 0x0D000000}, {kSecondReacts, 0x0D000000},
    {kDoor, 0x03000000},
};

constexpr steps::WalkBand kBands[] = {{67, 239}, {80, 153}, {80, 160}, {0, 159}};

// kToPostureB and kFromPostureB4 are built from the same resource, 0x80A15, in kObjects and stand
// at the same place, 125,47. SecondGoesBackToItsFirstPosture plays kFromPostureB4 backward to undo
// the turn that kToPostureB plays forward.
constexpr steps::PositionRow kPositions[] = {
    {kPlayedClip, {201, 80}},     {kDoor, {44, 32}},
    {kFirstPose1, {-22, 40}},     {kIdleB, {9, 61}},
    {kFirstPose2, {0, 0}},        {kFirstGesture, {0, 64}},
    {kFirstGestureBack, {0, 64}}, {kFirstWaits, {0, 64}},
    {kFirstListen, {0, 64}},      {kIdleA, {0, 65}},
    {kFirstMouth2, {4, 64}},      {kFirstTalk1, {0, 65}},
    {kFirstTalk2, {-1, 64}},      {kFirstTalk3, {0, 64}},
    {kAmbientClip, {261, 150}},   {kSecondListen, {155, 19}},
    {kPostureB, {155, 19}},       {kSecondPose1, {155, 19}},
    {kFromPostureB1, {155, 19}},  {kFromPostureB3, {155, 19}},
    {kPostureFollow, {155, 57}},  {kPostureA, {162, 50}},
    {kSecondPose2, {162, 50}},    {kToPostureB, {125, 47}},
    {kFromPostureB4, {125, 47}},  {kRingClip, {199, 6}},
    {kUnusedClip, {0, 0}},        {kSecondReacts, {162, 50}},
    {kFromPostureB2, {155, 19}},  {kFirstPose3, {0, 62}},
    {kFirstPose4, {0, 62}},       {kFirstPose5, {0, 62}},
    {kFirstPose6, {0, 62}},       {kFirstPose7, {0, 62}},
    {kFirstReadyToGo, {197, 70}}, {kFirstGoes, {164, 62}},
    {kFirstTurns, {57, 64}},      {kVoiceClip, {92, 52}},
    {kFirstTalk4, {0, 64}},       {kFirstMouth4, {0, 64}},
    {kPicture601, {92, 94}},      {kPicture602, {216, 186}},
    {kPicture603, {131, 147}},    {kPicture604, {172, 135}},
    {kPicture605, {110, 70}},     {kLayeredPicture, {190, 91}},
};

// These values hold only until Start or OnEventSync overrides them. In the second posture, kSecond
// gets 0x80E8 and kLayeredPicture gets 0x80FC while the hero is in kFrontZone; otherwise they get
// 20 and 30.
constexpr steps::LayerRow kLayers[] = {
    {kPlayedClip, 10},     {kDoor, 0},           {kAmbientClip, 0x80F2}, {kRingClip, 0},
    {kUnusedClip, 0},      {kFirst, 0x80E8},     {kSecondListen, 10},    {kPostureB, 10},
    {kSecondPose1, 20},    {kFromPostureB1, 20}, {kFromPostureB3, 20},   {kPostureFollow, 10},
    {kPostureA, 10},       {kSecondPose2, 10},   {kToPostureB, 10},      {kFromPostureB4, 10},
    {kSecondReacts, 10},   {kFromPostureB2, 20}, {kPicture601, 0},       {kPicture602, 0},
    {kPicture603, 0x80E8}, {kPicture604, 0},     {kPicture605, 0},       {kLayeredPicture, 20},
};

// Registered at Enter. kDoorHotspot is removed again by Start while the door is open and re-added
// by OperateDoor when it closes.
constexpr uint32_t kInteractive[] = {
    kFirst,      kSecond,     kPicture604, kPicture605, kDoor,       kPicture601,
    kPicture602, kPicture603, kRingClip,   kPlayedClip, kHotspot1,   kHotspot2,
    kHotspot3,   kHotspot4,   kHotspot5,   kHotspot6,   kDoorHotspot};

// Hidden with ShowAll(…, 0) at Enter. Left out of the list, and so still shown, are kIdleA,
// kPostureA, the door, the ambient, ring and played clips, the voice and pictures 601–603, 605 and
// the layered one. Start then hides whichever of these pictures are taken. kPicture604 stays
// hidden until the first character is gone.
constexpr uint32_t kHiddenAtEnter[] = {
    kFirstPose1,  kIdleB,         kFirstPose2,    kFirstGesture,  kFirstGestureBack, kFirstWaits,
    kFirstListen, kFirstMouth2,   kFirstTalk1,    kFirstTalk2,    kFirstTalk3,       kSecondListen,
    kPostureB,    kSecondPose1,   kFromPostureB1, kFromPostureB3, kPostureFollow,    kSecondPose2,
    kToPostureB,  kFromPostureB4, kUnusedClip,    kSecondReacts,  kFromPostureB2,    kFirstPose3,
    kFirstPose4,  kFirstPose5,    kFirstPose6,    kFirstPose7,    kFirstReadyToGo,   kFirstGoes,
    kFirstTurns,  kFirstTalk4,    kFirstMouth4,   kPicture604};

// Walk points and facings for the use verb; the second character's follow
// its posture.
constexpr steps::WalkPointRow kWalkPoints[] = {
    {kPicture604, {152, 135}, 225}, {kPicture605, {135, 142}, 180}, {kDoor, {100, 137}, 90},
    {kPicture601, {102, 132}, 180}, {kPicture602, {204, 189}, 315}, {kPicture603, {150, 186}, 0},
    {kRingClip, {205, 192}, 225},   {kPlayedClip, {205, 192}, 225}, {kHotspot2, {160, 142}, 225},
    {kHotspot1, {160, 142}, 180},   {kHotspot3, {64, 143}, 90},     {kHotspot4, {160, 142}, 225},
    {kHotspot5, {198, 210}, 45},    {kHotspot6, {198, 210}, 45},    {kDoorHotspot, {72, 145}, 135},
    {kFirst, {150, 168}, 45},
};

// The first row's position, 69,144, is the door exit's walk point in kExits. A hero back from room
// 0x20004 therefore stands where it would leave for it.
constexpr steps::CameFrom kArrivals[] = {
    {.flag = kCameFrom20004, .position = {69, 144}, .facing = 0},
    {.flag = kCameFrom20003, .position = {297, 155}, .facing = 315},
};

// What the first character's leaving disables, in both its forms; the
// first form adds its last lines, the second one more.
constexpr uint32_t kGoneTexts[] = {10005, 10013, 10014, 10015, 10016, 10020, 10022, 10023,
                                   10024, 10025, 10026, 10027, 10028, 10031, 10032};

}  // namespace

// Sets the second character's walk point and facing for its posture: second posture 165,181 facing
// 225, first posture 173,141 facing 270. kWalkPoints has no kSecond row, so this is the only place
// its walk point is set. Start calls it, and so do both posture hooks once the variable changes.
void SetSecondPosture(CScene& scene, bool second) {
  if (CSprite* character = steps::FindSprite(scene, kSecond)) {
    character->SetWalkPoint(second ? 165 : 173, second ? 181 : 141);
    character->SetFacing(second ? 225 : 270);
  }
}

// Switches off kGoneTexts plus the caller's extra texts, then puts the played and ring clips in
// state 1. Start calls it on every entry once either gone flag is set, with the 10390 list or with
// {10088}. FirstIsGoneForGood and FirstIsGone call it with their own lists.
void DisableGoneTexts(CScene& scene, std::initializer_list<uint32_t> more) {
  steps::SwitchTexts(scene, kGoneTexts, false);
  steps::SwitchTexts(scene, more, false);
  scene.SetObjectState(kPlayedClip, 1);
  scene.SetObjectState(kRingClip, 1);
}

}  // namespace room20005

// Declares the room's variables, seven items with their resources and one music track, all through
// StandardDefine.
int CRoom20005::Define() {
  using namespace room20005;
  static constexpr uint32_t kVars[] = {kPicture604Taken,
                                       kPicture605Taken,
                                       kDoor20005Open,
                                       kPicture601Taken,
                                       kRoom20005Picture602Taken,
                                       kRoom20005Picture603Taken,
                                       kEnable10145,
                                       kEnable10186,
                                       kEnable10171,
                                       kRoom20005LineCutscene,
                                       kRoom20005ArrivedFrom20003,
                                       kRoom20005FirstGone,
                                       kFirstGoneAfter10390,
                                       kSequenceDone,
                                       kCutsceneDue,
                                       kRoom20005SecondPosture,
                                       kFrontLayers,
                                       kBackLayers,
                                       kRoom20005CutscenePlayed,
                                       kCameFrom20005};
  static constexpr steps::ItemRow kItems[] = {
      {kItem601, 0x40101}, {kItem604, 0x40102}, {kItem602, 0x40103}, {kTradedItem, 0x40104},
      {kItem603, 0x40105}, {0xA0106, 0x40106},  {kItem605, 0x40107}};
  static constexpr steps::TrackRow kTracks[] = {{kTrack, 0x2000007}};
  return steps::StandardDefine(*this, kVars, kItems, kTracks);
}

// SetMouthClips runs last, after AddObjects has created the clips it pairs and AddCharacters has
// grouped them under their characters.
void CRoom20005::BuildObjects() {
  using namespace room20005;
  CScene& scene = steps::SceneOf(*this);
  steps::AddObjects(scene, kObjects);
  steps::AddSounds(scene, kSounds);
  steps::UseWalkMap(scene, 0x6000C, 0x800000C);
  steps::AddHotspots(scene, kHotspots);
  steps::AddSharedCharacters(scene);
  steps::AddCharacters(scene, kCharacters);
  steps::SetMouthClips(scene, kMouths);
}

// LoadRoom must come before BuildObjects. Every table call after it looks up objects that
// BuildObjects created.
int CRoom20005::Enter() {
  using namespace room20005;
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW09");
  BuildObjects();
  steps::SetPriorities(scene, kPriorities);
  steps::SetBands(scene, kBands);
  steps::SetPositions(scene, kPositions);
  steps::SetLayers(scene, kLayers);
  steps::AddInteractive(scene, kInteractive);
  if (CSprite* first = steps::FindSprite(scene, kFirst)) first->SetLinkFlags(5);
  if (CSprite* second = steps::FindSprite(scene, kSecond)) second->SetLinkFlags(9);
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  // kFirstTalk3 gets an 11-entry frame list and keeps its mode. The list runs
  // 2,3,4,4,3,7,3,4,2,10,4.
  steps::SetFrameList(scene, kFirstTalk3, {2, 3, 4, 4, 3, 7, 3, 4, 2, 10, 4}, steps::kKeepMode);
  if (CAnimSprite* idle = steps::FindClip(scene, kIdleA)) {
    // kIdleA repeats one more than RandomPick(3) times, at 2 fps. It holds frame 1 for three steps
    // and then shows frame 2. FirstWaits gives kFirstWaits the same frame pattern.
    steps::ApplyPlayback(*idle,
                         {.repeat = steps::RandomPick(3) + 1, .fps = 2, .frames = {1, 1, 1, 2}});
  }
  steps::PlayClip(scene, kAmbientClip);
  steps::PlayClip(scene, kIdleA);
  steps::StartMusic(scene, kTrack, 1521, 133527);
  // The base Enter runs only after every object is built and placed.
  return CRoom::Enter();
}

int CRoom20005::Leave() { return steps::StandardLeave(*this); }

int CRoom20005::Shutdown() { return steps::StandardShutdown(*this); }

int CRoom20005::Start() {
  using namespace room20005;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  auto var = [state](uint32_t id) { return state->GetVar(id); };
  steps::ShowHero(scene, 1);
  // Each picture shows only while its variable is 0. The layered picture follows kSequenceDone,
  // which SecondGoesBackToItsFirstPosture sets right after hiding it.
  for (auto [picture, taken] :
       {std::pair{kPicture601, kPicture601Taken}, std::pair{kPicture605, kPicture605Taken},
        std::pair{kPicture602, kRoom20005Picture602Taken},
        std::pair{kPicture603, kRoom20005Picture603Taken},
        std::pair{kLayeredPicture, kSequenceDone}}) {
    steps::Show(scene, picture, var(taken) == 0 ? 1 : 0);
  }
  // Text 10420 is switched off once room 0x10002's variable for giving 0xA0008 is 1.
  if (var(kRoom10002GaveA0008) == 1) scene.SetTextEnabled(10420, false);
  // The door variable is copied from room 0x20004's on every Start, so the two rooms show one
  // door. Any value other than 1 there counts as closed.
  state->SetVar(kDoor20005Open, var(kDoor20004Open) == 1 ? 1 : 0);
  steps::ShowDoor(scene, kDoorStep);
  // The same show/remove rule OperateDoor applies after each toggle, applied here to the state
  // just copied.
  if (var(kDoor20005Open) == 1) {
    steps::Show(scene, kDoorHotspot, 0);
    scene.RemoveInteractive(kDoorHotspot, 0);
  } else {
    steps::Show(scene, kDoorHotspot, 1);
  }
  steps::MarkCameFrom(*this, kCameFrom20005);
  // Layers are restored only in the second posture. If both flags are 1, the back layers are
  // applied second and win. If neither is set, the kLayers values from Enter stay.
  if (var(kRoom20005SecondPosture) == 1) {
    if (var(kFrontLayers) == 1) {
      steps::SetLayer(scene, kSecond, 0x80E8);
      steps::SetLayer(scene, kLayeredPicture, 0x80FC);
    }
    if (var(kBackLayers) == 1) {
      steps::SetLayer(scene, kSecond, 20);
      steps::SetLayer(scene, kLayeredPicture, 30);
    }
  }
  // The arrival from room 0x20003 is the later row: it wins.
  const steps::CameFrom* arrival = steps::PlaceByCameFrom(scene, kArrivals);
  // Only the arrival from room 0x20003 is recorded. It sets kRoom20005ArrivedFrom20003, which
  // switches off text 10428 a few lines below, and clears kWentTo20003.
  if (arrival != nullptr && arrival->flag == kCameFrom20003) {
    state->SetVar(kRoom20005ArrivedFrom20003, 1);
    state->SetVar(kWentTo20003, 0);
  }
  const bool second = var(kRoom20005SecondPosture) == 1;
  if (second) {
    // kPostureB is set to its last frame so it stands where SecondTakesItsSecondPosture left it.
    // Swap then shows it in place of kPostureA.
    if (CAnimSprite* posture = steps::FindClip(scene, kPostureB)) {
      posture->SetFrame(posture->LastFrame());
    }
    steps::Swap(scene, kPostureB, kPostureA);
  } else {
    steps::Swap(scene, kPostureA, kPostureB);
  }
  // Runs before SetWalkPoints. That is harmless because kWalkPoints has no row for kSecond.
  SetSecondPosture(scene, second);
  steps::SetWalkPoints(scene, kWalkPoints);
  // Texts 10423 and 10432 stay on only while room 0x20003's item is not taken.
  scene.SetTextEnabled(10423, var(kRoom20003ItemTaken) == 0);
  scene.SetTextEnabled(10432, var(kRoom20003ItemTaken) == 0);
  scene.SetTextEnabled(10427, var(kRoom20003Text10427Off) == 0);
  scene.SetTextEnabled(10428, var(kRoom20005ArrivedFrom20003) == 0);
  // Either gone flag hides the first character and leaves its picture takeable unless already
  // taken. The 10390 form also switches off 10412–10418.
  if (var(kFirstGoneAfter10390) == 1 || var(kRoom20005FirstGone) == 1) {
    steps::Show(scene, kFirst, 0);
    steps::Show(scene, kPicture604, var(kPicture604Taken) == 0 ? 1 : 0);
    if (var(kFirstGoneAfter10390) == 1) {
      DisableGoneTexts(scene, {10412, 10413, 10414, 10415, 10416, 10417, 10418});
    } else {
      DisableGoneTexts(scene, {10088});
    }
  }
  return CRoom::Start();
}
