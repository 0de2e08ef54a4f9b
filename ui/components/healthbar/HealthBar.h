#pragma once
// The lives of a mini-game: three, one taken by each TryDecrementHealth, all given back by Refill. The
// icons follow the count within the frame it changes; the row fades in and out as a whole.
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "ui/kit/screens/DataBindingView.h"

namespace engine {
class CanvasGroup;
class Image;
class Sprite;
}  // namespace engine

namespace UI::Components::HealthBar {

class HealthBar final : public UI::Kit::Screens::DataBindingView {
public:
    static constexpr int MaxHealth = 3;

    void Setup(std::shared_ptr<engine::Sprite> filledHealthSprite, std::shared_ptr<engine::Sprite> emptyHealthSprite,
               std::vector<engine::Image*> healthIconsList, engine::CanvasGroup* canvasGroup);

    void Refill() { health = MaxHealth; }
    // False once the last life is gone (or none was left).
    bool TryDecrementHealth();
    int Health() const { return health; }

    engine::Task<> Show();
    engine::Task<> Hide();

    void Start() override;

private:
    engine::Task<> FadeFrom(float from, float to);
    void ApplyIcons(int lives);

    std::shared_ptr<engine::Sprite> _filledHealthSprite;
    std::shared_ptr<engine::Sprite> _emptyHealthSprite;
    std::vector<engine::Ref<engine::Image>> _healthIconsList;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    int health = MaxHealth;
};

}  // namespace UI::Components::HealthBar
