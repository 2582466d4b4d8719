// Stopping a room's scripts: the stop stays requested until the script has
// ended, and it comes before any of the room's own leaving or destruction.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "tests/world/WorldFixture.h"

namespace test {
namespace {

class ScriptStopTest : public WorldTest {
 protected:
  // Stops the waiting script by leaving its room or pausing it in mode 1.
  void StopTheScript(bool leave) {
    RunBounded("stopping the script", [&] {
      if (leave) {
        manager.GotoRoom(2);
        Frame();
      } else {
        manager.Pause(1, 1);
      }
    });
  }
  // After a mode-1 pause: the resume gives fresh threads, which take events.
  void ExpectFreshThreadsAfterTheResume() {
    manager.Pause(0, 0);
    host.trace.clear();
    Frame(EVT_TAP_WALKABLE);
    EXPECT_EQ(host.Lines("E1").size(), 1u);
    manager.GotoRoom(2);
    Frame();
  }
};

// Waits in its destructor, also while the script unwinds; in a cleanup
// scope or not. `finished` tells whether the cleanup ran past its wait.
struct WaitingGuard {
  WaitingGuard(ScriptRoom& room, bool inCleanup, bool& finished)
      : m_room(room), m_inCleanup(inCleanup), m_finished(finished) {}
  ~WaitingGuard() {
    if (!m_inCleanup) {
      m_room.ScriptSleep(500);
      return;
    }
    CScriptCleanup::Run([this] {
      m_room.ScriptSleep(500);
      m_finished = true;
    });
  }
  ScriptRoom& m_room;
  bool m_inCleanup;
  bool& m_finished;
};

// A second wait after the stop, in a destructor while the script unwinds (in
// a cleanup scope or not) or in a handler that caught the stop, ends at
// once: leaving the room and pausing it in mode 1 do not hang, and a cleanup
// scope runs no further.
TEST_F(ScriptStopTest, EveryWaitAfterAStopEndsAtOnce) {
  enum Where { DESTRUCTOR, CLEANUP, CATCH };
  for (Where where : {DESTRUCTOR, CLEANUP, CATCH}) {
    for (bool leave : {true, false}) {
      SCOPED_TRACE(std::to_string(where) + (leave ? " leave" : " pause"));
      EnterFirstRoom();
      bool unwound = false;
      bool finished = false;
      Room(1).onEvent = [&](ScriptRoom& room, const CRoomEvent& event) {
        if (event.type != EVT_TAP_OBJECT) return 1;
        UnwindMark mark(unwound);
        if (where != CATCH) {
          WaitingGuard guard(room, where == CLEANUP, finished);
          room.WaitUntil([] { return false; }, 0);
        } else {
          try {
            room.WaitUntil([] { return false; }, 0);
          } catch (...) {
            room.WaitUntil([] { return false; }, 0);
          }
        }
        return 1;
      };
      Frame(EVT_TAP_OBJECT);
      Frame();
      StopTheScript(leave);
      EXPECT_TRUE(unwound);
      EXPECT_FALSE(finished);
      if (!leave) ExpectFreshThreadsAfterTheResume();
    }
  }
}

// Waits in its destructor at the normal end of its scope, in a cleanup
// scope; `finished` tells whether the cleanup ran past its wait, `returned`
// whether the destructor returned. A guarded cleanup holds a local that
// waits in its own destructor, which runs while the cleanup unwinds from
// the stop.
struct CleanupGuard {
  CleanupGuard(ScriptRoom& room, bool guarded, bool& finished, bool& returned)
      : m_room(room), m_guarded(guarded), m_finished(finished), m_returned(returned) {}
  ~CleanupGuard() {
    CScriptCleanup::Run([this] {
      bool unused = false;
      std::optional<WaitingGuard> local;
      if (m_guarded) local.emplace(m_room, false, unused);
      m_room.WaitUntil([] { return false; }, 0);
      m_finished = true;
    });
    m_returned = true;
  }
  ScriptRoom& m_room;
  bool m_guarded;
  bool& m_finished;
  bool& m_returned;
};

// A stop that comes while a destructor waits at the normal end of its scope
// ends the cleanup at that wait: none of it runs after the stop, the
// cleanup's own locals unwind without throwing again, and nothing is thrown
// out of the destructor. The script ends at its next wait, or when its
// handler returns. A cleanup that meets no stop runs whole.
TEST_F(ScriptStopTest, AStopWhileADestructorWaitsEndsItsCleanupThere) {
  for (bool guarded : {false, true}) {
    for (bool waitsAgain : {true, false}) {
      for (bool leave : {true, false}) {
        SCOPED_TRACE(std::string(guarded ? "guarded " : "") +
                     (waitsAgain ? "waits again" : "returns") + (leave ? " leave" : " pause"));
        EnterFirstRoom();
        bool unstopped = false;
        bool finished = false;
        bool returned = false;
        bool ranOn = false;
        Room(1).onEvent = [&](ScriptRoom& room, const CRoomEvent& event) {
          if (event.type != EVT_TAP_OBJECT) return 1;
          CScriptCleanup::Run([&] { unstopped = true; });
          { CleanupGuard guard(room, guarded, finished, returned); }
          if (waitsAgain) {
            room.WaitUntil([] { return false; }, 0);
            ranOn = true;
          }
          return 1;
        };
        Frame(EVT_TAP_OBJECT);
        Frame();
        ASSERT_TRUE(Room(1).IsEventThreadDetached());
        EXPECT_TRUE(unstopped);
        StopTheScript(leave);
        EXPECT_FALSE(finished);
        EXPECT_TRUE(returned);
        EXPECT_FALSE(ranOn);
        if (!leave) ExpectFreshThreadsAfterTheResume();
      }
    }
  }
}

// Something a room owns; `alive` tells whether it still exists.
struct RoomObject {
  explicit RoomObject(bool& alive) : m_alive(alive) { m_alive = true; }
  ~RoomObject() { m_alive = false; }
  bool& m_alive;
};

// Releases its object in its Leave before the base's, and deletes it with
// itself, as every room does with its pictures and objects.
class ObjectRoom : public ScriptRoom {
 public:
  explicit ObjectRoom(bool& alive) : m_object(std::make_unique<RoomObject>(alive)) {}
  int Leave() override {
    m_object.reset();
    return ScriptRoom::Leave();
  }

 private:
  std::unique_ptr<RoomObject> m_object;
};

// A waiting script unwinds while the room's objects still exist, whether the
// room is left or deleted (the room manager's removal, its own destruction).
TEST_F(WorldTest, ScriptsStopBeforeTheRoomReleasesItsObjects) {
  enum Ending { LEAVE, REMOVE, DESTROY_MANAGER };
  for (Ending ending : {LEAVE, REMOVE, DESTROY_MANAGER}) {
    SCOPED_TRACE(ending);
    auto owner = std::make_unique<CRoomManager>(&host);
    bool alive = false;
    bool aliveOnUnwind = false;
    for (uint32_t id : {1u, 2u}) {
      ScriptRoom* room = id == 1 ? new ObjectRoom(alive) : new ScriptRoom;
      room->SetOwner(owner.get());
      room->SetId(id);
      owner->AddRoom(room, id);
    }
    owner->ChangeRoom(1, 0);
    auto& room = *static_cast<ScriptRoom*>(owner->FindRoom(1));
    room.onEvent = [&](ScriptRoom& self, const CRoomEvent&) {
      struct Check {
        ~Check() { seen = alive; }
        bool& alive;
        bool& seen;
      } check{alive, aliveOnUnwind};
      self.WaitUntil([] { return false; }, 0);
      return 1;
    };
    owner->Tick(EVT_TAP_OBJECT, 0, 0, 0, 0, 0, 0);
    if (ending == LEAVE) {
      owner->GotoRoom(2);
      owner->Tick(EVT_NONE, 0, 0, 0, 0, 0, 0);
    } else if (ending == REMOVE) {
      owner->RemoveRoom(1, 0);
    } else {
      owner.reset();
    }
    EXPECT_TRUE(aliveOnUnwind);
    EXPECT_FALSE(alive);
  }
}

}  // namespace
}  // namespace test
