#pragma once
// The game's object factory table: the class each object kind builds.
#include <span>

#include "resources/ObjectFactory.h"

std::span<const ObjectCreatorRow> GetObjectCreators();
