// Room 0x100002's line hooks: they carry the three pictures between their
// places, the character and the device, and play the character's last
// sequence.
#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "rooms/Script.h"
#include "rooms/small_areas/Room100002.h"
#include "rooms/small_areas/Room100002Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room100002 {
namespace {

// Back to the character, facing it.
void BackToCharacter(CRoom& room) {
  steps::WalkHeroToObject(room, kCharacter);
  steps::HeroAct(room, ACTOR_DO_TURN, 135);
}

// The picture taken up from where it lies, and the hero back at the
// character.
void TakePicture(CRoom& room, uint32_t picture) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, picture);
  steps::Show(steps::SceneOf(room), picture, 0);
  steps::HeroAct(room, ACTOR_DO_TURN, 90);
  BackToCharacter(room);
}

// Each family of lines names one picture, P (kPictureA, kPictureB or
// kPictureC). The picture handed back: the item it stood for taken, the
// picture taken up from where it lies.
template <uint32_t P>
void GiveBack(CRoom100002& room, uint32_t, int) {
  steps::SceneOf(room).RemoveItem(0xA0262, 0);
  TakePicture(room, P);
}

template <uint32_t P>
void PutOnDevice(CRoom100002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  if (CSprite* sprite = steps::FindSprite(scene, P)) sprite->SetPosition(118, 135);
  steps::WalkHeroToObject(room, kDevice);
  steps::HeroAct(room, ACTOR_DO_TURN, 135);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kDevice);
  steps::Show(scene, P, 1);
}

template <uint32_t P>
void TakeBack(CRoom100002& room, uint32_t, int) {
  steps::WalkHeroToObject(room, P);
  TakePicture(room, P);
}

// The device run on a picture: the overlay plays over the device, which
// plays backward, with its endless sound; then the closing sounds.
template <uint32_t P>
void RunDevice(CRoom100002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, kOverlay, P);
  steps::PlayClip(scene, kDevice);
  steps::PlayClip(scene, kOverlay);
  steps::PlaySoundLooped(scene, kDeviceRunSound, 0);
  steps::WaitForClip(room, kOverlay);
  steps::Show(scene, kOverlay, 0);
  steps::PlaySoundLooped(scene, kDeviceStopSound, 1);
  if (CAnimSprite* device = steps::FindClip(scene, kDevice)) device->Play(PLAY_STOPPED);
  steps::StopSound(scene, kDeviceRunSound);
  steps::PlaySoundLooped(scene, kDeviceEndSound, 1);
}

// The first picture handed back at once: the hero takes it back and says
// the line of handing it back.
void HeroTakesBackTheFirstPicture(CRoom100002& room, uint32_t textId, int lineIndex) {
  TakeBack<kPictureA>(room, textId, lineIndex);
  steps::SceneOf(room).HeroSay(21228);
}

void HeroStepsAside(CRoom100002& room, uint32_t, int) {
  steps::HeroAct(room, ACTOR_DO_TURN, 315);
  steps::WalkHeroTo(room, 158, 204);
}

void HeroTurnsLeft(CRoom100002& room, uint32_t, int) { steps::HeroAct(room, ACTOR_DO_TURN, 90); }

void HeroTurnsToTheCharacter(CRoom100002& room, uint32_t, int) {
  steps::HeroAct(room, ACTOR_DO_TURN, 135);
}

void HeroGoesBackToTheCharacter(CRoom100002& room, uint32_t, int) { BackToCharacter(room); }

// The character's last sequence, up to the clip it holds while the hero
// answers.
void CharacterBeginsItsLastSequence(CRoom100002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, kLastSequenceStart, kListenClip, steps::kForced);
  steps::PlayClipAndWait(room, kLastSequenceStart, {.repeat = 1});
  steps::Swap(scene, kLastSequenceHold, kLastSequenceStart, steps::kForced);
}

void HeroStandsStill(CRoom100002& room, uint32_t, int) {
  if (CActor* hero = steps::SceneOf(room).GetHero()) hero->SetIdleVariant(0);
}

void HeroGesturesAtTheCharacter(CRoom100002& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kCharacter);
}

void HeroWalksBack(CRoom100002& room, uint32_t, int) { steps::WalkHeroTo(room, 253, 200); }

// The end of the last sequence: the character hands over its item, and the
// pictures stay hidden from then on.
void CharacterGivesItsItem(CRoom100002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, kHandOver, kListenClip, steps::kForced);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kCharacter);
  steps::Swap(scene, kListenClip, kHandOver, steps::kForced);
  scene.AddItem(kItem);
  room.GetGameState()->SetVar(kLastSequenceRan, 1);
  room.GetGameState()->SetVar(kRoom100002LastSequence, 1);
}

using Hook = steps::LineHook<CRoom100002>;

constexpr Hook kLineActions[] = {
    {175, HeroTakesBackTheFirstPicture},
    {21199, HeroStepsAside},
    {21203, HeroTurnsLeft},
    {21228, GiveBack<kPictureA>},
    {21277, GiveBack<kPictureB>},
    {21326, GiveBack<kPictureC>},
    {{21233, 21301, 21339}, PutOnDevice<kPictureA>},
    {{21241, 21282, 21350}, PutOnDevice<kPictureB>},
    {{21252, 21290, 21331}, PutOnDevice<kPictureC>},
    {{21294, 21335}, TakeBack<kPictureA>},
    {{21237, 21343}, TakeBack<kPictureB>},
    {{21245, 21286}, TakeBack<kPictureC>},
    {{21354, 21305, 21256}, HeroGoesBackToTheCharacter},
    {{21366, 21317, 21268}, CharacterBeginsItsLastSequence},
    {{21005, 21050, 21061, 21071, 21085, 21096}, HeroTurnsLeft},
    {21028, HeroTurnsToTheCharacter},
};

constexpr Hook kLinesDone[] = {
    {{21234, 21242, 21283, 21291, 21332, 21340, 21250, 21266, 21299, 21315, 21348, 21364},
     HeroStandsStill},
    {{21230, 21279, 21328}, HeroGesturesAtTheCharacter},
    {21199, HeroWalksBack},
    {{21233, 21302, 21339}, RunDevice<kPictureA>},
    {{21241, 21282, 21351}, RunDevice<kPictureB>},
    {{21253, 21290, 21331}, RunDevice<kPictureC>},
    {{21366, 21317, 21268}, CharacterGivesItsItem},
};

}  // namespace
}  // namespace room100002

int CRoom100002::OnLineAction(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room100002::kLineActions, lineIndex, textId);
}

int CRoom100002::OnLineDone(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room100002::kLinesDone, lineIndex, textId);
}
