#pragma once
// Steps that build a room's objects from its tables in Enter and Start, and
// the small operations on clips and the hero's place that scripts use every
// tick. A missing object is skipped.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>

#include "platform/Types.h"
#include "rooms/RoomSteps.h"

class CScene;
class CSpriteGroup;

namespace steps {

// An object made from an archive entry (0: without picture).
struct ObjectRow {
  uint32_t id;
  uint32_t entry;
};
// A walk point and facing for the use verb.
struct WalkPointRow {
  uint32_t id;
  POINT point;
  int facing;
};
struct HotspotRow {
  uint32_t id;
  POINT position;
  int width;
  int height;
  uint32_t layer;
};
struct PositionRow {
  uint32_t id;
  POINT position;
};
// The identifiers of placed rows, in their order (a character's clips taken
// from the table that places them).
template <size_t N>
constexpr std::array<uint32_t, N> IdsOf(const PositionRow (&rows)[N]) {
  std::array<uint32_t, N> ids{};
  for (size_t i = 0; i < N; ++i) ids[i] = rows[i].id;
  return ids;
}
struct LayerRow {
  uint32_t id;
  uint32_t layer;
};
// A sprite drawn against the background's priority planes, and the planes
// it stands behind (0: those it has).
struct PriorityRow {
  uint32_t id;
  uint32_t planes = 0;
};
// A clip and its mouth clip.
struct MouthRow {
  uint32_t clip;
  uint32_t mouth;
};

void AddObjects(CScene& scene, std::span<const ObjectRow> rows);
// Makes the group (entry 0) and adds its clips in order.
CSpriteGroup* AddGroup(CScene& scene, uint32_t groupId, std::span<const uint32_t> clips);
CSpriteGroup* FindGroup(CScene& scene, uint32_t id);
// A character: its group (entry 0) with its clips in the order the group
// takes them, the clip it shows while it listens (0: none), and where its
// lines are shown (none: where the group's picture puts them).
struct CharacterRow {
  uint32_t group;
  std::span<const uint32_t> clips;
  uint32_t listenClip = 0;
  std::optional<POINT> talkPoint = std::nullopt;
};
// Each row's group made and its clips added, then its listen clip and its
// talk point set, row after row.
void AddCharacters(CScene& scene, std::span<const CharacterRow> rows);
void AddHotspots(CScene& scene, std::span<const HotspotRow> rows);
void AddInteractive(CScene& scene, std::span<const uint32_t> ids);
void SetPositions(CScene& scene, std::span<const PositionRow> rows);
void SetLayers(CScene& scene, std::span<const LayerRow> rows);
// Priority on for each, and its planes where the row gives them; a group
// passes both on to its clips.
void SetPriorities(CScene& scene, std::span<const PriorityRow> rows);
void SetMouthClips(CScene& scene, std::span<const MouthRow> rows);
void SetWalkPoints(CScene& scene, std::span<const WalkPointRow> rows);
// Where each character's lines are shown, in the world.
void SetTalkPoints(CScene& scene, std::span<const PositionRow> rows);
// Show(visible, force) on each (one alone: steps::Show).
void ShowAll(CScene& scene, std::initializer_list<uint32_t> ids, int visible,
             Force force = kUnforced);
// The same for a room's list (what Enter shows or hides, say).
void ShowAll(CScene& scene, std::span<const uint32_t> ids, int visible, Force force = kUnforced);
// Show the first, hide the second (forced or not).
void Swap(CScene& scene, uint32_t show, uint32_t hide, Force force = kUnforced);
// The drawing of a shadow: blended at 75 percent, or the room's own
// opacity.
void MakeShadow(CScene& scene, uint32_t id, int opacity = 75);
// A sound effect with its loop count.
void AddSound(CScene& scene, uint32_t id, uint32_t entry, int loopCount);
// A room's sound effects, each made from its entry (0: the sound's own, as
// OwnEntry gives it) with its loop count (0: without end).
struct SoundRow {
  uint32_t id;
  int loopCount;
  uint32_t entry = 0;
};
void AddSounds(CScene& scene, std::span<const SoundRow> rows);

// Clips (played with the steps of ClipSteps.h).
// A clip is done when it is visible and finished. Both ask quietly: a
// missing object is neither.
bool ClipDone(CScene& scene, uint32_t id);
bool IsVisible(CScene& scene, uint32_t id);
// The frame a question, cue or step names when it means the clip's last.
constexpr int kLastFrame = -1;
// Whether the clip shows the frame (kLastFrame: its last), visible or not;
// asked quietly too.
bool ShowsFrame(CScene& scene, uint32_t id, int frame);

// Whether the hero stands in the rectangle.
bool HeroIn(CScene& scene, const RECT& rect);

}  // namespace steps
