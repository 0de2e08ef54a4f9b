#pragma once
// The offline screen's bar: the level, and how far the offline experience would fill it. A claim that
// would complete the level shows the next level.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/offline/OfflineProgressBar.h"

namespace Game::Services::Experience {
class IExperienceService;
class IOfflineExperienceService;
}  // namespace Game::Services::Experience

namespace UI::Root::ScreensNavigator::Screens::OfflineXP {

class OfflineExperienceBar final : public engine::Component {
public:
    static constexpr float FADE_DURATION = 0.2f;

    void SetParts(engine::RectTransform* content, OfflineProgressBar* bar, engine::Text* levelText,
                  engine::CanvasGroup* canvasGroup);
    int ShownLevel() const { return _level; }

    engine::Task<> Show();
    engine::Task<> Hide();
    engine::Task<> UpdateBar();

    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnDisable() override;

private:
    engine::Ref<engine::RectTransform> _contentContainer;
    engine::Ref<OfflineProgressBar> _experienceProgressBar;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    std::shared_ptr<Game::Services::Experience::IExperienceService> _experienceService;
    std::shared_ptr<Game::Services::Experience::IOfflineExperienceService> _offlineExperienceService;
    int _level = 0;
};

}  // namespace UI::Root::ScreensNavigator::Screens::OfflineXP
