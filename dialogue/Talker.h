#pragma once
// The talk controller: the game object that shows and speaks everything the
// game says. It captions the object under the pen, speaks the responses of
// verbs and the texts that room scripts start, runs conversations with
// choice lists, plays each line's recording from the speech archive while
// the speaker's mouth moves, shows subtitles, hands marked lines to the
// room's line hooks and holds the hero and the player's input while a
// conversation lasts.
//
// The scene owns two: the main one takes every request; the ambient one
// (secondary) only says texts and never touches the hero, input or cursor.
// Everything runs on the main thread: Update while the game screen draws,
// requests from the scene and from room scripts while the main thread waits
// for them.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "dialogue/SpeechArchive.h"
#include "dialogue/TalkResponse.h"
#include "objects/Sprite.h"
#include "world/TalkDisplay.h"

class CActor;
class CAnimSprite;
class CCursor;
class CGameDatabase;
class CSpriteGroup;
class CTextLabel;
class CTimer;

// The states of the talk controller.
enum TalkState : uint32_t {
  TS_IDLE = 0,
  TS_CAPTION = 1,
  TS_RESPONSE_START = 2,
  TS_CONVERSATION = 3,
  TS_CHOICES = 4,
  TS_CHOICE_PICKED = 5,
  TS_ENDING = 6,
  TS_TEXT_START_AT_POSITION = 7,
  TS_TEXT_START_AT_SPEAKER = 8,
  TS_TEXT_AT_POSITION = 9,
  TS_TEXT_AT_SPEAKER = 10,
  TS_SILENT_TEXT = 11,
  TS_TEXT_CONTINUES = 12,
  TS_AFTER_BEFORE_HOOK = 13,
  TS_AFTER_AFTER_HOOK = 14,
  TS_WAITING_FOR_ROOM = 15,
  TS_HOOKED_LINE = 16,
};

// A character that has spoken in the current conversation: its group, the
// clip it shows while it listens, its speaking body with the mouth shut and
// its open mouth. All borrowed room objects.
struct CTalkAnimation {
  CSpriteGroup* group = nullptr;
  CAnimSprite* listenClip = nullptr;
  CAnimSprite* body = nullptr;
  CAnimSprite* mouth = nullptr;
  // The modes its clips had before the talker first made them blink, given
  // back when the conversation ends.
  std::map<CAnimSprite*, int32_t> ownModes;
};

class CTalker : public CSprite, public CTalkDisplay {
 public:
  static constexpr int kChoiceLabels = kMaxTalkLines;
  // The speech archive's name in the resource folder.
  static constexpr char16_t kSpeechArchive[] = u"PW43.mrf";

  CTalker();
  ~CTalker() override;
  CTalker(const CTalker&) = delete;
  CTalker& operator=(const CTalker&) = delete;

  // Wiring from above, before Init: the game database and the font label
  // the text labels copy (both borrowed), and the folder the speech archive
  // is read from.
  void SetDatabase(CGameDatabase* database) { m_pDatabase = database; }
  void SetLabelTemplate(CTextLabel* label) { m_pLabelTemplate = label; }
  void SetResourceFolder(const std::u16string& folder) { m_resourceFolder = folder; }
  // The three at once for a display the scene made, when it is a talker;
  // the composition hands this to the scene (CSceneServices::prepareTalker).
  static void Prepare(CTalkDisplay& display, CGameDatabase* database, CTextLabel* label,
                      const std::u16string& folder);

  // CTalkDisplay.
  void Attach(CScene* scene) override { m_pScene = scene; }
  bool Init() override;
  int Shutdown() override;
  void SetSecondary(int secondary) override { m_bSecondary = secondary != 0 ? 1 : 0; }
  int Request(uint32_t type, uint32_t id, uint32_t other) override;
  void SetTextPos(int x, int y) override;
  POINT GetTextPos() const { return m_ptText; }
  int Stop(CSoundSystem* sound, int now) override;
  bool IsBusy() const override;
  bool IsShowingLabel() const override;
  bool IsWaitingForRoom() const override;
  bool IsOccupied() const override;
  // The sprite's own per-frame step stays callable beside the talker's.
  using CSprite::Update;
  int Update(CPreDraw* predraw, CSoundSystem* sound) override;
  int SetPointer(int x, int y, int worldX, int worldY, uint32_t eventType) override;
  int SkipLine() override;
  void SetSubtitles(int on) override { m_bSubtitles = on != 0 ? 1 : 0; }

  int StopNow(CSoundSystem* sound);

  // Presentation: where a box of w x h stands on the screen for a world
  // anchor; the caption, subtitle and choice list; the pick test.
  POINT PlaceTextBox(CPreDraw* predraw, POINT anchor, int w, int h) const;
  void DrawCaption(CPreDraw* predraw, POINT anchor);
  void DrawSubtitle(CPreDraw* predraw, POINT anchor);
  int DrawChoices(CPreDraw* predraw, POINT bottomLeft, int highlighted);
  int HitTestChoices(int& row);
  POINT GetSpeakerAnchor(POINT& out) const;

  // Talk animations of the speakers.
  int AddTalkAnimation(uint32_t spriteId);
  CTalkAnimation* FindTalkAnimation(uint32_t spriteId);
  int RemoveTalkAnimation(uint32_t id, int all);
  int StartTalkAnimation();
  int StopTalkAnimation();
  int UpdateLipSync(CSoundSystem* sound);

  uint32_t GetState() const { return m_state; }
  const CTalkResponse& GetResponse() const { return m_response; }
  const CTextLabel* GetCaptionLabel() const { return m_pCaption.get(); }
  const CTextLabel* GetSubtitleLabel() const { return m_pSubtitle.get(); }
  const CTextLabel* GetChoiceLabel(int row) const { return m_pChoices[row].get(); }
  bool IsSpeechAvailable() const { return m_bSpeechAvailable != 0; }
  bool IsSpeaking() const { return m_bSpeaking != 0; }

  // Display time of a line of this text.
  static uint32_t DisplayTimeOf(const std::u16string& text);

 private:
  // Labels take the template's font; the speech archive opens (false only
  // for one with a wrong header).
  void PrepareLabels();
  bool OpenSpeech();
  // The other object of a use-with request: its character group when it
  // belongs to one; the link flags are kept in the talker's own.
  void ResolveOtherObject(uint32_t other);

  // Responses: a new request's (advance 0) or the next line or dialogue
  // step; empty texts step on at once.
  void LoadResponse(int advance, int continueDialogue);
  void FetchResponse();
  // False when it only moved to the next line of the same text.
  bool Advance(int continueDialogue);
  void PutResponseIntoLabels();
  void SayText(uint32_t textId);
  void TakeChosenText();

  int StepState(CPreDraw* predraw, CSoundSystem* sound);
  // Starts the current line (through the room's before-hook for a marked
  // one) and draws its subtitle.
  void StartLine(CPreDraw* predraw, CSoundSystem* sound, bool atPosition);
  // The first line of what is said: the player waits while it is spoken.
  void StartSpeaking(uint32_t state, CPreDraw* predraw, CSoundSystem* sound, bool atPosition);
  void PlayCurrentLine(CSoundSystem* sound);
  void PostHook(int before);
  void SetDisplayTime(const std::u16string& text) { m_displayTime = DisplayTimeOf(text); }
  int PlayLine(CSoundSystem* sound, uint32_t voice, uint32_t lineIndex);
  bool IsLineRunning(CSoundSystem* sound);
  // Cuts the recording and the line timer: the line counts as ended.
  void EndLine(CSoundSystem* sound);

  void DrawLineSubtitle(CPreDraw* predraw, bool atPosition);
  void DrawCaptionAtPointer(CPreDraw* predraw);
  CAnimSprite* FindClip(uint32_t id) const;
  CActor* SpeakingHero() const;

  // The main display's hold on the hero, the input and the cursor.
  void BeginConversation();
  void EndConversation();
  void HoldInput();
  void ShowCursorNow(int on);
  void SetCursorShape(int shape);

  CGameDatabase* m_pDatabase = nullptr;
  CScene* m_pScene = nullptr;
  std::u16string m_resourceFolder;
  uint32_t m_requestId = 0;
  uint32_t m_otherObject = 0;
  uint32_t m_requestType = 0;
  uint32_t m_state = TS_IDLE;
  uint32_t m_savedState = TS_IDLE;
  std::unique_ptr<CTimer> m_pLineTimer;
  uint32_t m_bSpeaking = 0;
  uint32_t m_bSubtitles = 1;
  CTalkResponse m_response;
  CTextLabel* m_pLabelTemplate = nullptr;
  std::unique_ptr<CTextLabel> m_pCaption;
  std::unique_ptr<CTextLabel> m_pSubtitle;
  std::unique_ptr<CTextLabel> m_pChoices[kChoiceLabels];
  POINT m_ptPointer{0, 0};
  POINT m_ptPointerWorld{0, 0};
  uint32_t m_pointerEvent = 0;
  uint32_t m_bSkip = 0;
  POINT m_ptText{0, 0};
  CActor* m_pHero = nullptr;
  // The walk the hero was on when the conversation began has run on since,
  // toward the target he was heading for then: his lines stop it, and the
  // end of the conversation sends him on.
  uint32_t m_bOwnWalkRunning = 0;
  Point m_ptOwnWalkTarget;
  std::map<uint32_t, std::unique_ptr<CTalkAnimation>> m_talkAnimations;
  uint32_t m_bTalkAnimationActive = 0;
  uint32_t m_savedInput = 0;
  uint32_t m_savedCursor = 0;
  CSpeechArchive m_speech;
  uint32_t m_bSecondary = 0;
  uint32_t m_bStopPending = 0;
  uint32_t m_bLoadPending = 0;
  uint32_t m_bSpeechFinished = 0;
  uint8_t m_bSpeechAvailable = 0;
};
