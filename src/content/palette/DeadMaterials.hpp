#pragma once

namespace content {

// The two materials every cut needs: the red of a fresh cut face and the grey the dead fade to.
// They are statics of the game controller; a scene that has none of its own gets these.
void EnsureDeadMaterials();

}  // namespace content
