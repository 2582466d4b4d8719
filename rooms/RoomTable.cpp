/*
 * Maps each room id to a function that builds a fresh object of that room's class, and hands the
 * whole table out as a read-only span. Each row pairs a 32-bit room id with a pointer to one
 * instantiation of Create, so building a room means looking up its id and calling the stored
 * function. The table is a constant array at namespace scope, so the span from GetRoomTable stays
 * valid for the whole run. Rows follow registration order, not id order: 0x10001 comes after
 * 0x80003, and 0x400005 comes before 0x400004.
 */
#include "rooms/RoomTable.h"

#include "rooms/area1_map/MapRoom.h"
#include "rooms/area1_map/Room100001.h"
#include "rooms/area1_map/Room100002.h"
#include "rooms/area1_map/Room10002.h"
#include "rooms/area1_map/Room10003.h"
#include "rooms/area1_map/Room10004.h"
#include "rooms/area1_map/Room10005.h"
#include "rooms/area1_map/Room10006.h"
#include "rooms/area1_map/Room200001.h"
#include "rooms/area2/Room20001.h"
#include "rooms/area2/Room20002.h"
#include "rooms/area2/Room20003.h"
#include "rooms/area2/Room20004.h"
#include "rooms/area2/Room20005.h"
#include "rooms/last_chapter/EndRoom.h"
#include "rooms/last_chapter/Room1000001.h"
#include "rooms/last_chapter/Room400001.h"
#include "rooms/last_chapter/Room400002.h"
#include "rooms/last_chapter/Room400003.h"
#include "rooms/last_chapter/Room400004.h"
#include "rooms/last_chapter/Room400005.h"
#include "rooms/last_chapter/Room400006.h"
#include "rooms/last_chapter/Room800001.h"
#include "rooms/last_chapter/Room800002.h"
#include "rooms/last_chapter/Room800003.h"
#include "rooms/last_chapter/Room800004.h"
#include "rooms/last_chapter/Room800005.h"
#include "rooms/last_chapter/Room800006.h"
#include "rooms/last_chapter/Room800007.h"
#include "rooms/opening/Room20006.h"
#include "rooms/opening/Room20007.h"
#include "rooms/opening/Room20008.h"
#include "rooms/opening/Room20009.h"
#include "rooms/opening/Room2000A.h"
#include "rooms/opening/Room2000B.h"
#include "rooms/opening/StartRoom.h"
#include "rooms/small_areas/Room40001.h"
#include "rooms/small_areas/Room80001.h"
#include "rooms/small_areas/Room80002.h"
#include "rooms/small_areas/Room80003.h"

namespace {

// Lets every room class share one factory signature: T must be default-constructible and convert
// to CRoom*. Nothing else keeps the object, so the caller owns it and must delete it.
template <typename T>
CRoom* Create() {
  return new T;
}

// Registration order.
const CRoomTableRow kRoomTable[] = {
    {0x10000001, &Create<CStartRoom>}, {0x10000002, &Create<CEndRoom>},
    {0x10002, &Create<CRoom10002>},    {0x10003, &Create<CRoom10003>},
    {0x10004, &Create<CRoom10004>},    {0x10005, &Create<CRoom10005>},
    {0x10006, &Create<CRoom10006>},    {0x20001, &Create<CRoom20001>},
    {0x20002, &Create<CRoom20002>},    {0x20003, &Create<CRoom20003>},
    {0x20004, &Create<CRoom20004>},    {0x20005, &Create<CRoom20005>},
    {0x20006, &Create<CRoom20006>},    {0x20007, &Create<CRoom20007>},
    {0x20008, &Create<CRoom20008>},    {0x20009, &Create<CRoom20009>},
    {0x2000A, &Create<CRoom2000A>},    {0x200001, &Create<CRoom200001>},
    {0x2000B, &Create<CRoom2000B>},    {0x40001, &Create<CRoom40001>},
    {0x80001, &Create<CRoom80001>},    {0x80002, &Create<CRoom80002>},
    {0x80003, &Create<CRoom80003>},    {0x10001, &Create<CMapRoom>},
    {0x100001, &Create<CRoom100001>},  {0x100002, &Create<CRoom100002>},
    {0x400001, &Create<CRoom400001>},  {0x400002, &Create<CRoom400002>},
    {0x400003, &Create<CRoom400003>},  {0x400005, &Create<CRoom400005>},
    {0x400004, &Create<CRoom400004>},  {0x400006, &Create<CRoom400006>},
    {0x800001, &Create<CRoom800001>},  {0x800002, &Create<CRoom800002>},
    {0x800003, &Create<CRoom800003>},  {0x800005, &Create<CRoom800005>},
    {0x800004, &Create<CRoom800004>},  {0x800006, &Create<CRoom800006>},
    {0x800007, &Create<CRoom800007>},  {0x1000001, &Create<CRoom1000001>},
};

}  // namespace

// The span takes its length from the array itself, so adding or removing a row needs no count
// changed elsewhere.
std::span<const CRoomTableRow> GetRoomTable() { return kRoomTable; }
