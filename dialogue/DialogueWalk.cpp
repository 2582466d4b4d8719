// Verb responses, item uses and the dialogue walk: one step at a time from
// the text just spoken or chosen, through its effects, its follow-ups and
// back to earlier choice lists.
#include <algorithm>

#include "dialogue/GameDatabase.h"
#include "dialogue/MissingText.h"
#include "world/GameState.h"

// Verbs from VERB_CONTINUE up to VERB_CHOSEN go to the dialogue walk, and those outside
// VERB_SLOT1..VERB_CHOSEN give 0. A missing object, destination or link produces a caption and
// returns 1 without changing kind.
int CGameDatabase::ExecuteAction(uint32_t a, uint32_t verb, uint32_t b, uint32_t flags,
                                 CTalkResponse& response) {
  if (verb < VERB_SLOT1 || verb > VERB_CHOSEN) return 0;
  if (verb >= VERB_CONTINUE) return DialogueStep(verb, response);
  CObjectEntry* object = FindObject(a);
  if (object == nullptr) {
    response.lines[0].text = MissingObjectText(a);
    return 1;
  }
  CLinkEntry* link = nullptr;
  if (verb == VERB_USE_WITH) {
    if (FindObject(b) == nullptr) {
      response.lines[0].text = MissingDestinationText(b);
      return 1;
    }
    link = FindUseLink(a, b, flags);
    if (link == nullptr) {
      response.lines[0].text = NoLinksText(b);
      return 1;
    }
  } else {
    link = &object->slots[verb - VERB_SLOT1];
  }
  // An id of 0 means no enabled response is left, so the dialogue's bookkeeping is cleared.
  const uint32_t id = NextResponse(*link);
  if (id == 0) {
    EndDialogue(response);
    return 1;
  }
  return GetTextResponse(id, response);
}

// Works from response.currentTextId. A chosen text is marked visited so later lists skip it. The
// node's effects run once, before the loop, even for VERB_END, and nodes popped back to do not run
// theirs again.
int CGameDatabase::DialogueStep(uint32_t verb, CTalkResponse& response) {
  if (verb == VERB_CHOSEN) MarkVisited(response.currentTextId);
  CTextEntry* node = FindText(response.currentTextId);
  if (node == nullptr) {
    response.lines[0].text = MissingTextText(response.currentTextId);
    response.kind = RESPONSE_NOTHING;
    return 1;
  }
  ApplyEffects(*node);
  uint32_t choices[kMaxTalkLines];
  for (;;) {
    if (node->followUps.empty() || verb == VERB_END) {
      EndDialogue(response);
      return 1;
    }
    // A force of 1 lists follow-ups even of a disabled node. The result is -1 when more enabled,
    // unvisited follow-ups exist than a response holds.
    const int count = CollectChoices(*node, choices, kMaxTalkLines, 1);
    if (count == 0) {
      // This branch has run dry: back to the last node that showed a list.
      node = PopNode(true);
      if (node == nullptr) {
        EndDialogue(response);
        return 1;
      }
      continue;
    }
    if (count > 1 || (count == 1 && IsChoiceNode(node))) {
      FillChoices(node, choices, count, response);
      return 1;
    }
    // A single follow-up on a node that never showed a list, or more than a
    // list can hold: the first is spoken at once.
    return GetTextResponse(choices[0], response);
  }
}

// Pushes the node so a dry branch can return to it, and records it as having shown a list. Each
// line takes its choice's first directive, and the response ends with the last choice's colour.
void CGameDatabase::FillChoices(CTextEntry* node, const uint32_t* choices, int count,
                                CTalkResponse& response) {
  PushNode(node);
  AddChoiceNode(node);
  response.kind = RESPONSE_CHOICES;
  response.lineCount = uint8_t(count);
  for (int i = 0; i < count; ++i) {
    // Each id passed CollectChoices' enabled test, and a missing text counts as disabled, so
    // FindText finds it.
    const CTextEntry& choice = *FindText(choices[i]);
    CTalkLine& line = response.lines[i];
    line.textId = choices[i];
    line.voice = GetVoiceId(choice.voiceReference);
    line.lineIndex = 0;
    const CDirective first = choice.directives.empty() ? CDirective{} : choice.directives[0];
    line.directiveKind = first.kind;
    line.directiveValue = first.value;
    line.text = choice.text;
    response.colour = choice.colour;
  }
}

// Clears the visited set, node stack and list-showing nodes, so the next dialogue starts without
// history.
void CGameDatabase::EndDialogue(CTalkResponse& response) {
  response.kind = RESPONSE_NOTHING;
  response.lineCount = 0;
  ClearVisited();
  ClearNodes();
  ClearChoiceNodes();
}

// Ids of 0, disabled texts and visited texts are skipped.
int CGameDatabase::CollectChoices(const CTextEntry& text, uint32_t* out, int maximum,
                                  int force) const {
  if (force == 0 && text.enabled == 0) return 0;
  int count = 0;
  for (const uint32_t id : text.followUps) {
    if (id == 0 || IsTextEnabled(id) == 0 || IsVisited(id)) continue;
    if (count == maximum) return -1;
    out[count++] = id;
  }
  return count;
}

// Operation 1 clears and 2 sets; for texts, 3 swaps the enabled flags. For example, a target at 1
// and this text at 0 become 0 and 1. Without an owner, no variable effects run, and text effects
// on missing targets are skipped.
int CGameDatabase::ApplyEffects(CTextEntry& text) {
  for (const CEffect& effect : text.variableEffects) {
    if (m_pOwner == nullptr) break;
    if (effect.operation == 1) m_pOwner->SetVar(effect.target, 0);
    if (effect.operation == 2) m_pOwner->SetVar(effect.target, 1);
  }
  for (const CEffect& effect : text.textEffects) {
    CTextEntry* target = FindText(effect.target);
    if (target == nullptr) continue;
    if (effect.operation == 1) target->enabled = 0;
    if (effect.operation == 2) target->enabled = 1;
    if (effect.operation == 3) std::swap(target->enabled, text.enabled);
  }
  if (text.effectObject != 0) SetObjectState(text.effectObject, text.effectState);
  return 1;
}

void CGameDatabase::PushNode(CTextEntry* text) {
  // No text twice; the last pushed is on top.
  std::erase(m_nodes, text);
  m_nodes.push_back(text);
}

// With pop false it only peeks at the top.
CTextEntry* CGameDatabase::PopNode(bool pop) {
  if (m_nodes.empty()) return nullptr;
  CTextEntry* top = m_nodes.back();
  if (pop) m_nodes.pop_back();
  return top;
}

void CGameDatabase::AddChoiceNode(CTextEntry* text) {
  // Keeps each node once; lookups are linear searches.
  if (!IsChoiceNode(text)) m_choiceNodes.push_back(text);
}

bool CGameDatabase::IsChoiceNode(const CTextEntry* text) const {
  return std::find(m_choiceNodes.begin(), m_choiceNodes.end(), text) != m_choiceNodes.end();
}
