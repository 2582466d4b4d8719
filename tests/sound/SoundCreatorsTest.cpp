/*
 * Looks up each object kind's creator in the creator table. It feeds the creator groups with no
 * base, with a non-sound base and with a sound base, and checks the class, subtype and attached
 * sound of what comes back. The timer kind must build from an empty group.
 */
#include <gtest/gtest.h>

#include "resources/ResourceGroup.h"
#include "resources/Timer.h"
#include "shell/ObjectCreators.h"
#include "sound/SoundObject.h"
#include "sound/SoundResource.h"

namespace {

// Searches the creator rows in order and returns the create function of the first row with the
// matching kind, or nullptr when none has it, which the tests assert against before calling.
ObjectCreator CreatorOf(uint32_t kind) {
  for (const ObjectCreatorRow& row : GetObjectCreators()) {
    if (row.kind == kind) return row.create;
  }
  return nullptr;
}

// The factory builds the sound objects with their entry's sound attached,
// and nothing from an entry that holds no sound.
TEST(SoundCreatorsTest, SoundKindsBuildTheirClassWithTheSound) {
  const std::pair<uint32_t, uint32_t> kinds[] = {
      {OBJ_SPEECH, SUB_SPEECHSOUND}, {OBJ_MUSIC, SUB_MUSICTRACK}, {OBJ_EFFECT, SUB_EFFECTSOUND}};
  for (const auto& [kind, subtype] : kinds) {
    SCOPED_TRACE(kind);
    const ObjectCreator create = CreatorOf(kind);
    ASSERT_NE(create, nullptr);
    CResourceGroup empty;
    EXPECT_EQ(create(empty), nullptr);
    CResourceGroup notSound;
    notSound.SetBase(new CResource(RES_DATA, SUB_DATA_0301));
    EXPECT_EQ(create(notSound), nullptr);
    CResourceGroup group;
    auto* sound = new CSoundResource;
    group.SetBase(sound);
    CResource* object = create(group);
    ASSERT_NE(object, nullptr);
    // Hands the built object to the group, keyed by the kind with bit 0 set, so the test itself
    // holds no other owner of it.
    group.AddObject(kind | 1, object);
    auto* soundObject = dynamic_cast<CSoundObject*>(object);
    ASSERT_NE(soundObject, nullptr);
    // Only the subtype tells the three sound classes apart, and the attached sound must be the
    // very resource set as the group's base.
    EXPECT_EQ(soundObject->GetSubtype(), subtype);
    EXPECT_EQ(soundObject->GetSound(), sound);
  }
}

TEST(SoundCreatorsTest, TimerKindBuildsATimerFromNothing) {
  const ObjectCreator create = CreatorOf(OBJ_TIMER);
  ASSERT_NE(create, nullptr);
  CResourceGroup group;
  CResource* timer = create(group);
  ASSERT_NE(dynamic_cast<CTimer*>(timer), nullptr);
  group.AddObject(OBJ_TIMER | 1, timer);
}

}  // namespace
