// The items the hero carries, their objects and icons.
#include <gtest/gtest.h>

#include "graphics/Bitmap.h"
#include "tests/world/SceneFixture.h"

namespace scenetest {
namespace {

// Every test starts with the four test items defined.
class SceneItemsTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    DefineItems();
  }
  // Syncs first, because m_items is only rebuilt by Sync.
  std::vector<uint32_t> Bar() {
    Sync();
    return BarItems();
  }
  // Whether the item archive still holds an icon entry.
  bool IconLoaded(uint32_t icon) {
    std::vector<CResource*> resources;
    m_scene->CollectResources(resources);
    for (CResource* resource : resources) {
      if (resource->GetId() == icon) return true;
    }
    return false;
  }
};

TEST_F(SceneItemsTest, ItemsKeepTheirOrderThroughRemoveAddAndReplace) {
  for (uint32_t item : {kApple, kKey, kCoin}) m_scene->AddItem(item);
  EXPECT_EQ(Bar(), (std::vector<uint32_t>{kApple, kKey, kCoin}));
  EXPECT_EQ(m_state.GetInventory(), (std::vector<uint32_t>{kApple, kKey, kCoin}));

  // Adding an item already held changes neither the order nor the list's validity.
  m_scene->AddItem(kApple);
  EXPECT_EQ(Bar(), (std::vector<uint32_t>{kApple, kKey, kCoin})) << "held already: unchanged";
  EXPECT_TRUE(m_scene->IsItemListValid()) << "nothing to rebuild";

  m_scene->RemoveItem(kKey, 0);
  EXPECT_EQ(Bar(), (std::vector<uint32_t>{kApple, kCoin}));
  EXPECT_FALSE(m_scene->IsInteractive(kKey));
  EXPECT_FALSE(IconLoaded(kKeyIcon));
  // A removed item that is added again goes to the end.
  m_scene->AddItem(kKey);
  EXPECT_EQ(Bar(), (std::vector<uint32_t>{kApple, kCoin, kKey}));
  EXPECT_TRUE(m_scene->IsInteractive(kKey));

  // The replacement is given first, then takes the old item's place.
  m_scene->AddItem(kOldCoin);
  // kOldCoin is appended first, then moves into the apple's slot at the front, giving {kOldCoin,
  // kCoin, kKey}.
  m_scene->ReplaceItem(kApple, kOldCoin);
  EXPECT_EQ(Bar(), (std::vector<uint32_t>{kOldCoin, kCoin, kKey}));
  EXPECT_EQ(m_scene->FindItemObject(kApple), nullptr);
  EXPECT_FALSE(m_scene->IsInteractive(kApple));
  EXPECT_FALSE(IconLoaded(kAppleIcon));

  // Removes every item, along with their interactive entries and icons.
  m_scene->RemoveItem(0, 1);
  EXPECT_TRUE(Bar().empty());
  EXPECT_TRUE(m_state.GetInventory().empty());
  EXPECT_FALSE(m_scene->IsInteractive(kCoin));
  EXPECT_FALSE(IconLoaded(kCoinIcon));
}

// An icon shared by two items stays loaded until neither item is carried, and it is released after
// the last one goes.
TEST_F(SceneItemsTest, AnIconSharedByTwoItemsStaysWhileEitherIsCarried) {
  m_scene->AddItem(kCoin);
  m_scene->AddItem(kOldCoin);
  CItemSprite* oldCoin = m_scene->FindItemObject(kOldCoin);
  ASSERT_NE(oldCoin, nullptr);
  m_scene->RemoveItem(kCoin, 0);
  ASSERT_EQ(m_scene->FindItemObject(kOldCoin), oldCoin);
  EXPECT_TRUE(IconLoaded(kCoinIcon));
  // The remaining item's picture is still there to draw.
  EXPECT_EQ(oldCoin->m_pImage->GetWidth(), 24u);
  EXPECT_EQ(Bar(), std::vector<uint32_t>{kOldCoin});

  // Replaced by the other one of the pair: the icon stays as well.
  m_scene->AddItem(kCoin);
  m_scene->ReplaceItem(kOldCoin, kCoin);
  ASSERT_NE(m_scene->FindItemObject(kCoin), nullptr);
  EXPECT_EQ(m_scene->FindItemObject(kCoin)->m_pImage->GetWidth(), 24u);
  EXPECT_EQ(Bar(), std::vector<uint32_t>{kCoin});
  m_scene->RemoveItem(kCoin, 0);
  EXPECT_FALSE(IconLoaded(kCoinIcon));
}

// Adding, removing or replacing with an undefined item leaves the ownership snapshot and the bar
// unchanged.
TEST_F(SceneItemsTest, ItemsThatDoNotExistChangeNothing) {
  constexpr uint32_t kUnknown = 0xA0999;
  m_scene->AddItem(kApple);
  const auto ownership = m_state.GetOwnership();
  m_scene->AddItem(kUnknown);
  m_scene->RemoveItem(kUnknown, 0);
  m_scene->ReplaceItem(kUnknown, kApple);
  m_scene->ReplaceItem(kApple, kUnknown);
  EXPECT_EQ(m_state.GetOwnership(), ownership);
  EXPECT_EQ(Bar(), std::vector<uint32_t>{kApple});

  // Defined, but its icon is missing from the archive: not carried.
  m_state.DefineItem(0xA0998, 0x40998);
  // An item whose icon entry is absent from PW40 gets no object and is not added to the inventory.
  m_scene->AddItem(0xA0998);
  EXPECT_EQ(m_scene->FindItemObject(0xA0998), nullptr);
  EXPECT_EQ(m_state.GetInventory(), std::vector<uint32_t>{kApple});
}

TEST_F(SceneItemsTest, ChangingItemsDropsWhatThePenCarries) {
  m_scene->AddItem(kApple);
  Frame(EVT_ITEM_PICK, static_cast<int32_t>(kApple), 0, 10, 10);
  ASSERT_NE(m_scene->GetCarriedItem(), nullptr);
  // Any change to the items drops the carried item and clears the cursor's pointer to it.
  m_scene->AddItem(kKey);
  EXPECT_EQ(m_scene->GetCarriedItem(), nullptr);
  EXPECT_EQ(m_cursor.m_pItem, nullptr);

  // The carried item's icon released directly: nothing points at it.
  Frame(EVT_ITEM_PICK, static_cast<int32_t>(kApple), 0, 10, 10);
  ASSERT_EQ(m_cursor.m_pItem, m_scene->FindItemObject(kApple));
  // Unloading the icon directly removes the apple's object, clears the carried-item and cursor
  // pointers, and leaves only the key on the bar.
  m_scene->UnloadItemEntry(kAppleIcon, 0);
  EXPECT_EQ(m_scene->FindItemObject(kApple), nullptr);
  EXPECT_EQ(m_scene->GetCarriedItem(), nullptr);
  EXPECT_EQ(m_cursor.m_pItem, nullptr);
  EXPECT_EQ(Bar(), std::vector<uint32_t>{kKey});
}

}  // namespace
}  // namespace scenetest
