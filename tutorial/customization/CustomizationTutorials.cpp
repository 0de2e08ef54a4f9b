/*
 * Teaches choosing a customization item in two stages that share one tutorial step: a hand on a
 * category button of the customization screen, then a hand on the item's select button in the
 * items screen. Each stage has a manager that starts a delayed routine in Initialize and keeps its
 * hand going through a pulse that calls ShowTutorial again. Of the two managers only the second
 * records the step, so the first stage comes back on later visits until then. The install
 * functions at the end create the hand and bind a manager only while the step is open.
 */
#include "tutorial/customization/CustomizationTutorials.h"

#include <string_view>
#include <utility>

#include "contracts/customization/service/CustomizationExtensions.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "customization/screens/CustomizationControls.h"
#include "customization/screens/CustomizationItemsScreen.h"
#include "customization/screens/CustomizationScreen.h"
#include "customization/screens/CustomizationSlider.h"
#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/KeyValueStore.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/utils/persistent/PersistentBoolDictionary.h"
#include "sdk/config/RemoteConfigJson.h"
#include "tutorial/machinery/TutorialBindings.h"
#include "tutorial/machinery/TutorialHand.h"
#include "ui/header/Header.h"
#include "ui/kit/style/Metrics.h"

namespace Game::Tutorial::Customization {

using Game::Services::Customization::CustomizationExtensions;
using Game::Services::Customization::ICustomizationService;
using ::Services::Tutorial::TutorialStep;
using UI::Root::ScreensNavigator::Screens::Customization::CustomizationItemsScreen;
using UI::Root::ScreensNavigator::Screens::Customization::CustomizationScreen;
using UI::Root::ScreensNavigator::Screens::Customization::CustomizationSliderItem;
using UI::Root::ScreensNavigator::Screens::Customization::CustomizationToolButton;
using Listener = Utils::Events::Listener<>;

namespace {

// Names the stored set of flags for items already taught; flags saved under another name would not
// be found.
constexpr const char* TUTORIAL_STEPS = "CUSTOMIZATION_TUTORIAL_STEPS";

// The tutorial item as the items screen's container holds it; a struct, as the item's shared pointer bound
// by value would read as the item's own binding.
struct TutorialItemBinding {
    ICustomizationService::Item item;
};

// The hand on `target`, shifted by `offset` world units.
void PutHandOn(engine::Image* hand, const engine::Transform* target, engine::Vector3 offset) {
    // The target's world position is converted into the space of the hand's parent, because the
    // two need not share a parent. The offset is added after that, so it counts in the parent's
    // local axes: an offset of {0, 2, 0} moves the hand two WorldUnit along the parent's y.
    // Neither pointer is checked here; callers do that.
    engine::Transform* parent = hand->GetTransform()->GetParent();
    const engine::Vector3 at = parent ? parent->InverseTransformPoint(target->GetPosition()) : target->GetPosition();
    hand->GetTransform()->SetLocalPosition(at + offset * UI::Kit::Style::Metrics::WorldUnit);
}

void Track(const std::shared_ptr<::Services::Analytics::IAnalyticsService>& analytics, std::string action) {
    if (analytics) analytics->TrackEvent(kAnalyticsCategory, std::move(action));
}

void KillHandTweens(engine::Image* hand) {
    // Null is accepted because the managers pass on whatever their reference still holds. Tweens
    // are killed per target, so the image and its transform need a call each.
    if (!hand) return;
    engine::Tweens::Kill(hand);
    engine::Tweens::Kill(hand->GetTransform());
}

}  // namespace

std::vector<std::string> ReadTutorialItemIds(const ::Services::RemoteConfig::IRemoteConfigService& config) {
    // The fallback is an empty list, which both stages take as nothing to teach.
    return Configs::RemoteConfig::ReadJsonOr<std::vector<std::string>>(config, kItemIdsKey, {});
}

// ---- the customization screen

void CustomizationScreenTutorialManager::Inject(engine::Injector& in) {
    // Only the tutorial service is required. The others may stay empty and are checked where they
    // are used, as are the screen, hand and close button.
    in.Resolve(_tutorialService);
    in.TryResolve(_customizationService);
    in.TryResolve(_remoteConfigService);
    in.TryResolve(_analyticsService);
    std::shared_ptr<CustomizationScreen> screen;
    if (in.TryResolve(screen)) _screen = screen;
    std::shared_ptr<engine::Image> hand;
    if (in.TryResolve(hand)) _pointerImage = hand;
    std::shared_ptr<UI::Root::ScreensNavigator::Components::Header::Header> header;
    if (in.TryResolve(header) && header->CloseButton()) _closeButton = header->CloseButton();
}

void CustomizationScreenTutorialManager::Initialize() {
    if (_remoteConfigService) _customizationTutorialSteps = ReadTutorialItemIds(*_remoteConfigService);
    // Runs on the lifetime token, so disposal during the delay means nothing gets subscribed. The
    // handler is also called directly at the end, since the screen may have become active before
    // the listener was added. It waits again itself, so the first Retarget comes after two kDelay.
    engine::Routines::Start(_lifetime.Token(), [this]() -> engine::Task<> {
        co_await engine::Delay(kDelay);
        if (CustomizationScreen* screen = _screen.Get())
            screen->OnBecameActiveEvent().AddListener(Listener(this, &CustomizationScreenTutorialManager::HandleBecameActive));
        if (engine::Button* close = _closeButton.Get()) _closePress = close->OnClick().Add([this] { HandleCloseButtonPress(); });
        _isSubscribed = true;
        HandleBecameActive();
    }).Forget();
}

void CustomizationScreenTutorialManager::HandleBecameActive() {
    // Dropping the pending wait first makes several quick activations end in one Retarget, timed
    // from the last. The new source is linked to the lifetime, so disposal stops it too.
    _retarget.Cancel();
    _retarget = engine::CancellationSource::CreateLinked({_lifetime.Token()});
    engine::Routines::Start(_retarget.Token(), [this]() -> engine::Task<> {
        co_await engine::Delay(kDelay);
        Retarget();
    }).Forget();
}

void CustomizationScreenTutorialManager::Retarget() {
    // Comes before the early returns, so no handler stays on the old button and a button found
    // again does not get a second one.
    ReleaseCategoryButton();
    if (_tutorialService->IsStepCompleted(TutorialStep::CustomizationScreen)) return;
    CustomizationScreen* screen = _screen.Get();
    if (!screen || !_customizationService || _customizationTutorialSteps.empty()) return;
    // Only the first configured id counts: with ids a and b, the type of a picks the category
    // button, and b is not looked at.
    const ICustomizationService::Item item = _customizationService->FindActualItem(_customizationTutorialSteps.front());
    if (!item) return;
    const auto type = CustomizationExtensions::GetCustomizationTypeByType(item.get());
    CustomizationToolButton* found = nullptr;
    for (const auto& ref : screen->CustomizationToolButtons())
        if (CustomizationToolButton* button = ref.Get(); button && button->CustomizationType() == type) {
            found = button;
            break;
        }
    if (!found) return;
    _categoryButton = found;
    // A tool button without a button component still gets the hand, only no press handler.
    if (engine::Button* press = found->ButtonComponent()) {
        _categoryPressButton = press;
        _categoryPress = press->OnClick().Add([this] { HandleCategoryButtonPress(); });
    }
    // Sent by each Retarget that finds its button, so repeated visits send it again.
    Track(_analyticsService, "started");
    ShowTutorial(false);
}

void CustomizationScreenTutorialManager::ShowTutorial(bool isRepeat) {
    engine::Image* hand = _pointerImage.Get();
    CustomizationToolButton* button = _categoryButton.Get();
    // Also ends the loop: once the hand or button is gone, no further pulse is started.
    if (!hand || !button) return;
    // Placed anew on each round, so the hand follows a button that has moved in between.
    PutHandOn(hand, button->GetTransform(), {kHandOffsetX, kHandOffsetY, 0});
    hand->GetTransform()->SetLocalScale({1, 1, 1});
    if (!isRepeat) Hand::FadeInShow(hand);
    // Killed before the handle is overwritten; otherwise an older pulse could go on driving the
    // same hand and call back here as well.
    _currentTweenSequence.Kill();
    _currentTweenSequence = Hand::TapPulse(hand->GetTransform(), [this] { ShowTutorial(true); });
}

void CustomizationScreenTutorialManager::HideTutorial() {
    if (engine::Image* hand = _pointerImage.Get()) Hand::FadeOutHide(hand, _currentTweenSequence);
}

// Opening the category only hides the hand; the step is left for the items screen to record.
void CustomizationScreenTutorialManager::HandleCategoryButtonPress() { HideTutorial(); }

// The step stays open: leaving the screen is not learning it, and the next visit teaches it again.
void CustomizationScreenTutorialManager::HandleCloseButtonPress() {
    HideTutorial();
    Track(_analyticsService, "completed");
}

void CustomizationScreenTutorialManager::ReleaseCategoryButton() {
    // The handler has to come off the button it was added to, which is why that button is kept
    // beside the tool button. A zero id means there is none, so a call with nothing bound only
    // clears the fields.
    if (engine::Button* press = _categoryPressButton.Get(); press && _categoryPress) press->OnClick().Remove(_categoryPress);
    _categoryPress = 0;
    _categoryPressButton = {};
    _categoryButton = {};
}

void CustomizationScreenTutorialManager::LateDispose() {
    // Both sources are cancelled before anything is unsubscribed, so a routine still waiting
    // cannot add handlers afterwards.
    _lifetime.Cancel();
    _retarget.Cancel();
    // False while Initialize's routine is still in its delay, when there is nothing to remove. The
    // listener is identified by the same object and method it was added with.
    if (_isSubscribed) {
        if (CustomizationScreen* screen = _screen.Get())
            screen->OnBecameActiveEvent().RemoveListener(
                Listener(this, &CustomizationScreenTutorialManager::HandleBecameActive));
        if (engine::Button* close = _closeButton.Get(); close && _closePress) close->OnClick().Remove(_closePress);
        _closePress = 0;
        _isSubscribed = false;
    }
    ReleaseCategoryButton();
    // The pulse's callback captures this, so it has to stop here.
    _currentTweenSequence.Kill();
    KillHandTweens(_pointerImage.Get());
}

// ---- the items screen

void CustomizationItemsScreenTutorialManager::Inject(engine::Injector& in) {
    in.Resolve(_tutorialService);
    in.TryResolve(_customizationService);
    in.TryResolve(_analyticsService);
    std::shared_ptr<CustomizationItemsScreen> screen;
    if (in.TryResolve(screen)) _screen = screen;
    std::shared_ptr<engine::Image> hand;
    if (in.TryResolve(hand)) _pointerImage = hand;
    TutorialItemBinding item;
    // Without a bound item _itemConfig stays null and Initialize's routine ends with its warning.
    if (in.TryResolveId(item, TUTORIAL_ITEM)) _itemConfig = std::move(item.item);
}

void CustomizationItemsScreenTutorialManager::Initialize() {
    engine::Routines::Start(_lifetime.Token(), [this]() -> engine::Task<> {
        co_await engine::Delay(kDelay);
        CustomizationItemsScreen* screen = _screen.Get();
        auto* slider = screen ? screen->Slider() : nullptr;
        CustomizationSliderItem* tile = nullptr;
        // Tiles are matched by the item's pointer and not by its id, so the installer must bind
        // the same object the slider shows.
        if (slider && _itemConfig)
            for (const auto& ref : slider->ItemsList())
                if (CustomizationSliderItem* candidate = ref.Get(); candidate && candidate->Config() == _itemConfig) {
                    tile = candidate;
                    break;
                }
        if (!tile) {
            engine::Log::Warning("Tutorial item not found!");
            // The select button stays unset, so Tick keeps returning at its first check.
            co_return;
        }
        auto* handler = tile->ViewHandler();
        // A missing handler, view or button leaves _selectButton unset, and ShowTutorial then
        // finds nothing to point at.
        auto* view = handler ? handler->SelectView() : nullptr;
        if (engine::Button* select = view ? view->SelectButton() : nullptr) {
            _selectButton = select;
            _selectPress = select->OnClick().Add([this] { HandleSelectButtonPress(); });
        }
        // An item that is already selected leaves nothing to teach: the step is recorded at once
        // and ShowTutorial stops at its first check.
        if (_customizationService && _customizationService->CurrentProfile().IsSelected(_itemConfig.get()))
            _tutorialService->SetStepCompleted(TutorialStep::CustomizationScreen);
        ShowTutorial(false);
    }).Forget();
}

engine::Button* CustomizationItemsScreenTutorialManager::LiveSelectButton() const {
    engine::Button* button = _selectButton.Get();
    // ActiveInHierarchy also catches a hidden parent. Callers get null both for a button that is
    // gone and for one that is only hidden.
    return button && button->GetGameObject()->ActiveInHierarchy() ? button : nullptr;
}

void CustomizationItemsScreenTutorialManager::PlaceHand() {
    engine::Image* hand = _pointerImage.Get();
    engine::Button* button = LiveSelectButton();
    if (hand && button) PutHandOn(hand, button->GetTransform(), {0, kHandOffsetY, 0});
}

void CustomizationItemsScreenTutorialManager::ShowTutorial(bool isRepeat) {
    // Checked on each round, so a step completed from elsewhere ends the pulse too.
    if (_tutorialService->IsStepCompleted(TutorialStep::CustomizationScreen)) {
        HideTutorial();
        return;
    }
    engine::Image* hand = _pointerImage.Get();
    if (!hand) return;
    // The tiles re-decide their controls under the hand: once the select button has gone there is
    // nothing to point at until it is back.
    if (!LiveSelectButton()) {
        HideTutorial();
        return;
    }
    PlaceHand();
    hand->GetTransform()->SetLocalScale({1, 1, 1});
    // A repeat fades in as well if the hand was hidden since the last round.
    if (!isRepeat || !_isShown) Hand::FadeInShow(hand);
    _isShown = true;
    _currentTweenSequence.Kill();
    _currentTweenSequence = Hand::TapPulse(hand->GetTransform(), [this] { ShowTutorial(true); });
}

void CustomizationItemsScreenTutorialManager::HideTutorial() {
    engine::Image* hand = _pointerImage.Get();
    // Allows one fade-out per showing. Tick calls this on each frame while the button is hidden,
    // and without the flag the fade would start over each time.
    if (!hand || !_isShown) return;
    _isShown = false;
    Hand::FadeOutHide(hand, _currentTweenSequence);
}

void CustomizationItemsScreenTutorialManager::Tick() {
    // Idle until the routine has found the select button and again once the step is done. In
    // between, a hidden button hides the hand, a returning one brings it back with a fade-in, and
    // a visible one has the hand moved to it on each frame.
    if (!_selectButton.Get() || _tutorialService->IsStepCompleted(TutorialStep::CustomizationScreen)) return;
    if (!LiveSelectButton()) {
        HideTutorial();
        return;
    }
    if (!_isShown) {
        ShowTutorial(false);
        return;
    }
    PlaceHand();
}

void CustomizationItemsScreenTutorialManager::HandleSelectButtonPress() {
    // The item's id forms the action name: an item with id hat sends hat_chosen, followed by the
    // plain completed.
    Track(_analyticsService, (_itemConfig ? _itemConfig->Id() : std::string()) + "_chosen");
    HideTutorial();
    Track(_analyticsService, "completed");
    // From here on Tick and ShowTutorial both stop at their step check, so the hand is not shown
    // again.
    _tutorialService->SetStepCompleted(TutorialStep::CustomizationScreen);
}

void CustomizationItemsScreenTutorialManager::LateDispose() {
    // Cancelled first, so a routine still in its delay cannot add a press handler after the
    // removal below.
    _lifetime.Cancel();
    if (engine::Button* select = _selectButton.Get(); select && _selectPress) select->OnClick().Remove(_selectPress);
    _selectPress = 0;
    _currentTweenSequence.Kill();
    KillHandTweens(_pointerImage.Get());
}

// ---- installers

void InstallCustomizationScreenTutorial(engine::Container& container, CustomizationScreen& screen) {
    auto tutorials = container.TryResolve<::Services::Tutorial::ITutorialService>();
    if (!tutorials || tutorials->IsStepCompleted(TutorialStep::CustomizationScreen)) return;
    using Manager = CustomizationScreenTutorialManager;
    // Made only after the check above, so a finished tutorial leaves no hand on the screen.
    BindFor<Manager>(container, Hand::Create("CustomizationHand", HandParent(screen)));
    BindFor<Manager>(container, &screen);
    container.Bind<Manager, engine::IInitializable, engine::ILateDisposable>().To<Manager>().AsSingle().NonLazy();
}

void InstallCustomizationItemsScreenTutorial(engine::Container& container, CustomizationItemsScreen& screen) {
    auto tutorials = container.TryResolve<::Services::Tutorial::ITutorialService>();
    auto customization = container.TryResolve<ICustomizationService>();
    // Unlike the first screen, this one cannot do without the customization service: the item's
    // lookup and ownership are needed before anything is bound.
    if (!tutorials || !customization) return;
    const auto remote = container.TryResolve<::Services::RemoteConfig::IRemoteConfigService>();
    const std::vector<std::string> ids = remote ? ReadTutorialItemIds(*remote) : std::vector<std::string>{};
    // What is marked taught there is skipped; nothing in the game marks it, so the first id is taught.
    const auto store = container.TryResolve<engine::KeyValueStore>();
    std::unique_ptr<Utils::Persistent::PersistentBoolDictionary> taught;
    // Without a store the pointer stays null and each id counts as not taught.
    if (store) taught = std::make_unique<Utils::Persistent::PersistentBoolDictionary>(store, TUTORIAL_STEPS);
    ICustomizationService::Item item;
    // Stops at the first id not marked as taught, even if no item is found for it: with ids a and
    // b and no item for a, b is not tried and nothing is installed.
    for (const std::string& id : ids)
        if (!taught || !taught->Get(id, false)) {
            item = customization->FindActualItem(id);
            break;
        }
    // Ownership is judged once, at install; an item obtained while the screen is already open does
    // not start the tutorial.
    if (!item || !customization->IsItemOwned(*item) || tutorials->IsStepCompleted(TutorialStep::CustomizationScreen))
        return;
    using Manager = CustomizationItemsScreenTutorialManager;
    engine::Image* hand = Hand::Create("CustomizationItemsHand", HandParent(screen));
    // Half a turn about z, so the hand points the opposite way to an unrotated one.
    hand->GetTransform()->SetLocalEulerAngles({0, 0, 180});
    BindFor<Manager>(container, hand);
    BindFor<Manager>(container, &screen);
    // The id must be the one Inject asks for, or the manager gets no item. The move empties the
    // local item, so it must not be read after this.
    container.BindValue(TutorialItemBinding{std::move(item)})
        .WithId(std::string(Manager::TUTORIAL_ITEM))
        .WhenInjectedInto<Manager>();
    container.Bind<Manager, engine::IInitializable, engine::ITickable, engine::ILateDisposable>()
        .To<Manager>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::Tutorial::Customization
