#pragma once
// The script API a room is written in: include this header for everything
// a room does. Each section's steps live in the header named beside it.
//
// What a room still calls directly: an object's own operations that no
// step covers (a clip's SetFrame, say), the scene's dialogue calls (HeroSay,
// SetTextEnabled for one text) and the game state's variables. Clips are
// shown with steps::Show and played with the playback steps of ClipSteps.h.

// The hero: walks, turns, gestures, placing it and the camera, the hero
// double (RoomSteps.h, ObjectWalk.h, ClipSteps.h).
#include "rooms/ObjectWalk.h"
#include "rooms/RoomSteps.h"

// Clips: typed look-ups, playback with and without a wait, one clip
// handing over to another, frame lists and frames, frame cues, doors
// (RoomSteps.h, ClipSteps.h, FrameSteps.h).
#include "rooms/ClipSteps.h"
#include "rooms/FrameSteps.h"

// Sound and music: sound effects looped, stopped or waited for, music
// tracks (RoomSteps.h, SoundSteps.h, SoundWait.h, MusicSteps.h).
#include "rooms/MusicSteps.h"
#include "rooms/SoundSteps.h"
#include "rooms/SoundWait.h"

// Objects and visibility: a room's objects built from its tables, objects
// made from their own entries, showing and hiding, layers, walk maps and
// the Shadows setting (RoomObjects.h, OwnEntryObjects.h, WalkMapChoice.h,
// ShadowSetting.h).
#include "rooms/OwnEntryObjects.h"
#include "rooms/RoomObjects.h"
#include "rooms/ShadowSetting.h"
#include "rooms/WalkMapChoice.h"

// Texts and flags: texts switched, an item used on an object, came-from,
// pending and news flags, timers (RoomSteps.h); the application's answers
// (RoomServices.h); the variables several rooms share and the story flags,
// by name (SharedVars.h, StoryFlags.h).
#include "rooms/RoomServices.h"
#include "rooms/SharedVars.h"
#include "rooms/StoryFlags.h"

// Exits (RoomExits.h).
#include "rooms/RoomExits.h"

// Came-from arrivals, the standard Define, Leave and Shutdown, scripted
// departures (RoomForms.h).
#include "rooms/RoomForms.h"

// Hooks: what a room does before and after its conversations' lines
// (LineHooks.h).
#include "rooms/LineHooks.h"

// Idle chains: clip chains (ClipSteps.h) and idle sequences on a timer
// (IdleSequence.h).
#include "rooms/IdleSequence.h"
