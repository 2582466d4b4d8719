#pragma once
// The hero's fixed rules: its animation states and actions, which facings
// mirror which, which state stands in for a state without a clip, how it
// turns, and on which frames of the walking clips its feet touch the floor.
//
// Facings are degrees: 0 toward the viewer, 90 left, 180 away, 270 right,
// the diagonals between.
#include <cstdint>

// What the hero shows. The talking states come in four variants each.
enum ActorAnimState : int32_t {
  ACTOR_IDLE = 0,
  ACTOR_TURN = 1,
  ACTOR_WALK = 2,
  ACTOR_SHADOW = 3,
  ACTOR_GESTURE_3 = 4,  // the gestures of the actions 3, 4 and 5
  ACTOR_GESTURE_4 = 5,
  ACTOR_GESTURE_5 = 6,
  ACTOR_IDLE_1 = 7,
  ACTOR_IDLE_2 = 8,
  ACTOR_IDLE_3 = 9,
  ACTOR_ACTION_6 = 10,
  ACTOR_ACTION_7 = 11,
  ACTOR_SPEAK = 12,  // 12 + variant
  ACTOR_PAUSE = 16,  // 16 + variant
  ACTOR_ANIM_STATES = 20,
};

// What the hero does.
enum ActorAction : int32_t {
  ACTOR_DO_STOP = 0,
  ACTOR_DO_TURN = 1,
  ACTOR_DO_WALK = 2,
  ACTOR_DO_GESTURE_3 = 3,
  ACTOR_DO_GESTURE_4 = 4,
  ACTOR_DO_GESTURE_5 = 5,
  ACTOR_DO_ACTION_6 = 6,
  ACTOR_DO_ACTION_7 = 7,
  ACTOR_DO_SPEAK = 8,
  ACTOR_DO_PAUSE = 9,
};

// Which foot a frame of the walking clip sets down.
enum ActorFoot : int32_t {
  ACTOR_FOOT_NONE = 0,
  ACTOR_FOOT_A = 1,
  ACTOR_FOOT_B = 2,
};

namespace actor_rules {

// The facing drawn mirrored for this one: 45/315, 90/270, 135/225; -1 for
// 0, 180 and anything that is no facing.
int32_t MirrorFacing(int32_t facing);
// The state whose clips stand in when a state has none; -1 when none does.
int32_t FallbackState(int32_t state);
// One 45-degree step from `facing` toward `wanted`, within 0 to 359. A half
// turn always goes the same way round: 0 to 180 through 270, 90 to 270
// through 0.
int32_t TurnStep(int32_t facing, int32_t wanted);
// The foot that the walking clip of a facing sets down on a frame.
ActorFoot FootAt(int32_t facing, int frame);
// States shown with the blink mode; the others play all frames.
bool IsBlinkState(int32_t state);
// States played once; the others loop.
bool IsGestureState(int32_t state);
bool IsGestureAction(int32_t action);

}  // namespace actor_rules
