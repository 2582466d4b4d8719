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

constexpr steps::ItemRow kItems[] = {{0xA0041, 0x40041}, {0xA0042, 0x40042}, {0xA0043, 0x40043},
                                     {0xA0044, 0x40044}, {0xA0045, 0x40045}, {0xA0046, 0x40046},
                                     {0xA0047, 0x40047}, {0xA0048, 0x40048}, {0xA0049, 0x40107}};

// In the order Enter makes them.
constexpr steps::ObjectRow kObjects[] = {
    {0x20401, 0x80401}, {0x20402, 0x80402}, {0x20403, 0x80403}, {0x20404, 0x80404},
    {0x20405, 0x80405}, {0x20406, 0x80406}, {0x20407, 0x80407}, {0x20408, 0x80408},
    {0x20409, 0x80409}, {0x2040A, 0x8040A}, {0x2040B, 0x80401}, {0x2040C, 0x8040B},
    {0x2040F, 0x8040B}, {0x2040D, 0x8040C}, {0x2040E, 0x8040D}, {0x10542, 0x40542},
    {0x10543, 0x40543}, {0x10544, 0x40544}, {0x10545, 0x40545}, {0x10546, 0x40546},
    {0x10547, 0x40547}, {0x10548, 0x40548}};

constexpr steps::HotspotRow kHotspots[] = {
    {0xE0301, {70, 41}, 24, 13, 10}, {0xE0302, {208, 128}, 75, 35, 0},
    {0xE0303, {222, 77}, 40, 24, 0}, {0xE0304, {146, 122}, 38, 35, 0},
    {0xE0305, {70, 50}, 7, 5, 30},   {0xE0306, {77, 50}, 7, 5, 30},
    {0xE0307, {122, 75}, 37, 42, 0}};

constexpr steps::SoundRow kSounds[] = {{0xD0041, 0}, {0xD0042, 0}, {0xD0043, 1}, {0xD0044, 1}};

constexpr uint32_t kFigureClips[] = {0x20401, 0x20402, 0x2040B, 0x20403, 0x20404, 0x20405,
                                     0x20406, 0x20407, 0x20408, 0x20409, 0x2040A};
constexpr steps::CharacterRow kCharacters[] = {{kFigure, kFigureClips}};

constexpr uint32_t kInteractive[] = {0x10543, 0x10544, 0x10545, 0x10546, 0x10547, 0xE0301,
                                     0xE0302, 0xE0303, 0xE0304, 0xE0305, 0xE0306, 0xE0307};

// Priority on, with the default planes.
constexpr steps::PriorityRow kPriorities[] = {{0x2040E}};

constexpr steps::WalkBand kBands[] = {{0, 239}, {144, 178}};

constexpr steps::PositionRow kPositions[] = {
    {0x20401, {77, 48}},   {0x20402, {69, 41}},  {0x20403, {82, 40}}, {0x20404, {100, 40}},
    {0x20405, {77, 36}},   {0x20406, {95, 35}},  {0x20407, {82, 35}}, {0x20408, {87, 35}},
    {0x20409, {85, 33}},   {0x2040A, {95, 33}},  {0x2040B, {77, 48}}, {0x2040C, {76, 52}},
    {0x2040F, {76, 52}},   {0x2040D, {76, 52}},  {0x2040E, {42, 70}}, {0x10542, {184, 123}},
    {0x10543, {265, 164}}, {0x10544, {268, 99}}, {0x10545, {53, 76}}, {0x10546, {41, 110}},
    {0x10547, {167, 118}}, {0x10548, {64, 45}}};

constexpr steps::LayerRow kLayers[] = {{0x2040E, 0},  {0x10542, 20}, {0x10543, 10}, {0x10544, 0},
                                       {0x10545, 10}, {0x10546, 0},  {0x10548, 0},  {0x10547, 30},
                                       {0x2040C, 10}, {0x2040F, 10}, {0x2040D, 10}, {0x20401, 0},
                                       {0x20402, 0},  {0x2040B, 0}};

constexpr uint32_t kHiddenAtEnter[] = {0x20402,    0x20403,   0x20404,     0x20405,    0x20406,
                                       0x20407,    0x20408,   0x20409,     0x2040A,    kIdleThird,
                                       kPoseFirst, kPoseLast, kPoseMiddle, kPoseShadow};

constexpr steps::WalkPointRow kWalkPoints[] = {
    {0x10542, {214, 187}, 135}, {0x10545, {82, 180}, 135},  {0x10544, {263, 191}, 180},
    {0x10543, {245, 187}, 225}, {0x10546, {71, 167}, 90},   {0x10547, {214, 187}, 135},
    {0xE0301, {112, 182}, 135}, {kFigure, {112, 182}, 135}, {0xE0302, {187, 191}, 225},
    {0xE0303, {187, 191}, 225}, {0xE0304, {187, 191}, 135}, {0xE0305, {112, 182}, 135},
    {0xE0306, {112, 182}, 135}, {0xE0307, {187, 191}, 135}};

// Each picture with the variable that says it was taken.
struct PictureRow {
  uint32_t id;
  uint32_t taken;
};
constexpr PictureRow kPictures[] = {
    {kPictureBehind, kTookPictureBehind}, {0x10545, kTookUpperLeftPicture},
    {0x10544, kTookUpperRightPicture},    {0x10543, kTookLowerRightPicture},
    {0x10546, kTookLowerLeftPicture},     {kPictureInFront, kTookPictureInFront}};

constexpr steps::CameFrom kArrivals[] = {{kCameFrom10003, {304, 180}, 45}};

}  // namespace

}  // namespace room10004

int CRoom10004::Define() {
  using namespace room10004;
  return steps::StandardDefine(*this, kVariables, kItems);
}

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
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  steps::PlaySound(scene, 0xD0041);
  steps::PlaySound(scene, kAmbientSound);
  steps::PlayClip(scene, kIdleFirst, {.repeat = 1});
  steps::PlayClip(scene, 0x2040E);
  return CRoom::Enter();
}

int CRoom10004::Leave() { return steps::StandardLeave(*this); }

int CRoom10004::Start() {
  using namespace room10004;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  steps::ShowHero(scene, 1);
  for (const PictureRow& row : kPictures) steps::Show(scene, row.id, state.GetVar(row.taken) == 0);
  // Still set: entered again without passing room 0x10003, as after a load.
  if (steps::MarkCameFrom(*this, kCameFrom10004)) {
    steps::StartMusic(scene, kTrack, kLoopStart, kLoopEnd, 1);
  }
  steps::PlaceByCameFrom(scene, kArrivals);
  if (state.GetVar(kTookPictureInFront) == 1 && state.GetVar(kTookPictureBehind) == 0) {
    const uint32_t ids[] = {kPictureBehind};
    steps::AddInteractive(scene, ids);
  }
  steps::SetWalkPoints(scene, kWalkPoints);
  return CRoom::Start();
}
