// The two text displays: the main one that speaks lines, captions and
// conversations, and the ambient one for remarks in passing. Until the talk
// controller fills the two slots, these requests reach nothing: no line is
// shown or spoken, no display is busy and none waits for a line hook.
#include "world/Scene.h"

int CScene::SayAt(uint32_t, int, int, int) { return 1; }

int CScene::SayAmbient(uint32_t, int, int, int, int) { return 1; }

int CScene::ShowCaption(uint32_t, int, int) { return 1; }

int CScene::HeroSay(uint32_t) { return 1; }

int CScene::StopAmbient() { return 1; }

bool CScene::IsAmbientBusy() const { return false; }

void CScene::StopTalkers(bool) {}

void CScene::DropCaption() {}

void CScene::RequestTalk(int, int32_t, int32_t) {}

bool CScene::IsTalkerWaitingForRoom(uint32_t) { return false; }

void CScene::AnswerTalker(uint32_t, int) {}
