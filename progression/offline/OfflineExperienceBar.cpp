/*
 * Shows the player's level and animates how far the offline experience would carry it. Start
 * writes the current level and launches UpdateBar, which hands the amounts to the progress bar,
 * waits for it and then writes the resulting level. Show and Hide switch the whole object on and
 * off with a fade of the canvas group. Nothing here changes the experience itself; the services
 * are only read.
 */
#include "progression/offline/OfflineExperienceBar.h"

#include <string>

#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "pet/experience/IExperienceService.h"
#include "pet/experience/IOfflineExperienceService.h"

namespace UI::Root::ScreensNavigator::Screens::OfflineXP {

void OfflineExperienceBar::SetParts(engine::RectTransform* content, OfflineProgressBar* bar, engine::Text* levelText,
                                    engine::CanvasGroup* canvasGroup) {
    _contentContainer = content;
    _experienceProgressBar = bar;
    _levelText = levelText;
    _canvasGroup = canvasGroup;
}

void OfflineExperienceBar::Inject(engine::Injector& in) {
    in.TryResolve(_experienceService);
    in.TryResolve(_offlineExperienceService);
}

void OfflineExperienceBar::Start() {
    if (!_experienceService) return;
    if (engine::RectTransform* content = _contentContainer.Get())
        content->GetGameObject()->SetActive(_experienceService->CurrentXP() > 0);
    _level = _experienceService->Level();
    if (engine::Text* text = _levelText.Get()) text->SetText(std::to_string(_level));
    engine::Routines::Start(this, [this] { return UpdateBar(); }).Forget();
}

void OfflineExperienceBar::OnDisable() {
    // Stops a fade that Show or Hide may have left running on the group.
    if (engine::CanvasGroup* group = _canvasGroup.Get()) engine::Tweens::Kill(group);
}

engine::Task<> OfflineExperienceBar::UpdateBar() {
    // The component can be destroyed while the bar animates, so this reference is tested after the
    // wait before a member is used again.
    engine::Ref<OfflineExperienceBar> self(this);
    if (!_experienceService || !_offlineExperienceService) co_return;
    const float current = _experienceService->CurrentXP();
    const float target = _experienceService->TargetXP();
    const float offline = _offlineExperienceService->OfflineXP();
    // Starts from the service's level and not from the last shown one, so repeated calls do not
    // add up. With 80 of 100 owned, 20 offline raises the shown level by one and 19 does not.
    _level = _experienceService->Level();
    // At most one level shows as gained.
    if (offline >= target - current) ++_level;
    if (_experienceService->Level() == 0) co_return;
    // The wait covers the first run of the fills only; on a completed level the text changes while
    // the bar is already refilling.
    if (OfflineProgressBar* bar = _experienceProgressBar.Get()) co_await bar->ChangeAnimated(current, offline, 0, target);
    if (!self) co_return;
    if (engine::Text* text = _levelText.Get()) text->SetText(std::to_string(_level));
}

engine::Task<> OfflineExperienceBar::Show() {
    engine::GameObject* go = GetGameObject();
    if (go->ActiveSelf()) co_return;
    go->SetActive(true);
    if (engine::CanvasGroup* group = _canvasGroup.Get())
        co_await engine::Tweens::Fade(group, 1, FADE_DURATION).AwaitCompletion();
}

engine::Task<> OfflineExperienceBar::Hide() {
    engine::Ref<OfflineExperienceBar> self(this);
    if (!GetGameObject()->ActiveSelf()) co_return;
    if (engine::CanvasGroup* group = _canvasGroup.Get())
        co_await engine::Tweens::Fade(group, 0, FADE_DURATION).AwaitCompletion();
    // Switched off after the fade, as an inactive object would vanish at once.
    if (self) self->GetGameObject()->SetActive(false);
}

}  // namespace UI::Root::ScreensNavigator::Screens::OfflineXP
