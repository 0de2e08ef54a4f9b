/*
 * Drives the side present: a PresentAssignedSignal refreshes the amount and picture and restarts
 * the fades, while the present's timer feeds the ring and slides the view away when it ends. Start
 * wires the signal, the timer and the button, and OnDestroy undoes that wiring and kills the
 * tweens. Show and Hide share the _slide tween and the _slides counter, by which a later slide
 * outranks an earlier one. Inject must run before Start, which uses the resolved services
 * unchecked.
 */
#include "progression/presents/SidePresent.h"

#include <string>

#include "contracts/progression/levelrewards/CoinsLevelReward.h"
#include "contracts/progression/levelrewards/FoodLevelReward.h"
#include "contracts/progression/levelrewards/SoapLevelReward.h"
#include "contracts/progression/levelrewards/SubstanceLevelReward.h"
#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/signals/Signals.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/utils/timer/Timer.h"
#include "progression/presents/IPresentService.h"
#include "progression/presents/PresentAssignedSignal.h"
#include "progression/presents/RewardPictures.h"

namespace Game::Services::Presents {
namespace {

using namespace Game::Progression::LevelRewards;

}  // namespace

SidePresent::~SidePresent() = default;

// The first reward's type alone picks the rule: three pieces led by a FoodLevelReward give 3,
// while a CoinsLevelReward with amount 50 gives 50 whatever the count.
int SidePresent::GetAmount(const LevelReward& first, std::size_t pieces) {
    if (const auto* coins = dynamic_cast<const CoinsLevelReward*>(&first)) return coins->amount;
    if (dynamic_cast<const FoodLevelReward*>(&first) || dynamic_cast<const SoapLevelReward*>(&first) ||
        dynamic_cast<const SubstanceLevelReward*>(&first))
        return static_cast<int>(pieces);
    return 0;
}

void SidePresent::Inject(engine::Injector& in) {
    in.Resolve(_presentService);
    in.Resolve(_signalBus);
    _container = in.GetContainer().weak_from_this();
}

void SidePresent::Start() {
    // If the container is already gone, _pictures stays null and UpdatePreview leaves the picture
    // as it is for every type but coins.
    if (auto container = _container.lock()) _pictures = std::make_unique<Game::Progression::Presents::RewardPictures>(*container);
    // A present assigned before the subscription below raises no further signal for this view, so
    // it is taken up directly.
    if (_presentService->LevelRewards()) HandlePresentAssigned();
    _signalBus->Subscribe<PresentAssignedSignal>(this, &SidePresent::HandlePresentAssigned);
    _timer = _presentService->DisappearTimer();
    if (_timer) {
        _timer->AddOnProgressListener({this, &SidePresent::HandleProgress});
        _timer->AddOnTimeIsUpListener({this, &SidePresent::HandleTimeIsUp});
        _timer->AddOnStopListener({this, &SidePresent::HandleTimeIsUp});
    }
    if (engine::Button* button = _button.Get()) _clickListener = button->OnClick().Add([this] { HandleClick(); });
    _subscribed = true;
}

void SidePresent::OnDestroy() {
    // Set at the end of Start, so a view destroyed before Start ran does not touch services it
    // never subscribed to.
    if (_subscribed) {
        _signalBus->TryUnsubscribe<PresentAssignedSignal>(this, &SidePresent::HandlePresentAssigned);
        if (_timer) {
            _timer->RemoveOnProgressListener({this, &SidePresent::HandleProgress});
            _timer->RemoveOnTimeIsUpListener({this, &SidePresent::HandleTimeIsUp});
            _timer->RemoveOnStopListener({this, &SidePresent::HandleTimeIsUp});
        }
        if (engine::Button* button = _button.Get(); button && _clickListener) button->OnClick().Remove(_clickListener);
    }
    // Outside the check above, because Show can start a slide without Start having run.
    _slide.Kill();
    KillFades();
    _pictures.reset();
}

void SidePresent::HandleClick() { _presentService->ClaimPresent().Forget(); }

void SidePresent::HandleProgress(float progress) {
    if (engine::Image* ring = _fillImage.Get()) ring->SetFillAmount(progress);
}

void SidePresent::HandleTimeIsUp() {
    engine::Routines::Start(this, [this]() -> engine::Task<> { co_await Hide(); }).Forget();
}

void SidePresent::HandlePresentAssigned() {
    const auto rewards = _presentService->LevelRewards();
    // With nothing to show, the previous amount, picture and fades are left alone.
    if (!rewards || rewards->freeRewards.empty()) return;
    const auto& first = rewards->freeRewards.front();
    if (engine::Text* text = _text.Get()) text->SetText(std::to_string(GetAmount(*first, rewards->freeRewards.size())));
    UpdatePreview(first);
    AnimatePreview();
}

// Coins take the layout's sprite at once, while food, soap and substance load theirs in a routine.
// An unknown type is logged and keeps the old picture.
void SidePresent::UpdatePreview(const std::shared_ptr<const LevelReward>& first) {
    engine::Image* preview = _preview.Get();
    if (!preview) return;
    if (dynamic_cast<const CoinsLevelReward*>(first.get())) {
        preview->SetSprite(_coinsSprite);
        return;
    }
    if (!dynamic_cast<const FoodLevelReward*>(first.get()) && !dynamic_cast<const SoapLevelReward*>(first.get()) &&
        !dynamic_cast<const SubstanceLevelReward*>(first.get())) {
        engine::Log::Error("Unknown reward");
        return;
    }
    if (!_pictures) return;
    // The image is looked up again through the Ref after the wait, since it may have gone while
    // the sprite was loading.
    engine::Ref<engine::Image> target(preview);
    engine::Routines::Start(this, [this, first, target]() -> engine::Task<> {
        auto sprite = co_await _pictures->SpriteOf(first);
        if (engine::Image* image = target.Get(); image && sprite) image->SetSprite(sprite);
    }).Forget();
}

void SidePresent::KillFades() {
    for (auto& fade : _fades) fade.Kill();
}

// One pass lasts seven seconds: the gift fades out from 1.5 to 2.5, the preview comes in from 2 to
// 3 and leaves from 5.5 to 6.5, and the gift returns from 6 to 7. Colour and alpha are reset
// first, because killed fades may have stopped half-way.
void SidePresent::AnimatePreview() {
    KillFades();
    engine::Image* present = _present.Get();
    engine::CanvasGroup* group = _previewGroup.Get();
    if (present) present->SetColor(_opaqueColor);
    if (group) group->SetAlpha(0);
    if (present) {
        _fades[0] = engine::Tweens::Fade(present, 0, FADE_SECONDS).SetDelay(GIFT_OUT_AT);
        _fades[3] = engine::Tweens::Fade(present, 1, FADE_SECONDS).SetDelay(GIFT_IN_AT);
    }
    if (group) {
        _fades[1] = engine::Tweens::Fade(group, 1, FADE_SECONDS).SetDelay(PREVIEW_IN_AT);
        _fades[2] = engine::Tweens::Fade(group, 0, FADE_SECONDS).SetDelay(PREVIEW_OUT_AT);
    }
}

void SidePresent::Show() {
    ++_slides;
    _slide.Kill();
    GetGameObject()->SetActive(true);
    if (engine::RectTransform* rect = _rectTransform.Get())
        _slide = engine::Tweens::AnchorPosX(rect, SHOWN_X, SHOW_SECONDS).SetEase(engine::Ease::OutBack);
}

engine::Task<> SidePresent::Hide() {
    _slide.Kill();
    engine::RectTransform* rect = _rectTransform.Get();
    if (!rect) co_return;
    // Remembers which slide this is: if it is number 5 and Show raises _slides to 6 during the
    // wait, the numbers differ and the view stays active.
    const int slide = ++_slides;
    _slide = engine::Tweens::AnchorPosX(rect, HIDDEN_X, HIDE_SECONDS).SetEase(engine::Ease::OutBack);
    engine::Ref<SidePresent> self(this);
    // A copy, because Show may put another tween into _slide while this one is awaited.
    auto handle = _slide;
    co_await handle.AwaitCompletion();
    // A new offer during the slide restarted it; only a slide out left alone puts the view away.
    if (self && slide == _slides) GetGameObject()->SetActive(false);
}

}  // namespace Game::Services::Presents
