#pragma once
// The header's row of need gauges on the pet tab: a tap asks the home scene for that gauge's context, and
// a context tutorial can narrow the row to the gauges it allows. The gauges themselves belong to the home
// scene's code, which fills the row; the panel only needs each gauge's object and button.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "engine/ui/RectTransform.h"
#include "contracts/home/contexts/ContextType.h"

namespace engine {
class SignalBus;
}

namespace Services::Tutorial {
class ITutorialService;
}

namespace UI::Components::PropertiesPanel {

struct TypeToProperty {
    Game::Contexts::ContextController::ContextType type = Game::Contexts::ContextController::ContextType::None;
    engine::Ref<engine::GameObject> view;  // the gauge's object, carrying its button
};

class PropertiesPanel final : public engine::Component {
public:
    using ContextType = Game::Contexts::ContextController::ContextType;

    void Setup(engine::RectTransform* horizontalLayout, std::vector<TypeToProperty> typeToProperty);
    engine::RectTransform* HorizontalLayoutRectTransform() const { return _horizontalLayoutRectTransform.Get(); }
    const std::vector<TypeToProperty>& Entries() const { return _typeToProperty; }

    void SetActiveProperties(const std::vector<ContextType>& types);
    void SetAllPropertiesActive();

    void Inject(engine::Injector& in) override;
    void Start() override;

private:
    void HandleTap(ContextType type);

    engine::Ref<engine::RectTransform> _horizontalLayoutRectTransform;
    std::vector<TypeToProperty> _typeToProperty;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<Services::Tutorial::ITutorialService> _tutorialService;
};

}  // namespace UI::Components::PropertiesPanel
