#pragma once

namespace engine {
class Container;
}

namespace app {

// The UI kit on one screen, laid out on the notched-phone simulation unless the "screenSimulation"
// setting names another phone: a fading screen inside the safe area with a header (title, coin price),
// a radial happiness bar with its sparkle, meal counter and countdown, two switches, round emoji buttons
// with count badges, a glinting Play button that floats "+5", a drop-down, and a blurred sheet over a
// scrolling pattern. Its texts come from the localization tables.
void BuildKitDemo(engine::Container* container = nullptr);

}  // namespace app
