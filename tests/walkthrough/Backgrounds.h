#pragma once
// The placeholder background of each room the walkthrough passes through,
// as the test data set gives it: `InRoom` tells the room on the screen by
// its background's colour. Room 0x10005 shows room 0x10004's, and the
// last room room 0x400004's.
#include <cstdint>

namespace walk {

inline constexpr uint32_t kTravelMap = 0x22500;  // room 0x10001
inline constexpr uint32_t kRoom10002 = 0x20100;
inline constexpr uint32_t kRoom10003 = 0x20300;
inline constexpr uint32_t kRoom10004 = 0x20400;
inline constexpr uint32_t kRoom10005 = 0x20400;
inline constexpr uint32_t kRoom10006 = 0x23700;
inline constexpr uint32_t kRoom20001 = 0x20005;  // the hub's upper end
inline constexpr uint32_t kRoom20002 = 0x20006;
inline constexpr uint32_t kRoom20003 = 0x20007;
inline constexpr uint32_t kRoom20004 = 0x20008;
inline constexpr uint32_t kRoom20005 = 0x20009;
inline constexpr uint32_t kHub = 0x2000A;      // room 0x20006
inline constexpr uint32_t kArrival = 0x2000B;  // room 0x20006 as the hero first comes
inline constexpr uint32_t kRoom20007 = 0x2000C;
inline constexpr uint32_t kRoom20008 = 0x2000D;
inline constexpr uint32_t kRoom20009 = 0x20E00;
inline constexpr uint32_t kRoom2000A = 0x20F00;
inline constexpr uint32_t kHarbour = 0x22400;  // room 0x2000B
inline constexpr uint32_t kRoom40001 = 0x21000;
inline constexpr uint32_t kRoom80001 = 0x21100;
inline constexpr uint32_t kRoom80002 = 0x21200;
inline constexpr uint32_t kRoom80003 = 0x21300;
inline constexpr uint32_t kRoom100001 = 0x21400;
inline constexpr uint32_t kRoom100002 = 0x21500;
inline constexpr uint32_t kRoom200001 = 0x21600;
inline constexpr uint32_t kRoom400001 = 0x21700;
inline constexpr uint32_t kRoom400002 = 0x21800;
inline constexpr uint32_t kRoom400005 = 0x21A00;
inline constexpr uint32_t kRoom400006 = 0x21B00;
inline constexpr uint32_t kRoom800001 = 0x21C00;
inline constexpr uint32_t kLastHub = 0x21D00;  // room 0x800002
inline constexpr uint32_t kRoom800003 = 0x21E00;
inline constexpr uint32_t kRoom800004 = 0x22000;
inline constexpr uint32_t kRoom800005 = 0x21F00;
inline constexpr uint32_t kRoom800006 = 0x22100;
inline constexpr uint32_t kRoom800007 = 0x22200;
inline constexpr uint32_t kFinalRoom = 0x22300;  // room 0x1000001

}  // namespace walk
