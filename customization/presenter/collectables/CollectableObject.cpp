/*
 * Takes a reward card from its showing to its collection. Present activates the card and starts
 * the appear tweens; a press on the button runs Collect, which awaits the subclass's animation,
 * marks the card as presented and hides it. After that, Present does nothing. Parts that aren't
 * wired are skipped.
 */
#include "customization/presenter/collectables/CollectableObject.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/async/Routines.h"
#include "engine/core/Cancellation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "ui/kit/texts/PTextLocalization.h"

namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables {

void CollectableObject::Awake() {
    if (engine::Button* collect = _collect.Get())
        _collectListener = collect->OnClick().Add([this] { MarkAsPresented(); });
    // Remembered before any tween moves the picture; only x and z are used later, as the bob sets
    // y.
    if (engine::Image* picture = _collectableImage.Get()) _pictureRest = picture->GetTransform()->GetLocalPosition();
}

void CollectableObject::OnDestroy() {
    // The listener captures this, so a button that outlived the card would call into a dead
    // object.
    if (engine::Button* collect = _collect.Get()) collect->OnClick().Remove(_collectListener);
}

void CollectableObject::Present() {
    if (_isPresented) return;
    // Set before activation, because OnEnable checks it. A card that is already active gets no
    // OnEnable, hence the direct call.
    _isShown = true;
    if (GetGameObject()->ActiveSelf())
        OnShown();
    else
        GetGameObject()->SetActive(true);
}

void CollectableObject::Hide() {
    _isShown = false;
    GetGameObject()->SetActive(false);
}

void CollectableObject::OnEnable() {
    if (_isShown) OnShown();
}

void CollectableObject::OnShown() {
    PlayAppearAnimation();
}

void CollectableObject::OnDisable() {
    // Every showing starts from the same first frame.
    for (const engine::TweenHandle& tween : _appearTweens) {
        // Rewind first: a killed tween can no longer put its target back.
        tween.Rewind();
        tween.Kill();
    }
    _appearTweens.clear();
}

void CollectableObject::PlayAppearAnimation() {
    // Clears the tweens of an earlier showing, so two sets never pull at the same picture.
    OnDisable();
    if (engine::CanvasGroup* group = _containerCanvasGroup.Get()) {
        group->SetAlpha(0);
        _appearTweens.push_back(engine::Tweens::Fade(group, 1, AppearSeconds));
    }
    engine::Image* picture = _collectableImage.Get();
    if (!picture) return;
    engine::Transform* t = picture->GetTransform();
    t->SetLocalPosition({_pictureRest.x, BobFrom, _pictureRest.z});
    t->SetLocalScale({0, 0, 0});
    t->SetLocalEulerAngles({0, 0, 0});
    _appearTweens.push_back(engine::Tweens::Scale(t, 1.0f, AppearSeconds).SetEase(engine::Ease::OutBack));
    // Loops without end until OnDisable kills it; the bob shares its time and ease, so both swing
    // in step.
    _appearTweens.push_back(engine::Tweens::LocalRotate(t, engine::Vector3(0, 0, RockDegrees), RockSeconds)
                                .SetEase(engine::Ease::InOutSine)
                                .SetLoops(-1, engine::LoopType::Yoyo));
    _appearTweens.push_back(engine::Tweens::LocalMoveY(t, BobTo, RockSeconds)
                                .SetEase(engine::Ease::InOutSine)
                                .SetLoops(-1, engine::LoopType::Yoyo));
}

void CollectableObject::MarkAsPresented() {
    // Once: a second press during the animation must neither replay it nor collect the card twice.
    if (_isPresented || _isCollecting) return;
    _isCollecting = true;
    // Nobody awaits this task, so Collect deals with failures itself.
    engine::Routines::Start(this, [this] { return Collect(); }).Forget();
}

engine::Task<> CollectableObject::Collect() {
    try {
        co_await PlayCollectAnimation();
    } catch (const engine::OperationCanceledException&) {
        // A cancelled card doesn't count as presented; any other standard exception is logged and
        // the collection still completes.
        throw;
    } catch (const std::exception& e) {
        engine::Log::Error("A reward card's collect animation failed: {}", e.what());
    }
    _isCollecting = false;
    _isPresented = true;
    Hide();
}

// By default there is no animation, so the card hides straight after the press.
engine::Task<> CollectableObject::PlayCollectAnimation() {
    co_return;
}

engine::Button* CollectableObject::CollectButton() const {
    return _collect.Get();
}

void CollectableObject::SetCollectButtonShown(bool shown) {
    if (engine::Button* collect = _collect.Get()) collect->GetGameObject()->SetActive(shown);
}

void CollectableObject::SetTitle(const std::string& key) {
    if (Kit::Texts::PTextLocalization* title = _collectableLocalizedText.Get()) title->SetKey(key);
}

void CollectableObject::SetTitleToken(const std::string& token, std::string value) {
    if (Kit::Texts::PTextLocalization* title = _collectableLocalizedText.Get()) title->SetToken(token, std::move(value));
}

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables
