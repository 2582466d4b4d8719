// The game-wide item script: rows matched in both orders of two items,
// variable-keyed rows chained in the same pass, the room change that ends a
// pass, the containers' pours, and rows fired on idle frames.
#include <gtest/gtest.h>

#include "tests/world/SceneFixture.h"
#include "world/ItemScript.h"

namespace {

using Items = std::vector<uint32_t>;

class ItemScriptTest : public scenetest::SceneTest {
 protected:
  void PrepareServices(CSceneServices& services) override {
    services.setTextEnabled = [this](uint32_t id, bool on) {
      if (!on) m_disabledTexts.push_back(id);
    };
  }
  // Every item the script gives or takes is a defined item, with an icon of
  // the fixture's archive even where a room defined it with its own.
  void Carry(const Items& items) {
    m_scene->RemoveItem(0, 1);
    for (const uint32_t id : items) m_scene->AddItem(Define(id));
  }
  uint32_t Define(uint32_t id) {
    m_state.UndefineItem(id, 0);
    m_state.DefineItem(id, scenetest::kAppleIcon);
    return id;
  }
  void DefineAll(const Items& items) {
    for (const uint32_t id : items) Define(id);
  }
  Items Carried() const { return m_state.GetInventory(); }
  int Run(int32_t type, uint32_t a, uint32_t b = 0) {
    return m_scene->RunItemScript(nullptr, type, int32_t(a), int32_t(b));
  }

  std::vector<uint32_t> m_disabledTexts;
};

TEST_F(ItemScriptTest, RowsOfTwoItemsMatchEitherOrder) {
  DefineAll({0xA0163});
  for (const auto& [a, b] : {std::pair{0xA0182u, 0xA0161u}, std::pair{0xA0161u, 0xA0182u}}) {
    Carry({0xA0001, 0xA0161, 0xA0182});
    EXPECT_EQ(Run(EVT_ITEM_USE, a, b), 1);
    EXPECT_EQ(Carried(), (Items{0xA0001, 0xA0163, 0xA0182})) << std::hex << a;
  }
  // The same items in other events do nothing.
  Carry({0xA0161, 0xA0182});
  Run(EVT_USE, 0xA0161, 0xA0182);
  Run(EVT_LOOK, 0xA0182);
  EXPECT_EQ(Carried(), (Items{0xA0161, 0xA0182}));
}

TEST_F(ItemScriptTest, ARowThatSetsAVariableFiresItsRowInTheSamePass) {
  DefineAll({0xA0130, 0xA0007});
  Carry({0xA0128, 0xA012C, 0xA01C6});
  EXPECT_EQ(Run(EVT_ITEM_USE, 0xA012C, 0xA01C6), 1);
  EXPECT_EQ(Carried(), Items{0xA0007}) << "0xA0007 in 0xA01C6's place, the rest gone";
  EXPECT_EQ(m_state.GetVar(0xB0011), 0);
  EXPECT_EQ(m_calls, std::vector<std::string>{"inventory 0"});
  EXPECT_EQ(m_scene->GetMainTalker()->IsBusy(), true) << "the hero says text 1063";
}

TEST_F(ItemScriptTest, TheRoomChangeEndsThePass) {
  DefineAll({0xA0104});
  Carry({0xA0103, 0xA0105});
  m_state.SetVar(0xB0013, 1);
  EXPECT_EQ(Run(EVT_ITEM_USE, 0xA0103, 0xA0105), 0);
  EXPECT_EQ(Carried(), (Items{0xA0103, 0xA0105})) << "the later row did not run";
  EXPECT_EQ(m_state.GetVar(0xB0013), 0);
  EXPECT_EQ(m_disabledTexts, (std::vector<uint32_t>{12069, 12138}));
  EXPECT_FALSE(m_scene->IsInputEnabled());
  EXPECT_TRUE(m_scene->IsInputSetExplicitly());
  EXPECT_FALSE(m_scene->IsCursorShown());
  // The next pass, with the variable clear, combines the two.
  EXPECT_EQ(Run(EVT_ITEM_USE, 0xA0105, 0xA0103), 1);
  EXPECT_EQ(Carried(), (Items{0xA0104, 0xA0105}));
}

TEST_F(ItemScriptTest, ConditionsOfRowsHold) {
  DefineAll({0xA02A2, 0xA01A4});
  Carry({});
  Run(EVT_LOOK, 0xA02AB);
  Run(EVT_LOOK, 0xA02AB);
  EXPECT_EQ(Carried(), Items{0xA02A2}) << "given once";

  Carry({0xA0104, 0xA01A2});
  Run(EVT_ITEM_USE, 0xA0104, 0xA01A2);
  EXPECT_EQ(Carried(), (Items{0xA0104, 0xA01A2})) << "nothing while 0xD0001 is 0";
  m_state.SetVar(0xD0001, 1);
  Run(EVT_ITEM_USE, 0xA01A2, 0xA0104);
  EXPECT_EQ(Carried(), (Items{0xA0104, 0xA01A4}));
}

// Two containers: a first of 0 to 3 units and a second of 0 to 5. Where
// either could pour into the other, only the carried one pours, so one use
// is one pour and the amounts stay consistent.
TEST_F(ItemScriptTest, OneUseIsOnePourFromTheCarriedContainer) {
  DefineAll(
      {0xA02E1, 0xA02E3, 0xA02E5, 0xA02E6, 0xA02E7, 0xA02E8, 0xA02E9, 0xA02EA, 0xA02EB, 0xA02EC});
  struct Case {
    uint32_t carried, onto;
    Items after;
    int firstAmount;
  };
  const Case cases[] = {
      // A full first container (3) and a second with 3: two units move over.
      {0xA02EB, 0xA02E6, {0xA02E7, 0xA02E5}, 1},
      {0xA02E6, 0xA02EB, {0xA02E7, 0xA02E5}, 1},
      // Both hold something: the carried one gives.
      {0xA02E9, 0xA02E7, {0xA02E8, 0xA02E3}, 2},
      {0xA02E7, 0xA02E9, {0xA02E1, 0xA02EA}, 0},
      {0xA02E9, 0xA02E8, {0xA02E6, 0xA02E3}, 3},
      {0xA02E8, 0xA02E9, {0xA02E1, 0xA02EB}, 0},
      {0xA02EA, 0xA02E7, {0xA02E6, 0xA02E3}, 3},
      {0xA02E7, 0xA02EA, {0xA02E1, 0xA02EB}, 0},
      {0xA02EA, 0xA02E8, {0xA02E6, 0xA02E9}, 3},
      {0xA02E8, 0xA02EA, {0xA02E1, 0xA02EC}, 0},
      {0xA02EB, 0xA02E7, {0xA02E6, 0xA02E9}, 3},
      {0xA02E7, 0xA02EB, {0xA02E1, 0xA02EC}, 0},
      {0xA02EB, 0xA02E8, {0xA02E6, 0xA02EA}, 3},
      {0xA02E8, 0xA02EB, {0xA02E1, 0xA02E5}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.carried << " on " << c.onto);
    Carry({c.carried, c.onto});
    m_state.SetVar(0x1B000C, -1);
    Run(EVT_ITEM_USE, c.carried, c.onto);
    Items after = Carried();
    std::sort(after.begin(), after.end());
    Items expected = c.after;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(after, expected);
    EXPECT_EQ(m_state.GetVar(0x1B000C), c.firstAmount);
  }
}

TEST_F(ItemScriptTest, MixingUsesTheAgentUp) {
  DefineAll({0xA0379, 0xA0376});
  Carry({0xA0104, 0xA035E});
  Run(EVT_ITEM_USE, 0xA035E, 0xA0104);
  EXPECT_EQ(Carried(), Items{0xA0379});
  // In one pair the agent takes the result's place instead.
  Carry({0xA0381, 0xA03A2});
  Run(EVT_ITEM_USE, 0xA0381, 0xA03A2);
  EXPECT_EQ(Carried(), Items{0xA0376});
}

// Variable-keyed rows run on the frames the player does nothing, through the
// room's event thread.
TEST_F(ItemScriptTest, AVariableSetOutsideFiresOnTheNextIdleFrame) {
  Frame();
  for (uint32_t flag = 0xD000000A; flag <= 0xD0000013; ++flag) m_state.SetVar(flag, 1);
  m_state.SetVar(0xD0000014, 1);
  m_state.SetVar(0xB0030, 1);
  m_calls.clear();
  Frame();
  for (uint32_t flag = 0xD000000A; flag <= 0xD0000013; ++flag) EXPECT_EQ(m_state.GetVar(flag), 0);
  EXPECT_EQ(m_state.GetVar(0xD0000014), 0);
  EXPECT_EQ(m_disabledTexts, (std::vector<uint32_t>{6141, 6140, 6257, 6271, 6277, 6281, 6287, 6293,
                                                    6297, 6301, 6305, 6309}));
  EXPECT_EQ(m_state.GetVar(0xB0030), 0);
  EXPECT_EQ(m_calls, std::vector<std::string>{"inventory 1"}) << "the picture closes";
}

TEST(ItemScriptRowsTest, TheTableHoldsEveryRow) {
  // 78 rows of their own and the mixing matrix's 80.
  EXPECT_EQ(GetItemScriptRows().size(), 78u + 80u);
}

}  // namespace
