// The talk controller's requests and its state machine: what each request
// starts, how a state steps every frame, and how a conversation holds and
// gives back the hero, the input and the cursor.
#include "dialogue/Talker.h"

#include "dialogue/GameDatabase.h"
#include "objects/Actor.h"
#include "objects/Cursor.h"
#include "objects/SpriteGroup.h"
#include "objects/TextLabel.h"
#include "resources/Timer.h"
#include "sound/SoundSystem.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace {

// Where the choice list's last row ends, on the screen.
constexpr POINT kChoicesBottomLeft{5, 225};
// Cursor shapes over the choice list: a row under the pen, none.
constexpr int kShapeOverRow = 2;
constexpr int kShapeArrow = 1;
// Empty texts step the dialogue on; a chain of them longer than this is
// damage in the text archive and ends the dialogue.
constexpr int kMaxEmptySteps = 64;

// The three say requests, the only ones let through while the talker is occupied.
bool IsTextRequest(uint32_t type) {
  return type == TALK_SAY_AT_POSITION || type == TALK_SAY_AT_SPEAKER ||
         type == TALK_SAY_AND_CONTINUE;
}

// The room's answers to a posted dialogue hook; they get through even while the talker waits for
// the room.
bool IsHookAnswer(uint32_t type) {
  return type == TALK_HOOK_BEFORE_DONE || type == TALK_HOOK_AFTER_DONE;
}

// The state a request of types 1 to 13 starts.
uint32_t StateFor(uint32_t type) {
  // Relies on the request types being numbered captions first, then responses; any type after
  // TALK_SHOW_AT_POSITION, TALK_SAY_AND_CONTINUE among them, continues a text.
  if (type <= TALK_CAPTION_USE_WITH) return TS_CAPTION;
  if (type <= TALK_RESPOND_USE_WITH) return TS_RESPONSE_START;
  switch (type) {
    case TALK_SAY_AT_POSITION: return TS_TEXT_START_AT_POSITION;
    case TALK_SAY_AT_SPEAKER: return TS_TEXT_START_AT_SPEAKER;
    case TALK_SHOW_AT_POSITION: return TS_SILENT_TEXT;
    default: return TS_TEXT_CONTINUES;
  }
}

// A kind of 0 counts as nothing to say, like RESPONSE_NOTHING.
bool SaysNothing(const CTalkResponse& response) {
  return response.kind == 0 || response.kind == RESPONSE_NOTHING;
}

}  // namespace

// All labels start empty; texts arrive through FetchResponse, Advance and PutResponseIntoLabels.
CTalker::CTalker() : CSprite(RES_OBJECT, SUB_TALKER), m_pLineTimer(std::make_unique<CTimer>()) {
  m_pCaption = std::make_unique<CTextLabel>();
  m_pSubtitle = std::make_unique<CTextLabel>();
  for (auto& label : m_pChoices) label = std::make_unique<CTextLabel>();
}

CTalker::~CTalker() = default;

void CTalker::Prepare(CTalkDisplay& display, CGameDatabase* database, CTextLabel* label,
                      const std::u16string& folder) {
  // A display that is not a CTalker is left unprepared.
  auto* talker = dynamic_cast<CTalker*>(&display);
  if (talker == nullptr) return;
  talker->SetDatabase(database);
  talker->SetLabelTemplate(label);
  talker->SetResourceFolder(folder);
}

bool CTalker::Init() {
  // The labels are prepared before the speech archive is opened; the result is that of OpenSpeech
  // alone.
  PrepareLabels();
  return OpenSpeech();
}

int CTalker::Shutdown() {
  m_speech.CloseSpeechArchive();
  m_bSpeechAvailable = 0;
  return 1;
}

// The checks run in order and every outcome returns 1, so a refused request cannot be told from an
// accepted one.
int CTalker::Request(uint32_t type, uint32_t id, uint32_t other) {
  if (m_state == TS_WAITING_FOR_ROOM && !IsTextRequest(type) && !IsHookAnswer(type)) return 1;
  if (!IsTextRequest(type) && IsOccupied()) return 1;
  // A secondary talker takes only a reset, the two say requests and the hook answers.
  if (m_bSecondary != 0 && type != TALK_RESET && type != TALK_SAY_AT_POSITION &&
      type != TALK_SAY_AT_SPEAKER && !IsHookAnswer(type)) {
    return 1;
  }
  switch (type) {
    case TALK_RESET:
      m_state = TS_IDLE;
      m_requestType = 0;
      m_requestId = 0;
      m_otherObject = 0;
      return 1;
    // A hook answer only changes the state; the next Update acts on it.
    case TALK_HOOK_BEFORE_DONE: m_state = TS_AFTER_BEFORE_HOOK; return 1;
    case TALK_HOOK_AFTER_DONE: m_state = TS_AFTER_AFTER_HOOK; return 1;
    default: break;
  }
  // Types after TALK_SAY_AND_CONTINUE are dropped, leaving the state as it was.
  if (type > TALK_SAY_AND_CONTINUE) return 1;
  m_state = StateFor(type);
  m_requestType = type;
  m_requestId = id;
  // The response is fetched by the next Update, not here.
  m_bLoadPending = 1;
  ResolveOtherObject(other);
  return 1;
}

// A member of a sprite group stands for its group: the group's id and link flags replace the
// object's. An id the scene does not hold is kept, with link flags 0.
void CTalker::ResolveOtherObject(uint32_t other) {
  m_otherObject = 0;
  m_nLinkFlags = 0;
  if (other == 0 || m_pScene == nullptr) return;
  auto* object = dynamic_cast<CSprite*>(m_pScene->FindObject(other));
  CSpriteGroup* group =
      object != nullptr && object->m_nGroupId != 0 ? m_pScene->FindGroupOf(other) : nullptr;
  if (group != nullptr) {
    m_nLinkFlags = group->m_nLinkFlags;
    m_otherObject = group->GetId();
  } else {
    m_nLinkFlags = object != nullptr ? object->m_nLinkFlags : 0;
    m_otherObject = other;
  }
}

void CTalker::SetTextPos(int x, int y) { m_ptText = POINT{x, y}; }

int CTalker::Stop(CSoundSystem* sound, int now) {
  if (now != 0) return StopNow(sound);
  // A deferred stop is carried out by Update, which holds it back while a hook answer is pending.
  m_bStopPending = 1;
  return 1;
}

int CTalker::StopNow(CSoundSystem* sound) {
  // The running line ends before the talk animation stops and the hold on the hero, input and
  // cursor is released.
  if (IsLineRunning(sound)) EndLine(sound);
  StopTalkAnimation();
  m_state = TS_IDLE;
  m_requestType = 0;
  RemoveTalkAnimation(0, 1);
  EndConversation();
  return 1;
}

bool CTalker::IsBusy() const {
  // For the primary talker captions and silent texts do not count as busy; a secondary talker is
  // busy in any state but idle.
  if (m_bSecondary != 0) return m_state != TS_IDLE;
  return m_state != TS_IDLE && m_state != TS_CAPTION && m_state != TS_SILENT_TEXT;
}

bool CTalker::IsShowingLabel() const { return m_bSecondary == 0 && m_state == TS_CAPTION; }

bool CTalker::IsWaitingForRoom() const { return m_state == TS_WAITING_FOR_ROOM; }

bool CTalker::IsOccupied() const {
  // Unlike IsBusy, a running line timer or speech counts, and waiting for the room does not.
  if (m_pLineTimer->IsRunning() || m_bSpeaking != 0) return true;
  return m_state != TS_IDLE && m_state != TS_CAPTION && m_state != TS_SILENT_TEXT &&
         m_state != TS_WAITING_FOR_ROOM;
}

int CTalker::SetPointer(int x, int y, int worldX, int worldY, uint32_t eventType) {
  m_ptPointer = POINT{x, y};
  m_ptPointerWorld = POINT{worldX, worldY};
  m_pointerEvent = eventType;
  return 1;
}

int CTalker::SkipLine() {
  // The skip is carried out by the next Update; the result tells whether there was anything to
  // skip.
  m_bSkip = 1;
  return IsOccupied() ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Responses

void CTalker::LoadResponse(int advance, int continueDialogue) {
  // Advance returns false when it only moved to the next line of the same response, so line
  // position and empty chains are left alone then.
  if (advance == 0) {
    FetchResponse();
  } else if (!Advance(continueDialogue)) {
    return;
  }
  m_response.currentLine = 0;
  // Each empty text asks the database to go on; after 64 in a row the response becomes
  // RESPONSE_NOTHING, ending the dialogue.
  for (int step = 0; m_response.kind == RESPONSE_EMPTY; ++step) {
    if (step == kMaxEmptySteps) {
      m_response.kind = RESPONSE_NOTHING;
      break;
    }
    Advance(continueDialogue);
    m_response.currentLine = 0;
  }
}

void CTalker::FetchResponse() {
  // Verbs of the caption requests 1 to 5 and of the responses 6 to 9.
  static constexpr uint32_t kCaptionVerbs[] = {VERB_NAME, VERB_SLOT1, VERB_SLOT3, VERB_SLOT2,
                                               VERB_USE_WITH};
  static constexpr uint32_t kResponseVerbs[] = {VERB_SLOT1, VERB_SLOT3, VERB_SLOT2, VERB_USE_WITH};
  m_response = CTalkResponse{};
  const uint32_t type = m_requestType;
  if (m_pDatabase != nullptr) {
    if (type >= TALK_CAPTION_NAME && type <= TALK_CAPTION_USE_WITH) {
      m_pDatabase->BuildActionSentence(m_requestId, kCaptionVerbs[type - TALK_CAPTION_NAME],
                                       m_otherObject, m_nLinkFlags, m_response);
      m_pCaption->SetText(m_response.lines[0].text);
      return;
    }
    if (type >= TALK_RESPOND_SLOT1 && type <= TALK_RESPOND_USE_WITH) {
      m_pDatabase->ExecuteAction(m_requestId, kResponseVerbs[type - TALK_RESPOND_SLOT1],
                                 m_otherObject, m_nLinkFlags, m_response);
    } else {
      // Every other request type says the text named by the request id.
      SayText(m_requestId);
    }
  }
  PutResponseIntoLabels();
}

bool CTalker::Advance(int continueDialogue) {
  CTalkResponse& response = m_response;
  // Records the text of the line being left, which the database uses to take the next dialogue
  // step.
  response.currentTextId = response.lines[response.currentLine].textId;
  if (response.currentLine + 1 < response.lineCount) {
    ++response.currentLine;
    m_pSubtitle->SetText(response.lines[response.currentLine].text);
    return false;
  }
  // A choice list (or a chosen text, which keeps that kind) moves on with VERB_CHOSEN; otherwise
  // continueDialogue picks VERB_CONTINUE or VERB_END.
  const uint32_t verb = response.kind == RESPONSE_CHOICES ? VERB_CHOSEN
                        : continueDialogue != 0           ? VERB_CONTINUE
                                                          : VERB_END;
  if (m_pDatabase == nullptr) {
    response.kind = RESPONSE_NOTHING;
    return true;
  }
  m_pDatabase->ExecuteAction(0, verb, 0, 0, response);
  PutResponseIntoLabels();
  return true;
}

void CTalker::PutResponseIntoLabels() {
  if (m_response.kind != RESPONSE_CHOICES) {
    m_pSubtitle->SetText(m_response.lines[0].text);
    return;
  }
  // Rows beyond the response's line count are blanked so an earlier, longer list does not show
  // through.
  for (int row = 0; row < kChoiceLabels; ++row) {
    m_pChoices[row]->SetText(row < m_response.lineCount ? m_response.lines[row].text
                                                        : std::u16string());
  }
}

void CTalker::SayText(uint32_t textId) {
  // A text missing from the archive is said as the line that names it.
  m_response = CTalkResponse{};
  // Preset as one line so a text the database cannot supply is still said as a single line.
  m_response.kind = RESPONSE_LINES;
  m_response.lineCount = 1;
  if (m_pDatabase != nullptr) m_pDatabase->GetTextResponse(textId, m_response);
}

void CTalker::TakeChosenText() {
  // Says the text of the row under currentLine, then marks the kind as choices again so that
  // leaving its last line sends VERB_CHOSEN.
  SayText(m_response.lines[m_response.currentLine].textId);
  m_response.kind = RESPONSE_CHOICES;
  m_response.currentLine = 0;
  m_pSubtitle->SetText(m_response.lines[0].text);
}

// ---------------------------------------------------------------------------
// The frame

int CTalker::Update(CPreDraw* predraw, CSoundSystem* sound) {
  // An invisible talker does nothing, not even a pending fetch.
  if (m_bVisible == 0) return 1;
  if (m_bLoadPending != 0) {
    m_bLoadPending = 0;
    LoadResponse(0, 1);
  }
  // Lip sync keeps running while the talker waits for the room.
  UpdateLipSync(sound);
  if (m_state == TS_WAITING_FOR_ROOM) return 1;
  if (m_bStopPending != 0 && m_state != TS_AFTER_BEFORE_HOOK && m_state != TS_AFTER_AFTER_HOOK) {
    m_bStopPending = 0;
    StopNow(sound);
    return 1;
  }
  if (m_bSkip != 0) {
    m_bSkip = 0;
    // Only the running line is ended; the state step below then moves on in this same frame.
    if (IsLineRunning(sound)) EndLine(sound);
  }
  return StepState(predraw, sound);
}

int CTalker::StepState(CPreDraw* predraw, CSoundSystem* sound) {
  switch (m_state) {
    case TS_IDLE: return 1;
    case TS_CAPTION: DrawCaptionAtPointer(predraw); return 1;
    case TS_RESPONSE_START:
      // Takes hold of the hero, input and cursor once; later calls return early because the hero
      // is already held.
      BeginConversation();
      if (IsLineRunning(sound)) {
        DrawLineSubtitle(predraw, false);
      } else if (m_response.kind == RESPONSE_CHOICES) {
        m_state = TS_CHOICES;
        ShowCursorNow(1);
        HoldInput();
      } else if (SaysNothing(m_response)) {
        m_state = TS_ENDING;
      } else {
        StartSpeaking(TS_CONVERSATION, predraw, sound, false);
      }
      return 1;
    case TS_CONVERSATION:
      if (IsLineRunning(sound)) {
        DrawLineSubtitle(predraw, false);
        return 1;
      }
      StopTalkAnimation();
      LoadResponse(1, 1);
      // currentLine 0 tells a new choice list from a later line of a chosen text, which keeps the
      // choices kind with currentLine above 0.
      if (m_response.kind == RESPONSE_CHOICES && m_response.currentLine == 0) {
        m_state = TS_CHOICES;
        ShowCursorNow(1);
      } else if (SaysNothing(m_response)) {
        m_state = TS_ENDING;
      } else {
        StartLine(predraw, sound, false);
      }
      return 1;
    case TS_CHOICES: {
      int row = -1;
      // Nonzero means a row was picked; row is the row under the pointer, or -1 for none, and sets
      // the cursor shape.
      if (HitTestChoices(row) != 0) {
        m_state = TS_CHOICE_PICKED;
        return 1;
      }
      SetCursorShape(row >= 0 ? kShapeOverRow : kShapeArrow);
      DrawChoices(predraw, kChoicesBottomLeft, row);
      return 1;
    }
    case TS_CHOICE_PICKED:
      if (IsLineRunning(sound)) {
        DrawLineSubtitle(predraw, false);
        return 1;
      }
      // The cursor is hidden again before the chosen text starts speaking.
      ShowCursorNow(0);
      TakeChosenText();
      m_state = TS_CONVERSATION;
      StartLine(predraw, sound, false);
      return 1;
    case TS_ENDING:
      // The hold is released each frame while the last line still plays; EndConversation acts only
      // once because it clears m_pHero.
      if (!IsLineRunning(sound)) {
        StopTalkAnimation();
        m_state = TS_IDLE;
      }
      RemoveTalkAnimation(0, 1);
      EndConversation();
      return 1;
    case TS_TEXT_START_AT_POSITION:
    case TS_TEXT_START_AT_SPEAKER: {
      const bool atPosition = m_state == TS_TEXT_START_AT_POSITION;
      BeginConversation();
      if (IsLineRunning(sound)) {
        DrawLineSubtitle(predraw, atPosition);
      } else if (SaysNothing(m_response)) {
        m_state = TS_ENDING;
      } else {
        StartSpeaking(atPosition ? TS_TEXT_AT_POSITION : TS_TEXT_AT_SPEAKER, predraw, sound,
                      atPosition);
      }
      return 1;
    }
    case TS_TEXT_AT_POSITION:
    case TS_TEXT_AT_SPEAKER: {
      const bool atPosition = m_state == TS_TEXT_AT_POSITION;
      if (IsLineRunning(sound)) {
        DrawLineSubtitle(predraw, atPosition);
        return 1;
      }
      StopTalkAnimation();
      LoadResponse(1, 0);
      if (SaysNothing(m_response)) {
        m_state = TS_ENDING;
      } else {
        StartLine(predraw, sound, atPosition);
      }
      return 1;
    }
    // A silent text stays at the position set by SetTextPos until another request or a stop.
    case TS_SILENT_TEXT: DrawSubtitle(predraw, m_ptText); return 1;
    case TS_TEXT_CONTINUES:
      BeginConversation();
      if (IsLineRunning(sound)) {
        DrawLineSubtitle(predraw, false);
      } else if (SaysNothing(m_response)) {
        m_state = TS_ENDING;
      } else {
        StartSpeaking(TS_CONVERSATION, predraw, sound, false);
      }
      return 1;
    case TS_AFTER_BEFORE_HOOK:
      // The room has handled the before hook, so the held line plays now.
      m_state = TS_HOOKED_LINE;
      PlayCurrentLine(sound);
      return 1;
    // Returns to the state StartLine saved before posting the before hook.
    case TS_AFTER_AFTER_HOOK: m_state = m_savedState; return 1;
    case TS_HOOKED_LINE:
      if (IsLineRunning(sound)) {
        // The saved state tells whether the hooked line belongs to a positioned text.
        DrawLineSubtitle(predraw, m_savedState == TS_TEXT_AT_POSITION);
        return 1;
      }
      StopTalkAnimation();
      m_state = TS_WAITING_FOR_ROOM;
      // After the hooked line the after hook is posted and the talker waits for
      // TALK_HOOK_AFTER_DONE.
      PostHook(0);
      return 1;
    default: return 0;
  }
}

void CTalker::StartSpeaking(uint32_t state, CPreDraw* predraw, CSoundSystem* sound,
                            bool atPosition) {
  m_state = state;
  HoldInput();
  ShowCursorNow(0);
  StartLine(predraw, sound, atPosition);
}

void CTalker::StartLine(CPreDraw* predraw, CSoundSystem* sound, bool atPosition) {
  const CTalkLine& line = m_response.lines[m_response.currentLine];
  // Directive kinds 6 to 10 are hooked lines: the line is not played yet; the current state is
  // saved and the before hook posted, and play resumes from TS_AFTER_BEFORE_HOOK.
  if (line.directiveKind >= TALK_CHARACTER_HOOKED && line.directiveKind <= TALK_HERO_HOOKED + 3) {
    m_savedState = m_state;
    m_state = TS_WAITING_FOR_ROOM;
    PostHook(1);
    return;
  }
  PlayCurrentLine(sound);
  DrawLineSubtitle(predraw, atPosition);
}

void CTalker::PlayCurrentLine(CSoundSystem* sound) {
  const CTalkLine& line = m_response.lines[m_response.currentLine];
  StartTalkAnimation();
  SetDisplayTime(line.text);
  PlayLine(sound, line.voice, line.lineIndex);
}

void CTalker::PostHook(int before) {
  if (m_pScene == nullptr || m_pScene->GetRoomManager() == nullptr) return;
  const CTalkLine& line = m_response.lines[m_response.currentLine];
  CDialogueHook hook;
  hook.before = before != 0 ? 1 : 0;
  // The room tells the two talkers apart by m_bSecondary.
  hook.talkerIndex = m_bSecondary;
  hook.textId = line.textId;
  hook.lineIndex = line.lineIndex;
  hook.lineKind = line.directiveKind;
  m_pScene->GetRoomManager()->PostDialogueHook(hook);
}

// ---------------------------------------------------------------------------
// The conversation's hold on the hero, the input and the cursor

void CTalker::BeginConversation() {
  // Only the primary talker takes hold, and only once per conversation.
  if (m_bSecondary != 0 || m_pHero != nullptr || m_pScene == nullptr) return;
  m_pHero = m_pScene->GetHero();
  if (m_pHero != nullptr) {
    m_pHero->Lock();
    m_pHero->SaveAction();
    // Whether the hero was walking, and where to, is kept with the saved action.
    m_bOwnWalkRunning = m_pHero->m_nAction == ACTOR_DO_WALK ? 1 : 0;
    m_ptOwnWalkTarget = m_pHero->m_ptTarget;
  }
  m_pScene->ClearExplicitSwitches();
  // The input and cursor settings before the conversation are what EndConversation restores.
  m_savedInput = m_pScene->IsInputEnabled() ? 1 : 0;
  m_savedCursor = m_pScene->IsCursorShown() ? 1 : 0;
}

void CTalker::EndConversation() {
  if (m_pHero == nullptr || m_pScene == nullptr) return;
  m_pHero->RestoreAction();
  m_pHero->Unlock();
  m_pHero = nullptr;
  // A setting the scene reports as set explicitly since BeginConversation is left as it is.
  if (!m_pScene->IsInputSetExplicitly()) m_pScene->EnableInput(int(m_savedInput), 0);
  if (!m_pScene->IsCursorSetExplicitly()) m_pScene->ShowCursor(int(m_savedCursor), 0);
  m_pScene->ClearExplicitSwitches();
}

void CTalker::HoldInput() {
  // A secondary talker never touches the input or the cursor.
  if (m_bSecondary == 0 && m_pScene != nullptr) m_pScene->EnableInput(0, 0);
}

void CTalker::ShowCursorNow(int on) {
  if (m_bSecondary == 0 && m_pScene != nullptr) m_pScene->ShowCursor(on, 0);
}

void CTalker::SetCursorShape(int shape) {
  CCursor* cursor = m_pScene != nullptr ? m_pScene->GetCursor() : nullptr;
  if (cursor != nullptr) cursor->SetShape(shape);
}
