// Room 0x10006's declarations and the building of its scene: Define,
// Enter, Leave and Start.
#include "rooms/area1_map/Room10006.h"

#include "rooms/Script.h"
#include "rooms/area1_map/Room10006Page.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace room10006 {

namespace {

constexpr uint32_t kVariables[] = {kTalkStarted, kTalkOver, kCameFrom10006};

constexpr uint32_t kTrack = 0xC0015;
constexpr steps::TrackRow kTracks[] = {{kTrack, 0x2000015}};
constexpr steps::SoundRow kSounds[] = {{kHum, 0}};

// The character, then the room's objects: its clips first.
constexpr steps::CharacterRow kCharacters[] = {
    {kCharacter, kCharacterClips, kListenClip, POINT{191, 93}}};
constexpr steps::ObjectRow kObjects[] = {
    {kLineClip, 0x82602},     {kLastClip, 0x82603},        {kForwardClip, 0x82604},
    {kBackwardClip, 0x82604}, {0x22605, 0x82605},          {0x22606, 0x82606},
    {0x22607, 0x82607},       {0x22608, 0x82608},          {0x2260A, 0x8260A},
    {0x2260B, 0x8260B},       {0x2260C, 0x8260C},          {0x2260E, 0x8260E},
    {kListenClip, 0x8260F},   {0x22610, 0x82610},          {0x22611, 0x82611},
    {0x22612, 0x82612},       {0x2260D, 0x8260D},          {kAmbientClip, 0x82601},
    {kObjectClip, 0x82613},   {kRevealedPicture, 0x409D1}, {kTakenPicture, 0x409D2}};

constexpr steps::MouthRow kMouths[] = {{0x22605, 0x2260C},     {0x22606, 0x2260E},
                                       {0x22607, kListenClip}, {0x22608, 0x22610},
                                       {0x2260A, 0x22611},     {0x2260B, 0x22612}};

// Priority on; the character (and so its clips) behind the planes given.
constexpr steps::PriorityRow kPriorities[] = {{kCharacter, 0x06000000}, {kAmbientClip}};

constexpr steps::WalkBand kBands[] = {{0, 239}, {156, 217}};

constexpr steps::PositionRow kPositions[] = {
    {kLineClip, {207, 92}},     {kLastClip, {203, 97}},         {kForwardClip, {162, 97}},
    {kBackwardClip, {162, 97}}, {0x22605, {203, 97}},           {0x22606, {203, 97}},
    {0x22607, {203, 97}},       {0x22608, {203, 97}},           {0x2260A, {203, 97}},
    {0x2260B, {203, 97}},       {0x2260C, {203, 97}},           {0x2260E, {203, 97}},
    {kListenClip, {203, 97}},   {0x22610, {203, 97}},           {0x22611, {203, 97}},
    {0x22612, {203, 97}},       {0x2260D, {203, 97}},           {kAmbientClip, {169, 193}},
    {kObjectClip, {125, 125}},  {kRevealedPicture, {125, 125}}, {kTakenPicture, {125, 125}}};

constexpr steps::LayerRow kLayers[] = {
    {kForwardClip, 33000}, {kBackwardClip, 33000}, {kRevealedPicture, 10}};

// Every object but the ambient clip, in the order they are made.
constexpr uint32_t kHiddenAtEnter[] = {
    kLineClip, kLastClip, kForwardClip, kBackwardClip, 0x22605,          0x22606,      0x22607,
    0x22608,   0x2260A,   0x2260B,      0x2260C,       0x2260E,          kListenClip,  0x22610,
    0x22611,   0x22612,   0x2260D,      kObjectClip,   kRevealedPicture, kTakenPicture};

}  // namespace

}  // namespace room10006

int CRoom10006::Define() {
  using namespace room10006;
  return steps::StandardDefine(*this, kVariables, {}, kTracks);
}

int CRoom10006::Enter() {
  using namespace room10006;
  CScene& scene = steps::SceneOf(*this);
  scene.LoadRoom(u"PW37");
  steps::AddObjects(scene, kObjects);
  steps::AddSounds(scene, kSounds);
  steps::UseWalkMap(scene, 0x6002D, 0x800002D);
  steps::AddCharacters(scene, kCharacters);
  steps::SetMouthClips(scene, kMouths);
  steps::SetPriorities(scene, kPriorities);
  steps::SetBands(scene, kBands);
  steps::SetPositions(scene, kPositions);
  steps::SetLayers(scene, kLayers);
  steps::ShowAll(scene, kHiddenAtEnter, 0);
  steps::PlayClip(scene, kAmbientClip, {.fps = 8});
  steps::StartMusic(scene, kTrack, 38, 128027);
  steps::PlaySound(scene, kHum);
  return CRoom::Enter();
}

int CRoom10006::Leave() { return steps::StandardLeave(*this); }

int CRoom10006::Start() {
  using namespace room10006;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  if (state->GetVar(kRoom10005ItemRevealed) != 1) {
    steps::Show(scene, kObjectClip, 1);
    steps::ToFirstFrame(scene, kObjectClip);
  } else {
    steps::Show(scene, state->GetVar(kRoom10005ItemTaken) != 0 ? kTakenPicture : kRevealedPicture,
                1);
  }
  steps::ShowHero(scene, 1);
  steps::PlaceHero(scene, 180, 203, 135);
  // A game saved during the conversation has no conversation running once
  // loaded: it starts again, or the room would wait for its end for ever.
  if (state->GetVar(kTalkOver) == 0) state->SetVar(kTalkStarted, 0);
  state->SetVar(kCameFrom10006, 1);
  steps::AnnounceNews(scene, VarNewsPending);
  return CRoom::Start();
}
