/*
 * Pure functions over facings in degrees and animation state numbers, used by the actor to pick
 * clips, step turns and time footsteps. None of them keeps any state.
 */
#include "objects/ActorRules.h"

namespace actor_rules {

int32_t MirrorFacing(int32_t facing) {
  switch (facing) {
    case 45: return 315;
    case 315: return 45;
    case 90: return 270;
    case 270: return 90;
    case 135: return 225;
    case 225: return 135;
    default: return -1;
  }
}

int32_t FallbackState(int32_t state) {
  switch (state) {
    // Fallbacks chain: speak variant 3 falls to variant 2 and then to 0, and FindAnimation follows
    // the chain until a state has a clip or -1 ends it.
    case ACTOR_IDLE_3: return ACTOR_IDLE_2;
    case ACTOR_ACTION_6: return ACTOR_IDLE;
    case ACTOR_SPEAK + 1:
    case ACTOR_SPEAK + 2: return ACTOR_SPEAK;
    case ACTOR_SPEAK + 3: return ACTOR_SPEAK + 2;
    case ACTOR_PAUSE + 1:
    case ACTOR_PAUSE + 2: return ACTOR_PAUSE;
    case ACTOR_PAUSE + 3: return ACTOR_PAUSE + 2;
    default: return -1;
  }
}

int32_t TurnStep(int32_t facing, int32_t wanted) {
  if (facing == wanted) return facing;
  int32_t next;
  if (wanted > facing) {
    // From 0 toward 180 the difference is 180, so the step is -45, wrapped to 315. From 315 toward
    // 45 the difference is 270, giving 360, wrapped to 0.
    next = wanted - facing >= 180 ? facing - 45 : facing + 45;
  } else {
    next = facing - wanted >= 180 ? facing + 45 : facing - 45;
  }
  // One wrap is enough for inputs within 0 to 359, since a step moves only 45 degrees.
  if (next < 0) return next + 360;
  if (next >= 360) return next - 360;
  return next;
}

ActorFoot FootAt(int32_t facing, int frame) {
  struct Frames {
    int a;
    int b;
  };
  Frames f;
  switch (facing) {
    case 0:
    case 45:
    case 135: f = {3, 12}; break;
    case 90: f = {15, 8}; break;
    case 180: f = {4, 13}; break;
    case 225:
    case 315: f = {12, 3}; break;
    case 270: f = {8, 15}; break;
    default: return ACTOR_FOOT_NONE;
  }
  // For facing 90, foot A lands on frame 15 and foot B on frame 8; any other frame gives no foot.
  if (frame == f.a) return ACTOR_FOOT_A;
  if (frame == f.b) return ACTOR_FOOT_B;
  return ACTOR_FOOT_NONE;
}

bool IsBlinkState(int32_t state) {
  return state == ACTOR_IDLE || (state >= ACTOR_PAUSE && state < ACTOR_PAUSE + 4);
}

bool IsGestureState(int32_t state) { return state >= ACTOR_GESTURE_3 && state <= ACTOR_GESTURE_5; }

bool IsGestureAction(int32_t action) {
  return action >= ACTOR_DO_GESTURE_3 && action <= ACTOR_DO_GESTURE_5;
}

}  // namespace actor_rules
