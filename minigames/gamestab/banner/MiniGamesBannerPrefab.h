#pragma once
// The banner's look: the full-width layout with the need and game views, and the small one that puts
// them beside the customization view.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Game::MiniGames {

class MiniGamesBannerPrefab {
public:
    static constexpr float kHeight = 330;
    // Under `parent`, a layout element of its own height.
    static engine::GameObject* Build(engine::Transform* parent);
};

}  // namespace Game::MiniGames
