#pragma once
// The header's level and experience: ⭐ with the level on it and a bar filled by the experience of the
// current level, read from the experience service each frame.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pet/experience/IExperienceService.h"

namespace UI::Root::ScreensNavigator::Components::Header {

class ExperienceBar final : public engine::Component {
public:
    void SetUp(engine::Text* levelText, engine::Image* fill);
    void Inject(engine::Injector& in) { in.Resolve(_experienceService); }
    void Update() override;

private:
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Image> _fill;
    std::shared_ptr<Game::Services::Experience::IExperienceService> _experienceService;
    int _shownLevel = -1;
};

}  // namespace UI::Root::ScreensNavigator::Components::Header
