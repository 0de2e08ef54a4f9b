#pragma once

namespace app {

// A pet-status panel on an overlay canvas: a header, a happiness bar that fills as the scene starts, a
// scrolling pantry of 50 rows with emoji icons, and a button that counts its clicks.
void BuildUiDemo();

}  // namespace app
