#pragma once
// What a room's line hook shows and hides while its line is said through
// the talk controller, its speaker locked as in a conversation. The talk
// hides the speaker's clips as the line starts, holds them, and gives them
// back as they were once it ends, so only a forced show reaches them and
// the checks are made while the line is said: the clips seen shown at some
// frame, the clips seen hidden while the first of those was shown, and the
// clips hidden at every frame from the line's start (a hook before it put
// them away again).
#include <cstdint>
#include <ios>
#include <string>
#include <vector>

#include "tests/kit/RoomKit.h"
#include "world/Scene.h"
#include "world/TalkDisplay.h"

namespace kit {

struct HookedShow {
  const char* name;
  // The line said, and who says it (a speaking clip; 0: the hero).
  uint32_t text;
  int line;
  uint32_t speaker;
  // Each seen shown at some frame while the line is said.
  std::vector<uint32_t> shown = {};
  // Each seen hidden at a frame the first of `shown` was shown.
  std::vector<uint32_t> hiddenMeanwhile = {};
  // Each hidden at every frame from the line's start until the talk ends.
  std::vector<uint32_t> hiddenOnceSaid = {};
  // Each shown at every frame from the line's start until the talk ends.
  std::vector<uint32_t> shownOnceSaid = {};
  // Each hidden at the talk's last frame, once the hook after the line is
  // done and before the talk gives the speaker back.
  std::vector<uint32_t> hiddenAtEnd = {};
  // `shown` and `hiddenMeanwhile` looked at only from the line's start (the
  // hook after it alone).
  bool afterLine = false;
  // Set before the line is said.
  VarValues vars = {};
  // A character the conversation already holds before the line, as one
  // that spoke before in it (its first line's hook runs inside it too).
  uint32_t held = 0;
  // Shown (hidden) before the line, so that a hiding (showing) shows.
  std::vector<uint32_t> preShown = {};
  std::vector<uint32_t> preHidden = {};
  // Each hidden once the talk is done (of a held character, which the talk
  // does not give back).
  std::vector<uint32_t> hiddenAfter = {};
};

class HookedShowsTest : public RoomKit {
 protected:
  // Runs `entry` afresh for each row and says its line.
  void CheckHookedShows(const Scenario& entry, const std::vector<HookedShow>& rows) {
    for (const HookedShow& row : rows) {
      SCOPED_TRACE(row.name);
      RunScenario(entry);
      Frames(2);
      for (const auto& [id, value] : row.vars) SetVar(id, value);
      for (uint32_t id : row.preShown) Sprite(id)->Show(1, 1);
      for (uint32_t id : row.preHidden) Sprite(id)->Show(0, 1);
      if (row.held != 0) Lock(row.held, true);
      std::vector<bool> seenShown(row.shown.size(), false);
      std::vector<bool> seenHidden(row.hiddenMeanwhile.size(), false);
      std::vector<bool> seenAgain(row.hiddenOnceSaid.size(), false);
      std::vector<bool> seenGone(row.shownOnceSaid.size(), false);
      std::vector<bool> notHiddenLast(row.hiddenAtEnd.size(), false);
      const std::string started =
          "line " + std::to_string(row.text) + ":" + std::to_string(row.line);
      journal.clear();
      everyFrame = [&] {
        const bool said = !Journal(started).empty();
        for (size_t i = 0; said && i < row.hiddenOnceSaid.size(); ++i) {
          seenAgain[i] = seenAgain[i] || !Object(row.hiddenOnceSaid[i]).hidden;
        }
        for (size_t i = 0; said && i < row.shownOnceSaid.size(); ++i) {
          seenGone[i] = seenGone[i] || !Object(row.shownOnceSaid[i]).visible;
        }
        if (Scene().GetMainTalker()->IsBusy()) {
          for (size_t i = 0; i < row.hiddenAtEnd.size(); ++i) {
            notHiddenLast[i] = !Object(row.hiddenAtEnd[i]).hidden;
          }
        }
        if (row.afterLine && !said) return;
        for (size_t i = 0; i < row.shown.size(); ++i) {
          seenShown[i] = seenShown[i] || Object(row.shown[i]).visible;
        }
        if (row.shown.empty() || !Object(row.shown.front()).visible) return;
        for (size_t i = 0; i < row.hiddenMeanwhile.size(); ++i) {
          seenHidden[i] = seenHidden[i] || Object(row.hiddenMeanwhile[i]).hidden;
        }
      };
      Apply(HookedLine(row.text, row.line, row.speaker));
      everyFrame = nullptr;
      for (size_t i = 0; i < row.shown.size(); ++i) {
        EXPECT_TRUE(seenShown[i]) << "shown: 0x" << std::hex << row.shown[i];
      }
      for (size_t i = 0; i < row.hiddenMeanwhile.size(); ++i) {
        EXPECT_TRUE(seenHidden[i]) << "hidden meanwhile: 0x" << std::hex << row.hiddenMeanwhile[i];
      }
      for (size_t i = 0; i < row.hiddenOnceSaid.size(); ++i) {
        EXPECT_FALSE(seenAgain[i])
            << "not hidden once said: 0x" << std::hex << row.hiddenOnceSaid[i];
      }
      for (size_t i = 0; i < row.shownOnceSaid.size(); ++i) {
        EXPECT_FALSE(seenGone[i]) << "hidden once said: 0x" << std::hex << row.shownOnceSaid[i];
      }
      for (size_t i = 0; i < row.hiddenAtEnd.size(); ++i) {
        EXPECT_FALSE(notHiddenLast[i])
            << "not hidden at the end: 0x" << std::hex << row.hiddenAtEnd[i];
      }
      for (uint32_t id : row.hiddenAfter) EXPECT_TRUE(Object(id).hidden) << std::hex << id;
    }
  }
};

}  // namespace kit
