#pragma once
// The picture of one food or substance: a shadow under the main picture, both loaded for the injected
// food type (bound in a sub-container made for this one view), the whole view fading in once both are
// in place. A load that fails, or a type without a configuration, leaves the view transparent.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "contracts/sdk/config/data/FoodType.h"
#include "ui/kit/food/FoodViewType.h"
#include "ui/kit/screens/DataBindingView.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Injector;
}  // namespace engine

namespace Game::Services::Food {
class FoodConfig;
class FoodSpritesProvider;
class IFoodService;
}  // namespace Game::Services::Food

namespace UI::Components {

class FoodView : public UI::Kit::Screens::DataBindingView {
public:
    using FoodType = Configs::RemoteConfig::Data::Foods::FoodType;

    static constexpr float FadeDuration = 0.1f;

    // The shadow and main images on `root` (a rect), the shadow a little lower; `size` is the picture's
    // side in reference units.
    struct Pictures {
        engine::Image* food = nullptr;
        engine::Image* shadow = nullptr;
    };
    static Pictures BuildPictures(engine::GameObject* root, float size);

    FoodViewType _foodViewType = FoodViewType::Food;
    engine::Ref<engine::Image> _foodImage;
    engine::Ref<engine::Image> _shadowImage;

    void Inject(engine::Injector& in) override;
    // Starts the creation routine; a derived view that runs its own creation code overrides this and
    // starts CreateView() itself.
    void Awake() override;

    FoodType Type() const { return _foodType; }
    // Null until the creation routine looked it up, or when the type has none.
    const std::shared_ptr<const Game::Services::Food::FoodConfig>& Config() const { return _config; }
    engine::CanvasGroup* CanvasGroup() const;

protected:
    FoodView() = default;
    engine::Task<> CreateView();

    std::shared_ptr<Game::Services::Food::IFoodService> _foodService;
    std::shared_ptr<Game::Services::Food::FoodSpritesProvider> _spritesProvider;
    FoodType _foodType = FoodType::Apple;

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    std::shared_ptr<const Game::Services::Food::FoodConfig> _config;
};

}  // namespace UI::Components
