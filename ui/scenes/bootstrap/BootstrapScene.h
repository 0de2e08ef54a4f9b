#pragma once
// The splash shown while the app starts: a background, the game's title, the progress bar and, should a
// start-up step fail, the message that says so. Built straight into the active scene, before the
// project container starts, so its progress bar hears the first progress signal.
namespace engine {
class Container;
class GameObject;
}  // namespace engine

namespace UI::Scenes::Bootstrap {

// Objects are injected from the container before they wake; returns the canvas object.
engine::GameObject* BuildBootstrapScene(engine::Container& container);

}  // namespace UI::Scenes::Bootstrap
