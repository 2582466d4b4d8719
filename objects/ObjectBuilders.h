#pragma once
// The ways the factory attaches an entry's cached resources to a new object,
// one per row shape of the kind table. T names the object class; each builder
// states what T must offer. The base resource is checked to be of the class
// the object needs, so a wrong pairing of entry and object kind yields null
// instead of a misread resource.
#include "graphics/Bitmap.h"
#include "graphics/FrameTable.h"
#include "resources/ResourceGroup.h"

namespace object_builders {

inline CBitmap* Image(CResourceGroup& group) { return dynamic_cast<CBitmap*>(group.GetBase()); }

inline CFrameTable* Frames(CResourceGroup& group) {
  return dynamic_cast<CFrameTable*>(group.FindResource(SUB_FRAMETABLE));
}

// Objects that need nothing from an entry.
template <class T>
CResource* Plain(CResourceGroup&) {
  return new T;
}

// Image required, frame table optional: T::SetFrameTable(CFrameTable*) when
// there is one, then T::SetImage(CBitmap*).
template <class T>
CResource* WithImage(CResourceGroup& group) {
  CBitmap* image = Image(group);
  if (image == nullptr) return nullptr;
  T* object = new T;
  if (CFrameTable* frames = Frames(group)) object->SetFrameTable(frames);
  object->SetImage(image);
  return object;
}

// Image and frame table both required, attached as above.
template <class T>
CResource* WithImageAndFrames(CResourceGroup& group) {
  CBitmap* image = Image(group);
  CFrameTable* frames = Frames(group);
  if (image == nullptr || frames == nullptr) return nullptr;
  T* object = new T;
  object->SetFrameTable(frames);
  object->SetImage(image);
  return object;
}

// A walk map: the map image required; T::SetImage(CBitmap*), T::OnLoad(),
// then T::BuildMask(), whose result is not consulted.
template <class T>
CResource* WalkMap(CResourceGroup& group) {
  CBitmap* image = Image(group);
  if (image == nullptr) return nullptr;
  T* object = new T;
  object->SetImage(image);
  object->OnLoad();
  object->BuildMask();
  return object;
}

// A sound object: the sound resource (class Sound) required, attached with
// T::SetSound(Sound*).
template <class T, class Sound>
CResource* WithSound(CResourceGroup& group) {
  auto* sound = dynamic_cast<Sound*>(group.GetBase());
  if (sound == nullptr) return nullptr;
  T* object = new T;
  object->SetSound(sound);
  return object;
}

}  // namespace object_builders
