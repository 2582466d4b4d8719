#include "rooms/HeroWaitSteps.h"

#include <atomic>
#include <cstdint>

#include "objects/Actor.h"
#include "rooms/RoomSteps.h"
#include "world/Room.h"
#include "world/Scene.h"

namespace steps {

namespace {

// The flags are words the main thread writes while drawing; the wait polls
// them on every frame.
void WaitForHeroFlag(CRoom& room, const std::atomic<int32_t> CActor::*done) {
  CActor* hero = SceneOf(room).GetHero();
  if (hero == nullptr) return;
  room.WaitUntil([hero, done] { return hero->m_bVisible.load() == 0 || (hero->*done).load() != 0; },
                 0);
}

}  // namespace

void WaitForHeroWalk(CRoom& room) { WaitForHeroFlag(room, &CActor::m_bWalkDone); }

void WaitForHeroAction(CRoom& room) { WaitForHeroFlag(room, &CActor::m_bActionDone); }

}  // namespace steps
