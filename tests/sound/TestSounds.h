#pragma once
// The tests' MP3 sounds come from the tools' encoder.
#include "tools/lib/TestSounds.h"

namespace test {

using tools::MakeMp3;
using tools::MakeStereoMp3;
using tools::SoundPart;

}  // namespace test
