#pragma once
// Whether the hero has finished turning and faces the way given. A turn to
// a facing off the 45-degree steps never ends: the hero swings between the
// two steps beside it, so a single look at his facing can land on the
// right one by chance; the facing he turns toward cannot.
#include <gtest/gtest.h>

#include "objects/Actor.h"
#include "objects/ActorRules.h"

namespace kit {

inline ::testing::AssertionResult HeroAtRestFacing(const CActor& hero, int facing) {
  if (hero.m_nFacing == facing && hero.m_nWantedFacing == facing &&
      hero.GetAnimState() != ACTOR_TURN) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "the hero faces " << hero.m_nFacing << " turning toward " << hero.m_nWantedFacing
         << (hero.GetAnimState() == ACTOR_TURN ? ", still turning" : "") << "; expected " << facing
         << " at rest";
}

}  // namespace kit
