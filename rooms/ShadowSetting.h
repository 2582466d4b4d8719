#pragma once
// The Shadows setting as room scripts ask for it: rooms show their shadow
// pictures only while it is on.
namespace steps {

// Whether the setting is on; off when the shell handed no answer in.
bool ShadowsOn();

}  // namespace steps
