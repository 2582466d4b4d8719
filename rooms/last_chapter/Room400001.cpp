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

// The clips and the pictures in the order Enter creates them, each from
// its own entry.
constexpr uint32_t kClips[] = {
    kIdleFirst,  kTalk,   kListen,      kMakeFirst,        kMakeSecond,
    kIdleSecond, kClip06, kSecondPlace, kClip08,           kSecondPlaceTalk,
    kClip09,     kClip0A, kAmbient,     kTakingThePicture,
};
// BuildObjects creates these right after kClips, each from its own entry. kSecondPlaceOverlay has
// no row in kLayers, and the three delivered pictures are left out of kInteractive.
constexpr uint32_t kPictures[] = {
    kFirstPlacePicture, kSecondPlacePicture, kPictureTakenDown,   kPictureA02AC,
    kPictureA0284,      kPictureA0285,       kSecondPlaceOverlay,
};

// kPlace alone has a fifth value other than 0. Start changes its verb text once every delivery
// flag is set.
constexpr steps::HotspotRow kHotspots[] = {
    {kPlace, {154, 184}, 167, 40, 40},   {kHotspot02, {343, 109}, 94, 67, 0},
    {kHotspot03, {452, 155}, 35, 34, 0}, {kFaced, {398, 183}, 18, 7, 0},
    {kHotspot05, {511, 141}, 5, 12, 0},  {kHotspot06, {499, 149}, 9, 6, 0},
    {kHotspot07, {518, 150}, 28, 18, 0},
};

// The character's ten clips. The first five all stand at (267, 161); the other five stand at (327,
// 85) or (340, 94).
constexpr uint32_t kCharacterClips[] = {kIdleFirst, kTalk,        kListen, kIdleSecond,
                                        kClip06,    kSecondPlace, kClip08, kSecondPlaceTalk,
                                        kClip09,    kClip0A};

constexpr steps::CharacterRow kCharacters[] = {
    {kCharacter, kCharacterClips, kListen, POINT{310, 157}}};

// Each place has one talk and listen pair: kTalk with kListen at the first place, and
// kSecondPlaceTalk with kSecondPlace at the second. SecondPlace makes kSecondPlace the listen
// clip.
constexpr steps::MouthRow kMouths[] = {{kTalk, kListen}, {kSecondPlaceTalk, kSecondPlace}};

// The character, three pictures and seven hotspots. The three delivered pictures and the overlay
// are not in this set.
constexpr uint32_t kInteractive[] = {
    kCharacter, kFirstPlacePicture, kSecondPlacePicture, kPictureTakenDown,
    kPlace,     kHotspot02,         kHotspot03,          kFaced,
    kHotspot05, kHotspot06,         kHotspot07,
};

// Priority on, behind the planes given.
constexpr steps::PriorityRow kPriorities[] = {{kTakingThePicture, 0x07000000},
                                              {kCharacter, 0x03000000}};

constexpr steps::WalkBand kBands[] = {{181, 239}, {98, 191}};

// Drawn blended, at the opacity given.
struct BlendRow {
  uint32_t id;
  int opacity;
};
// Enter hands each opacity as it is to SetOpacity, after setting draw flag 10. It skips a row
// whose sprite it cannot find.
constexpr BlendRow kBlends[] = {{kMakeFirst, 20}, {kMakeSecond, 20}, {kSecondPlaceOverlay, 80}};

constexpr steps::SoundRow kSounds[] = {{kAmbientSound, 0}, {kIdleSound, 1}};

// Clips that swap for each other share a point. All the first-place clips stand at (267, 161), and
// kSecondPlace and kSecondPlaceTalk both stand at (327, 85).
constexpr steps::PositionRow kPositions[] = {
    {kIdleFirst, {267, 161}},
    {kTalk, {267, 161}},
    {kListen, {267, 161}},
    {kIdleSecond, {267, 161}},
    {kClip06, {267, 161}},
    {kSecondPlace, {327, 85}},
    {kClip08, {340, 94}},
    {kSecondPlaceTalk, {327, 85}},
    {kClip09, {340, 94}},
    {kClip0A, {340, 94}},
    {kMakeFirst, {400, 175}},
    {kMakeSecond, {398, 174}},
    {kAmbient, {0, 115}},
    {kTakingThePicture, {147, 41}},
    {kFirstPlacePicture, {94, 128}},
    {kSecondPlacePicture, {76, 143}},
    {kPictureTakenDown, {138, 160}},
    {kPictureA02AC, {169, 189}},
    {kPictureA0284, {189, 192}},
    {kPictureA0285, {274, 189}},
    {kSecondPlaceOverlay, {98, 170}},
};

// kSecondPlaceOverlay keeps the layer its entry brings.
constexpr steps::LayerRow kLayers[] = {
    {kIdleFirst, 33000},
    {kTalk, 33000},
    {kListen, 33000},
    {kIdleSecond, 33000},
    {kClip06, 33000},
    {kSecondPlace, 0},
    {kClip08, 0},
    {kSecondPlaceTalk, 0},
    {kClip09, 0},
    {kClip0A, 0},
    {kMakeFirst, 10},
    {kMakeSecond, 10},
    {kAmbient, 0},
    {kTakingThePicture, 10},
    {kFirstPlacePicture, 10},
    {kSecondPlacePicture, 0},
    {kPictureTakenDown, 0},
    {kPictureA02AC, 20},
    {kPictureA0284, 10},
    {kPictureA0285, 30},
};

// Every object but kIdleFirst, kAmbient and kFirstPlacePicture, which make up the first place's
// look. Start then shows the delivered pictures, and in the second phase the second place's look,
// from the variables.
constexpr uint32_t kHiddenAtEnter[] = {
    kTalk,
    kListen,
    kIdleSecond,
    kClip06,
    kSecondPlace,
    kClip08,
    kSecondPlaceTalk,
    kClip09,
    kClip0A,
    kMakeFirst,
    kMakeSecond,
    kTakingThePicture,
    kSecondPlacePicture,
    kPictureTakenDown,
    kPictureA02AC,
    kPictureA0284,
    kPictureA0285,
    kSecondPlaceOverlay,
};

// The three delivered pictures share one point with facing 0. The character's own row is not here;
// Start adds it separately, picked by phase.
constexpr steps::WalkPointRow kWalkPoints[] = {
    {kFirstPlacePicture, {233, 167}, 90},
    {kSecondPlacePicture, {233, 167}, 90},
    {kPictureTakenDown, {251, 169}, 90},
    {kPictureA02AC, {280, 172}, 0},
    {kPictureA0284, {280, 172}, 0},
    {kPictureA0285, {280, 172}, 0},
    {kPlace, {332, 215}, 135},
    {kHotspot02, {370, 192}, 225},
    {kHotspot03, {435, 192}, 225},
    {kFaced, {380, 192}, 270},
    {kHotspot05, {486, 182}, 225},
    {kHotspot06, {486, 182}, 225},
    {kHotspot07, {510, 182}, 225},
};
// Start sets exactly one of these two rows, chosen by Var400001Phase2.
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

// Turns the room into its second-place look. Start calls it on every arrival while Var400001Phase2
// is 1, because Enter has hidden these objects again. Each step here therefore runs again on every
// such arrival, including setting Var400001Phase2Seen.
void SecondPlace(CScene& scene, CGameState& state) {
  steps::ShowAll(scene, {kFirstPlacePicture, kIdleFirst}, 0);
  steps::ShowAll(scene, {kSecondPlacePicture, kSecondPlaceOverlay, kPictureTakenDown, kSecondPlace},
                 1);
  if (CSprite* character = steps::FindSprite(scene, kCharacter)) character->SetTalkPoint(340, 82);
  steps::SwitchTexts(scene, kFirstPlaceLines, false);
  state.SetVar(Var400001Phase2Seen, 1);
  scene.SetObjectState(kCharacter, 1);
  steps::PlayClip(scene, kSecondPlace);
  if (CSpriteGroup* character = steps::FindGroup(scene, kCharacter))
    character->SetListenClip(kSecondPlace);
}

}  // namespace
}  // namespace room400001

// Declares the room's ten variables, six items each paired with a second id, and the area track.
// The countdown's item is among the six items.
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
  static constexpr steps::TrackRow kTracks[] = {{kAreaTrack400001, 0x200000F}};
  return steps::StandardDefine(*this, kVars, kItems, kTracks);
}

// Creates every object that Enter's later steps look up by id, so it runs before them. Clips come
// before pictures, and the countdown's timer object is added here as well.
void CRoom400001::BuildObjects() {
  using namespace room400001;
  CScene& scene = steps::SceneOf(*this);
  steps::AddOwnEntryObjects(scene, kClips);
  steps::AddOwnEntryObjects(scene, kPictures);
  steps::AddSharedCharacter(scene);
  steps::AddHotspots(scene, kHotspots);
  scene.AddRoomObject(0, countdown::kTimer);
  steps::AddSounds(scene, kSounds);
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
  if (CSprite* clip = steps::FindSprite(scene, kTakingThePicture)) {
    clip->SetFootOffset(103, 128);
    clip->SetWalkMap(scene.GetWalkMap());
  }
  for (const BlendRow& row : kBlends) {
    if (CSprite* sprite = steps::FindSprite(scene, row.id)) {
      sprite->SetDrawFlag10(1);
      sprite->SetOpacity(row.opacity);
    }
  }
  if (CSprite* character = steps::FindSprite(scene, kCharacter)) character->SetLinkFlags(5);
  steps::SetPositions(scene, kPositions);
  steps::SetLayers(scene, kLayers);
  // Hiding runs after positions and layers are set, so a hidden object already stands where Start
  // or SecondPlace later shows it.
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  // Set here while the clip is still hidden, because SecondPlace plays kSecondPlace without
  // options of its own.
  steps::SetPlayback(scene, kSecondPlace, {.fps = 1, .frames = {1, 1, 1, 2}});
  steps::PlayClip(scene, kIdleFirst, {.repeat = 5, .fps = 3});
  steps::PlayClip(scene, kAmbient);
  steps::PlaySound(scene, kAmbientSound);
  return CRoom::Enter();
}

int CRoom400001::Leave() { return steps::StandardLeave(*this); }

int CRoom400001::Shutdown() { return steps::StandardShutdown(*this); }

int CRoom400001::Start() {
  using namespace room400001;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  steps::ShowHero(scene, 1);
  // The variable's value is passed as the show value. A delivered picture is shown only while its
  // flag is set, and 0 hides it on every arrival.
  for (const Delivery& delivery : {kDeliverA02AC, kDeliverA0284, kDeliverA0285})
    steps::Show(scene, delivery.picture, state.GetVar(delivery.flag));
  // The second place's look is rebuilt before the kPictureGone test below. SecondPlace shows
  // kPictureTakenDown, and that test must be able to hide it again.
  const bool secondPlace = state.GetVar(Var400001Phase2) == 1;
  if (secondPlace) SecondPlace(scene, state);
  if (state.GetVar(kPictureGone) == 1) steps::Show(scene, kPictureTakenDown, 0);
  // The own flag still set: a game saved here was loaded, which stopped the
  // music.
  if (state.GetVar(kCameFrom20009) != 0 || state.GetVar(kCameFrom400001) != 0)
    steps::StartMusic(scene, kAreaTrack400001, kAreaTrack400001LoopStart, kAreaTrack400001LoopEnd);
  // PlaceByCameFrom returns the kArrivals row it used, or null. The item is taken only on a
  // journey arrival after the picture in room 0x20002 was taken.
  const steps::CameFrom* arrival = steps::PlaceByCameFrom(scene, kArrivals);
  if (arrival != nullptr && arrival->flag == kCameFrom20009 &&
      state.GetVar(kRoom20002PictureTaken) == 1) {
    scene.RemoveItem(kItemA00A3, 0);
  }
  // Set only after the music test above, so that test sees a value left only by an earlier Start.
  state.SetVar(kCameFrom400001, 1);
  // Once every flag of kDeliveryFlags is set, kPlace offers kWordUse as its third verb.
  if (steps::AllSet(scene, kDeliveryFlags)) scene.SetVerbText3(kPlace, kWordUse);
  countdown::ResumeCountdown(scene);
  steps::SetWalkPoints(scene, kWalkPoints);
  // A one-row table, because SetWalkPoints takes a table. It is set after the common rows and uses
  // the same phase test as SecondPlace.
  const steps::WalkPointRow place[] = {secondPlace ? kCharacterSecondPlace : kCharacterFirstPlace};
  steps::SetWalkPoints(scene, place);
  steps::InputOn(scene);
  return CRoom::Start();
}
