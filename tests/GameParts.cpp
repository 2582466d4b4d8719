// The test program is composed as the game is: every archive manager and room
// manager that a test makes starts with the game's loaders, object classes
// and rooms, unless the test hands it its own.
#include "shell/GameParts.h"

namespace {
const bool kGamePartsRegistered = (RegisterGameParts(), true);
}  // namespace
