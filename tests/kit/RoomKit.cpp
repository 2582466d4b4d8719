/*
 * Runs a whole game scene frame by frame for room tests, with a fixed clock, seeded randomness and
 * manually mixed sound so that runs repeat. StartGame builds the scene with service callbacks that
 * journal what rooms ask for: texts, object states, cutscenes, menus and tracks. Frame feeds one
 * input, updates, draws and mixes, then Watch appends what changed (room, items, tracks, sounds,
 * spoken lines). Pen-style inputs each run exactly one Frame, and RunScenario chains start,
 * variables, room change, items, hero and inputs before Check compares the expectations. SetUp
 * must run before any StartGame, and StopGame clears the per-game watch state between games.
 */
#include "tests/kit/RoomKit.h"

#include <algorithm>
#include <cstdio>

#include "dialogue/Talker.h"
#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/SpriteGroup.h"
#include "platform/Clock.h"
#include "platform/Fmod.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "rooms/RoomServices.h"
#include "sound/SoundObject.h"
#include "tests/TestDataCache.h"
#include "tests/world/SceneLists.h"
#include "tools/lib/TextArchiveWriter.h"
#include "world/Room.h"
#include "world/RoomManager.h"
#include "world/SaveState.h"

namespace kit {

namespace {

// 22050 * 40 / 1000 = 882 samples are mixed each frame. That is one 40 step of the fixed clock at
// the 22050 rate the sound is opened with.
constexpr int kMixFrames = 22050 * 40 / 1000;
// Pen modes of the object list: 2 move, 3 up, 4 hold, 5 double tap.
constexpr int kMove = 2;
constexpr int kUp = 3;
constexpr int kHold = 4;
constexpr int kDouble = 5;
// The interface archive's font, and the label the main display writes with.
constexpr uint32_t kFontEntry = 0x20F001;
constexpr uint32_t kMainTalkerLabel = 0x20F004;

// Whether a display in this state is speaking its current line; nullopt
// where the state says nothing about it (a hook running, a pick being
// answered), false where it has no line.
std::optional<bool> SpeaksLine(uint32_t state) {
  // WatchLines skips displays in a nullopt state without forgetting their last line. A hook
  // running between two lines therefore does not journal the same line twice.
  switch (state) {
    case TS_CONVERSATION:
    case TS_TEXT_AT_POSITION:
    case TS_TEXT_AT_SPEAKER:
    case TS_HOOKED_LINE: return true;
    case TS_WAITING_FOR_ROOM:
    case TS_AFTER_BEFORE_HOOK:
    case TS_AFTER_AFTER_HOOK:
    case TS_CHOICE_PICKED: return std::nullopt;
    default: return false;
  }
}

std::string Hex(uint32_t id) {
  char text[16];
  // The widest id, "0xffffffff", takes 10 characters plus the terminator and fits in 16.
  std::snprintf(text, sizeof(text), "0x%x", id);
  return text;
}

using Lines = std::vector<std::string>;

// The lines that start with one of the prefixes (all when none is given),
// without those of `quiet`.
Lines Only(const Lines& all, const Lines& prefixes, const Lines& quiet) {
  Lines lines;
  for (const std::string& line : all) {
    // Quiet lines are dropped by exact match before any prefix is tried.
    if (std::find(quiet.begin(), quiet.end(), line) != quiet.end()) continue;
    bool keep = prefixes.empty();
    for (const std::string& prefix : prefixes) keep = keep || line.rfind(prefix, 0) == 0;
    if (keep) lines.push_back(line);
  }
  return lines;
}

// A track as a room played it: the fade it asked for and, when the track
// loops a section, the section (and "from loop" when it starts there rather
// than at the beginning).
std::string TrackLine(uint32_t id, bool fade, const CMusicTrack* track) {
  std::string line = "track " + Hex(id) + " fade " + (fade ? "1" : "0");
  // Only mode 1 adds the loop section, giving for example "track 0x10 fade 1 loop 100-200 from
  // loop". A missing track yields just the id and fade.
  if (track == nullptr || track->GetMode() != 1) return line;
  line +=
      " loop " + std::to_string(track->GetLoopStart()) + "-" + std::to_string(track->GetLoopEnd());
  if (!track->GetKeepPosition()) line += " from loop";
  return line;
}

}  // namespace

void RoomKit::SetUp() {
  m_mgr = std::make_unique<CMemMgr>(nullptr);
  ASSERT_TRUE(CMemMgr::Init(1280000, 512000, 512000, 5632000, 2048000, 3072000));
  // The fixed step and the seed make every frame and every random roll repeat from run to run.
  // StartGame reseeds for each game.
  ClockSetFixedStep(40);
  SeedRandom(kSeed);
  // With manual mixing, audio advances only through the FmodTestMix call in Frame.
  FmodTestManualMix(true);
  ASSERT_TRUE(m_sound.Init(22050, 32));
  // Each command is recorded as "<id> <name> <frame>", with "?" for a command index of 3 or more.
  // The frame is the count Frame keeps, so tests can tell when a sound was started.
  CSoundObject::WatchCommands([this](const CSoundObject& sound, uint32_t command) {
    static const char* const kNames[] = {"play", "stop", "pause"};
    commands.push_back(Hex(sound.GetId()) + " " + (command < 3 ? kNames[command] : "?") + " " +
                       std::to_string(m_frames));
  });
  // The test data goes into the fixture's directory before any game. PrepareTalk and StartGame
  // load their resources from there.
  ASSERT_TRUE(test::WriteTestDataSet(m_dir.Path()));
}

void RoomKit::PrepareTalk(CSceneServices& services) {
  const std::u16string folder = services.resourceFolder;
  // The text database is reloaded for each game, so enabled texts and object states from a
  // previous game do not carry over.
  m_database.Clear();
  ASSERT_TRUE(m_database.Load(Utf8ToWide(m_dir / "Resources/PW41.mrf")));
  m_database.BuildKeyMaps();
  // The font label is created once and kept across games. Only TearDown closes the interface and
  // clears the pointer.
  if (m_pFont == nullptr) {
    m_interface.SetFolder(folder);
    m_interface.Open(false, false);
    m_interface.Load(kFontEntry, u"PW39");
    // The cast gives null when the entry is not a text label, and the assert then stops setup.
    m_pFont = dynamic_cast<CTextLabel*>(m_interface.CreateObject(kFontEntry, kMainTalkerLabel));
    ASSERT_NE(m_pFont, nullptr);
  }
  // The folder is captured by value because `services` is later moved into the scene.
  services.prepareTalker = [this, folder](CTalkDisplay& display, int) {
    CTalker::Prepare(display, &m_database, m_pFont, folder);
  };
  services.setTextEnabled = [this](uint32_t id, bool on) {
    // Texts go by their decimal identifiers, as the text archive numbers
    // them.
    journal.push_back((on ? "text+ " : "text- ") + std::to_string(id));
    // The change is journaled as for example "text+ 123", and only afterwards applied to the
    // database.
    m_database.SetTextEnabled(id, on ? 1 : 0);
  };
  services.setVerbText3 = [this](uint32_t id, uint32_t word) { m_database.SetVerbText3(id, word); };
  services.setObjectState = [this](uint32_t id, uint8_t state) {
    journal.push_back("state " + std::to_string(id) + " " + std::to_string(state));
    m_database.SetObjectState(id, state);
  };
  services.hasText = [this](uint32_t id) { return m_database.FindText(id) != nullptr; };
}

void RoomKit::StopGame() {
  // The scene is shut down before it is destroyed, and the global room services are cleared so no
  // callback outlives the fixture's scene.
  if (m_scene) m_scene->Shutdown();
  m_scene.reset();
  SetRoomServices({});
  m_list.RemoveSceneObject(nullptr, 1);
  m_items.clear();
  m_soundsPlaying.clear();
  m_tracksAsked.clear();
  m_cutsceneLeft = 0;
  m_cutsceneDone = true;
  // With m_room at 0, the next game's first Watch journals the room it starts in.
  m_room = 0;
  // Forgetting the last spoken lines lets the next game journal its first line even if it matches
  // the old one.
  m_linesSaid[0].reset();
  m_linesSaid[1].reset();
}

void RoomKit::TearDown() {
  StopGame();
  // The command watcher is removed before the sound system closes, so no callback reaches a
  // fixture that is going away.
  CSoundObject::WatchCommands(nullptr);
  m_sound.Close();
  m_sound.UnregisterSound(0, true);
  m_interface.Close();
  m_pFont = nullptr;
  FmodTestManualMix(false);
  ClockSetFixedStep(0);
  CMemMgr::Shutdown();
}

void RoomKit::Log(const char* what, uint32_t id) { journal.push_back(what + Hex(id)); }

// A second game stops the first and resets the game state. Journal, commands, frame count, freeze
// and inventory flags start fresh for every game.
void RoomKit::StartGame(uint32_t room) {
  if (m_scene) {
    StopGame();
    m_state.Reset();
  }
  journal.clear();
  commands.clear();
  m_frames = 0;
  m_frozen = false;
  m_inventoryShown = true;
  SeedRandom(kSeed);
  // These callbacks read `savedGames` and `shadows` when the room asks, not when the game starts.
  // Changing them between frames therefore takes effect.
  SetRoomServices({.hasSavedGames = [this] { return savedGames; },
                   .setGameRunning = [this] { journal.push_back("game running"); },
                   .getShadows = [this] { return shadows; },
                   .setGameFinished = [this] { journal.push_back("game finished"); }});
  CSceneServices services;
  services.display = &m_pd;
  services.sound = &m_sound;
  services.gameState = &m_state;
  services.resourceFolder = Utf8ToWide(m_dir / "Resources");
  PrepareTalk(services);
  services.setCutscene = [this](uint32_t id) {
    Log("cutscene ", id);
    m_cutsceneDone = false;
  };
  services.isCutsceneDone = [this] { return m_cutsceneDone; };
  // The line is built at once but Watch rebuilds it from the track as found then, so it shows the
  // settings the room left. The stored line is used only if the track has gone.
  services.trackPlayed = [this](uint32_t id, int fade) {
    m_tracksAsked.push_back(
        {id, fade != 0, TrackLine(id, fade != 0, m_scene->FindTrackObject(id))});
  };
  services.setBlank = [this](bool on) { m_frozen = on; };
  services.showInventory = [this](bool show) { m_inventoryShown = show; };
  // The game screen's hand-over: the room pauses while a cutscene plays or
  // the menu is open.
  services.startCutscene = [this] {
    m_scene->GetRoomManager()->Pause(1, 0);
    // A positive cutsceneFrames is counted down by Frame. Otherwise the count is -1, which Frame
    // never ends, so only an explicit EndCutscene resumes the room.
    m_cutsceneLeft = cutsceneFrames > 0 ? cutsceneFrames : -1;
  };
  services.openMenu = [this] {
    const int mode = m_scene->GetRoomManager()->GetRequestMode();
    journal.push_back("menu " + std::to_string(mode));
    // The menu pauses the room with the manager's request mode and journals it as "menu <mode>".
    m_scene->GetRoomManager()->Pause(1, mode);
  };
  m_scene = std::make_unique<CScene>(std::move(services));
  m_scene->SetObjectList(&m_list);
  ASSERT_EQ(m_scene->Init(), 1);
  m_scene->SetCursor(&m_cursor);
  m_scene->SetInventory(&m_inventory);
  // A room of 0, or the room the scene already starts in, causes no change.
  if (room != 0 && room != CurrentRoom()) m_scene->GetRoomManager()->ChangeRoom(room, 1);
  // The starting inventory is taken as already seen, so Watch journals only items gained or lost
  // afterwards.
  m_inventorySeen = m_state.GetInventory();
  Watch();
}

uint32_t RoomKit::CurrentRoom() const {
  const CRoom* room = m_scene ? m_scene->GetRoomManager()->GetCurrentRoom() : nullptr;
  return room != nullptr ? room->GetId() : 0;
}

void RoomKit::EndCutscene() {
  // Without a running countdown there is nothing to resume. Both positive counts and the endless
  // -1 pass this check.
  if (m_cutsceneLeft == 0) return;
  m_cutsceneLeft = 0;
  // As the game screen resumes the room when the player stops.
  m_scene->GetRoomManager()->Pause(0, 0);
  m_cutsceneDone = true;
}

void RoomKit::Sync() {
  // Sounds of a rebuilt list are looked at anew.
  if (!m_scene->IsObjectListValid()) m_soundsPlaying.clear();
  SyncSceneLists(*m_scene, m_sound, m_list, m_items);
}

// Journals what changed since the last frame.
void RoomKit::Watch() {
  // A room change is journaled before that frame's item, track and sound changes.
  if (CurrentRoom() != m_room) {
    m_room = CurrentRoom();
    Log("room ", m_room);
  }
  const std::vector<uint32_t>& inventory = m_state.GetInventory();
  // Additions are journaled first, in inventory order, then removals in the order previously seen.
  for (uint32_t id : inventory) {
    if (std::find(m_inventorySeen.begin(), m_inventorySeen.end(), id) == m_inventorySeen.end()) {
      Log("item+ ", id);
    }
  }
  for (uint32_t id : m_inventorySeen) {
    if (std::find(inventory.begin(), inventory.end(), id) == inventory.end()) Log("item- ", id);
  }
  m_inventorySeen = inventory;
  // The tracks played since, with their settings as the room left them.
  for (const TrackAsked& asked : m_tracksAsked) {
    const CMusicTrack* track = m_scene->FindTrackObject(asked.id);
    journal.push_back(track != nullptr ? TrackLine(asked.id, asked.fade, track) : asked.line);
  }
  m_tracksAsked.clear();
  std::vector<CResource*> sounds;
  for (CResource* object : m_list.GetSceneList()) {
    const auto* sound = dynamic_cast<const CSoundObject*>(object);
    // Music tracks are journaled as tracks, not sounds. A sound is journaled when it starts
    // playing and again only after it has stopped and started anew.
    if (sound == nullptr || object->GetSubtype() == SUB_MUSICTRACK ||
        sound->GetState() != SOUNDSTATE_PLAYING) {
      continue;
    }
    sounds.push_back(object);
    if (std::find(m_soundsPlaying.begin(), m_soundsPlaying.end(), object) ==
        m_soundsPlaying.end()) {
      Log("sound ", object->GetId());
    }
  }
  m_soundsPlaying = sounds;
  WatchLines();
}

void RoomKit::WatchLines() {
  // Index 0 is the main display and 1 the ambient one, matching m_linesSaid.
  CTalkDisplay* displays[2] = {m_scene->GetMainTalker(), m_scene->GetAmbientTalker()};
  for (int i = 0; i < 2; ++i) {
    const auto* talker = dynamic_cast<const CTalker*>(displays[i]);
    if (talker == nullptr) continue;
    const std::optional<bool> speaks = SpeaksLine(talker->GetState());
    if (!speaks.has_value()) continue;
    if (!*speaks) {
      m_linesSaid[i].reset();
      continue;
    }
    const CTalkResponse& response = talker->GetResponse();
    const CTalkLine& line = response.lines[response.currentLine];
    const std::pair<uint32_t, int> said{line.textId, line.lineIndex};
    // The same text and line spoken on consecutive checks is journaled once. After the display
    // stops speaking, the same line is journaled again.
    if (m_linesSaid[i] == said) continue;
    m_linesSaid[i] = said;
    journal.push_back("line " + std::to_string(said.first) + ":" + std::to_string(said.second));
  }
}

// Order in a frame: count the frame, sync the lists, hand over the input and update, journal
// lines, sync again, draw, update the displays and sound, mix, advance the clock, step the
// cutscene, watch, then run the per-frame hook.
void RoomKit::Frame(int32_t type, int32_t a, int32_t b, int32_t wx, int32_t wy) {
  ++m_frames;
  Sync();
  const POINT camera = m_scene->GetCamera();
  // The input goes in both screen and world coordinates. With the camera at (100, 0), world (150,
  // 80) becomes screen (50, 80).
  m_scene->HandleInput(type, a, b, wx - camera.x, wy - camera.y, wx, wy);
  m_scene->Update();
  // A text requested during the tick while a line runs is seen before the
  // displays start its first line.
  WatchLines();
  Sync();
  m_pd.Forget();
  m_list.DrawScene(&m_pd, &m_sound);
  for (CTalkDisplay* talker : {m_scene->GetAmbientTalker(), m_scene->GetMainTalker()}) {
    if (talker != nullptr) talker->Update(&m_pd, &m_sound);
  }
  m_sound.Update();
  FmodTestMix(nullptr, kMixFrames);
  ClockAdvanceFrame();
  // With cutsceneFrames of 3, the count goes 3, 2, 1 over three frames and ends the cutscene on
  // the third. A count of -1 is left alone.
  if (m_cutsceneLeft > 1) {
    --m_cutsceneLeft;
  } else if (m_cutsceneLeft == 1) {
    EndCutscene();
  }
  Watch();
  if (everyFrame) everyFrame();
}

void RoomKit::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

void RoomKit::NoteGestures(bool& gestured) {
  gestured = false;
  // The flag only ever turns on, so any gesture on any frame counts. The caller's bool must
  // outlive the hook, and the hook must be cleared before the bool goes away.
  everyFrame = [this, &gestured] {
    const int action = Scene().GetHero()->m_nAction;
    gestured = gestured || action == ACTOR_DO_GESTURE_3 || action == ACTOR_DO_GESTURE_4 ||
               action == ACTOR_DO_GESTURE_5;
  };
}

// The condition is tested before each frame and once after the last. At most `limit` frames run,
// and none run when it already holds.
bool RoomKit::RunUntil(const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    Frame();
  }
  return done();
}

bool RoomKit::RunUntilHeroIn(int action, int limit) {
  return RunUntil([this, action] { return m_scene->GetHero()->m_nAction == action; }, limit);
}

void RoomKit::Hook(bool before, uint32_t textId, int lineIndex, int frames) {
  CRoom* room = m_scene->GetRoomManager()->GetCurrentRoom();
  ASSERT_NE(room, nullptr);
  // The line index is narrowed to 8 bits. Hook then runs `frames` frames so the room can handle
  // the hook.
  room->PostDialogueHook({.before = before ? 1u : 0u,
                          .talkerIndex = 0,
                          .textId = textId,
                          .lineIndex = static_cast<uint8_t>(lineIndex),
                          .lineKind = 7});
  Frames(frames);
}

void RoomKit::SayHooked(uint32_t textId, int lineIndex, uint32_t speaker, int limit) {
  // An unknown text gets lineIndex + 1 lines of "Mm." joined by '|', so lineIndex 2 gives
  // "Mm.|Mm.|Mm.".
  if (m_database.FindText(textId) == nullptr) {
    std::string lines = "Mm.";
    for (int i = 0; i < lineIndex; ++i) lines += "|Mm.";
    const std::vector<uint8_t> table = tools::TextTable({{.id = textId, .text = lines}});
    ASSERT_TRUE(m_database.ParseTexts(table.data(), table.size()));
  }
  CTextEntry* text = m_database.FindText(textId);
  ASSERT_NE(text, nullptr);
  ASSERT_GT(std::count(text->text.begin(), text->text.end(), u'|'), lineIndex - 1)
      << "text " << textId << " has no line " << lineIndex;
  const uint32_t said = speaker != 0 ? TALK_CHARACTER : TALK_HERO;
  const uint32_t hooked = speaker != 0 ? TALK_CHARACTER_HOOKED : TALK_HERO_HOOKED;
  // Missing directives up to the chosen line are padded with a plain directive, existing ones are
  // kept, and only the chosen line is made hooked. A speaker of 0 makes the hero say it.
  text->directives.resize(static_cast<size_t>(lineIndex) + 1, CDirective{said, speaker});
  text->directives[static_cast<size_t>(lineIndex)] = {hooked, speaker};
  Say(textId);
  EXPECT_TRUE(RunUntilTalkDone(limit)) << "text " << textId << " still said";
}

void RoomKit::LoadSavedGame(uint32_t room, Point pos, int facing) {
  // The hero's place is put into the state before it is serialized, so the room is entered with
  // that place.
  m_state.SetHeroPos(pos.x, pos.y);
  m_state.SetHeroDir(facing);
  CSaveState snapshot;
  ASSERT_EQ(m_state.Serialize(&snapshot, 1), 1);
  ASSERT_EQ(m_state.Serialize(&snapshot, 0), 1);
  m_scene->GetRoomManager()->ChangeRoom(room, 1);
}

uint32_t RoomKit::GroupListen(uint32_t id) {
  auto* group = dynamic_cast<CSpriteGroup*>(m_scene->FindObject(id));
  // 0 when the id is not a sprite group.
  return group != nullptr ? group->GetListenClip() : 0;
}

RoomKit::HeldLineWatch RoomKit::SayHeldWatched(
    uint32_t text, int line, const std::vector<uint32_t>& held,
    const std::vector<uint32_t>& seenShown, const std::vector<uint32_t>& hiddenMeanwhile,
    const std::vector<std::pair<uint32_t, bool>>& atLine) {
  HeldLineWatch watch;
  const std::string said = "line " + std::to_string(text) + ":" + std::to_string(line);
  // The hook captures the parameters and `watch` by reference. That is valid only because it is
  // cleared before this method returns.
  everyFrame = [&] {
    for (uint32_t id : seenShown) {
      if (Object(id).visible) watch.seen.insert(id);
    }
    for (uint32_t id : hiddenMeanwhile) {
      // A hidden-meanwhile id counts only on a frame where the first seenShown object is shown.
      if (Object(seenShown.front()).visible && Object(id).hidden) watch.hidden.insert(id);
    }
    // The values at the line are taken once, on the first frame its "line <text>:<index>" entry is
    // in the journal.
    if (!watch.asSaid.empty() || Journal(said).empty()) return;
    for (const auto& [id, visible] : atLine) watch.asSaid[id] = Object(id).visibleFlag;
  };
  // The held groups stay locked for the whole say and are unlocked once it has run.
  for (uint32_t group : held) Lock(group, true);
  SayHooked(text, line);
  everyFrame = nullptr;
  for (uint32_t group : held) Lock(group, false);
  return watch;
}

void RoomKit::Lock(uint32_t groupId, bool on) {
  // A group id of 0 locks the hero.
  CSprite* group = groupId == 0 ? m_scene->GetHero() : Sprite(groupId);
  ASSERT_NE(group, nullptr);
  if (on) {
    group->Lock();
  } else {
    group->Unlock();
  }
}

std::u16string RoomKit::UseWord(uint32_t objectId) {
  const CObjectEntry* object = m_database.FindObject(objectId);
  // The object's slot 2 text, or an empty string when the database has no such object.
  return object != nullptr ? object->slots[2].text1 : u"";
}

void RoomKit::Say(uint32_t textId) { m_scene->SayAt(textId, 1, 0, 0); }

bool RoomKit::RunUntilTalkDone(int limit) {
  return RunUntil(
      [this] {
        const CTalkDisplay* main = m_scene->GetMainTalker();
        const CTalkDisplay* ambient = m_scene->GetAmbientTalker();
        // A display that does not exist counts as done.
        return (main == nullptr || !main->IsBusy()) && (ambient == nullptr || !ambient->IsBusy());
      },
      limit);
}

// The object hit, if any, supplies the event's first argument as its id, otherwise 0. The returned
// classification becomes the event type.
int RoomKit::Pointer(int mode, int wx, int wy, int32_t& a) {
  const POINT camera = m_scene->GetCamera();
  m_list.SetPointer(wx - camera.x, wy - camera.y, wx, wy, mode);
  CResource* object = nullptr;
  const int code = m_list.ClassifyPointer(object);
  a = object != nullptr ? static_cast<int32_t>(object->GetId()) : 0;
  return code;
}

// Every pen gesture is exactly one frame with the classified event.
void RoomKit::Pen(int mode, int wx, int wy) {
  int32_t a = 0;
  const int type = Pointer(mode, wx, wy, a);
  Frame(type, a, 0, wx, wy);
}

void RoomKit::Tap(int wx, int wy) { Pen(kUp, wx, wy); }

void RoomKit::DoubleTap(int wx, int wy) { Pen(kDouble, wx, wy); }

void RoomKit::Hold(int wx, int wy) { Pen(kHold, wx, wy); }

void RoomKit::Move(int wx, int wy) { Pen(kMove, wx, wy); }

void RoomKit::Verb(int32_t type, uint32_t objectId) {
  // The object id rides in the event's first argument, with no position.
  Frame(type, static_cast<int32_t>(objectId), 0, 0, 0);
}

void RoomKit::DropItem(uint32_t itemId, uint32_t targetId, Point at) {
  ItemEvent(EVT_ITEM_USE, itemId, targetId, at);
}

void RoomKit::ItemEvent(int32_t type, uint32_t itemId, uint32_t targetId, Point at) {
  Frame(type, static_cast<int32_t>(itemId), static_cast<int32_t>(targetId), at.x, at.y);
}

void RoomKit::Key(int code) {
  m_scene->SetKeyPressed(code);
  Frame();
}

ObjectState RoomKit::Object(uint32_t id) const {
  ObjectState state;
  const auto* sprite = dynamic_cast<const CSprite*>(m_scene->FindObject(id));
  // A missing or non-sprite object gives the default state with `exists` false.
  if (sprite == nullptr) return state;
  state.exists = true;
  // Shown means the flag a show stores, 1: any other value is a state no
  // room step leaves, and a scenario should see it.
  state.visibleFlag = sprite->m_bVisible.load();
  state.visible = state.visibleFlag == 1;
  state.hidden = state.visibleFlag == 0;
  state.frame = sprite->m_nFrame.load();
  state.layer = sprite->GetLayer();
  state.pos = sprite->m_ptPos;
  return state;
}

HeroState RoomKit::Hero() const {
  const CActor* hero = m_scene->GetHero();
  const int flag = hero->m_bVisible.load();
  return {hero->m_ptPos, hero->m_nFacing, flag == 1, flag == 0, flag};
}

// Each input kind maps to one call, and `x` and `y` double as ids or counts by kind. For example,
// kFrames runs `x` frames, and kDrop uses `x` as the item and `y` as the target.
void RoomKit::Apply(const Input& input) {
  switch (input.kind) {
    case Input::kTap: return Tap(input.x, input.y);
    case Input::kDoubleTap: return DoubleTap(input.x, input.y);
    case Input::kHold: return Hold(input.x, input.y);
    case Input::kMove: return Move(input.x, input.y);
    case Input::kVerb: return Verb(input.x, static_cast<uint32_t>(input.y));
    case Input::kDrop:
      return DropItem(static_cast<uint32_t>(input.x), static_cast<uint32_t>(input.y), input.at);
    case Input::kItem:
      return ItemEvent(input.itemEvent, static_cast<uint32_t>(input.x),
                       static_cast<uint32_t>(input.y), input.at);
    case Input::kKey: return Key(input.x);
    case Input::kFrames: return Frames(input.x);
    case Input::kEndCutscene: return EndCutscene();
    case Input::kSay: return Say(static_cast<uint32_t>(input.x));
    case Input::kHookBefore: return Hook(true, static_cast<uint32_t>(input.x), input.y);
    case Input::kHookAfter: return Hook(false, static_cast<uint32_t>(input.x), input.y);
    case Input::kHookedLine:
      return SayHooked(static_cast<uint32_t>(input.x), input.y, input.speaker);
  }
}

void RoomKit::RunScenario(const Scenario& scenario) {
  SCOPED_TRACE(scenario.name);
  savedGames = scenario.savedGames;
  StartGame();
  // Tracks are defined only when the room will actually change. ChangeRoom uses the same set.
  if (scenario.room != 0 && scenario.room != CurrentRoom()) {
    for (const auto& [track, entry] : tracks) m_scene->DefineTrack(track, entry);
  }
  // Variables are set before the room change so the entered room sees them. When the room is
  // already current, they are set after its entry.
  for (const auto& [id, value] : scenario.vars) m_state.SetVar(id, value);
  if (scenario.room != 0 && scenario.room != CurrentRoom()) {
    // Clearing the journal here leaves only what the entered room does.
    journal.clear();
    m_scene->GetRoomManager()->ChangeRoom(scenario.room, 1);
  }
  for (uint32_t item : scenario.items) m_scene->AddItem(item);
  if (scenario.hero)
    m_scene->PlaceHero(scenario.hero->pos.x, scenario.hero->pos.y, scenario.hero->facing);
  const int framesBefore = m_frames;
  for (const Input& input : scenario.inputs) Apply(input);
  // What the room does (its events, its hover, what it says) happens in
  // frames, and the journal follows it frame by frame: a row that checks
  // them gets a frame if its inputs ran none. Without one, a row reads the
  // state Enter and Start left.
  const bool checksFrames = scenario.expectJournal.checked || scenario.expectLines ||
                            scenario.expectCommands.checked || scenario.expectCursor;
  // A row whose expectations depend on frames gets one frame if its inputs ran none. Otherwise it
  // reads the state that entry left.
  if (checksFrames && m_frames == framesBefore) Frame();
  Check(scenario);
}

void RoomKit::Check(const Scenario& scenario) {
  for (const auto& [id, value] : scenario.expectVars) {
    EXPECT_EQ(Var(id), value) << std::hex << "variable 0x" << id;
  }
  for (const ObjectCheck& check : scenario.expectObjects) {
    SCOPED_TRACE("object " + Hex(check.id));
    const ObjectState object = Object(check.id);
    // A missing object stops the rest of Check for this row, so later expectations are not
    // compared.
    ASSERT_TRUE(object.exists);
    // Shown is the flag a show stores, 1; hidden is 0. Any other value is
    // drawn, yet no room step leaves it: a row expecting either sees it.
    if (check.visible) {
      EXPECT_EQ(object.visibleFlag, *check.visible ? 1 : 0) << "visible flag";
    }
    if (check.frame) {
      EXPECT_EQ(object.frame, *check.frame);
    }
    if (check.pos) {
      EXPECT_EQ(object.pos, *check.pos);
    }
    if (check.layer) {
      EXPECT_EQ(object.layer, *check.layer);
    }
  }
  if (scenario.expectCursor) {
    EXPECT_EQ(CursorShape(), *scenario.expectCursor) << "cursor";
  }
  if (scenario.expectHeroPos) {
    EXPECT_EQ(Hero().pos, *scenario.expectHeroPos) << "hero";
  }
  if (scenario.expectFacing) {
    EXPECT_EQ(Hero().facing, *scenario.expectFacing) << "facing";
  }
  if (scenario.expectHeroVisible) {
    // As for objects: shown is the flag 1, hidden the flag 0.
    EXPECT_EQ(Hero().visibleFlag, *scenario.expectHeroVisible ? 1 : 0) << "hero's visible flag";
  }
  if (scenario.expectRoom) {
    EXPECT_EQ(CurrentRoom(), *scenario.expectRoom) << "room";
  }
  if (scenario.expectItems) {
    EXPECT_EQ(Items(), *scenario.expectItems) << "items";
  }
  if (scenario.expectLines) {
    EXPECT_EQ(Journal("line "), *scenario.expectLines) << "lines";
  }
  if (scenario.expectJournal.checked) {
    // The journal is filtered by the row's prefixes and by `quiet`. Sound commands are filtered by
    // prefix only.
    EXPECT_EQ(Only(journal, scenario.journalOnly, quiet),
              static_cast<const Lines&>(scenario.expectJournal))
        << "journal";
  }
  if (scenario.expectCommands.checked) {
    EXPECT_EQ(Only(commands, scenario.commandsOnly, {}),
              static_cast<const Lines&>(scenario.expectCommands))
        << "sound commands";
  }
}

std::vector<std::string> RoomKit::Commands(const std::string& prefix) const {
  return Only(commands, {prefix}, {});
}

// Unlike Story, quiet lines are kept. An empty prefix returns the whole journal.
std::vector<std::string> RoomKit::Journal(const std::string& prefix) const {
  std::vector<std::string> lines;
  for (const std::string& line : journal) {
    if (line.rfind(prefix, 0) == 0) lines.push_back(line);
  }
  return lines;
}

void RoomKit::EnterRoom(uint32_t room) {
  StartGame();
  ChangeRoom(room);
}

void RoomKit::EnterRoomWith(uint32_t room, const VarValues& vars, std::optional<Point> heroAt) {
  StartGame();
  // Variables are set before entry and the hero is moved after it. One frame then runs, and the
  // journal is cleared so checks see only what follows.
  for (const auto& [id, value] : vars) SetVar(id, value);
  ChangeRoom(room);
  if (heroAt) m_scene->GetHero()->SetPosition(heroAt->x, heroAt->y);
  Frame();
  journal.clear();
}

void RoomKit::ChangeRoom(uint32_t room) {
  // Tracks are defined anew before every change, and the journal keeps only the new room's lines.
  for (const auto& [track, entry] : tracks) m_scene->DefineTrack(track, entry);
  journal.clear();
  m_scene->GetRoomManager()->ChangeRoom(room, 1);
}

bool RoomKit::HeroSeenAfterArrivingHidden(uint32_t room, const VarValues& vars) {
  StartGame();
  // The hero is hidden before entry. The result is whether the room's entry and one frame set the
  // flag to 1.
  m_scene->GetHero()->Show(0, 1);
  for (const auto& [id, value] : vars) m_state.SetVar(id, value);
  ChangeRoom(room);
  Frame();
  return Hero().visible;
}

void RoomKit::HoldAPickedUpItem() {
  m_state.DefineItem(0xA0345, 0x40001);
  m_scene->AddItem(0xA0345);
  ItemEvent(EVT_ITEM_PICK, 0xA0345, 0, {100, 100});
  // The pick must leave the scene carrying an item, or the calling test stops here.
  ASSERT_NE(m_scene->GetCarriedItem(), nullptr);
}

void RoomKit::RunRoomScenario(const Scenario& scenario, uint32_t expectRoom) {
  Scenario row = scenario;
  // An expected room of 0 keeps the row's own expectation.
  if (expectRoom != 0) row.expectRoom = expectRoom;
  RunScenario(row);
}

int RoomKit::HookFrames(bool before, uint32_t text) {
  Hook(before, text, 0, 1);
  int frames = 1;
  CRoom* room = m_scene->GetRoomManager()->GetCurrentRoom();
  // The count includes the frame Hook ran. It gives 1 when the hook thread is no longer detached
  // after that frame, and stops at 400.
  while (room->IsHookThreadDetached() && frames < 400) {
    Frame();
    ++frames;
  }
  return frames;
}

std::optional<Point> RoomKit::HeroPosAsTheRoomChanges(int limit) {
  const uint32_t room = CurrentRoom();
  Point last = Hero().pos;
  // The room is taken before any frame, so `last` is the hero's place on the last check before the
  // change. Without a change within `limit` frames, the result is nullopt.
  if (!RunUntil(
          [&] {
            if (CurrentRoom() != room) return true;
            last = Hero().pos;
            return false;
          },
          limit)) {
    return std::nullopt;
  }
  return last;
}

std::vector<std::string> RoomKit::Story() const {
  std::vector<std::string> lines;
  for (const std::string& line : journal) {
    // The whole journal in order, with only the quiet lines removed.
    if (std::find(quiet.begin(), quiet.end(), line) == quiet.end()) lines.push_back(line);
  }
  return lines;
}

}  // namespace kit
