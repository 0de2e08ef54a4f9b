/*
 * Looks up the gauge on the same object when the component starts, gives it an icon if one was
 * set, and binds it to the need of type T from the injected properties service. SetIcon and Inject
 * just store what Start will use, so both have to come before it.
 */
#pragma once
// Binds the gauge on its object to the pet's need of class T when the scene starts.
#include <memory>
#include <utility>

#include "engine/core/Component.h"
#include "engine/di/Injector.h"
#include "engine/render/Sprite.h"
#include "home/gauges/PropertyLevelView.h"
#include "pet/needs/IPropertiesService.h"
#include "pet/needs/PropertiesSet.h"

namespace UI::Scenes::Quorbeline::Components::PropertyLevel::PropertyAttacher {

template <class T>
class PropertyLevelViewAttacher : public engine::Component {
public:
    void SetIcon(std::shared_ptr<engine::Sprite> icon) { _icon = std::move(icon); }
    void Inject(engine::Injector& in) override { in.TryResolve(_propertiesService); }
    void Start() override {
        auto* view = GetComponent<PropertyLevelView>();
        if (!view) return;
        // With no icon set, the gauge keeps the one it was built with.
        if (_icon) view->SetIcon(_icon);
        // SetProperty ignores null and any later need, so a gauge that is already bound keeps its
        // first.
        if (_propertiesService) view->SetProperty(_propertiesService->PropertiesSet().template Get<T>());
    }

private:
    std::shared_ptr<engine::Sprite> _icon;
    std::shared_ptr<Game::Services::Properties::IPropertiesService> _propertiesService;
};

}  // namespace UI::Scenes::Quorbeline::Components::PropertyLevel::PropertyAttacher
