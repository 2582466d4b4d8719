// The in-game screen's input: each frame's pen event turned into long
// presses that open the action popup or the inventory bar, the bar's drag
// out of its edges, and the one scene event of the frame; and the hardware
// keys the application routes here.
#include "base/InputEvent.h"
#include "graphics/Viewport.h"
#include "objects/ActionPopup.h"
#include "objects/Actor.h"
#include "objects/Button.h"
#include "objects/Cursor.h"
#include "objects/Inventory.h"
#include "objects/ItemSprite.h"
#include "objects/ObjectList.h"
#include "objects/PointerCode.h"
#include "platform/MessageBox.h"
#include "screens/GameScreen.h"
#include "screens/ScreenHost.h"
#include "world/RoomEvent.h"
#include "world/Scene.h"
#include "world/TalkDisplay.h"

namespace {

// A press that reaches an interactive object by moving waits 1000 before opening anything, and one
// that starts with a pen down waits 500.
constexpr uint32_t kMoveHoldMs = 1000;
constexpr uint32_t kDownHoldMs = 500;

// The identifier events carry for an object: its group's when it has one.
uint32_t EventId(const CResource* object) {
  if (object == nullptr) return 0;
  return object->m_nGroupId != 0 ? object->m_nGroupId : object->GetId();
}

// The long-press target is matched with this, not EventId, so two members of one group do not
// count as the same target.
uint32_t OwnId(const CResource* object) { return object != nullptr ? object->GetId() : 0; }

bool IsShown(const CSprite* sprite) { return sprite != nullptr && sprite->m_bVisible != 0; }

// The scene event of a popup result: a chosen option, or the pen over one.
int32_t PopupEventType(int result) {
  // Results 1 to 3 are chosen options and 4 to 6 are hovers; 0 and any other value give EVT_NONE.
  switch (result) {
    case 1: return EVT_LOOK;
    case 2: return EVT_USE;
    case 3: return EVT_TALK;
    case 4: return EVT_POPUP_HOVER1;
    case 5: return EVT_POPUP_HOVER2;
    case 6: return EVT_POPUP_HOVER3;
    default: return EVT_NONE;
  }
}

}  // namespace

// This only records the pen; Frame acts on it later through the list's UpdateInput. The world
// position is the screen position plus the viewport scroll: for example, x 40 with scroll 200
// gives 240.
void CGameScreen::OnInput(int type, int x, int y) {
  if (m_pHost == nullptr || !m_pObjectList) return;
  const CViewport* viewport = m_pHost->GetViewport();
  m_nPenX = x;
  m_nPenY = y;
  m_nWorldX = x + (viewport != nullptr ? viewport->GetScrollX() : 0);
  m_nWorldY = y + (viewport != nullptr ? viewport->GetScrollY() : 0);
  m_pObjectList->SetPointer(x, y, m_nWorldX, m_nWorldY, type);
  for (CTalkDisplay* talker : {MainTalker(), AmbientTalker()}) {
    if (talker != nullptr) talker->SetPointer(x, y, m_nWorldX, m_nWorldY, type);
  }
}

bool CGameScreen::IsInteractive(const CResource* object, int code) const {
  // An object counts when the scene marks either its own identifier or its group's as interactive.
  // PC_NONE never counts.
  if (object == nullptr || code == PC_NONE) return false;
  return m_pScene->IsInteractive(object->GetId()) ||
         (object->m_nGroupId != 0 && m_pScene->IsInteractive(object->m_nGroupId));
}

void CGameScreen::ArmLongPress(uint32_t ms, const CResource* target) {
  // The timer is disarmed first, so no other press restarts it until a pen up, an expiry or
  // StopLongPress rearms it.
  m_bLongPressArmed = false;
  m_LongPressTimer.Stop();
  m_LongPressTimer.Start(ms);
  m_nLongPressTarget = OwnId(target);
}

void CGameScreen::StopLongPress() {
  m_LongPressTimer.Stop();
  m_bLongPressArmed = true;
  m_nLongPressTarget = 0;
}

void CGameScreen::HideBar() {
  m_pInventory->ShowPanel(0);
  if (CCursor* cursor = m_pHost->GetCursor()) cursor->AllowAllShapes(1);
}

int CGameScreen::InterpretInput() {
  const int c = m_pObjectList->m_nEventCode;
  // m_bPenDown follows the pen even while scene input is off.
  if (IsDownCode(c)) {
    m_bPenDown = true;
  } else if (IsUpCode(c) || IsDoubleCode(c)) {
    m_bPenDown = false;
  }
  if (!m_pScene->IsInputEnabled()) {
    // With input off, lifting the pen while a talk line runs acts like the action key.
    if (IsUpCode(c) && AnyTalkerBusy()) OnActionKey();
    return 1;
  }
  if (m_pInventory == nullptr || m_pPopup == nullptr) return 1;
  CResource* h = m_pObjectList->m_pObjectUnder;
  // The drag state is read here with 0, and DispatchAction reads it again with 1.
  const int d = m_pInventory->TakeDropState(0);
  const bool onBar = h != nullptr && (h == m_pInventory || h == m_pInventory->GetUpButton() ||
                                      h == m_pInventory->GetDownButton());
  // Over the bar or its arrows the target is the bar's m_pPressed rather than the bar itself.
  CResource* t = onBar ? m_pInventory->m_pPressed : h;
  const bool popupAllowed = m_pScene->IsLongPressOn();
  CCursor* cursor = m_pHost->GetCursor();

  if (IsMoveCode(c)) {
    // Dragging an item out of the bar: leaving above or below hides the bar, leaving to the left
    // pages up, and any other exit pages down. Paging happens once per exit, until the pen returns
    // over the bar or the drag ends.
    if (IsShown(m_pInventory) && d == DRAG_DRAGGING &&
        !m_pInventory->HitTest(m_nPenX, m_nPenY, 1)) {
      const RECT bar = m_pInventory->GetRect();
      if (m_nPenY < bar.top || m_nPenY > bar.bottom) {
        HideBar();
      } else if (!m_bPagedWhileDragging) {
        if (m_nPenX < bar.left) {
          m_pInventory->ScrollUp();
        } else {
          m_pInventory->ScrollDown();
        }
        m_bPagedWhileDragging = true;
      }
    } else {
      m_bPagedWhileDragging = false;
      // A move starts the long hold only when the target is interactive, no drag runs, no popup
      // shows, the scene allows long presses and no timer is already armed.
      if (d != DRAG_DRAGGING && !IsShown(m_pPopup) && popupAllowed && m_bLongPressArmed &&
          IsInteractive(t, c)) {
        ArmLongPress(kMoveHoldMs, t);
      }
    }
  } else if (IsDownCode(c)) {
    if (d != DRAG_DRAGGING && !IsShown(m_pPopup) && popupAllowed) {
      // A pen down off the bar while it shows only closes it. The event and drag are reset, and
      // the hold that follows has no target, so its expiry opens nothing.
      if (!onBar && IsShown(m_pInventory)) {
        HideBar();
        m_pObjectList->ResetEvent();
        m_pInventory->ResetDrag();
        t = nullptr;
      }
      if (m_bLongPressArmed) ArmLongPress(kDownHoldMs, t);
    }
  } else if (IsUpCode(c)) {
    // Lifting the pen closes an open popup unless an item is being dragged, re-enables the bar and
    // flushes input. Any pen up rearms the long press.
    if (d != DRAG_DRAGGING && IsShown(m_pPopup)) {
      m_pPopup->Show(0, 0);
      m_pInventory->m_bEnabled = 1;
      if (cursor != nullptr) cursor->AllowAllShapes(1);
      m_pObjectList->ResetEvent();
      m_pInventory->ResetDrag();
      m_pHost->FlushInput();
    }
    m_bLongPressArmed = true;
  }

  // On expiry the press counts only when the pen's target has the identifier that armed the timer;
  // a changed target just rearms.
  if (m_LongPressTimer.IsExpired(0) != 0) {
    m_bLongPressArmed = true;
    m_LongPressTimer.Stop();
    if (OwnId(t) != m_nLongPressTarget) return 1;
    CActor* hero = m_pScene->GetHero();
    // An interactive target opens the popup at the pen, kept on screen, and the hero stops. The
    // screen and world positions and the target's event identifier are saved, so later popup
    // events report where the popup opened.
    if (IsInteractive(t, c) && d != DRAG_DRAGGING) {
      m_pPopup->SetPosition(m_nPenX, m_nPenY);
      m_pPopup->KeepOnScreen(m_pHost->GetDisplay());
      m_pPopup->Show(1, 0);
      m_pInventory->m_bEnabled = 0;
      if (cursor != nullptr) cursor->AllowAllShapes(0);
      m_nPopupPenX = m_nPenX;
      m_nPopupPenY = m_nPenY;
      m_nPopupWorldX = m_nWorldX;
      m_nPopupWorldY = m_nWorldY;
      m_nPopupTarget = EventId(t);
      if (hero != nullptr) hero->SetAction(ACTOR_DO_STOP);
      m_pScene->ClearPendingAction();
    } else if (d != DRAG_DRAGGING && d != DRAG_RELEASED && !IsShown(m_pPopup) &&
               m_pScene->IsHeroOpensInventory() && t != nullptr && hero != nullptr &&
               t->GetId() == hero->GetId() && hero->m_bVisible == 1 && !IsShown(m_pInventory)) {
      m_pInventory->ShowPanel(1);
      if (cursor != nullptr) cursor->AllowAllShapes(0);
      hero->SetAction(ACTOR_DO_STOP);
      m_pScene->ClearPendingAction();
      m_pObjectList->ResetEvent();
      m_pInventory->ResetDrag();
    }
  }
  return 1;
}

int CGameScreen::DispatchAction() {
  // Each frame sends the scene exactly one event. With input off it is EVT_NONE, still carrying
  // the pen positions.
  if (!m_pScene->IsInputEnabled()) {
    m_pScene->HandleInput(EVT_NONE, 0, 0, m_nPenX, m_nPenY, m_nWorldX, m_nWorldY);
    return 1;
  }
  const int c = m_pObjectList->m_nEventCode;
  const CResource* h = m_pObjectList->m_pObjectUnder;
  // By default the list's event code passes straight through as the type, with the event
  // identifier of the object under the pen as a.
  int32_t type = c;
  int32_t a = static_cast<int32_t>(EventId(h));
  int32_t b = 0;
  if (m_pInventory != nullptr) {
    const CResource* pressed = m_pInventory->m_pPressed;
    const CResource* target = m_pInventory->m_pTarget;
    // The bar's drag state can override that default. A hover, pick or drop uses the pressed item
    // as a, and a pick or drop uses the bar's target, or else the object under the pen, as b.
    switch (m_pInventory->TakeDropState(1)) {
      case DRAG_IDLE:
        if (IsShown(m_pInventory)) type = EVT_BAR_HOVER;
        break;
      case DRAG_OVER:
        type = EVT_ITEM_HOVER;
        if (pressed != nullptr) a = static_cast<int32_t>(pressed->GetId());
        break;
      case DRAG_DRAGGING:
        type = EVT_ITEM_PICK;
        if (pressed != nullptr) a = static_cast<int32_t>(pressed->GetId());
        b = static_cast<int32_t>(target != nullptr ? target->GetId() : OwnId(h));
        break;
      case DRAG_DROPPED:
        if (target != nullptr || h != nullptr) {
          type = EVT_ITEM_USE;
          b = static_cast<int32_t>(target != nullptr ? target->GetId() : h->GetId());
        } else {
          // A drop onto nothing becomes EVT_ITEM_CANCEL and also stops the hero.
          type = EVT_ITEM_CANCEL;
          if (CActor* hero = m_pScene->GetHero()) hero->SetAction(ACTOR_DO_STOP);
          m_pScene->ClearPendingAction();
        }
        break;
      case DRAG_RELEASED: type = EVT_ITEM_CANCEL; break;
      default: break;
    }
  }
  const int result = m_pPopup != nullptr ? m_pPopup->TakeResult(1) : 0;
  int32_t popupType = PopupEventType(result);
  // The popup outranks everything else: any result, or just a shown popup, sends a popup event.
  // That event carries the target and positions saved when the popup opened, not the current pen.
  if (popupType == EVT_NONE && IsShown(m_pPopup)) popupType = EVT_POPUP_HOVER;
  if (popupType != EVT_NONE) {
    m_pScene->HandleInput(popupType, static_cast<int32_t>(m_nPopupTarget), 0, m_nPopupPenX,
                          m_nPopupPenY, m_nPopupWorldX, m_nPopupWorldY);
  } else {
    m_pScene->HandleInput(type, a, b, m_nPenX, m_nPenY, m_nWorldX, m_nWorldY);
  }
  return 1;
}

void CGameScreen::RequestMenu() {
  // Only with scene input on are input and the cursor turned off; Frame then enters the menu once
  // the talk displays are idle. Otherwise it beeps.
  if (m_pScene && m_pScene->IsInputEnabled()) {
    m_bMenuRequested = true;
    m_pScene->EnableInput(0, 1);
    if (CCursor* cursor = m_pHost->GetCursor()) cursor->Show(0, 0);
  } else {
    MessageBeep();
  }
}

void CGameScreen::OnActionKey() {
  CTalkDisplay* main = MainTalker();
  CTalkDisplay* ambient = AmbientTalker();
  // With either talk display missing nothing happens. When the main display's SkipLine returns 0
  // the ambient one is tried, and when that also returns 0 the scene gets a key press.
  if (main == nullptr || ambient == nullptr) return;
  if (main->SkipLine() != 0) return;
  if (ambient->SkipLine() == 0) m_pScene->SetKeyPressed(1);
}

void CGameScreen::NextInventoryPage() {
  if (m_pInventory != nullptr) m_pInventory->ScrollDown();
}

void CGameScreen::PrevInventoryPage() {
  if (m_pInventory != nullptr) m_pInventory->ScrollUp();
}

bool CGameScreen::InventoryKeysAllowed() const {
  return m_pScene && m_pScene->IsInputEnabled() && m_pScene->IsHeroOpensInventory();
}

void CGameScreen::ShowInventory(bool show, bool toggle) {
  if (m_pInventory == nullptr) return;
  // toggle replaces show with the opposite of the bar's visibility. Showing stops the hero and
  // limits the cursor shapes, and hiding also resets the event and the drag.
  if (toggle) show = !IsShown(m_pInventory);
  if (show) {
    m_pInventory->ShowPanel(1);
    if (CCursor* cursor = m_pHost->GetCursor()) cursor->AllowAllShapes(0);
    if (CActor* hero = m_pScene->GetHero()) hero->SetAction(ACTOR_DO_STOP);
    m_pScene->ClearPendingAction();
  } else {
    HideBar();
    m_pObjectList->ResetEvent();
    m_pInventory->ResetDrag();
  }
}

void CGameScreen::CloseActionPopup(bool keep) {
  // keep, a missing popup or bar, or a hidden popup make this do nothing. Unlike the pen-up close,
  // it leaves cursor shapes and pending input alone and calls TakeDropState(1) instead of
  // ResetDrag.
  if (keep || m_pPopup == nullptr || m_pInventory == nullptr) return;
  if (!IsShown(m_pPopup)) return;
  m_pPopup->Show(0, 0);
  m_pInventory->m_bEnabled = 1;
  m_pObjectList->ResetEvent();
  m_pInventory->TakeDropState(1);
}
