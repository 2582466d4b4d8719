#pragma once
// The gestures the hero makes (actions 3 to 7), in the order he starts them,
// looked at once a frame: a gesture counts once from the frame it starts
// until the hero does something else, so two of a kind with a pause between
// count twice.
#include <utility>
#include <vector>

#include "objects/Actor.h"
#include "objects/ActorRules.h"

namespace kit {

class HeroGestures {
 public:
  void Look(const CActor& hero) {
    const int action = hero.m_nAction;
    const bool gesture = action >= ACTOR_DO_GESTURE_3 && action <= ACTOR_DO_ACTION_7;
    if (gesture && action != m_last) {
      seen.push_back(action);
      facings.push_back({action, hero.m_nWantedFacing});
    }
    m_last = action;
  }
  // Each gesture; and each with the facing the hero turned to for it.
  std::vector<int> seen;
  std::vector<std::pair<int, int>> facings;

 private:
  int m_last = -1;
};

}  // namespace kit
