#pragma once
// A hooked line said inside a conversation that already holds a character
// (as the lines before it in the conversation left it), watched at the two
// moments its hooks are done: a hook's unforced show or hide of the held
// character's clips is ignored there, a forced one shows.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <ios>
#include <string>
#include <utility>
#include <vector>

#include "tests/kit/RoomKit.h"
#include "world/TalkDisplay.h"

namespace kit {

// Which of the watched objects are shown: frame by frame from the start of
// the talk (each change once), as the line starts (its before-hook done)
// and in the talk's last frame (its after-hook done), before the talk's
// end gives the speaker's character back as it was. The others are hidden:
// one whose visible flag is neither 1 nor 0 fails the test.
using ShownIds = std::vector<uint32_t>;
struct LineStages {
  std::vector<ShownIds> seen;
  ShownIds atLine;
  ShownIds atEnd;
};

template <class Base>
class HeldLineTest : public Base {
 protected:
  // Line `line` of `text` said by `speaker` (a clip of a character, 0: the
  // hero) with the characters `held` (their groups) held from before;
  // `look` runs at the end of every frame of the talk.
  LineStages SayHeld(std::initializer_list<uint32_t> held, uint32_t text, int line,
                     uint32_t speaker, std::initializer_list<uint32_t> ids,
                     const std::function<void()>& look = {}, int limit = 3000) {
    LineStages stages;
    const std::string started = "line " + std::to_string(text) + ":" + std::to_string(line);
    const auto shown = [&] {
      ShownIds visible;
      for (uint32_t id : ids) {
        const ObjectState object = this->Object(id);
        if (object.visible) visible.push_back(id);
        EXPECT_TRUE(object.visible || object.hidden)
            << "visible flag " << object.visibleFlag << " of 0x" << std::hex << id;
      }
      return visible;
    };
    const auto note = [&] {
      ShownIds now = shown();
      if (stages.seen.empty() || stages.seen.back() != now) stages.seen.push_back(std::move(now));
    };
    bool lineSeen = false;
    for (uint32_t group : held) this->Lock(group, true);
    note();
    this->everyFrame = [&] {
      if (look) look();
      note();
      if (!lineSeen && std::ranges::find(this->journal, started) != this->journal.end()) {
        lineSeen = true;
        stages.atLine = shown();
      }
      if (this->Scene().GetMainTalker()->IsBusy()) stages.atEnd = shown();
    };
    this->SayHooked(text, line, speaker, limit);
    this->everyFrame = nullptr;
    for (uint32_t group : held) this->Lock(group, false);
    EXPECT_TRUE(lineSeen) << started << " never started";
    return stages;
  }
};

}  // namespace kit
