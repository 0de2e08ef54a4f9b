#pragma once
// The games tab banner's view of a need that has run low: its picture, level and vignette in the need's
// colour, and buttons that take the player to that need on the pet tab. The table of needs it watches
// stays readable on its own, so that the pet tab's badge reads the same one.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "engine/di/TypeId.h"
#include "engine/render/Sprite.h"
#include "contracts/home/contexts/ContextType.h"
#include "pet/needs/EnergyProperty.h"
#include "pet/needs/HygieneProperty.h"
#include "pet/needs/SatietyProperty.h"
#include "sdk/config/data/PropertyType.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine
namespace Navigation {
class StackNavigator;
}
namespace Services::Analytics {
class IAnalyticsService;
}
namespace Game::Services::Properties {
class IPropertiesService;
}
namespace Game::Properties {
class AbstractProperty;
}

namespace Game::MiniGames {

class MiniGamesBannerPropertiesView final : public engine::Component {
public:
    using PropertyType = Configs::RemoteConfig::Data::Properties::PropertyType;
    using ContextType = Game::Contexts::ContextController::ContextType;

    struct PropertyToSprite {
        PropertyType type;
        std::shared_ptr<engine::Sprite> sprite;
    };
    struct PropertyToObject {
        PropertyType type;
        engine::Ref<engine::GameObject> object;
    };

    // Need class to threshold, in order: the first need at or below its threshold is the one shown.
    static const std::vector<std::pair<engine::TypeId, float>>& Requirements() {
        static const std::vector<std::pair<engine::TypeId, float>> table{
            {engine::TypeIdOf<Game::Properties::SatietyProperty>(), 0.3f},
            {engine::TypeIdOf<Game::Properties::HygieneProperty>(), 0.3f},
            {engine::TypeIdOf<Game::Properties::EnergyProperty>(), 0.1f},
        };
        return table;
    }
    // Satiety and hygiene for their needs; energy for anything else, none included.
    static PropertyType GetPropertyType(const Game::Properties::AbstractProperty* need);
    static ContextType GetPropertyContextType(const Game::Properties::AbstractProperty* need);

    // Editor parts.
    std::vector<engine::Ref<engine::Button>> buttons;
    engine::Ref<engine::Image> previewImage;
    std::vector<PropertyToSprite> propertiesToPreviews;
    engine::Ref<engine::Image> levelImage;
    std::vector<PropertyToSprite> propertiesToLevels;
    std::vector<PropertyToObject> propertiesToVignettes;

    const std::shared_ptr<Game::Properties::AbstractProperty>& TargetProperty() const { return _targetProperty; }

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Show();
    void HandlePress();

private:
    std::weak_ptr<engine::Container> _container;
    std::shared_ptr<Game::Services::Properties::IPropertiesService> _propertiesService;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<::Navigation::StackNavigator> _screensNavigator;
    std::shared_ptr<Game::Properties::AbstractProperty> _targetProperty;  // kept between showings
    std::vector<engine::Callbacks<>::Id> _clicks;
};

}  // namespace Game::MiniGames
