#pragma once
// The object factory's table: which class each object kind builds. A creator
// receives the cache group of the entry the object is built from and builds
// the object with the entry's resources attached, or returns null when a
// resource its kind requires is missing. The archive manager stamps the
// identifier and keeps the object in the group.
#include <cstdint>
#include <span>

class CResource;
class CResourceGroup;

using ObjectCreator = CResource* (*)(CResourceGroup& group);

struct ObjectCreatorRow {
  uint32_t kind;  // OBJ_* (high 16 bits of the object identifier)
  ObjectCreator create;
};
