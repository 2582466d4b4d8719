// Room 0x800006's set-up: what it declares, the objects Enter builds from
// its tables, and Start, which brings back the pictures and the two idle
// characters' pose from the variables, places the hero by the way he came
// and restores the area timer.
#include "rooms/last_chapter/Room800006.h"

#include "objects/Sprite.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Area80.h"
#include "rooms/last_chapter/Room800006Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room800006 {
namespace {

// Enter creates these in this order, each from the entry numbered after it.
constexpr uint32_t kClips[] = {kA2First,       kA1First,     kA2Second,      kA1Second,   kResting,
                               kB2First,       kB1First,     kB2Second,      kB1Second,   kTurning,
                               kSpeakerSpeaks, kDouble33103, kSpeakerListen, kDouble33100};
// kFrame and kShadow start hidden; Start shows kFrame only once kFrameBroughtOut is 1.
constexpr uint32_t kPictures[] = {kFrame, kPicture, kShadow};

// kShelf is the hotspot whose walk point MoveShelfWalkPoint moves once the picture is taken.
constexpr steps::HotspotRow kHotspots[] = {
    {kHotspot01, {60, 0}, 25, 89, 0},    {kHotspot02, {111, 0}, 78, 30, 0},
    {kHotspot03, {190, 0}, 40, 40, 0},   {kHotspot04, {255, 0}, 65, 43, 0},
    {kHotspot05, {83, 89}, 17, 12, 10},  {kHotspot06, {166, 91}, 20, 9, 10},
    {kHotspot07, {145, 91}, 15, 8, 10},  {kHotspot08, {191, 92}, 17, 8, 10},
    {kHotspot09, {306, 91}, 13, 10, 10}, {kHotspot0A, {109, 46}, 33, 40, 0},
    {kHotspot0B, {230, 200}, 34, 40, 0}, {kHotspot0C, {211, 207}, 25, 23, 10},
    {kShelf, {75, 92}, 245, 20, 0},      {kHotspot0E, {163, 117}, 14, 12, 0},
    {kHotspot0F, {247, 92}, 17, 11, 10}, {kHotspot10, {292, 93}, 14, 9, 10},
    {kHotspot11, {160, 46}, 32, 40, 0},  {kHotspot12, {211, 46}, 32, 40, 0},
    {kHotspot13, {263, 46}, 33, 40, 0},
};

// The ambient sound, the only row with 0, is started by Enter itself.
constexpr steps::SoundRow kSounds[] = {{kAmbientSound, 0}, {kSound33099, 1}, {kDoubleSound, 1}};

// The A1 pair serves pose 1, the A2 pair pose 2; the B list follows the same pattern.
constexpr uint32_t kIdlerAClips[] = {kA2First, kA1First, kA2Second, kA1Second};
constexpr uint32_t kIdlerBClips[] = {kB2First, kB1First, kB2Second, kB1Second};
constexpr uint32_t kSpeakerClips[] = {kTurning, kSpeakerSpeaks, kSpeakerListen};

// The second clip of each idle pair speaks for itself; the third
// character speaks through its listen clip.
constexpr steps::CharacterRow kCharacters[] = {
    {kIdlerA, kIdlerAClips, kA1Second, POINT{116, 47}},
    {kIdlerB, kIdlerBClips, kB1Second, POINT{230, 42}},
    {kSpeaker, kSpeakerClips, kSpeakerListen, POINT{28, 82}},
};

// Each idle character's second clips act as their own mouth clips; only the speaker has a separate
// mouth clip, its listen clip.
constexpr steps::MouthRow kMouths[] = {{kA2Second, kA2Second},
                                       {kA1Second, kA1Second},
                                       {kB2Second, kB2Second},
                                       {kB1Second, kB1Second},
                                       {kSpeakerSpeaks, kSpeakerListen}};

constexpr uint32_t kInteractive[] = {
    kFrame,     kPicture,   kResting,   kIdlerA,    kIdlerB,    kHotspot01, kHotspot02, kHotspot03,
    kHotspot04, kHotspot05, kHotspot06, kHotspot07, kHotspot08, kHotspot09, kHotspot0A, kHotspot0B,
    kHotspot0C, kShelf,     kHotspot0E, kHotspot0F, kHotspot10, kHotspot11, kHotspot12, kHotspot13,
};

// Drawn behind the priority planes of the walk map's band.
constexpr uint32_t kBandPlanes = 0x02000000;
// All five objects are drawn behind the band's priority planes.
constexpr steps::PriorityRow kPriorities[] = {{kSpeaker, kBandPlanes},
                                              {kResting, kBandPlanes},
                                              {kDouble33103, kBandPlanes},
                                              {kDouble33100, kBandPlanes},
                                              {kShadow, kBandPlanes}};
// One band over y 0 to 239.
constexpr steps::WalkBand kBands[] = {{0, 239}};

// The speaker's clips, kTurning and kResting are placed at the origin.
constexpr steps::PositionRow kPositions[] = {
    {kA2First, {94, 47}},     {kA1First, {95, 48}},      {kA2Second, {94, 47}},
    {kA1Second, {95, 48}},    {kResting, {0, 0}},        {kB2First, {193, 44}},
    {kB1First, {193, 44}},    {kB2Second, {193, 44}},    {kB1Second, {193, 44}},
    {kTurning, {0, 0}},       {kSpeakerSpeaks, {0, 0}},  {kDouble33103, {236, 62}},
    {kSpeakerListen, {0, 0}}, {kDouble33100, {160, 74}}, {kFrame, {250, 163}},
    {kPicture, {264, 92}},    {kShadow, {244, 179}},
};

constexpr steps::LayerRow kLayers[] = {
    {kIdlerA, 20},       {kIdlerB, 20},      {kResting, 10},      {kTurning, 0},
    {kSpeakerSpeaks, 0}, {kDouble33103, 30}, {kSpeakerListen, 0}, {kDouble33100, 30},
    {kFrame, 0},         {kPicture, 10},     {kShadow, 29},
};

// Every clip is hidden but the resting one, and the two pictures not there
// yet.
constexpr uint32_t kHiddenAtEnter[] = {kA2First,     kA1First,       kA2Second,    kA1Second,
                                       kB2First,     kB1First,       kB2Second,    kB1Second,
                                       kTurning,     kSpeakerSpeaks, kDouble33103, kSpeakerListen,
                                       kDouble33100, kFrame,         kShadow};

// The first clip of each idle pair: three passes at 3 fps.
constexpr uint32_t kIdleFirsts[] = {kB1First, kA1First, kB2First, kA2First};

// kHotspot0B and kHotspot0C share the point (235, 215), facing 0.
constexpr steps::WalkPointRow kWalkPoints[] = {
    {kIdlerA, {152, 187}, 135},    {kIdlerB, {177, 187}, 225},    {kHotspot01, {105, 185}, 135},
    {kHotspot02, {156, 185}, 180}, {kHotspot03, {214, 185}, 180}, {kHotspot04, {292, 185}, 180},
    {kHotspot05, {105, 185}, 135}, {kHotspot06, {195, 185}, 135}, {kHotspot07, {195, 185}, 135},
    {kHotspot08, {203, 172}, 180}, {kHotspot09, {270, 180}, 225}, {kHotspot0A, {126, 185}, 180},
    {kHotspot0B, {235, 215}, 0},   {kHotspot0C, {235, 215}, 0},   {kShelf, {200, 185}, 180},
    {kHotspot0E, {195, 185}, 135}, {kHotspot0F, {260, 170}, 180}, {kHotspot10, {270, 180}, 225},
    {kHotspot11, {176, 185}, 180}, {kHotspot12, {228, 185}, 180}, {kHotspot13, {280, 185}, 180},
    {kResting, {77, 197}, 90},     {kFrame, {260, 190}, 180},     {kPicture, {267, 185}, 180},
};

// The shelf's walk point once the picture was taken.
constexpr steps::WalkPointRow kShelfEmptied[] = {{kShelf, {262, 185}, 180}};

// Each pose: its variable, the clip pair each idle character starts with,
// and the clip each listens with.
struct Pose {
  // Start calls TakePose for each pose whose variable is 1.
  uint32_t var;
  // Shown and played by TakePose; Enter hid it and gave it three passes at 3 fps.
  uint32_t firstA;
  uint32_t firstB;
  // Becomes idler A's listen clip; for pose 1 it is the same clip kCharacters already gives.
  uint32_t listenA;
  uint32_t listenB;
};
// Pose 1 uses the A1/B1 pairs, pose 2 the A2/B2 pairs. If both variables were 1, Start applies
// both in this order, both clip pairs show, and pose 2's listen clips remain.
constexpr Pose kPoses[] = {
    {kPose1, kA1First, kB1First, kA1Second, kB1Second},
    {kPose2, kA2First, kB2First, kA2Second, kB2Second},
};

// Switched off as the hero comes back from the hub's conversation A.
constexpr uint32_t kTextsDoneAfterA[] = {33002, 33001, 33078, 33079, 2138, 24193, 24194};
// Switched off as the hero comes from room 0x800001.
constexpr uint32_t kText33200 = 33200;
// Used both for the hub arrival below and for Start's direct placement on coming from room
// 0x800001.
constexpr POINT kArrival = {82, 190};
constexpr steps::CameFrom kArrivals[] = {
    {.flag = VarCameFromHub, .position = kArrival, .facing = 0}};

// Shows the pose's first clips, sets both idlers' listen clips, then starts B before A.
void TakePose(CScene& scene, const Pose& pose) {
  steps::ShowAll(scene, {pose.firstA, pose.firstB}, 1);
  if (CSpriteGroup* idler = steps::FindGroup(scene, kIdlerA)) idler->SetListenClip(pose.listenA);
  if (CSpriteGroup* idler = steps::FindGroup(scene, kIdlerB)) idler->SetListenClip(pose.listenB);
  steps::PlayClip(scene, pose.firstB);
  steps::PlayClip(scene, pose.firstA);
}

}  // namespace

// Has external linkage, so it can be called from outside this file. It only overrides the shelf
// row, so it must run after SetWalkPoints(kWalkPoints). The shelf point moves from (200, 185) to
// (262, 185).
void MoveShelfWalkPoint(CScene& scene) { steps::SetWalkPoints(scene, kShelfEmptied); }

}  // namespace room800006

int CRoom800006::Define() {
  using namespace room800006;
  // Ten variables, including the hub's two conversation flags and both pose variables.
  static constexpr uint32_t kVars[] = {kPictureTaken,
                                       kFrameTaken,
                                       kFrameBroughtOut,
                                       VarHubConversationA,
                                       VarHubConversationB,
                                       kScene33100Played,
                                       kLine33099Heard,
                                       kPose1,
                                       kPose2,
                                       kCameFrom800006};
  // Five items, each paired with a number; the last two are given by bare ids rather than named
  // constants.
  static constexpr steps::ItemRow kItems[] = {{kPictureItem, 0x403C1},
                                              {kExchangedItem, 0x403C3},
                                              {kFrameItem, 0x403C2},
                                              {0xA03C4, 0x403C4},
                                              {0xA03C6, 0x403C5}};
  // Unlike Room800005, this room also hands StandardDefine a track row, pairing the area track
  // with a number.
  static constexpr steps::TrackRow kTracks[] = {{area80::kAreaTrack, 0x2000012}};
  return steps::StandardDefine(*this, kVars, kItems, kTracks);
}

int CRoom800006::Enter() {
  using namespace room800006;
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW32");
  steps::AddOwnEntryObjects(scene, kClips);
  steps::AddSharedCharacter(scene);
  steps::AddOwnEntryObjects(scene, kPictures);
  steps::AddHotspots(scene, kHotspots);
  steps::AddSounds(scene, kSounds);
  steps::UseWalkMap(scene, 0x60025, 0x8000025);
  steps::AddCharacters(scene, kCharacters);
  scene.AddRoomObject(0, area80::kAreaTimer);
  steps::SetMouthClips(scene, kMouths);
  steps::AddInteractive(scene, kInteractive);
  // Both idlers get link flags 5; the speaker gets none.
  for (uint32_t id : {kIdlerA, kIdlerB}) {
    if (CSprite* idler = steps::FindSprite(scene, id)) idler->SetLinkFlags(5);
  }
  steps::SetPriorities(scene, kPriorities);
  steps::SetBands(scene, kBands);
  steps::MakeShadow(scene, kShadow);
  steps::SetPositions(scene, kPositions);
  steps::SetLayers(scene, kLayers);
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  // Three passes at 3 fps for the first clip of each idle pair; none of them starts playing until
  // Start's TakePose runs.
  for (uint32_t id : kIdleFirsts) steps::SetPlayback(scene, id, {.repeat = 3, .fps = 3});
  // The ambient sound starts at Enter, before Start runs.
  steps::PlaySound(scene, kAmbientSound);
  return CRoom::Enter();
}

int CRoom800006::Leave() { return steps::StandardLeave(*this); }

int CRoom800006::Shutdown() { return steps::StandardShutdown(*this); }

int CRoom800006::Start() {
  using namespace room800006;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  auto var = [&state](uint32_t id) { return state.GetVar(id); };
  steps::ShowHero(scene, 1);
  // The picture is shown until kPictureTaken is set.
  steps::Show(scene, kPicture, var(kPictureTaken) == 0 ? 1 : 0);
  // Without kFrameBroughtOut the frame stays hidden, as Enter left it, whatever kFrameTaken holds.
  if (var(kFrameBroughtOut) == 1) steps::Show(scene, kFrame, var(kFrameTaken) == 0 ? 1 : 0);
  steps::SetWalkPoints(scene, kWalkPoints);
  // Must follow the line above, which would otherwise restore the shelf's old point.
  if (var(kPictureTaken) == 1) MoveShelfWalkPoint(scene);
  area80::RestoreAreaTimer(scene, area80::kAreaTimer);
  // Own flag still set: a game saved here was loaded, which stopped the
  // music. From the hub the track starts again, keeping its place.
  const bool reloaded = steps::MarkCameFrom(*this, kCameFrom800006);
  if (reloaded || var(VarCameFromHub) != 0) area80::StartAreaMusic(scene);
  // From room 0x800001 its flag stays set: the first event clears it and
  // has the hero speak.
  if (var(kCameFrom800001) == 1) {
    scene.SetTextEnabled(kText33200, false);
    state.SetVar(kPose1, 1);
    steps::PlaceHero(scene, kArrival.x, kArrival.y, 0);
  }
  // Only the hub flag is matched here.
  const steps::CameFrom* arrival = steps::PlaceByCameFrom(scene, kArrivals);
  if (arrival != nullptr && arrival->flag == VarCameFromHub) {
    // Pose 2 replaces pose 1, so only one pose takes effect below.
    state.SetVar(kPose2, 1);
    state.SetVar(kPose1, 0);
    // Clearing the flag makes the hero say kLineBackFromHub once, not on each later hub arrival.
    if (var(VarHubConversationADone) == 1) {
      steps::SwitchTexts(scene, kTextsDoneAfterA, false);
      state.SetVar(VarHubConversationADone, 0);
      scene.HeroSay(kLineBackFromHub);
    }
  }
  // If neither pose variable is 1, the idle clips stay hidden, as Enter left them.
  for (const Pose& pose : kPoses) {
    if (var(pose.var) == 1) TakePose(scene, pose);
  }
  return CRoom::Start();
}
