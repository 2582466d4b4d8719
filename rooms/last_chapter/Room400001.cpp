// Room 0x400001's set-up: what it declares, the objects Enter builds from
// its tables, and Start, which rebuilds the deliveries and the character's
// phase from the variables, places the hero by where he came from and
// resumes the countdown.
#include "rooms/last_chapter/Room400001.h"

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Countdown.h"
#include "rooms/last_chapter/Room400001Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room400001 {
namespace {

// The clips and pictures in the order Enter creates them.
constexpr steps::ObjectRow kObjects[] = {
    {kIdleFirst, 0x81701}, {0x21702, 0x81702},           {0x2170D, 0x8170D},
    {kMakeFirst, 0x81703}, {kMakeSecond, 0x81704},       {kIdleSecond, 0x81705},
    {0x21706, 0x81706},    {kSecondPlace, 0x81707},      {0x21708, 0x81708},
    {0x2170C, 0x8170C},    {0x21709, 0x81709},           {0x2170A, 0x8170A},
    {0x2170B, 0x8170B},    {kTakingThePicture, 0x8170E}, {0x10801, 0x40801},
    {0x10802, 0x40802},    {0x10803, 0x40803},           {0x10804, 0x40804},
    {0x10805, 0x40805},    {0x10807, 0x40807},           {0x10808, 0x40808},
};

constexpr steps::HotspotRow kHotspots[] = {
    {kPlace, {154, 184}, 167, 40, 40}, {0xE1602, {343, 109}, 94, 67, 0},
    {0xE1603, {452, 155}, 35, 34, 0},  {kFaced, {398, 183}, 18, 7, 0},
    {0xE1605, {511, 141}, 5, 12, 0},   {0xE1606, {499, 149}, 9, 6, 0},
    {0xE1607, {518, 150}, 28, 18, 0},
};

constexpr uint32_t kCharacterClips[] = {kIdleFirst,   0x21702, 0x2170D, kIdleSecond, 0x21706,
                                        kSecondPlace, 0x21708, 0x2170C, 0x21709,     0x2170A};

constexpr steps::CharacterRow kCharacters[] = {
    {kCharacter, kCharacterClips, 0x2170D, POINT{310, 157}}};

constexpr steps::MouthRow kMouths[] = {{0x21702, 0x2170D}, {0x2170C, kSecondPlace}};

constexpr uint32_t kInteractive[] = {kCharacter, 0x10801, 0x10802, 0x10803, kPlace, 0xE1602,
                                     0xE1603,    kFaced,  0xE1605, 0xE1606, 0xE1607};

// Priority on, behind the planes given.
constexpr steps::PriorityRow kPriorities[] = {{kTakingThePicture, 0x07000000},
                                              {kCharacter, 0x03000000}};

constexpr steps::WalkBand kBands[] = {{181, 239}, {98, 191}};

// Drawn blended, at the opacity given.
constexpr steps::LayerRow kBlended[] = {{kMakeFirst, 20}, {kMakeSecond, 20}, {0x10808, 80}};

constexpr steps::PositionRow kPositions[] = {
    {kIdleFirst, {267, 161}},  {0x21702, {267, 161}},          {0x2170D, {267, 161}},
    {kIdleSecond, {267, 161}}, {0x21706, {267, 161}},          {kSecondPlace, {327, 85}},
    {0x21708, {340, 94}},      {0x2170C, {327, 85}},           {0x21709, {340, 94}},
    {0x2170A, {340, 94}},      {kMakeFirst, {400, 175}},       {kMakeSecond, {398, 174}},
    {0x2170B, {0, 115}},       {kTakingThePicture, {147, 41}}, {0x10801, {94, 128}},
    {0x10802, {76, 143}},      {0x10803, {138, 160}},          {0x10804, {169, 189}},
    {0x10805, {189, 192}},     {0x10807, {274, 189}},          {0x10808, {98, 170}},
};

// 0x10808 keeps the layer its entry brings.
constexpr steps::LayerRow kLayers[] = {
    {kIdleFirst, 33000}, {0x21702, 33000},
    {0x2170D, 33000},    {kIdleSecond, 33000},
    {0x21706, 33000},    {kSecondPlace, 0},
    {0x21708, 0},        {0x2170C, 0},
    {0x21709, 0},        {0x2170A, 0},
    {kMakeFirst, 10},    {kMakeSecond, 10},
    {0x2170B, 0},        {kTakingThePicture, 10},
    {0x10801, 10},       {0x10802, 0},
    {0x10803, 0},        {0x10804, 20},
    {0x10805, 10},       {0x10807, 30},
};

constexpr uint32_t kHiddenAtEnter[] = {
    0x21702, 0x2170D, kIdleSecond, 0x21706,    kSecondPlace, 0x21708,
    0x2170C, 0x21709, 0x2170A,     kMakeFirst, kMakeSecond,  kTakingThePicture,
    0x10802, 0x10803, 0x10804,     0x10805,    0x10807,      0x10808};

constexpr steps::WalkPointRow kWalkPoints[] = {
    {0x10801, {233, 167}, 90},  {0x10802, {233, 167}, 90},  {0x10803, {251, 169}, 90},
    {0x10804, {280, 172}, 0},   {0x10805, {280, 172}, 0},   {0x10807, {280, 172}, 0},
    {kPlace, {332, 215}, 135},  {0xE1602, {370, 192}, 225}, {0xE1603, {435, 192}, 225},
    {kFaced, {380, 192}, 270},  {0xE1605, {486, 182}, 225}, {0xE1606, {486, 182}, 225},
    {0xE1607, {510, 182}, 225},
};
constexpr steps::WalkPointRow kCharacterFirstPlace = {kCharacter, {357, 215}, 45};
constexpr steps::WalkPointRow kCharacterSecondPlace = {kCharacter, {338, 179}, 180};

// The character's lines of its first place, off once it stands in its
// second.
constexpr uint32_t kFirstPlaceLines[] = {23008, 23005, 23004, 23011, 23028, 23029,
                                         23030, 23031, 23049, 23055, 23111, 23114};

// From room 0x400002, and by the journey (room 0x20009's came-from flag is
// still set when it arrives).
constexpr steps::CameFrom kArrivals[] = {
    {.flag = kCameFrom400002, .position = {531, 200}, .facing = 90, .centerCamera = true},
    {.flag = kCameFrom20009,
     .position = {245, 168},
     .facing = 270,
     .centerCamera = true,
     .showHero = true},
};

void SecondPlace(CScene& scene, CGameState& state) {
  steps::ShowAll(scene, {0x10801, kIdleFirst}, 0);
  steps::ShowAll(scene, {0x10802, 0x10808, 0x10803, kSecondPlace}, 1);
  if (CSprite* character = steps::FindSprite(scene, kCharacter)) character->SetTalkPoint(340, 82);
  steps::SwitchTexts(scene, kFirstPlaceLines, false);
  state.SetVar(Var400001Phase2Seen, 1);
  scene.SetObjectState(kCharacter, 1);
  steps::PlayClip(scene, kSecondPlace);
  if (CSpriteGroup* character = steps::FindGroup(scene, kCharacter))
    character->SetListenClip(kSecondPlace);
}

}  // namespace

bool AllDelivered(const CGameState& state) {
  for (uint32_t flag : kDeliveryFlags) {
    if (state.GetVar(flag) != 1) return false;
  }
  return true;
}

void Deliver(CScene& scene, const Delivery& delivery) {
  steps::Show(scene, delivery.picture, 1);
  scene.RemoveItem(delivery.item, 0);
  CGameState& state = *scene.GetGameState();
  state.SetVar(delivery.flag, 1);
  state.SetVar(kDeliveryMade, 1);
}

}  // namespace room400001

int CRoom400001::Define() {
  using namespace room400001;
  static constexpr uint32_t kVars[] = {
      kCameFrom400001, kDeliveredA02AC, kDeliveredA0284, kDeliveredA0285, Var400001Phase2,
      kPictureGone,    kDeliveryMade,   kLeaveArea,      kDeclaredOnly,   Var400001Phase2Seen};
  static constexpr steps::ItemRow kItems[] = {{countdown::kCountdownItem, 0x40281},
                                              {kItemA0282, 0x40282},
                                              {kItemA0283, 0x40283},
                                              {kItemA0284, 0x40284},
                                              {kItemA0285, 0x40285},
                                              {kItemA0286, 0x40286}};
  static constexpr steps::TrackRow kTracks[] = {{kTrack, 0x200000F}};
  return steps::StandardDefine(*this, kVars, kItems, kTracks);
}

void CRoom400001::BuildObjects() {
  using namespace room400001;
  CScene& scene = steps::SceneOf(*this);
  steps::AddObjects(scene, kObjects);
  steps::AddSharedCharacter(scene);
  steps::AddHotspots(scene, kHotspots);
  scene.AddRoomObject(0, countdown::kTimer);
  steps::AddSound(scene, 0xD02A1, 0x8002A1, 0);
  steps::AddSound(scene, kIdleSound, 0x8002A2, 1);
  steps::UseWalkMap(scene, 0x60017, 0x8000017);
  steps::AddCharacters(scene, kCharacters);
  steps::SetMouthClips(scene, kMouths);
  steps::AddInteractive(scene, kInteractive);
}

int CRoom400001::Enter() {
  using namespace room400001;
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW22");
  BuildObjects();
  steps::SetPriorities(scene, kPriorities);
  steps::SetBands(scene, kBands);
  if (CSprite* scene23120 = steps::FindSprite(scene, kTakingThePicture)) {
    scene23120->SetFootOffset(103, 128);
    scene23120->SetWalkMap(scene.GetWalkMap());
  }
  for (const steps::LayerRow& blended : kBlended) {
    if (CSprite* sprite = steps::FindSprite(scene, blended.id)) {
      sprite->SetDrawFlag10(1);
      sprite->SetOpacity(static_cast<int>(blended.layer));
    }
  }
  if (CSprite* character = steps::FindSprite(scene, kCharacter)) character->SetLinkFlags(5);
  steps::SetPositions(scene, kPositions);
  steps::SetLayers(scene, kLayers);
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  steps::SetPlayback(scene, kSecondPlace, {.fps = 1, .frames = {1, 1, 1, 2}});
  steps::PlayClip(scene, kIdleFirst, {.repeat = 5, .fps = 3});
  steps::PlayClip(scene, 0x2170B);
  steps::PlaySound(scene, 0xD02A1);
  return CRoom::Enter();
}

int CRoom400001::Leave() { return steps::StandardLeave(*this); }

int CRoom400001::Shutdown() { return steps::StandardShutdown(*this); }

int CRoom400001::Start() {
  using namespace room400001;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  steps::ShowHero(scene, 1);
  for (const Delivery& delivery : {kDeliverA02AC, kDeliverA0284, kDeliverA0285})
    steps::Show(scene, delivery.picture, state.GetVar(delivery.flag));
  const bool secondPlace = state.GetVar(Var400001Phase2) == 1;
  if (secondPlace) SecondPlace(scene, state);
  if (state.GetVar(kPictureGone) == 1) steps::Show(scene, 0x10803, 0);
  // The own flag still set: a game saved here was loaded, which stopped the
  // music.
  if (state.GetVar(kCameFrom20009) != 0 || state.GetVar(kCameFrom400001) != 0)
    steps::StartMusic(scene, kTrack, 3043, 111027);
  const steps::CameFrom* arrival = steps::PlaceByCameFrom(scene, kArrivals);
  if (arrival != nullptr && arrival->flag == kCameFrom20009 &&
      state.GetVar(kRoom20002PictureTaken) == 1) {
    scene.RemoveItem(kItemA00A3, 0);
  }
  state.SetVar(kCameFrom400001, 1);
  if (AllDelivered(state)) scene.SetVerbText3(kPlace, kWordUse);
  countdown::ResumeCountdown(scene);
  steps::SetWalkPoints(scene, kWalkPoints);
  const steps::WalkPointRow place[] = {secondPlace ? kCharacterSecondPlace : kCharacterFirstPlace};
  steps::SetWalkPoints(scene, place);
  steps::InputOn(scene);
  return CRoom::Start();
}
