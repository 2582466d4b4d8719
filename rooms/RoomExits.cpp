/*
 * Exit rows tested against a pointer event or a use of an object; TakeExit decides whether the
 * hero walks, is refused or leaves for the target room. HandleExits tries the rows in order until
 * one leaves or refuses. ShowExitCursors sets the cursor over open exits. Game variables gate an
 * exit and are written on leave at one of three moments the row chooses.
 */
#include "rooms/RoomExits.h"

#include "objects/Actor.h"
#include "objects/Cursor.h"
#include "objects/Sprite.h"
#include "rooms/RoomSteps.h"
#include "world/GameState.h"
#include "world/Room.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace {

bool IsOpen(CScene& scene, const CExit& exit) {
  const CGameState& state = *scene.GetGameState();
  return (exit.conditionVar == 0 || state.GetVar(exit.conditionVar) == exit.conditionValue) &&
         (exit.openWhen == nullptr || exit.openWhen(state));
}

void SetOnLeave(CScene& scene, const CExit& exit) {
  for (const auto& [id, value] : exit.setOnLeave) scene.GetGameState()->SetVar(id, value);
}

bool HeroInside(CScene& scene, const RECT& rect) {
  const CActor* hero = scene.GetHero();
  return hero != nullptr && steps::InRect(rect, hero->m_ptPos.x, hero->m_ptPos.y);
}

// A rectangle whose right is not past its left counts as unset, and the exit's own rectangle is
// used instead.
bool IsSet(const RECT& rect) { return rect.right > rect.left; }

// The room point on the exit: in its rectangle, or on its hotspot.
bool Hits(CScene& scene, const CExit& exit, const RECT& rect, int32_t wx, int32_t wy) {
  if (exit.hotspot == 0) return steps::InRect(rect, wx, wy);
  auto* hotspot = dynamic_cast<CSprite*>(scene.FindObject(exit.hotspot));
  return hotspot != nullptr && hotspot->HitTest(wx, wy, 0) != 0;
}

}  // namespace

ExitResult TakeExit(CRoom& room, const CExit& exit, const CRoomEvent& event) {
  CScene& scene = steps::SceneOf(room);
  if (steps::IsItemEvent(event.type) || !IsOpen(scene, exit)) return ExitResult::NotTaken;
  if (exit.tapOnly && !steps::IsTap(event.type)) return ExitResult::NotTaken;
  bool walk = false;
  if (exit.useObject != 0) {
    // Use exits fire only on EVT_USE of their object and never walk or clear the interrupted flag.
    if (event.type != EVT_USE || static_cast<uint32_t>(event.a) != exit.useObject) {
      return ExitResult::NotTaken;
    }
  } else {
    if (!Hits(scene, exit, exit.rect, event.wx, event.wy)) return ExitResult::NotTaken;
    if (steps::IsTap(event.type)) {
      const RECT& inside = IsSet(exit.insideRect) ? exit.insideRect : exit.rect;
      // A tap walks unless noWalk, or unless skipWhenInside and the hero already stands inside; a
      // double tap leaves without walking.
      walk = !exit.noWalk && !(exit.skipWhenInside && HeroInside(scene, inside));
    } else if (!IsDoubleTap(event.type)) {
      return ExitResult::NotTaken;
    }
    // Cleared here, so the check after the walk sees only what happened from this point on.
    scene.SetInterrupted(0);
  }
  const bool set = !exit.setOnTapOnly || steps::IsTap(event.type);
  if (exit.setBeforeWalk && set) SetOnLeave(scene, exit);
  if (walk) steps::WalkHeroTo(room, exit.walkPoint.x, exit.walkPoint.y);
  // The refusal is tested after the walk, so the hero walks up first and then speaks the line.
  if (exit.refuseVar != 0 && scene.GetGameState()->GetVar(exit.refuseVar) == 1) {
    scene.HeroSay(exit.refuseLine);
    return ExitResult::Refused;
  }
  if (!exit.setBeforeWalk && !exit.setWhenTaken && set) SetOnLeave(scene, exit);
  // A target of 0 can still walk the hero and set variables, but never leaves.
  if (exit.target == 0) return ExitResult::NotTaken;
  // The verb comes after the scene's own walk: nothing can interrupt it.
  if (exit.useObject == 0 && scene.IsInterrupted() != 0) return ExitResult::NotTaken;
  if (exit.setWhenTaken && set) SetOnLeave(scene, exit);
  scene.StopAll(1);
  room.GetOwner()->GotoRoom(exit.target);
  return ExitResult::Left;
}

int HandleExits(CRoom& room, std::span<const CExit> exits, const CRoomEvent& event) {
  for (const CExit& exit : exits) {
    switch (TakeExit(room, exit, event)) {
      // 0 tells the caller the room was left; a refusal also ends the search but returns 1.
      case ExitResult::Left: return 0;
      case ExitResult::Refused: return 1;
      case ExitResult::NotTaken: break;
    }
  }
  return 1;
}

void ShowExitCursors(CScene& scene, std::span<const CExit> exits, const CRoomEvent& event) {
  if (steps::IsItemEvent(event.type) || scene.GetCursor() == nullptr) return;
  for (const CExit& exit : exits) {
    const RECT& rect = IsSet(exit.cursorRect) ? exit.cursorRect : exit.rect;
    if (exit.useObject == 0 && IsOpen(scene, exit) && Hits(scene, exit, rect, event.wx, event.wy)) {
      // Every matching row sets the shape, so the last match in table order wins.
      scene.GetCursor()->SetShape(exit.cursor);
    }
  }
}
