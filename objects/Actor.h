#pragma once
// The hero: an animated sprite with no picture of its own. Every frame it
// picks one of its clips by its action, its facing and its idle variant,
// places it at its own position and draws it, with a shadow clip beneath.
// It walks the paths its walker finds on the room's walk map, turns in
// 45-degree steps, takes its scale and its priority planes from the walk map
// and plays footsteps by the floor material under it.
//
// Room scripts start actions and then, detached from the main thread, poll
// the done flags, which the main thread sets in single stores.
#include <array>
#include <atomic>
#include <cstdint>
#include <map>

#include "objects/ActorRules.h"
#include "objects/AnimSprite.h"
#include "objects/Walker.h"

class CPreDraw;
class CSoundObject;
class CSoundSystem;

class CActor : public CAnimSprite {
 public:
  CActor();
  ~CActor() override;

  // The sprite operations the hero answers itself.
  // The current clip's hit test; 0 before the first frame was drawn.
  int HitTest(int x, int y, int exact) override;
  // Places the hero on the nearest walkable point.
  void SetPosition(int x, int y) override;
  // Gives the map to the walker and every clip. Without a map the hero
  // stands at (160, 120).
  void SetWalkMap(CWalkMap* map) override;
  // Also the walker's step rate (its low byte).
  void SetFps(int fps) override;

  // Enters a clip (not owned) for a state and facing; a facing that already
  // has one keeps it. The clip takes the hero's colour-key setting; shadow
  // clips are drawn at 75 per cent opacity.
  void AddAnimation(int state, int facing, CAnimSprite* sprite);
  // Enters the footstep sound (not owned) of a foot for a floor material.
  void AddFootstepA(int material, CSoundObject* sound);
  void AddFootstepB(int material, CSoundObject* sound);

  // A new destination stops the hero; callers then start the walk with
  // SetAction(ACTOR_DO_WALK).
  void SetDestination(int x, int y);
  // Starts an action and returns the animation state it shows.
  int SetAction(int action);
  // A wanted facing that changes marks it as chosen, so the walk does not
  // replace it.
  void SetWantedFacing(int facing);
  // 0 to 3: the idle and the talking variant.
  void SetIdleVariant(int variant) { m_nIdleVariant = variant; }
  void SetShadow(int on) { m_bShadow = on; }
  // Keeps the action and variant across a conversation. A walk in progress
  // is not replaced by the restore; an action that has nothing left to do
  // (a walk to where he stands, a turn to the facing he has) gives way to
  // standing.
  void SaveAction();
  void RestoreAction();

  using CAnimSprite::Update;
  // The hero's step of a frame, from the scene list's draw pass: move, turn,
  // pick and draw the clips, play footsteps and end finished actions.
  void Update(CPreDraw* pd, CSoundSystem* sound);

  int GetAnimState() const { return m_nAnimState; }
  int GetIdleVariant() const { return m_nIdleVariant; }
  int IsWalking() const { return m_bWalking; }
  // The clip drawn last; null before the first frame.
  CAnimSprite* GetCurrentSprite() const { return m_pCurSprite; }
  CWalker& GetWalker() { return m_walker; }

  // The clip for a state and facing: the facing's own, else its mirror
  // partner's (mirrored = 1), else the fallback state's.
  CAnimSprite* FindAnimation(int state, int facing, int& mirrored) const;
  int AnimStateFor(int action) const;

  // Read and written by room scripts, the scene and the talk controller.
  Point m_ptTarget;
  int32_t m_nAction = ACTOR_DO_STOP;
  int32_t m_nFacing = 0;
  int32_t m_nWantedFacing = 0;
  // Polled by room scripts while the main thread writes them.
  std::atomic<int32_t> m_bActionDone{1};
  std::atomic<int32_t> m_bWalkDone{1};
  // The wanted facing was chosen by a script, not by the walking direction.
  int32_t m_bFacingSet = 0;

 private:
  using ClipTable = std::map<int32_t, CAnimSprite*>;
  using SoundTable = std::map<int32_t, CSoundObject*>;

  // The walker's path from the position to the target; the target becomes
  // the reachable point it found.
  void PlanPath();
  void StartWalk();
  // Walking and turning of a frame, and the state of an animation tick.
  void Advance();
  // Gives a clip the hero's place, size, speed and visibility.
  void PlaceClip(CAnimSprite& clip, int mirrored);
  void StartClip(CAnimSprite& body);
  void SetPlanes(CAnimSprite& clip, uint32_t planes);
  void DrawShadow(CAnimSprite& shadow, const CAnimSprite& body, uint32_t planes, CPreDraw* pd);
  void PlayFootsteps(CSoundSystem* sound, int facing, int frame);
  void EndFinishedAction(const CAnimSprite& body);

  std::array<ClipTable, ACTOR_ANIM_STATES> m_animations;
  SoundTable m_footstepsA;
  SoundTable m_footstepsB;
  int32_t m_nAnimState = ACTOR_IDLE;
  int32_t m_nIdleVariant = 0;
  // 1 while the walker has path left to walk.
  int32_t m_bWalking = 1;
  CAnimSprite* m_pPrevSprite = nullptr;
  CAnimSprite* m_pCurSprite = nullptr;
  CSoundObject* m_pFootstep = nullptr;
  CWalker m_walker;
  int32_t m_bShadow = 1;
  int32_t m_nSavedAction = ACTOR_DO_STOP;
  int32_t m_nSavedVariant = 0;
  // A gesture was asked for since its clip last started.
  int32_t m_bGestureAsked = 0;
};
