// Room 0x800002's arrival for a staged conversation: when room 0x800006 asked
// for conversation A or B, Start stages it: the characters lined up at one
// frame per second, the hero hidden up on the stage, the conversations'
// track and the first line.
#include <initializer_list>

#include "objects/Actor.h"
#include "objects/Sprite.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Room800002Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room800002 {

namespace {

struct Staging {
  uint32_t request;
  std::initializer_list<uint32_t> shown;
  std::initializer_list<uint32_t> hidden;
  std::initializer_list<uint32_t> played;
  uint32_t firstLine;
};
const Staging kStagings[] = {
    {VarHubConversationA,
     {kFirstListen, kFourthListen, kSeventhInA, kSecondListen, kSixthListen},
     {},
     {kFirstListen, kFourthListen, kSeventhInA, kSecondListen, kSixthListen},
     38001},
    // The sixth character's clip plays hidden.
    {VarHubConversationB,
     {kFirstInB, kFourthInB, kSeventhStagedListen, kSecondListen},
     {kFirstListen, kFourthListen, kSeventhInA, kSixthListen},
     {kFirstInB, kFourthInB, kSeventhStagedListen, kSecondListen, kSixthListen},
     38022},
};

constexpr steps::WalkBand kStagedBands[] = {{97, 144}, {36, 213}};
constexpr POINT kStagedHero = {460, 75};
constexpr int kStagedCameraX = 300;

void Stage(CScene& scene, const Staging& staging) {
  CGameState* state = scene.GetGameState();
  state->SetVar(VarHubConversationOn, 1);
  if (CSprite* stage = steps::FindSprite(scene, kCharacter7)) {
    stage->SetPriorityOn(1);
    stage->SetPriorityPlanes(0x04000000);
  }
  steps::SetBands(scene, kStagedBands);
  if (CSpriteGroup* group = steps::FindGroup(scene, kCharacter7))
    group->SetListenClip(kSeventhStagedListen);
  state->SetVar(staging.request, 0);
  steps::ShowAll(scene, staging.shown, 1);
  steps::ShowAll(scene, staging.hidden, 0);
  steps::ShowHero(scene, 0);
  for (uint32_t id : staging.played) steps::PlayClip(scene, id, {.fps = 1});
  if (CActor* hero = scene.GetHero()) hero->SetPosition(kStagedHero.x, kStagedHero.y);
  scene.SetCameraPos(kStagedCameraX, 0);
  steps::StartMusic(scene, kStagedTrack, 9632, 124827);
  scene.HeroSay(staging.firstLine);
}

}  // namespace

void StageConversations(CScene& scene) {
  for (const Staging& staging : kStagings) {
    if (scene.GetGameState()->GetVar(staging.request) == 1) Stage(scene, staging);
  }
}

}  // namespace room800002
