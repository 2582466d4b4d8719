// Room 0x20002's set-up: what it declares, the objects Enter builds from its
// tables, and Start, which rebuilds the room from the variables and places
// the hero when it came through the door.
#include "rooms/area2/Room20002.h"

#include <algorithm>
#include <iterator>

#include "objects/Sprite.h"
#include "rooms/Script.h"
#include "rooms/area2/Room20002Page.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace room20002 {
namespace {

// Clips and their entries in the order Enter creates them.
constexpr steps::ObjectRow kClips[] = {
    {kScenery1, 0x80701},
    {kScenery2, 0x80701},
    {kScenery3, 0x80701},
    {kScenery4, 0x80701},
    {kScenery5, 0x80702},
    {kScenery6, 0x80702},
    {kTarget, 0x80703},
    {kDoor, 0x80704},
    {kScenery7, 0x80705},
    {kSceneSecond, 0x80706},
    {kSceneThird, 0x80707},
    {kSceneFirst, 0x80708},
    {kSceneLast, 0x80709},
    {kOtherTalk1, 0x8070A},
    {kOtherTalk2, 0x8070B},
    {kOtherTalk3, 0x8070C},
    {kOtherTalk4, 0x8070D},
    {kOtherPose, 0x8070E},
    {kOtherTurns, 0x8070F},
    {kOtherMoves, 0x80710},
    {kPickUp, 0x80711},
    {kSitterListen, 0x80712},
    {kSitterReveals, 0x80713},
    {kReachUp, 0x80715},
    {kGiverHandsPicture, 0x80716},
    {kGiverWithGift, 0x80717},
    {kGiverTalk1, 0x80718},
    {kGiverTalk2, 0x80719},
    {kGiverTalk3, 0x8071A},
    {kGiverTalk4, 0x8071B},
    {kGiverTalk5, 0x8071C},
    {kGiverGesture, 0x8071D},
    {kOtherListen, 0x8071E},
    {kGiverLaterListen, 0x8071F},
    {kSitterMouth, 0x80720},
    {kOtherMouth2, 0x80721},
    {kOtherMouth4, 0x80722},
    {kOtherMouth3, 0x80723},
    {kGiverListen, 0x80724},
    {kGiverMouth3, 0x80725},
    {kGiverMouth1, 0x80726},
    {kGiverMouth5, 0x80727},
    {kGiverMouth2, 0x80728},
    {kTargetDone, 0x80703},
    {kSecondDoor, 0x80704},
    {kOtherLaterListen, 0x80729},
    {kOtherTalk5, 0x8072A},
    {kOtherMouth6, 0x8072B},
    {kOtherTalk6, 0x8072C},
};

// Added in BuildObjects after the shared characters, apart from the clips.
constexpr steps::ObjectRow kPictures[] = {{kPicture, 0x405A1}, {kShadow, 0x405AB}};

constexpr uint32_t kSitterClips[] = {kSitterListen, kSitterMouth};
// The giver's children. In Enter every one of them is placed at (175, 110).
constexpr uint32_t kGiverClips[] = {
    kGiverHandsPicture, kGiverWithGift, kGiverTalk3,       kGiverTalk2,   kGiverTalk4,
    kGiverTalk1,        kGiverTalk5,    kGiverLaterListen, kGiverGesture, kGiverListen,
    kGiverMouth5,       kGiverMouth3,   kGiverMouth1,      kGiverMouth2};
// The other's children. In Enter they are placed at (160, 91), or at (162, 92) for those listed in
// kOtherInFront.
constexpr uint32_t kOtherClips[] = {kOtherTurns,  kOtherTalk1,  kOtherTalk2,  kOtherTalk4,
                                    kOtherPose,   kOtherMoves,  kOtherTalk3,  kOtherMouth3,
                                    kOtherListen, kOtherMouth4, kOtherMouth2, kOtherLaterListen,
                                    kOtherTalk5,  kOtherMouth6, kOtherTalk6};

// The other's clips that stand a little apart from the rest.
constexpr uint32_t kOtherInFront[] = {kOtherListen, kOtherMouth2, kOtherLaterListen,
                                      kOtherTalk5,  kOtherMouth6, kOtherTalk6};

// Ties each character's group to its child clips and its listen clip.
constexpr steps::CharacterRow kCharacters[] = {
    {kSitter, kSitterClips, kSitterListen},
    {kGiver, kGiverClips, kGiverListen},
    {kOther, kOtherClips, kOtherListen},
};

// Pairs each talk clip with the clip that moves its mouth. Some mouths are listen clips: the
// giver's gift clip uses kGiverListen, kGiverTalk4 uses kGiverLaterListen, kOtherTalk1 uses
// kOtherListen and kOtherTalk5 uses kOtherLaterListen.
constexpr steps::MouthRow kMouths[] = {
    {kSitterListen, kSitterMouth}, {kGiverWithGift, kGiverListen}, {kGiverTalk1, kGiverMouth1},
    {kGiverTalk2, kGiverMouth2},   {kGiverTalk3, kGiverMouth3},    {kGiverTalk4, kGiverLaterListen},
    {kGiverTalk5, kGiverMouth5},   {kOtherTalk1, kOtherListen},    {kOtherTalk2, kOtherMouth2},
    {kOtherTalk3, kOtherMouth3},   {kOtherTalk4, kOtherMouth4},    {kOtherTalk5, kOtherLaterListen},
    {kOtherTalk6, kOtherMouth6},
};

// Three sounds, each with the value 1.
constexpr steps::SoundRow kSounds[] = {{kTargetSound, 1}, {kMiddleSound, 1}, {kFirstSound, 1}};

// Fourteen hotspots, each with a point, two sizes and a last value of 0 or 10.
constexpr steps::HotspotRow kHotspots[] = {
    {kHotspot1, {176, 33}, 23, 22, 0},    {kHotspot2, {7, 125}, 6, 25, 10},
    {kHotspot3, {80, 128}, 6, 21, 10},    {kHotspot4, {182, 83}, 2, 9, 10},
    {kHotspot5, {233, 83}, 2, 9, 10},     {kHotspot6, {237, 124}, 5, 20, 10},
    {kHotspot7, {255, 85}, 2, 9, 10},     {kHotspot8, {309, 123}, 5, 20, 10},
    {kHotspot9, {152, 72}, 20, 51, 0},    {kHotspot10, {279, 51}, 43, 70, 0},
    {kHotspot11, {0, 144}, 30, 13, 0},    {kHotspot12, {60, 32}, 90, 132, 0},
    {kHotspot13, {33, 136}, 24, 103, 10}, {kHotspot14, {262, 130}, 27, 109, 10},
};

// Twenty ids. Both states of the target and both doors are listed, so whichever state is shown can
// be used.
constexpr uint32_t kInteractive[] = {kTarget,   kTargetDone, kDoor,      kSecondDoor, kPicture,
                                     kHotspot1, kHotspot9,   kHotspot10, kHotspot11,  kHotspot12,
                                     kPickUp,   kHotspot2,   kHotspot3,  kHotspot4,   kHotspot5,
                                     kHotspot6, kHotspot7,   kHotspot8,  kHotspot13,  kHotspot14};

// Priority on, behind the planes given. Of the giver only its clips after
// the first are listed: the group and the clip handing the picture over keep
// priority off.
constexpr steps::PriorityRow kPriorities[] = {
    {kDoor, 0x02000000},        {kSecondDoor, 0x02000000},       {kSceneSecond, 0x04000000},
    {kSceneThird, 0x04000000},  {kSceneFirst, 0x04000000},       {kSceneLast, 0x04000000},
    {kReachUp, 0x04000000},     {kShadow, 0x04000000},           {kSitter, 0x04000000},
    {kOther, 0x04000000},       {kGiverWithGift, 0x04000000},    {kGiverTalk3, 0x04000000},
    {kGiverTalk2, 0x04000000},  {kGiverTalk4, 0x04000000},       {kGiverTalk1, 0x04000000},
    {kGiverTalk5, 0x04000000},  {kGiverLaterListen, 0x04000000}, {kGiverGesture, 0x04000000},
    {kGiverListen, 0x04000000}, {kGiverMouth5, 0x04000000},      {kGiverMouth3, 0x04000000},
    {kGiverMouth1, 0x04000000}, {kGiverMouth2, 0x04000000},
};

// The target and its done state share a point, as do the two doors and the four scene clips. A
// swap between them therefore never moves the picture.
constexpr steps::PositionRow kPositions[] = {
    {kScenery1, {5, 107}},      {kScenery2, {77, 108}},       {kScenery3, {235, 104}},
    {kScenery4, {306, 103}},    {kScenery5, {182, 72}},       {kScenery6, {232, 72}},
    {kScenery7, {254, 75}},     {kTarget, {120, 161}},        {kTargetDone, {120, 161}},
    {kDoor, {187, 66}},         {kSecondDoor, {187, 66}},     {kSceneSecond, {154, 85}},
    {kSceneThird, {154, 85}},   {kSceneFirst, {154, 85}},     {kSceneLast, {154, 85}},
    {kPickUp, {155, 140}},      {kSitterReveals, {141, 128}}, {kReachUp, {248, 80}},
    {kPicture, {211, 172}},     {kShadow, {142, 97}},         {kSitterListen, {125, 117}},
    {kSitterMouth, {125, 117}},
};

// The room's planes, then every character's children on plane 20.
constexpr steps::LayerRow kLayers[] = {
    {kScenery2, 33000},
    {kScenery3, 33000},
    {kSceneSecond, 20},
    {kSceneThird, 20},
    {kSceneFirst, 20},
    {kSceneLast, 20},
    {kPickUp, 10},
    {kSitterReveals, 20},
    {kReachUp, 10},
    {kPicture, 33000},
    {kShadow, 0},
    {kSitterListen, 20},
    {kSitterMouth, 20},
    {kGiverHandsPicture, 20},
    {kGiverWithGift, 20},
    {kGiverTalk3, 20},
    {kGiverTalk2, 20},
    {kGiverTalk4, 20},
    {kGiverTalk1, 20},
    {kGiverTalk5, 20},
    {kGiverLaterListen, 20},
    {kGiverGesture, 20},
    {kGiverListen, 20},
    {kGiverMouth5, 20},
    {kGiverMouth3, 20},
    {kGiverMouth1, 20},
    {kGiverMouth2, 20},
    {kOtherTurns, 20},
    {kOtherTalk1, 20},
    {kOtherTalk2, 20},
    {kOtherTalk4, 20},
    {kOtherPose, 20},
    {kOtherMoves, 20},
    {kOtherTalk3, 20},
    {kOtherMouth3, 20},
    {kOtherListen, 20},
    {kOtherMouth4, 20},
    {kOtherMouth2, 20},
    {kOtherLaterListen, 20},
    {kOtherTalk5, 20},
    {kOtherMouth6, 20},
    {kOtherTalk6, 20},
};

// Every character's children, then the others; the first shared speaking
// character stands visible in this room.
constexpr uint32_t kHiddenAtEnter[] = {
    kSitterListen, kSitterMouth, kGiverHandsPicture, kGiverWithGift,    kGiverTalk3,   kGiverTalk2,
    kGiverTalk4,   kGiverTalk1,  kGiverTalk5,        kGiverLaterListen, kGiverGesture, kGiverListen,
    kGiverMouth5,  kGiverMouth3, kGiverMouth1,       kGiverMouth2,      kOtherTurns,   kOtherTalk1,
    kOtherTalk2,   kOtherTalk4,  kOtherPose,         kOtherMoves,       kOtherTalk3,   kOtherMouth3,
    kOtherListen,  kOtherMouth4, kOtherMouth2,       kOtherLaterListen, kOtherTalk5,   kOtherMouth6,
    kOtherTalk6,   kTargetDone,  kSecondDoor,        kSceneSecond,      kSceneThird,   kSceneFirst,
    kSceneLast,    kPickUp,      kSitterReveals,     kReachUp,          kShadow};
constexpr uint32_t kShownAtEnter[] = {0x20718};

// The target pair and the door pair share walk points, so the hero walks to the same place
// whichever state is shown.
constexpr steps::WalkPointRow kWalkPoints[] = {
    {kTarget, {187, 219}, 135},     {kTargetDone, {187, 219}, 135}, {kDoor, {212, 165}, 180},
    {kSecondDoor, {212, 165}, 180}, {kPickUp, {139, 229}, 270},     {kPicture, {197, 237}, 315},
    {kHotspot1, {215, 165}, 135},   {kHotspot2, {105, 220}, 90},    {kHotspot3, {105, 220}, 45},
    {kHotspot4, {215, 165}, 135},   {kHotspot5, {215, 165}, 225},   {kHotspot6, {185, 220}, 315},
    {kHotspot7, {215, 165}, 225},   {kHotspot8, {260, 167}, 315},   {kHotspot9, {215, 165}, 90},
    {kHotspot10, {260, 167}, 225},  {kHotspot11, {105, 220}, 90},   {kHotspot12, {105, 220}, 180},
    {kHotspot13, {105, 220}, 45},   {kHotspot14, {172, 237}, 270},
};

// A hero arriving from room 0x20001 is placed at (213, 171).
constexpr steps::CameFrom kArrivals[] = {{kCameFrom20001, {213, 171}, 0}};

}  // namespace
}  // namespace room20002

int CRoom20002::Define() {
  using namespace room20002;
  // Fourteen variables of the room's page. Three of them, 0x70003, 0x70008 and 0x7000E, are given
  // only as raw ids.
  static constexpr uint32_t kVars[] = {kSceneDone,
                                       kRoom20002PictureTaken,
                                       0x70003,
                                       kLine7068Due,
                                       0x70008,
                                       kHideGift,
                                       kGiverListens,
                                       kGiverLeaves,
                                       kOtherLeaves,
                                       kOtherListens,
                                       0x7000E,
                                       kCameFrom20002,
                                       kRoom20002ClipTaken,
                                       kClipRevealed};
  static constexpr steps::ItemRow kItems[] = {
      {kRevealedItem, 0x400A1}, {kPickUpItem, 0x400A2}, {kPictureItem, 0x400A3}};
  static constexpr steps::TrackRow kTracks[] = {{kTrack, 0x2000003}};
  // Three items, one track. Define returns whatever StandardDefine returns.
  return steps::StandardDefine(*this, kVars, kItems, kTracks);
}

void CRoom20002::BuildObjects() {
  using namespace room20002;
  CScene& scene = steps::SceneOf(*this);
  // Clips are created in the order of kClips. The shared characters come next, then the pictures,
  // sounds and hotspots.
  steps::AddObjects(scene, kClips);
  steps::AddSharedCharacters(scene);
  steps::AddObjects(scene, kPictures);
  steps::AddSounds(scene, kSounds);
  steps::AddHotspots(scene, kHotspots);
  // The characters are built after their clips exist, and the mouth rows are set after the
  // characters, since both name clips already added.
  steps::AddCharacters(scene, kCharacters);
  steps::SetMouthClips(scene, kMouths);
  steps::MakeShadow(scene, kShadow);
}

int CRoom20002::Enter() {
  using namespace room20002;
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW06");
  // The walk map is loaded before BuildObjects, so the reach-up clip below can be given it.
  steps::UseWalkMap(scene, 0x60007, 0x8000007);
  BuildObjects();
  // Interactive ids and priorities refer to objects, so they are set only after BuildObjects has
  // created them.
  steps::AddInteractive(scene, kInteractive);
  steps::SetPriorities(scene, kPriorities);
  constexpr steps::WalkBand kBands[] = {{27, 184}, {124, 239}};
  steps::SetBands(scene, kBands);
  if (CSprite* clip = steps::FindSprite(scene, kReachUp)) {
    clip->SetWalkMap(scene.GetWalkMap());
    // Only the reach-up clip gets the walk map and a foot offset, here 17 across and 97 down.
    clip->SetFootOffset(17, 97);
  }
  for (uint32_t id :
       {kReachUp, kSceneSecond, kSceneThird, kSceneFirst, kSceneLast, kSitter, kOther, kGiver}) {
    // Shade mode 3 goes to the reach-up clip, the four scene clips and the three character groups.
    if (CSprite* sprite = steps::FindSprite(scene, id)) sprite->SetShadeMode(3);
  }
  steps::SetPositions(scene, kPositions);
  // These placements override SetPositions for the character clips, which kPositions does not
  // list, except the sitter's two.
  for (uint32_t id : kGiverClips) {
    if (CSprite* clip = steps::FindSprite(scene, id)) clip->SetPosition(175, 110);
  }
  for (uint32_t id : kOtherClips) {
    // Clips listed in kOtherInFront sit 2 pixels right and 1 pixel down of the other's remaining
    // clips.
    const bool front = std::ranges::find(kOtherInFront, id) != std::end(kOtherInFront);
    if (CSprite* clip = steps::FindSprite(scene, id)) {
      clip->SetPosition(front ? 162 : 160, front ? 92 : 91);
    }
  }
  steps::SetLayers(scene, kLayers);
  // Everything is hidden first and 0x20718 is shown last, so the one shown id wins even if it were
  // also in the hidden list.
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  steps::ShowAll(scene, kShownAtEnter, 1);
  // The four scenery clips share nine frames, each list starting two frames later: kScenery1 at 1,
  // kScenery2 at 3, kScenery3 at 5 and kScenery4 at 7. Playing together, they stay out of step.
  steps::SetFrameList(scene, kScenery1, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  steps::SetFrameList(scene, kScenery2, {3, 4, 5, 6, 7, 8, 9, 1, 2});
  steps::SetFrameList(scene, kScenery3, {5, 6, 7, 8, 9, 1, 2, 3, 4});
  steps::SetFrameList(scene, kScenery4, {7, 8, 9, 1, 2, 3, 4, 5, 6});
  for (uint32_t id :
       {kScenery1, kScenery2, kScenery3, kScenery4, kScenery5, kScenery6, kScenery7}) {
    // All seven scenery clips start playing, including the three without a frame list.
    steps::PlayClip(scene, id);
  }
  steps::StartMusic(scene, kTrack, 28, 134427);
  // The base Enter runs last, after the room is fully built.
  return CRoom::Enter();
}

int CRoom20002::Leave() { return steps::StandardLeave(*this); }

int CRoom20002::Start() {
  using namespace room20002;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  auto var = [state](uint32_t id) { return state->GetVar(id); };
  steps::ShowHero(scene, 1);
  // Set on every Start, whichever way the hero came in.
  state->SetVar(kCameFrom20002, 1);
  // The picture shows only while kRoom20002PictureTaken is 0.
  steps::Show(scene, kPicture, var(kRoom20002PictureTaken) == 0 ? 1 : 0);
  // A revealed clip that has not been taken is shown resting on its last frame.
  if (var(kClipRevealed) == 1 && var(kRoom20002ClipTaken) == 0) {
    steps::ToLastFrame(scene, kPickUp);
    steps::Show(scene, kPickUp, 1);
  }
  // A finished scene puts the done clip on its last frame and swaps it with the target. Otherwise
  // the target starts again from its first frame.
  if (var(kSceneDone) == 1) {
    steps::ToLastFrame(scene, kTargetDone);
    steps::Swap(scene, kTargetDone, kTarget);
  } else {
    steps::ToFirstFrame(scene, kTarget);
  }
  steps::ShowDoor(scene, kDoorStep);
  // The hero is placed by arrival before the walk points are set, and the base Start runs last.
  steps::PlaceByCameFrom(scene, kArrivals);
  steps::SetWalkPoints(scene, kWalkPoints);
  return CRoom::Start();
}
