// Room 0x20005's set-up: what it declares, the objects Enter builds from
// its tables, and Start, which rebuilds the room from the variables (the
// pictures taken, the shared door, the second character's posture and
// layers, the first character gone) and places the hero by where it came
// from.
#include "rooms/area2/Room20005.h"

#include "objects/AnimSprite.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/area2/Room20005Page.h"
#include "sound/SoundObject.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room20005 {
namespace {

// Clips, pictures and sound effects in the order Enter creates them.
constexpr steps::ObjectRow kObjects[] = {
    {0x20A01, 0x80A01},  {0x20A02, 0x80A02},  {0x20A03, 0x80A03},  {0x20A04, 0x80A04},
    {0x20A05, 0x80A05},  {0x20A06, 0x80A06},  {0x20A07, 0x80A07},  {0x20A23, 0x80A22},
    {0x20A24, 0x80A23},  {0x20A26, 0x80A25},  {0x20A27, 0x80A26},  {0x20A08, 0x80A08},
    {0x20A09, 0x80A09},  {0x20A0A, 0x80A0A},  {0x20A0B, 0x80A0B},  {0x20A0C, 0x80A0C},
    {0x20A0D, 0x80A0D},  {0x20A0F, 0x80A0F},  {0x20A10, 0x80A10},  {0x20A11, 0x80A11},
    {0x20A12, 0x80A12},  {0x20A13, 0x80A13},  {0x20A14, 0x80A14},  {0x20A15, 0x80A15},
    {0x20A18, 0x80A15},  {0x20A16, 0x80A16},  {0x20A17, 0x80A17},  {0x20A19, 0x80A18},
    {0x20A1A, 0x80A19},  {0x20A1B, 0x80A1A},  {0x20A1C, 0x80A1B},  {0x20A1D, 0x80A1C},
    {0x20A1E, 0x80A1D},  {0x20A1F, 0x80A1E},  {0x20A20, 0x80A1F},  {0x20A21, 0x80A20},
    {0x20A22, 0x80A21},  {0x20A25, 0x80A24},  {0x20A28, 0x80A28},  {0x20A29, 0x80A29},
    {0x10601, 0x40601},  {0x10602, 0x40602},  {0x10603, 0x40603},  {0x10604, 0x40604},
    {0x10605, 0x40605},  {0x10606, 0x40606},  {0xD0101, 0x800101}, {0xD0102, 0x800102},
    {0xD0103, 0x800103}, {0xD0104, 0x800104}, {0xD0105, 0x800105}, {0xD0106, 0x800108},
    {0xD0107, 0x800107}, {0xD0108, 0x800106}, {0xD0109, 0x800109}, {0xD010A, 0x80010A},
    {0xD010B, 0x80010B}, {0xD010C, 0x80010C}, {0xD010D, 0x80010D}, {0xD010E, 0x80010E},
    {0xD010F, 0x80010F}, {0xD0110, 0x800110}, {0xD0111, 0x800111}, {0xD0112, 0x800112},
};

constexpr steps::HotspotRow kHotspots[] = {
    {0xE0901, {140, 61}, 27, 34, 0},      {0xE0903, {172, 80}, 15, 17, 0},
    {0xE0905, {7, 25}, 30, 55, 0},        {0xE0906, {187, 24}, 23, 39, 10},
    {0xE0907, {65, 222}, 55, 17, 0},      {0xE0908, {120, 187}, 35, 20, 0},
    {kDoorHotspot, {47, 62}, 20, 37, 10},
};

constexpr uint32_t kFirstClips[] = {0x20A03, 0x20A04, 0x20A05, 0x20A06, 0x20A07, 0x20A23,
                                    0x20A24, 0x20A26, 0x20A27, 0x20A08, 0x20A09, 0x20A0A,
                                    0x20A1B, 0x20A1C, 0x20A1D, 0x20A1E, 0x20A1F, 0x20A20,
                                    0x20A21, 0x20A22, 0x20A28, 0x20A29};
constexpr uint32_t kSecondClips[] = {0x20A0C, 0x20A0D, 0x20A0F, 0x20A10, 0x20A11, 0x20A12,
                                     0x20A13, 0x20A14, 0x20A15, 0x20A18, 0x20A19, 0x20A1A};
constexpr uint32_t kVoiceClips[] = {kVoiceClip};

constexpr steps::CharacterRow kCharacters[] = {
    {kFirst, kFirstClips, kFirstListen, POINT{32, 58}},
    {kSecond, kSecondClips, 0x20A0C},
    {kVoice, kVoiceClips, kVoiceClip},
};

constexpr steps::MouthRow kMouths[] = {
    {0x20A0A, 0x20A24}, {0x20A09, 0x20A27}, {0x20A08, 0x20A26}, {0x20A28, 0x20A29}};

// Priority on, behind the planes given.
constexpr steps::PriorityRow kPriorities[] = {
    {kFirst, 0x03000000},  {0x20A01, 0x04000000},   {kRingClip, 0x04000000}, {0x10604, 0x0D000000},
    {0x10605, 0x02000000}, {kPostureB, 0x0D000000}, {0x20A12, 0x0D000000},   {0x20A13, 0x0D000000},
    {0x20A14, 0x0D000000}, {0x20A15, 0x0D000000},   {0x20A18, 0x0D000000},   {0x20A19, 0x0D000000},
    {kDoor, 0x03000000},
};

constexpr steps::WalkBand kBands[] = {{67, 239}, {80, 153}, {80, 160}, {0, 159}};

constexpr steps::PositionRow kPositions[] = {
    {0x20A01, {201, 80}}, {0x20A02, {44, 32}},   {0x20A03, {-22, 40}},  {0x20A04, {9, 61}},
    {0x20A05, {0, 0}},    {0x20A06, {0, 64}},    {0x20A07, {0, 64}},    {0x20A23, {0, 64}},
    {0x20A24, {0, 64}},   {0x20A26, {0, 65}},    {0x20A27, {4, 64}},    {0x20A08, {0, 65}},
    {0x20A09, {-1, 64}},  {0x20A0A, {0, 64}},    {0x20A0B, {261, 150}}, {0x20A0C, {155, 19}},
    {0x20A0D, {155, 19}}, {0x20A0F, {155, 19}},  {0x20A10, {155, 19}},  {0x20A11, {155, 19}},
    {0x20A12, {155, 57}}, {0x20A13, {162, 50}},  {0x20A14, {162, 50}},  {0x20A15, {125, 47}},
    {0x20A18, {125, 47}}, {0x20A16, {199, 6}},   {0x20A17, {0, 0}},     {0x20A19, {162, 50}},
    {0x20A1A, {155, 19}}, {0x20A1B, {0, 62}},    {0x20A1C, {0, 62}},    {0x20A1D, {0, 62}},
    {0x20A1E, {0, 62}},   {0x20A1F, {0, 62}},    {0x20A20, {197, 70}},  {0x20A21, {164, 62}},
    {0x20A22, {57, 64}},  {0x20A25, {92, 52}},   {0x20A28, {0, 64}},    {0x20A29, {0, 64}},
    {0x10601, {92, 94}},  {0x10602, {216, 186}}, {0x10603, {131, 147}}, {0x10604, {172, 135}},
    {0x10605, {110, 70}}, {0x10606, {190, 91}},
};

constexpr steps::LayerRow kLayers[] = {
    {0x20A01, 10}, {0x20A02, 0},  {0x20A0B, 0x80F2}, {0x20A16, 0},  {0x20A17, 0},  {kFirst, 0x80E8},
    {0x20A0C, 10}, {0x20A0D, 10}, {0x20A0F, 20},     {0x20A10, 20}, {0x20A11, 20}, {0x20A12, 10},
    {0x20A13, 10}, {0x20A14, 10}, {0x20A15, 10},     {0x20A18, 10}, {0x20A19, 10}, {0x20A1A, 20},
    {0x10601, 0},  {0x10602, 0},  {0x10603, 0x80E8}, {0x10604, 0},  {0x10605, 0},  {0x10606, 20},
};

constexpr uint32_t kInteractive[] = {kFirst,  kSecond, 0x10604, 0x10605, kDoor,   0x10601,
                                     0x10602, 0x10603, 0x20A16, 0x20A01, 0xE0901, 0xE0903,
                                     0xE0905, 0xE0906, 0xE0907, 0xE0908, 0xE0909};

constexpr uint32_t kHiddenAtEnter[] = {
    0x20A03, 0x20A04, 0x20A05, 0x20A06, 0x20A07, 0x20A23, 0x20A24, 0x20A27, 0x20A08,
    0x20A09, 0x20A0A, 0x20A0C, 0x20A0D, 0x20A0F, 0x20A10, 0x20A11, 0x20A12, 0x20A14,
    0x20A15, 0x20A18, 0x20A17, 0x20A19, 0x20A1A, 0x20A1B, 0x20A1C, 0x20A1D, 0x20A1E,
    0x20A1F, 0x20A20, 0x20A21, 0x20A22, 0x20A28, 0x20A29, 0x10604};

// Sound effects that play once or without end; the others keep their own.
constexpr uint32_t kEndlessSounds[] = {0xD0103, 0xD0104, 0xD0105};
constexpr uint32_t kOnceSounds[] = {0xD0101, 0xD0106, 0xD0108, 0xD010A, 0xD010C, 0xD0111, 0xD0112};

// Walk points and facings for the use verb; the second character's follow
// its posture.
constexpr steps::WalkPointRow kWalkPoints[] = {
    {0x10604, {152, 135}, 225},   {0x10605, {135, 142}, 180},     {kDoor, {100, 137}, 90},
    {0x10601, {102, 132}, 180},   {0x10602, {204, 189}, 315},     {0x10603, {150, 186}, 0},
    {kRingClip, {205, 192}, 225}, {kPlayedClip, {205, 192}, 225}, {0xE0903, {160, 142}, 225},
    {0xE0901, {160, 142}, 180},   {0xE0905, {64, 143}, 90},       {0xE0906, {160, 142}, 225},
    {0xE0907, {198, 210}, 45},    {0xE0908, {198, 210}, 45},      {kDoorHotspot, {72, 145}, 135},
    {kFirst, {150, 168}, 45},
};

constexpr steps::CameFrom kArrivals[] = {
    {.flag = kCameFrom20004, .position = {69, 144}, .facing = 0},
    {.flag = kCameFrom20003, .position = {297, 155}, .facing = 315},
};

// What the first character's leaving disables, in both its forms; the
// first form adds its last lines, the second one more.
constexpr uint32_t kGoneTexts[] = {10005, 10013, 10014, 10015, 10016, 10020, 10022, 10023,
                                   10024, 10025, 10026, 10027, 10028, 10031, 10032};

}  // namespace

void SetSecondPosture(CScene& scene, bool second) {
  if (CSprite* character = steps::FindSprite(scene, kSecond)) {
    character->SetWalkPoint(second ? 165 : 173, second ? 181 : 141);
    character->SetFacing(second ? 225 : 270);
  }
}

void DisableGoneTexts(CScene& scene, std::initializer_list<uint32_t> more) {
  steps::SwitchTexts(scene, kGoneTexts, false);
  steps::SwitchTexts(scene, more, false);
  scene.SetObjectState(kPlayedClip, 1);
  scene.SetObjectState(kRingClip, 1);
}

}  // namespace room20005

int CRoom20005::Define() {
  using namespace room20005;
  static constexpr uint32_t kVars[] = {kPicture604Taken,
                                       kPicture605Taken,
                                       kDoor20005Open,
                                       kPicture601Taken,
                                       kPicture602Taken,
                                       kPicture603Taken,
                                       kEnable10145,
                                       kEnable10186,
                                       kEnable10171,
                                       0xA000B,
                                       0xA000C,
                                       0xA000D,
                                       kFirstGoneAfter10390,
                                       kSequenceDone,
                                       kCutsceneDue,
                                       kRoom20005SecondPosture,
                                       kFrontLayers,
                                       kBackLayers,
                                       kRoom20005CutscenePlayed,
                                       kCameFrom20005};
  static constexpr steps::ItemRow kItems[] = {
      {0xA0101, 0x40101}, {0xA0102, 0x40102}, {0xA0103, 0x40103}, {0xA0104, 0x40104},
      {0xA0105, 0x40105}, {0xA0106, 0x40106}, {0xA0107, 0x40107}};
  static constexpr steps::TrackRow kTracks[] = {{kTrack, 0x2000007}};
  return steps::StandardDefine(*this, kVars, kItems, kTracks);
}

void CRoom20005::BuildObjects() {
  using namespace room20005;
  CScene& scene = steps::SceneOf(*this);
  steps::AddObjects(scene, kObjects);
  steps::UseWalkMap(scene, 0x6000C, 0x800000C);
  steps::AddHotspots(scene, kHotspots);
  steps::AddSharedCharacters(scene);
  steps::AddCharacters(scene, kCharacters);
  steps::SetMouthClips(scene, kMouths);
}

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
  steps::SetFrameList(scene, 0x20A0A, {2, 3, 4, 4, 3, 7, 3, 4, 2, 10, 4}, steps::kKeepMode);
  if (CAnimSprite* idle = steps::FindClip(scene, kIdleA)) {
    steps::ApplyPlayback(*idle,
                         {.repeat = steps::RandomPick(3) + 1, .fps = 2, .frames = {1, 1, 1, 2}});
  }
  steps::PlayClip(scene, 0x20A0B);
  steps::PlayClip(scene, kIdleA);
  steps::StartMusic(scene, kTrack, 1521, 133527);
  for (uint32_t id : kEndlessSounds) {
    if (auto* sound = steps::FindSound(scene, id)) sound->SetLoopCount(0);
  }
  for (uint32_t id : kOnceSounds) {
    if (auto* sound = steps::FindSound(scene, id)) sound->SetLoopCount(1);
  }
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
  for (auto [picture, taken] :
       {std::pair{0x10601u, kPicture601Taken}, std::pair{0x10605u, kPicture605Taken},
        std::pair{0x10602u, kPicture602Taken}, std::pair{0x10603u, kPicture603Taken},
        std::pair{kLayeredPicture, kSequenceDone}}) {
    steps::Show(scene, picture, var(taken) == 0 ? 1 : 0);
  }
  if (var(kRoom10002GaveA0008) == 1) scene.SetTextEnabled(10420, false);
  state->SetVar(kDoor20005Open, var(kDoor20004Open) == 1 ? 1 : 0);
  steps::ShowDoor(scene, kDoorStep);
  if (var(kDoor20005Open) == 1) {
    steps::Show(scene, kDoorHotspot, 0);
    scene.RemoveInteractive(kDoorHotspot, 0);
  } else {
    steps::Show(scene, kDoorHotspot, 1);
  }
  steps::MarkCameFrom(*this, kCameFrom20005);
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
  if (arrival != nullptr && arrival->flag == kCameFrom20003) {
    state->SetVar(kRoom20005ArrivedFrom20003, 1);
    state->SetVar(StoryFlag09, 0);
  }
  const bool second = var(kRoom20005SecondPosture) == 1;
  if (second) {
    if (CAnimSprite* posture = steps::FindClip(scene, kPostureB)) {
      posture->SetFrame(posture->LastFrame());
    }
    steps::Swap(scene, kPostureB, kPostureA);
  } else {
    steps::Swap(scene, kPostureA, kPostureB);
  }
  SetSecondPosture(scene, second);
  steps::SetWalkPoints(scene, kWalkPoints);
  scene.SetTextEnabled(10423, var(kRoom20003ItemTaken) == 0);
  scene.SetTextEnabled(10432, var(kRoom20003ItemTaken) == 0);
  scene.SetTextEnabled(10427, var(kRoom20003Text10427Off) == 0);
  scene.SetTextEnabled(10428, var(kRoom20005ArrivedFrom20003) == 0);
  if (var(kFirstGoneAfter10390) == 1 || var(kRoom20005FirstGone) == 1) {
    steps::Show(scene, kFirst, 0);
    steps::Show(scene, 0x10604, var(kPicture604Taken) == 0 ? 1 : 0);
    if (var(kFirstGoneAfter10390) == 1) {
      DisableGoneTexts(scene, {10412, 10413, 10414, 10415, 10416, 10417, 10418});
    } else {
      DisableGoneTexts(scene, {10088});
    }
  }
  return CRoom::Start();
}
