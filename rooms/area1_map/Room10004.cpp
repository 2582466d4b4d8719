// Room 0x10004's declarations and the building of its scene: Define, Enter,
// Leave and Start.
#include "rooms/area1_map/Room10004.h"

#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/area1_map/Room10004Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room10004 {

namespace {

// In the order Define declares them.
constexpr uint32_t kVariables[] = {
    kTookPictureBehind, kTookUpperLeftPicture, kTookUpperRightPicture, kTookLowerRightPicture,
    kGaveTwoItems,      kTookLowerLeftPicture, kTookPictureInFront,    kFigureStopped,
    kPoseHeld,          kDepartureDue,         kCameFrom10004};

// Passed to StandardDefine together with kVariables; each row pairs an item id with a second id.
constexpr steps::ItemRow kItems[] = {
    {kItemA0041, 0x40041}, {kItemA0042, 0x40042}, {kItemA0043, 0x40043},
    {kItemA0044, 0x40044}, {kItemA0045, 0x40045}, {kItemA0046, 0x40046},
    {kItemA0047, 0x40047}, {kItemA0048, 0x40048}, {kItemA0049, 0x40107}};

// In the order Enter makes them.
constexpr steps::ObjectRow kObjects[] = {
    {kIdleFirst, 0x80401},        {kIdleSecond, 0x80402},        {kGestureA, 0x80403},
    {kGestureAHeld, 0x80404},     {kGestureB, 0x80405},          {kGestureBHeld, 0x80406},
    {kGestureC, 0x80407},         {kGestureCHeld, 0x80408},      {kGestureD, 0x80409},
    {kGestureDHeld, 0x8040A},     {kIdleThird, 0x80401},         {kPoseFirst, 0x8040B},
    {kPoseLast, 0x8040B},         {kPoseMiddle, 0x8040C},        {kAmbientClip, 0x8040D},
    {kPictureBehind, 0x40542},    {kLowerRightPicture, 0x40543}, {kUpperRightPicture, 0x40544},
    {kUpperLeftPicture, 0x40545}, {kLowerLeftPicture, 0x40546},  {kPictureInFront, 0x40547},
    {kPoseShadow, 0x40548}};

// kPoseSpot and six numbered hotspots; each of these seven also has an entry in kInteractive and a
// row in kWalkPoints.
constexpr steps::HotspotRow kHotspots[] = {
    {kPoseSpot, {70, 41}, 24, 13, 10}, {0xE0302, {208, 128}, 75, 35, 0},
    {0xE0303, {222, 77}, 40, 24, 0},   {0xE0304, {146, 122}, 38, 35, 0},
    {0xE0305, {70, 50}, 7, 5, 30},     {0xE0306, {77, 50}, 7, 5, 30},
    {0xE0307, {122, 75}, 37, 42, 0}};

// Enter plays only the two rows marked 0, kAmbientSound and kFigureSound; kLineSound and
// kPoseSound are added but not started here.
constexpr steps::SoundRow kSounds[] = {
    {kAmbientSound, 0}, {kFigureSound, 0}, {kLineSound, 1}, {kPoseSound, 1}};

// The eleven idle and gesture clips, without the three pose clips, grouped under kFigure by
// kCharacters.
constexpr uint32_t kFigureClips[] = {kIdleFirst,    kIdleSecond, kIdleThird,    kGestureA,
                                     kGestureAHeld, kGestureB,   kGestureBHeld, kGestureC,
                                     kGestureCHeld, kGestureD,   kGestureDHeld};
// Enter looks the kFigure group up to set its link flags only after AddCharacters has run on this
// table.
constexpr steps::CharacterRow kCharacters[] = {{kFigure, kFigureClips}};

// Five of the six pictures; kPictureBehind is left out and is made interactive only in Start, when
// the picture in front has been taken and the one behind has not.
constexpr uint32_t kInteractive[] = {kLowerRightPicture,
                                     kUpperRightPicture,
                                     kUpperLeftPicture,
                                     kLowerLeftPicture,
                                     kPictureInFront,
                                     kPoseSpot,
                                     0xE0302,
                                     0xE0303,
                                     0xE0304,
                                     0xE0305,
                                     0xE0306,
                                     0xE0307};

// Priority on, with the default planes.
constexpr steps::PriorityRow kPriorities[] = {{kAmbientClip}};

constexpr steps::WalkBand kBands[] = {{0, 239}, {144, 178}};

// kIdleFirst and kIdleThird share one point, as do the three pose clips; kObjects also gives
// kIdleThird the same second id as kIdleFirst, and kPoseLast the same one as kPoseFirst.
constexpr steps::PositionRow kPositions[] = {{kIdleFirst, {77, 48}},
                                             {kIdleSecond, {69, 41}},
                                             {kGestureA, {82, 40}},
                                             {kGestureAHeld, {100, 40}},
                                             {kGestureB, {77, 36}},
                                             {kGestureBHeld, {95, 35}},
                                             {kGestureC, {82, 35}},
                                             {kGestureCHeld, {87, 35}},
                                             {kGestureD, {85, 33}},
                                             {kGestureDHeld, {95, 33}},
                                             {kIdleThird, {77, 48}},
                                             {kPoseFirst, {76, 52}},
                                             {kPoseLast, {76, 52}},
                                             {kPoseMiddle, {76, 52}},
                                             {kAmbientClip, {42, 70}},
                                             {kPictureBehind, {184, 123}},
                                             {kLowerRightPicture, {265, 164}},
                                             {kUpperRightPicture, {268, 99}},
                                             {kUpperLeftPicture, {53, 76}},
                                             {kLowerLeftPicture, {41, 110}},
                                             {kPictureInFront, {167, 118}},
                                             {kPoseShadow, {64, 45}}};

// kPictureInFront has the highest value (30) and kPictureBehind the next (20); the gesture clips
// have no row.
constexpr steps::LayerRow kLayers[] = {
    {kAmbientClip, 0},       {kPictureBehind, 20},    {kLowerRightPicture, 10},
    {kUpperRightPicture, 0}, {kUpperLeftPicture, 10}, {kLowerLeftPicture, 0},
    {kPoseShadow, 0},        {kPictureInFront, 30},   {kPoseFirst, 10},
    {kPoseLast, 10},         {kPoseMiddle, 10},       {kIdleFirst, 0},
    {kIdleSecond, 0},        {kIdleThird, 0}};

// Every object from kObjects except kIdleFirst, kAmbientClip and the six pictures: the two clips
// Enter starts stay shown, and the pictures' visibility is decided in Start from their taken
// variables.
constexpr uint32_t kHiddenAtEnter[] = {kIdleSecond,   kGestureA,  kGestureAHeld, kGestureB,
                                       kGestureBHeld, kGestureC,  kGestureCHeld, kGestureD,
                                       kGestureDHeld, kIdleThird, kPoseFirst,    kPoseLast,
                                       kPoseMiddle,   kPoseShadow};

// kPictureBehind and kPictureInFront share one walk point, and kPoseSpot, kFigure, 0xE0305 and
// 0xE0306 share another.
constexpr steps::WalkPointRow kWalkPoints[] = {{kPictureBehind, {214, 187}, 135},
                                               {kUpperLeftPicture, {82, 180}, 135},
                                               {kUpperRightPicture, {263, 191}, 180},
                                               {kLowerRightPicture, {245, 187}, 225},
                                               {kLowerLeftPicture, {71, 167}, 90},
                                               {kPictureInFront, {214, 187}, 135},
                                               {kPoseSpot, {112, 182}, 135},
                                               {kFigure, {112, 182}, 135},
                                               {0xE0302, {187, 191}, 225},
                                               {0xE0303, {187, 191}, 225},
                                               {0xE0304, {187, 191}, 135},
                                               {0xE0305, {112, 182}, 135},
                                               {0xE0306, {112, 182}, 135},
                                               {0xE0307, {187, 191}, 135}};

// Each picture with the variable that says it was taken.
struct PictureRow {
  // The picture object shown or hidden in Start.
  uint32_t id;
  // The variable Start reads; the picture is shown only while it is 0.
  uint32_t taken;
};
// Start walks these six rows on every entry, so a picture taken once stays hidden on every later
// visit.
constexpr PictureRow kPictures[] = {
    {kPictureBehind, kTookPictureBehind},         {kUpperLeftPicture, kTookUpperLeftPicture},
    {kUpperRightPicture, kTookUpperRightPicture}, {kLowerRightPicture, kTookLowerRightPicture},
    {kLowerLeftPicture, kTookLowerLeftPicture},   {kPictureInFront, kTookPictureInFront}};

// The only arrival row: coming from room 0x10003 the hero is placed at {304, 180}.
constexpr steps::CameFrom kArrivals[] = {{kCameFrom10003, {304, 180}, 45}};

}  // namespace

}  // namespace room10004

int CRoom10004::Define() {
  using namespace room10004;
  return steps::StandardDefine(*this, kVariables, kItems);
}

// Builds the scene in a fixed order: the room and walk map, then every object, character, hotspot
// and sound, and only then the positions, layers and visibility that refer to those objects, so
// each table finds its ids already added.
int CRoom10004::Enter() {
  using namespace room10004;
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW03");
  steps::UseWalkMap(scene, 0x60003, 0x8000003);
  steps::AddObjects(scene, kObjects);
  steps::AddSharedCharacters(scene);
  steps::AddHotspots(scene, kHotspots);
  steps::AddSounds(scene, kSounds);
  steps::AddCharacters(scene, kCharacters);
  if (CSpriteGroup* figure = steps::FindGroup(scene, kFigure)) figure->SetLinkFlags(1);
  steps::MakeShadow(scene, kPoseShadow, 75);
  steps::AddInteractive(scene, kInteractive);
  steps::SetPriorities(scene, kPriorities);
  steps::SetBands(scene, kBands);
  steps::SetPositions(scene, kPositions);
  steps::SetLayers(scene, kLayers);
  // The gesture and pose clips start hidden so that only the figure's first idle clip is seen when
  // the room opens.
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  steps::PlaySound(scene, kAmbientSound);
  steps::PlaySound(scene, kFigureSound);
  // The figure's idle clip plays once, while the ambient clip gets no playback settings.
  steps::PlayClip(scene, kIdleFirst, {.repeat = 1});
  steps::PlayClip(scene, kAmbientClip);
  // The base Enter runs last, after the whole scene is built, and its result is returned
  // unchanged.
  return CRoom::Enter();
}

int CRoom10004::Leave() { return steps::StandardLeave(*this); }

// Runs on each entry after Enter: shows the hero, sets which pictures are visible, starts the
// music only when MarkCameFrom allows it, places the hero, and sets the walk points.
int CRoom10004::Start() {
  using namespace room10004;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  steps::ShowHero(scene, 1);
  // For example, with kTookUpperLeftPicture at 1 the comparison is false and the upper left
  // picture is hidden; with it at 0 the picture is shown.
  for (const PictureRow& row : kPictures) steps::Show(scene, row.id, state.GetVar(row.taken) == 0);
  // Still set: entered again without passing room 0x10003, as after a load.
  if (steps::MarkCameFrom(*this, kCameFrom10004)) {
    steps::StartMusic(scene, kTrack, kLoopStart, kLoopEnd, 1);
  }
  steps::PlaceByCameFrom(scene, kArrivals);
  // Example: with kTookPictureInFront at 1 and kTookPictureBehind at 0, the picture behind is
  // visible (its variable is 0) and is added as interactive here; in any other combination it
  // stays non-interactive.
  if (state.GetVar(kTookPictureInFront) == 1 && state.GetVar(kTookPictureBehind) == 0) {
    const uint32_t ids[] = {kPictureBehind};
    steps::AddInteractive(scene, ids);
  }
  // Set after the picture behind may have been made interactive, so every entry in kInteractive
  // and kFigure has its walk point set when the base Start runs.
  steps::SetWalkPoints(scene, kWalkPoints);
  // The base Start runs last and its result is returned.
  return CRoom::Start();
}
