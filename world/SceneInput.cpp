// A frame's pen event on its way to the room: immediate feedback (cursor
// shape, the caption of the object under the pen), walks where the player
// tapped, and walk-and-act actions that reach the room only once the hero
// stands at the object and faces it.
#include "objects/Actor.h"
#include "objects/Cursor.h"
#include "objects/ItemSprite.h"
#include "world/Room.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace {

bool IsVerb(int32_t type) { return type >= EVT_LOOK && type <= EVT_TALK; }

}  // namespace

int CScene::HandleInput(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                        int32_t wy) {
  ShowCursor(1, 1);
  if (m_pCursor != nullptr && m_pCursor->m_bVisible == 0) {
    m_pCursor->SetShape(CURSOR_DEFAULT);
    DropCaption();
  }
  if (!m_pRoomManager) return 0;
  if (m_inputEnabled == 0) return m_pRoomManager->Tick(EVT_NONE, 0, 0, x, y, wx, wy);
  CRoomEvent event{type, a, b, x, y, wx, wy};
  HandleEvent(event);
  DeliverPendingAction(event);
  return m_pRoomManager->Tick(event.type, event.a, event.b, x, y, wx, wy);
}

void CScene::HandleEvent(CRoomEvent& event) {
  const uint32_t a = static_cast<uint32_t>(event.a);
  const uint32_t b = static_cast<uint32_t>(event.b);
  switch (event.type) {
    case EVT_MOVE_WALKABLE:
    case EVT_MOVE_OBJECT: Hover(IsInteractive(a), event.a); break;
    case EVT_MOVE_BLOCKED:
    case EVT_ITEM_HOVER2:
    case EVT_ITEM_HOVER:
    case EVT_BAR_HOVER: Hover(IsInteractive(a) && FindItemObject(a) != nullptr, event.a); break;
    case EVT_DOWN_WALKABLE:
    case EVT_DOWN_BLOCKED:
    case EVT_DOWN_OBJECT:
      Hover(IsInteractive(a), event.a);
      m_interrupted = 1;
      break;
    case EVT_TAP_WALKABLE:
    case EVT_DOUBLE_WALKABLE:
    case EVT_TAP_BLOCKED:
    case EVT_DOUBLE_BLOCKED:
    case EVT_TAP_OBJECT:
    case EVT_DOUBLE_OBJECT: HandleTap(event); break;
    case EVT_POPUP_HOVER:
      if (a == 0) break;
      RequestTalk(TALK_CAPTION_NAME, event.a, 0);
      ClearPendingAction();
      m_interrupted = 1;
      break;
    case EVT_POPUP_HOVER1:
    case EVT_POPUP_HOVER2:
    case EVT_POPUP_HOVER3:
      RequestTalk(TALK_CAPTION_SLOT1 + event.type - EVT_POPUP_HOVER1, event.a, 0);
      ClearPendingAction();
      m_interrupted = 1;
      break;
    case EVT_LOOK:
    case EVT_USE:
    case EVT_TALK: HandleVerb(event); break;
    case EVT_ITEM_PICK:
      if (CItemSprite* item = FindItemObject(a)) {
        m_pCarriedItem = item;
        if (m_pCursor != nullptr) m_pCursor->SetAttachedItem(item);
        RequestTalk(TALK_CAPTION_USE_WITH, event.a, IsInteractive(b) ? event.b : 0);
        if (m_pCursor != nullptr)
          m_pCursor->SetShape(IsInteractive(b) ? CURSOR_ACTIVE : CURSOR_DEFAULT);
      }
      break;
    case EVT_ITEM_USE: HandleItemDrop(event); break;
    case EVT_ITEM_CANCEL:
      if (m_pCursor != nullptr) m_pCursor->SetAttachedItem(nullptr);
      if (m_pHero) m_pHero->SetAction(ACTOR_DO_STOP);
      ClearPendingAction();
      break;
    default: break;
  }
}

void CScene::Hover(bool active, int32_t a) {
  if (m_pCursor != nullptr) m_pCursor->SetShape(active ? CURSOR_ACTIVE : CURSOR_DEFAULT);
  if (active) {
    RequestTalk(TALK_CAPTION_NAME, a, 0);
  } else {
    RequestTalk(TALK_RESET, 0, 0);
  }
}

void CScene::HandleTap(CRoomEvent& event) {
  CRoom* room = m_pRoomManager->GetCurrentRoom();
  if (m_pHero->m_nAction != ACTOR_DO_STOP && room != nullptr && room->IsEventThreadDetached()) {
    // A script waits for the hero: stopping him sets his done flags, which
    // the script sees before the walk below clears them again.
    m_pHero->SetAction(ACTOR_DO_STOP);
  }
  const uint32_t a = static_cast<uint32_t>(event.a);
  CSprite* object = IsInteractive(a) ? FindRoomSprite(a) : nullptr;
  if (object != nullptr && object->HasWalkPoint()) {
    // The tap reaches the room once the hero has arrived.
    WalkHeroTo(object->m_ptWalkPoint.x, object->m_ptWalkPoint.y);
    m_pending = PendingAction{EVT_TAP_OBJECT, event.a, event.b, 0};
    event.type = EVT_NONE;
    return;
  }
  WalkHeroTo(event.wx, event.wy);
  ClearPendingAction();
  m_interrupted = 1;
}

void CScene::HandleVerb(CRoomEvent& event) {
  const uint32_t a = static_cast<uint32_t>(event.a);
  if (a != 0) {
    if (FindItemObject(a) != nullptr) {
      // An item the hero carries: no walk, he only turns.
      m_pending = PendingAction{event.type, event.a, event.b, 0};
      m_pHero->m_nWantedFacing = m_pHero->m_nFacing;
      m_pHero->m_bFacingSet = 1;
      event.type = EVT_NONE;
    } else if (CSprite* object = FindRoomSprite(a)) {
      WalkHeroTo(object->m_ptWalkPoint.x, object->m_ptWalkPoint.y);
      m_pending = PendingAction{event.type, event.a, event.b, 0};
      event.type = EVT_NONE;
    }
  }
  if (m_pCursor != nullptr) m_pCursor->SetAttachedItem(nullptr);
}

void CScene::HandleItemDrop(CRoomEvent& event) {
  if (m_pCursor != nullptr) m_pCursor->SetAttachedItem(nullptr);
  const uint32_t b = static_cast<uint32_t>(event.b);
  const int32_t carried =
      m_pCarriedItem != nullptr ? static_cast<int32_t>(m_pCarriedItem->GetId()) : event.a;
  if (FindItemObject(b) != nullptr) {
    StopAmbient();
    m_pending = PendingAction{EVT_ITEM_USE, carried, event.b, 0};
    event.type = EVT_NONE;
    return;
  }
  CSprite* object = IsInteractive(b) ? FindRoomSprite(b) : nullptr;
  if (object != nullptr) {
    StopAmbient();
    WalkHeroTo(object->m_ptWalkPoint.x, object->m_ptWalkPoint.y);
    m_pending = PendingAction{EVT_ITEM_USE, carried, event.b, 0};
    event.type = EVT_NONE;
    return;
  }
  // Dropped on nothing the player can act on: a tap on the ground there.
  event.type = EVT_TAP_WALKABLE;
  HandleTap(event);
}

void CScene::DeliverPendingAction(CRoomEvent& event) {
  const int32_t type = m_pending.type;
  if (type != EVT_TAP_OBJECT && !IsVerb(type) && type != EVT_ITEM_USE) return;
  CActor& hero = *m_pHero;
  // An invisible hero neither walks nor turns.
  const bool visible = hero.m_bVisible != 0;
  if (visible && hero.m_bWalkDone == 0) return;
  if (m_pending.started == 0) {
    m_pending.started = 1;
    const uint32_t target = static_cast<uint32_t>(type == EVT_ITEM_USE ? m_pending.b : m_pending.a);
    if (auto* object = dynamic_cast<CSprite*>(FindObject(target))) {
      hero.SetWantedFacing(object->m_nWalkFacing);
      hero.SetAction(ACTOR_DO_TURN);
    }
  }
  if (visible && hero.m_nWantedFacing != hero.m_nFacing) return;
  event.type = type;
  event.a = m_pending.a;
  event.b = m_pending.b;
  ClearPendingAction();
  hero.SetAction(ACTOR_DO_STOP);
  StopAmbient();
  if (IsVerb(type)) RequestTalk(TALK_RESPOND_SLOT1 + type - EVT_LOOK, event.a, event.b);
  if (type == EVT_ITEM_USE) RequestTalk(TALK_RESPOND_USE_WITH, event.a, event.b);
}

void CScene::WalkHeroTo(int x, int y) {
  // A new walk clears the hero's done flags. A waiting script may not have
  // looked since his last walk or action ended (it ended in the drawing pass
  // after the frame's tick, or he was stopped just now): it looks first.
  if (CRoom* room = m_pRoomManager->GetCurrentRoom()) room->PollDetachedScripts();
  m_pHero->SetDestination(x, y);
  m_pHero->SetAction(ACTOR_DO_WALK);
}
