#pragma once
// The game's script data, read once at start-up from the enciphered text
// archive: every object the player can name or act on (names by state, three
// verb slots, links to other objects) and every text (spoken lines, subtitle
// colour, voice reference, follow-ups, per-line directives and the effects
// that fire when a dialogue moves on from it). It answers the talk
// controller's questions (captions, responses, dialogue steps), and its
// flags, states and response cursors go into saved games.
//
// The text archive's plaintext is an archive image with three data entries,
// each a sequence of records {u32 length L, L bytes of body}; numbers are
// little-endian, strings single-byte and NUL-terminated:
//   0x4000001 texts: id; n, n follow-up ids; enabled byte (1 = enabled);
//     text ("|" between spoken lines); red, green, blue; voice reference;
//     n, n directives {code byte, value}; n, n variable effects {id, op
//     byte}; n, n text effects {id, op byte}; effect object; effect state.
//   0x4000002 object names: id; n, n names; initial state.
//   0x4000003 links: A; B; n, n response ids; text 1; text 2.
// The counts are bytes. Every record and every field must lie inside its
// entry and its record; a table that breaks this fails the load.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "dialogue/TalkResponse.h"

class CGameState;
class CSaveState;

// The answers of a popup verb or of a use-with link.
struct CLinkEntry {
  std::u16string text1;  // the verb part of a sentence (for a slot: its verb word)
  std::u16string text2;  // the preposition part of a use-with sentence
  uint8_t responseCursor = 0;
  std::vector<uint32_t> responses;
};

struct CObjectEntry {
  uint8_t state = 0;
  std::vector<std::u16string> names;
  CLinkEntry slots[3];
  // Key: another object's id (use-with), or 1 to 5 (a generic link).
  std::map<uint32_t, std::unique_ptr<CLinkEntry>> links;
};

struct CDirective {
  uint32_t kind = TALK_NONE;
  uint32_t value = 0;
};

// Variable effects: 1 clear, 2 set. Text effects: 1 disable, 2 enable,
// 3 swap the enabled flags of the target and the text.
struct CEffect {
  uint32_t operation = 0;
  uint32_t target = 0;
};

struct CTextEntry {
  uint32_t enabled = 0;
  CColour colour;
  std::u16string text;
  std::u16string voiceReference;
  std::vector<uint32_t> followUps;
  std::vector<CDirective> directives;
  std::vector<CEffect> variableEffects;
  std::vector<CEffect> textEffects;
  uint32_t effectObject = 0;
  uint8_t effectState = 0;
};

constexpr uint32_t kTextTableEntry = 0x4000001;
constexpr uint32_t kObjectNameTableEntry = 0x4000002;
constexpr uint32_t kLinkTableEntry = 0x4000003;

class CGameDatabase {
 public:
  // The owner receives the variable effects of texts; null for none.
  explicit CGameDatabase(CGameState* owner);
  virtual ~CGameDatabase();
  CGameDatabase(const CGameDatabase&) = delete;
  CGameDatabase& operator=(const CGameDatabase&) = delete;

  // Reads the enciphered text archive at path; false (and the tables left
  // empty) when it cannot be opened, deciphered or verified, or when a table
  // is missing or damaged.
  bool Load(const std::u16string& path);
  // Deletes every object and text, empties the key maps and the dialogue
  // bookkeeping (which points into the texts); 1.
  int Clear();
  // The deciphered archive image in the memory manager's temporary category
  // (the caller frees it with CMemMgr::Free), or null.
  static uint8_t* OpenTextArchive(const std::u16string& path, uint32_t* length);

  // The table readers: each finds or creates the entries it fills. False at
  // the first record that does not lie wholly inside the table.
  bool ParseTexts(const uint8_t* data, size_t size);
  bool ParseObjectNames(const uint8_t* data, size_t size);
  bool ParseLinks(const uint8_t* data, size_t size);

  CObjectEntry* FindObject(uint32_t id) const;
  CTextEntry* FindText(uint32_t id) const;
  static CLinkEntry* FindLink(const CObjectEntry* object, uint32_t key);
  size_t GetObjectCount() const { return m_objects.size(); }
  size_t GetTextCount() const { return m_texts.size(); }

  // Script operations; identifiers the tables do not hold are ignored.
  uint32_t IsTextEnabled(uint32_t id) const;
  void SetTextEnabled(uint32_t id, uint32_t on);
  void SetObjectState(uint32_t id, uint8_t state);
  // Text 1 of verb slot 3 becomes the built-in text of that number.
  void SetVerbText3(uint32_t id, uint32_t builtinTextId);

  // Copies the flags into (save nonzero) or out of (save 0) a snapshot; 0
  // for a null snapshot. A restore ignores what the tables do not hold.
  int SerializeState(CSaveState* snapshot, int save);

  // Captions, responses and dialogue steps (verbs: ActionVerb). The link
  // flags are those of object B. Both return 0 for a verb they do not take.
  int BuildActionSentence(uint32_t a, uint32_t verb, uint32_t b, uint32_t flags,
                          CTalkResponse& response);
  int ExecuteAction(uint32_t a, uint32_t verb, uint32_t b, uint32_t flags, CTalkResponse& response);
  int GetTextResponse(uint32_t id, CTalkResponse& response);
  // The first enabled response at or after the link's cursor, which stays
  // on it; 0 when none is left.
  uint32_t NextResponse(CLinkEntry& link);
  CLinkEntry* FindUseLink(uint32_t a, uint32_t b, uint32_t flags) const;
  // The enabled, not yet chosen follow-ups of a text, at most `maximum`;
  // -1 when there are more.
  int CollectChoices(const CTextEntry& text, uint32_t* out, int maximum, int force) const;
  int ApplyEffects(CTextEntry& text);
  // Cuts a text at every "|" into at most kMaxTalkLines lines, all with the
  // voice of the reference; the number of lines.
  int SplitLines(CTalkLine* lines, const std::u16string& text,
                 const std::u16string& voiceReference) const;

  // Dialogue bookkeeping.
  void MarkVisited(uint32_t id) { m_chosen.insert(id); }
  bool IsVisited(uint32_t id) const { return m_chosen.count(id) != 0; }
  void ClearVisited() { m_chosen.clear(); }
  void PushNode(CTextEntry* text);
  CTextEntry* PopNode(bool pop);
  void ClearNodes() { m_nodes.clear(); }
  void AddChoiceNode(CTextEntry* text);
  bool IsChoiceNode(const CTextEntry* text) const;
  void ClearChoiceNodes() { m_choiceNodes.clear(); }

  // Voice references: the speaker-key and room-code maps.
  int BuildKeyMaps();
  uint32_t GetVoiceId(const std::u16string& reference) const;

  // Widens a NUL-terminated archive string; a null or over-long one becomes
  // "***ERROR: MakeWideString***".
  static std::u16string MakeWideString(const char* text);

 private:
  CObjectEntry& FindOrAddObject(uint32_t id);
  CTextEntry& FindOrAddText(uint32_t id);
  std::u16string ObjectName(const CObjectEntry& object) const;
  void EndDialogue(CTalkResponse& response);
  int DialogueStep(uint32_t verb, CTalkResponse& response);
  void FillChoices(CTextEntry* node, const uint32_t* choices, int count, CTalkResponse& response);

  CGameState* m_pOwner = nullptr;
  std::map<uint32_t, std::unique_ptr<CObjectEntry>> m_objects;
  std::map<uint32_t, std::unique_ptr<CTextEntry>> m_texts;
  std::set<uint32_t> m_chosen;
  std::vector<CTextEntry*> m_nodes;
  std::vector<CTextEntry*> m_choiceNodes;
  std::map<std::u16string, uint32_t> m_speakerKeys;
  std::map<std::u16string, uint32_t> m_roomCodes;
};
