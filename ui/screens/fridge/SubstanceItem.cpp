/*
 * Shows one shop substance and takes a press on it through to the melting screen.
 * CreateFromTemplate binds the shop item in a sub-container, Inject picks it up, and Awake ties
 * the price badges and the button to it. A press runs HandlePress, which guards the shared gate
 * around Press, where the buying and the opening happen; failures travel up as exceptions. The
 * count held is read from the food service when it is needed, because buying may replace the
 * stored record.
 */
#include "ui/screens/fridge/SubstanceItem.h"

#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/async/Routines.h"
#include "engine/core/Cancellation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/di/ObjectInjection.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSprites.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigator.h"
#include "pet/food/FoodConfig.h"
#include "pet/food/IFoodService.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"
#include "ui/kit/values/ShopPriceBadges.h"
#include "ui/screens/fridge/ISubstanceReceiver.h"
#include "ui/screens/fridge/SubstancePressGate.h"
#include "ui/screens/melting/MeltingScreen.h"

namespace UI::Screens::Fridge {
namespace {

using Kit::Style::KitBuilders;
using Kit::Style::Metrics;
using Kit::Style::Palette;

constexpr float kPlate = 230;
constexpr float kPicture = 170;

// The home scene binds the receiver in its own container, which the root screens' containers do not
// reach: look there when the item's container has none.
std::shared_ptr<ISubstanceReceiver> FindReceiver(engine::Container* container) {
    if (container)
        if (auto receiver = container->TryResolve<ISubstanceReceiver>()) return receiver;
    auto& scenes = engine::SceneManager::Current();
    // The result is still null when neither container has a receiver; Press turns that into an
    // exception, which HandlePress logs.
    if (auto active = scenes.GetSceneContainer(scenes.GetActiveScene())) return active->TryResolve<ISubstanceReceiver>();
    return nullptr;
}

}  // namespace

engine::Prefab SubstanceItem::Template() {
    return {"SubstanceItem", [](engine::Transform* parent) {
                engine::RectTransform* root = engine::RectTransform::Create("SubstanceItem", parent);
                root->Stretch();
                auto* item = root->GetGameObject()->AddComponent<SubstanceItem>();
                item->_foodViewType = Components::FoodViewType::Substance;

                engine::Image* plate = KitBuilders::Card("Plate", root->GetTransform(), {kPlate, kPlate}, Palette::Surface);
                plate->SetSprite(engine::UiSprites::Circle(static_cast<int>(kPlate)));
                KitBuilders::Place(plate->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 30},
                                   {kPlate, kPlate});
                auto* button = plate->GetGameObject()->AddComponent<engine::Button>();
                button->SetTargetGraphic(plate);
                button->SetTransition(engine::SelectableTransition::Scale);
                item->_substanceButton = button;

                engine::RectTransform* picture = engine::RectTransform::Create("Picture", plate->GetTransform());
                picture->SetSizeDelta({kPicture, kPicture});
                const auto pictures = FoodView::BuildPictures(picture->GetGameObject(), kPicture);
                item->_foodImage = pictures.food;
                item->_shadowImage = pictures.shadow;

                auto* badges = Services::Offers::ShopPriceBadges::Create("PriceBadges", root->GetTransform(), 120);
                // The badges are centred 125 below the middle (230 * 0.5 + 10) and are 72 high, so
                // their top is at -89. The plate, centred at 30, ends at -85, which leaves a gap
                // of 4. A change of kPlate moves both edges alike.
                KitBuilders::Place(badges->GetGameObject()->GetComponent<engine::RectTransform>(), {0.5f, 0.5f},
                                   {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -kPlate * 0.5f - 10}, {192, 72});
                item->_priceBadges = badges;
                return root->GetGameObject();
            }};
}

SubstanceItem* SubstanceItem::CreateFromTemplate(const engine::Prefab& itemTemplate, engine::Transform* parent,
                                                 engine::Container& container, SubstanceShopItem shopItem) {
    // The bindings go into a container made for this item alone, so that items side by side do not
    // overwrite each other's type and price. They must be in place before the prefab is
    // instantiated, because Inject resolves the shop item from them.
    auto own = container.CreateSubContainer();
    own->BindValue(shopItem.type);
    own->BindValue(shopItem);
    engine::InstantiateOptions options;
    options.parent = parent;
    engine::GameObject* go = engine::InstantiatePrefab(*own, itemTemplate, options);
    auto* item = go ? go->GetComponent<SubstanceItem>() : nullptr;
    if (!item) engine::Log::Error("the fridge's item template made no substance item");
    return item;
}

void SubstanceItem::Inject(engine::Injector& in) {
    FoodView::Inject(in);
    // Holding the container keeps it alive after CreateFromTemplate drops its own pointer;
    // FindReceiver later starts its search there.
    _diContainer = in.GetContainer().shared_from_this();
    in.TryResolve(_analytics);
    in.TryResolveId(_stackNavigator, Navigation::NavigatorsIds::RootScreens);
    in.TryResolve(_gate);
    in.Resolve(_shopItem);
}

std::shared_ptr<Game::Services::Food::FoodRecord> SubstanceItem::ReadRecord() const {
    return _foodService->GetSubstanceRecordByType(_foodType);
}

int SubstanceItem::HeldCount() const {
    const auto record = ReadRecord();
    return record ? record->count : 0;
}

void SubstanceItem::Awake() {
    engine::Routines::Start(this, [this] { return CreateView(); }).Forget();
    _record = ReadRecord();
    // The badges get a callback, not a number, so that the count can be asked for again after a
    // purchase.
    if (auto* badges = _priceBadges.Get()) badges->SetShopPrice(_shopItem.price, [this] { return HeldCount(); });
    if (auto* button = _substanceButton.Get())
        _buttonListener = button->OnClick().Add([this] { engine::Routines::Start(this, [this] { return HandlePress(); }).Forget(); });
}

void SubstanceItem::OnDestroy() {
    // An id of 0 means that Awake added no listener, so there is nothing to remove.
    if (auto* button = _substanceButton.Get(); button && _buttonListener) button->OnClick().Remove(_buttonListener);
}

engine::Task<> SubstanceItem::HandlePress() {
    // The check and the set both come before the first suspension, so a second tap during a
    // purchase finds the gate shut and ends here without paying. With no gate bound, presses are
    // not held back.
    if (_gate && _gate->busy) co_return;
    if (_gate) _gate->busy = true;
    // A copy in the coroutine's frame lets the code after the wait open the gate without reading
    // the item, which may be gone by then.
    auto gate = _gate;
    bool opened = false;
    try {
        co_await Press();
        opened = true;
    } catch (const engine::OperationCanceledException&) {
        // Cancellation opens the gate too, but it is passed on to the caller and not logged as a
        // failed purchase.
        if (gate) gate->busy = false;
        throw;
    } catch (const std::exception& e) {
        engine::Log::Warning("the substance was not bought: {}", e.what());
    }
    // The gate stays shut while the melting screen covers the fridge; the fridge opens it on its return.
    if (gate && !opened) gate->busy = false;
}

engine::Task<> SubstanceItem::Press() {
    const FoodType type = _foodType;
    _onSubstancePressed.Invoke(type);
    _record = ReadRecord();
    // With 2 held the purchase is skipped; with no record, or a count of 0, one is bought first. A
    // price that was not paid makes the wait throw, so nothing below it runs then.
    if (!_record || _record->count <= 0) {
        auto receiver = FindReceiver(_diContainer.get());
        if (!receiver) throw std::logic_error("no substance shop is bound");
        engine::Ref<SubstanceItem> self(this);
        co_await receiver->ReceiveSubstance(_shopItem);
        // The item can be destroyed while the purchase runs; its members must not be read after
        // that.
        if (!self) co_return;
        _record = ReadRecord();
    }
    const std::string name(Configs::RemoteConfig::Data::Foods::ToString(type));
    if (_analytics) _analytics->TrackEvent("satiety", "substance_chosen", {{"substance_type", name}});
    const auto config = _foodService->GetFoodConfigByType(type);
    if (!config) throw std::runtime_error("no configuration for the substance " + name);
    if (!_stackNavigator) throw std::logic_error("the fridge has no stack navigator");
    _stackNavigator->Push<Melting::MeltingScreen>(Melting::MeltingScreen::GetContextDecorator(*config));
}

}  // namespace UI::Screens::Fridge
