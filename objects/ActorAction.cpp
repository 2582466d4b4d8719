// Starting the hero's actions and the state each one shows.
#include "objects/Actor.h"

// Unknown actions skip the switch but are still stored, and they show the idle state.
int CActor::SetAction(int action) {
  switch (action) {
    case ACTOR_DO_STOP:
      m_bActionDone = 1;
      m_bWalkDone = 1;
      break;
    case ACTOR_DO_WALK:
      PlanPath();
      // Returns 0 without storing the walk, so m_nAction keeps its previous value; RestoreAction
      // relies on this.
      if (m_ptTarget == m_ptPos) {
        // Already where the walk would end.
        m_bActionDone = 1;
        m_bWalkDone = 1;
        return 0;
      }
      RestartFrameTimer();
      m_bActionDone = 0;
      m_bWalkDone = 0;
      // A walk always takes its facing from the path and drops a facing chosen by a script.
      m_bFacingSet = 0;
      StartWalk();
      break;
    case ACTOR_DO_TURN:
      // A turn with nothing to do is marked done but is neither stored nor restarted, so m_nAction
      // is unchanged.
      if (m_nFacing == m_nWantedFacing) {
        m_bActionDone = 1;
        return m_nAnimState;
      }
      [[fallthrough]];
    case ACTOR_DO_GESTURE_3:
    case ACTOR_DO_GESTURE_4:
    case ACTOR_DO_GESTURE_5:
    case ACTOR_DO_ACTION_6:
    case ACTOR_DO_ACTION_7:
    case ACTOR_DO_SPEAK:
    case ACTOR_DO_PAUSE:
      RestartFrameTimer();
      m_bActionDone = 0;
      if (actor_rules::IsGestureAction(action)) m_bGestureAsked = 1;
      break;
    default: break;
  }
  m_nAction = action;
  m_nAnimState = AnimStateFor(action);
  return m_nAnimState;
}

int CActor::AnimStateFor(int action) const {
  // A pending turn takes precedence: walks and gestures show the turn state until the facing is
  // reached.
  const bool turning = m_nFacing != m_nWantedFacing;
  switch (action) {
    case ACTOR_DO_STOP: {
      static constexpr int32_t kIdle[] = {ACTOR_IDLE, ACTOR_IDLE_1, ACTOR_IDLE_2, ACTOR_IDLE_3};
      return m_nIdleVariant >= 0 && m_nIdleVariant < 4 ? kIdle[m_nIdleVariant] : ACTOR_IDLE;
    }
    case ACTOR_DO_TURN: return turning ? ACTOR_TURN : ACTOR_IDLE;
    case ACTOR_DO_WALK:
      if (turning) return ACTOR_TURN;
      return m_ptPos != m_ptTarget ? ACTOR_WALK : ACTOR_IDLE;
    case ACTOR_DO_GESTURE_3:
    case ACTOR_DO_GESTURE_4:
    // Gesture actions 3 to 5 map onto states 4 to 6 by adding one.
    case ACTOR_DO_GESTURE_5: return turning ? ACTOR_TURN : action + 1;
    case ACTOR_DO_ACTION_6: return ACTOR_ACTION_6;
    case ACTOR_DO_ACTION_7: return ACTOR_ACTION_7;
    // The variant is added to the base, so variant 2 speaks in state 14.
    case ACTOR_DO_SPEAK: return ACTOR_SPEAK + m_nIdleVariant;
    case ACTOR_DO_PAUSE: return ACTOR_PAUSE + m_nIdleVariant;
    default: return ACTOR_IDLE;
  }
}

void CActor::PlanPath() {
  m_walker.SetStart(m_ptPos.x, m_ptPos.y);
  m_walker.SetGoal(m_ptTarget.x, m_ptTarget.y);
  m_walker.FindPath();
  const POINT goal = m_walker.GetGoal();
  // The hero's target follows the goal the walker may have moved, so later arrival checks compare
  // against the reachable point.
  m_ptTarget = Point(goal.x, goal.y);
}

void CActor::StartWalk() {
  // The start as the path finder snapped it.
  POINT position = m_walker.GetStart();
  m_ptPos = Point(position.x, position.y);
  int32_t facing = 0;
  m_bWalking = m_walker.StartWalk(position, facing) ? 1 : 0;
  // Without a facing chosen by a script, the hero faces the path's first direction.
  if (!m_bFacingSet) m_nWantedFacing = facing;
}
