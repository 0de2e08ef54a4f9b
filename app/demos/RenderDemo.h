#pragma once

namespace app {

// A camera, a light, a soft rotating pet-like sphere with a breathing blend shape, a sprite, a trail,
// sparkles and a caption, in the active scene.
void BuildRenderDemo();

}  // namespace app
