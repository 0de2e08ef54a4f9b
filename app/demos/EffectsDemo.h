#pragma once
// `pet --scene effects-demo`: the pet's stand-in before colour bars under one screen effect at a time.
// The setting "effectsDemo" picks the first (vhs, blackAndWhite, fog, speedLines, verticalFog, none);
// keys 1 to 6 switch, Space plays the tape rewind again.
#include <string>

namespace engine {
class Container;
}

namespace app {

void BuildEffectsDemo(engine::Container* container, std::string effect = {});

}  // namespace app
