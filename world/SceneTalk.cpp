// The two text displays: the main one that speaks lines, captions and
// conversations, and the ambient one for remarks in passing. Both are
// objects of the hero archive; the composition readies them with what lies
// above the world before the scene wires and starts them.
#include "objects/Sprite.h"
#include "resources/MrfMgr.h"
#include "world/Scene.h"

namespace {

// Hero archive object ids of the two displays; CreateTalkers asks for the main one first.
constexpr uint32_t kMainTalkerId = 0x7F001;
constexpr uint32_t kAmbientTalkerId = 0x7F002;

}  // namespace

// Null when the archive makes no object or one that is not a CTalkDisplay. The composition readies
// the display before Attach and Init, so it starts with what lies above the world already set.
CTalkDisplay* CScene::CreateTalker(uint32_t objectId, int index) {
  auto* display = dynamic_cast<CTalkDisplay*>(m_pHeroArchive->CreateObject(0, objectId));
  if (display == nullptr) return nullptr;
  if (m_services.prepareTalker) m_services.prepareTalker(*display, index);
  display->Attach(this);
  display->Init();
  return display;
}

// Either display may stay null, and every method below checks for that. Only the ambient display
// is marked secondary.
void CScene::CreateTalkers() {
  m_pMainTalker = CreateTalker(kMainTalkerId, 0);
  m_pAmbientTalker = CreateTalker(kAmbientTalkerId, 1);
  if (m_pAmbientTalker != nullptr) m_pAmbientTalker->SetSecondary(1);
}

void CScene::ShutdownTalkers() {
  for (CTalkDisplay* display : {m_pMainTalker, m_pAmbientTalker}) {
    if (display != nullptr) display->Shutdown();
  }
}

// Index 0 is the main display, 1 the ambient one, and any other index gives null.
CTalkDisplay* CScene::Talker(uint32_t index) const {
  return index == 0 ? m_pMainTalker : index == 1 ? m_pAmbientTalker : nullptr;
}

// The ambient remark is stopped first so it does not run under the line. A nonzero mode places the
// text at the speaker, zero at x, y. Returns 1 even when nothing was asked.
int CScene::SayAt(uint32_t textId, int mode, int x, int y) {
  StopAmbient();
  if (m_pMainTalker == nullptr) return 1;
  m_pMainTalker->SetTextPos(x, y);
  m_pMainTalker->Request(mode != 0 ? TALK_SAY_AT_SPEAKER : TALK_SAY_AT_POSITION, textId, 0);
  return 1;
}

// A busy main display always wins: the remark is dropped. A busy ambient display is stopped at
// once only with a nonzero interrupt; otherwise the new remark is dropped.
int CScene::SayAmbient(uint32_t textId, int mode, int x, int y, int interrupt) {
  if (m_pAmbientTalker == nullptr) return 1;
  if (m_pMainTalker != nullptr && m_pMainTalker->IsBusy()) return 1;
  if (m_pAmbientTalker->IsBusy()) {
    if (interrupt == 0) return 1;
    m_pAmbientTalker->Stop(m_services.sound, 1);
  }
  m_pAmbientTalker->SetTextPos(x, y);
  m_pAmbientTalker->Request(mode != 0 ? TALK_SAY_AT_SPEAKER : TALK_SAY_AT_POSITION, textId, 0);
  return 1;
}

// Unlike SayAt, this leaves a running ambient remark alone.
int CScene::ShowCaption(uint32_t textId, int x, int y) {
  if (m_pMainTalker == nullptr) return 1;
  m_pMainTalker->SetTextPos(x, y);
  m_pMainTalker->Request(TALK_SHOW_AT_POSITION, textId, 0);
  return 1;
}

int CScene::HeroSay(uint32_t textId) {
  StopAmbient();
  if (m_pMainTalker != nullptr) m_pMainTalker->Request(TALK_SAY_AND_CONTINUE, textId, 0);
  return 1;
}

// Stops at the next update (now = 0), not at once as an interrupting SayAmbient does.
int CScene::StopAmbient() {
  if (m_pAmbientTalker != nullptr && m_pAmbientTalker->IsBusy()) {
    m_pAmbientTalker->Stop(m_services.sound, 0);
  }
  return 1;
}

bool CScene::IsAmbientBusy() const {
  return m_pAmbientTalker != nullptr && m_pAmbientTalker->IsBusy();
}

// Both displays stop at once; with dropWalkMap, those that are sprites also lose their walk map,
// as StopAll does for the hero.
void CScene::StopTalkers(bool dropWalkMap) {
  for (CTalkDisplay* display : {m_pMainTalker, m_pAmbientTalker}) {
    if (display == nullptr) continue;
    display->Stop(m_services.sound, 1);
    auto* sprite = dynamic_cast<CSprite*>(display);
    if (dropWalkMap && sprite != nullptr) sprite->SetWalkMap(nullptr);
  }
}

// Resets only while a label shows, so a spoken line goes on.
void CScene::DropCaption() {
  if (m_pMainTalker != nullptr && m_pMainTalker->IsShowingLabel()) {
    m_pMainTalker->Request(TALK_RESET, 0, 0);
  }
}

// The signed values are passed on as unsigned: -1 arrives as 0xFFFFFFFF.
void CScene::RequestTalk(int request, int32_t a, int32_t b) {
  if (m_pMainTalker != nullptr) m_pMainTalker->Request(uint32_t(request), uint32_t(a), uint32_t(b));
}

bool CScene::IsTalkerWaitingForRoom(uint32_t talkerIndex) {
  const CTalkDisplay* display = Talker(talkerIndex);
  return display != nullptr && display->IsWaitingForRoom();
}

void CScene::AnswerTalker(uint32_t talkerIndex, int request) {
  if (CTalkDisplay* display = Talker(talkerIndex)) display->Request(uint32_t(request), 0, 0);
}

void CScene::StopRoomTalk() { StopTalkers(false); }

// On false, position is left as it was.
bool CScene::GetActionPopupPosition(POINT& position) const {
  int x = 0;
  int y = 0;
  if (!m_services.findActionPopup || !m_services.findActionPopup(x, y)) return false;
  position = POINT{x, y};
  return true;
}
