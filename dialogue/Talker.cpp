#include "dialogue/Talker.h"

#include "objects/TextLabel.h"
#include "resources/Timer.h"

CTalker::CTalker() : CSprite(5, 35), m_pLineTimer(std::make_unique<CTimer>()) {}
CTalker::~CTalker() = default;
bool CTalker::Init() { return true; }
int CTalker::Shutdown() { return 1; }
int CTalker::Request(uint32_t, uint32_t, uint32_t) { return 1; }
void CTalker::SetTextPos(int x, int y) { m_ptText = POINT{x, y}; }
int CTalker::Stop(CSoundSystem*, int) { return 1; }
bool CTalker::IsBusy() const { return false; }
bool CTalker::IsShowingLabel() const { return false; }
bool CTalker::IsWaitingForRoom() const { return false; }
bool CTalker::IsOccupied() const { return false; }
int CTalker::Update(CPreDraw*, CSoundSystem*) { return 1; }
int CTalker::SetPointer(int, int, int, int, uint32_t) { return 1; }
int CTalker::SkipLine() { return 0; }

void CTalker::Prepare(CTalkDisplay& display, CGameDatabase* database, CTextLabel* label,
                      const std::u16string& folder) {
  auto* talker = dynamic_cast<CTalker*>(&display);
  if (talker == nullptr) return;
  talker->SetDatabase(database);
  talker->SetLabelTemplate(label);
  talker->SetResourceFolder(folder);
}
