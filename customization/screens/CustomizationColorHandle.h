#pragma once
// The body-colour shortcut beside the category ring: the current body's picture on a Body category button.
#include <memory>

#include "customization/screens/CustomizationControls.h"
#include "customization/screens/CustomizationSlider.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "ui/kit/screens/DataBindingView.h"

namespace engine {
class Image;
}

namespace UI::Root::ScreensNavigator::Screens::Customization {

class CustomizationColorHandle final : public UI::Kit::Screens::DataBindingView {
public:
    static constexpr float kTransparentAlpha = 0.6f;

    // Editor parts, set by the template.
    engine::Ref<engine::Image> colorImage;
    engine::Ref<CustomizationToolButton> toolButton;

    // Set by the owner before the control starts.
    bool IsButtonsTransparent = false;
    bool ShouldHide = false;

    CustomizationToolButton* ToolButton() const { return toolButton.Get(); }

    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

private:
    static engine::Task<> UpdateColorImage(engine::Ref<CustomizationColorHandle> self);

    std::shared_ptr<Game::Services::Customization::ICustomizationService> _customizationService;
    std::shared_ptr<CustomizationSpritesProvider> _spritesProvider;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Customization
