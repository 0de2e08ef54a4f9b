/*
 * Builds a tappable plate and turns a tap into a command that offers a rewarded video. The prefab
 * callback wires the button reference, Awake subscribes to it, and the handler starts TakeIt as a
 * free-running routine. A busy flag spans the whole offer, and the routine reaches back to the
 * component through a checked reference only to clear that flag.
 */
#include "home/screens/satiety/FoodBox.h"

#include <exception>

#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSprites.h"
#include "home/commands/monetization/ReceiveAdsFoodBox.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Palette.h"

namespace UI::Scenes::Quorbeline::Screens::Satiety::FoodItems {
namespace {

using Kit::Style::KitBuilders;
using Kit::Style::Palette;

constexpr float kPlate = 240;
constexpr float kGift = 150;
constexpr float kMark = 72;

}  // namespace

engine::Prefab FoodBox::Template() {
    return {"FoodBox", [](engine::Transform* parent) {
                engine::RectTransform* root = engine::RectTransform::Create("FoodBox", parent);
                root->Stretch();
                auto* box = root->GetGameObject()->AddComponent<FoodBox>();
                engine::Button* plate = KitBuilders::EmojiIconButton("TakeIt", root->GetTransform(),
                                                                     U'\U0001F381', Palette::Sparkle);
                KitBuilders::Place(plate->GetComponent<engine::RectTransform>(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                   {0.5f, 0.5f}, {0, 0}, {kPlate, kPlate});
                // The icon is a child looked up by name, and its size is changed only when both
                // the child and its rect exist.
                if (auto* icon = plate->GetTransform()->Find("Icon"))
                    if (auto* rect = icon->GetGameObject()->GetComponent<engine::RectTransform>())
                        rect->SetSizeDelta({kGift, kGift});
                box->_takeItButton = plate;
                // Where a food shows its count: this one costs a video.
                engine::Image* mark =
                    engine::UiFactory::CreateImage("VideoMark", plate->GetTransform(), Palette::Accent,
                                                   engine::UiSprites::Circle(static_cast<int>(kMark)));
                // 0.36 of 240 puts the mark's centre 86.4 units from the plate's centre on each
                // axis. With a half size of 36 it reaches 122.4, just past the plate's half size
                // of 120.
                KitBuilders::Place(mark->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                   {kPlate * 0.36f, kPlate * 0.36f}, {kMark, kMark});
                // Mark and picture ignore raycasts, so a tap on them goes to the plate's button
                // beneath.
                mark->SetRaycastTarget(false);
                engine::Image* video =
                    KitBuilders::EmojiImage("Video", mark->GetTransform(), U'\U0001F3AC', kMark * 0.6f);
                video->SetRaycastTarget(false);
                return root->GetGameObject();
            }};
}

void FoodBox::Inject(engine::Injector& in) {
    // Shared ownership is taken because TakeIt may still need the container after this component
    // is destroyed.
    _diContainer = in.GetContainer().shared_from_this();
}

void FoodBox::Awake() {
    if (auto* button = _takeItButton.Get())
        _listener = button->OnClick().Add([this] { TakeItButtonHandler(); });
}

void FoodBox::OnDestroy() {
    // An id of 0 stands for no subscription.
    if (auto* button = _takeItButton.Get(); button && _listener) button->OnClick().Remove(_listener);
    _listener = 0;
}

void FoodBox::TakeItButtonHandler() {
    if (_isOffering || !_diContainer) return;
    // Set before the routine starts, so a second tap cannot slip in ahead of it.
    _isOffering = true;
    // Not bound to the box: leaving the strip during a watched video must not lose its foods.
    engine::Routines::Run([self = engine::Ref<FoodBox>(this), container = _diContainer] {
        return TakeIt(self, container);
    }).Forget();
}

engine::Task<> FoodBox::TakeIt(engine::Ref<FoodBox> self, std::shared_ptr<engine::Container> container) {
    try {
        auto command =
            Utils::Commands::Command::Create<Game::Commands::Monetezation::ReceiveAdsFoodBox>(*container);
        co_await command->Execute();
    } catch (const engine::OperationCanceledException&) {
        // Cancellation is passed on to the routine's runner rather than logged as a failed offer.
        throw;
    } catch (const std::exception& e) {
        engine::Log::Error("the food box could not offer its foods: {}", e.what());
    }
    // The box may have been destroyed while the command was awaited, so the reference is tested
    // before the member is touched.
    if (self) self->_isOffering = false;
}

}  // namespace UI::Scenes::Quorbeline::Screens::Satiety::FoodItems
