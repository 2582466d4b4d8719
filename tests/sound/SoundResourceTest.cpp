/*
 * Checks CSoundResource on the sound memory image. A fresh resource is a sound with no subtype,
 * format or data. Alloc takes a block that is counted in the sound memory category and is handed
 * back when the resource is destroyed.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "sound/SoundResource.h"
#include "tests/sound/SoundMemory.h"

namespace {

using SoundResourceTest = test::SoundMemory;

TEST_F(SoundResourceTest, StartsAsAnUntypedSoundWithoutData) {
  CSoundResource sound;
  EXPECT_EQ(sound.GetType(), uint32_t(RES_SOUND));
  EXPECT_EQ(sound.GetSubtype(), 0u);
  EXPECT_EQ(sound.GetFormat(), 0u);
  EXPECT_EQ(sound.GetFormatFlags(), 0u);
  EXPECT_EQ(sound.GetData(), nullptr);
}

TEST_F(SoundResourceTest, AllocOwnsABlockInTheSoundCategoryUntilDeleted) {
  const uint32_t before = CMemMgr::GetStat(MEMCAT_SOUND);
  {
    CSoundResource sound;
    ASSERT_TRUE(sound.Alloc(4000));
    ASSERT_NE(sound.GetData(), nullptr);
    EXPECT_EQ(sound.GetDataSize(), 4000u);
    EXPECT_TRUE(sound.OwnsData());
    EXPECT_FALSE(sound.DataAllocatedWithNew());
    // The category statistic grows by exactly the 4000 bytes requested and falls back to its
    // earlier value once the inner scope closes.
    EXPECT_EQ(CMemMgr::GetStat(MEMCAT_SOUND), before + 4000);
    std::memset(sound.GetData(), 0xFF, 4000);
    sound.SetFormat(SOUND_FORMAT_MP3);
    sound.SetFormatFlags(1);
    // SOUND_FORMAT_MP3 is stored as 2.
    EXPECT_EQ(sound.GetFormat(), 2u);
    EXPECT_EQ(sound.GetFormatFlags(), 1u);
  }
  EXPECT_EQ(CMemMgr::GetStat(MEMCAT_SOUND), before);
}

}  // namespace
