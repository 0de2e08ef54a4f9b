/*
 * Shows the player's food as a strip of cells, one for each kind, and makes the pet look at the
 * food on offer. Awake builds the strip, the grill and garden buttons and a sub-container for the
 * food items; Start then fills the cells from the food service, watches the number of kinds and
 * starts the gaze loop. The map from food type to cell ties these together: creating an item adds
 * an entry, eating the last portion removes it, and the gaze loop picks from it. Injected services
 * are optional, so a missing one turns off its part of the screen and not the whole.
 */
#include "home/screens/SatietyScreen.h"

#include <random>
#include <vector>

#include "engine/core/Random.h"
#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/di/ObjectInjection.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "home/screens/satiety/FoodBox.h"
#include "home/screens/satiety/FoodItem.h"
#include "home/screens/satiety/GardenButton.h"
#include "pet/events/FoodEatenEvent.h"
#include "pet/food/FoodSpritesProvider.h"
#include "pet/food/FoodSpritesProviderInstaller.h"
#include "pet/food/IFoodService.h"
#include "pet/instance/QuorbelineInstance.h"
#include "pet/statemachine/states/EatingState.h"
#include "pet/usertarget/UserTargetManager.h"
#include "pet/usertarget/providers/UITargetProvider.h"
#include "ui/kit/shelf/Shelf.h"
#include "ui/kit/shelf/ShelfCell.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Palette.h"

namespace UI::Scenes::Quorbeline::Screens::Feeding {
namespace {

using Kit::Style::KitBuilders;
using Kit::Style::Palette;

// Above the tab bar, under the lifted pet.
constexpr float kStripBottom = 250;
// With its lower edge at 250, the strip ends at 550, and the two round buttons are placed relative
// to that.
constexpr engine::Vector2 kStripSize{820, 300};
constexpr float kGrillSize = 130;

}  // namespace

// These accessors can return null. Grill and garden exist only if there was a container to build
// them with, the food box only if a template is set, and the looked-at cell only while the pet has
// a target.
UI::Components::Shelf* SatietyScreen::Shelf() const { return _shelf.Get(); }
Satiety::GrillButton::GrillButton* SatietyScreen::Grill() const { return _grillButton.Get(); }
Satiety::FoodItems::FoodBox* SatietyScreen::FoodBox() const { return _foodBox.Get(); }
Satiety::GardenButton::GardenButton* SatietyScreen::Garden() const { return _gardenButton.Get(); }
UI::Components::ShelfCell* SatietyScreen::LookedAtCell() const { return _lookedAt.Get(); }

// Keeps shared ownership of the container, which therefore has to be held by a shared_ptr already.
// The other services are tried and may stay empty, so code that uses them checks first or runs
// only after Start has checked. This has to come before Awake, which builds most of its content
// through the container.
void SatietyScreen::Inject(engine::Injector& in) {
    _diContainer = in.GetContainer().shared_from_this();
    in.TryResolve(_signalBus);
    in.TryResolve(_foodService);
    in.TryResolve(_quorbeline);
    in.TryResolve(_userTargetManager);
}

void SatietyScreen::Awake() {
    Build();
    // Canvas and drag container are kept for the food items, which receive both when they are
    // created.
    _canvas = engine::Ref<engine::Canvas>(GetComponentInParent<engine::Canvas>());
    _dragContainer = engine::Ref<engine::Transform>(GetTransform());
    if (_diContainer) {
        // The pictures' loads live with the strip. Left undisposed on purpose: a meal under way still
        // builds its effect through the items' container after the screen has gone.
        _itemsContainer = _diContainer->CreateSubContainer();
        // Installs the provider only if nothing has bound it yet, and before Start, so the
        // container starts with its bindings complete.
        if (!_itemsContainer->HasBinding<Game::Services::Food::FoodSpritesProvider>())
            _itemsContainer->Install<Game::Services::Food::FoodSpritesProviderInstaller>();
        _itemsContainer->Start();
        _targetProvider = _diContainer->Instantiate<Game::UserTarget::Providers::UITargetProvider>();
        // OnDestroy takes the provider out again; otherwise the manager would go on holding a
        // target source for a screen that is gone.
        if (_userTargetManager) _userTargetManager->AddProvider(_targetProvider);
    }
    FadingStackScreen::Awake();
}

void SatietyScreen::Build() {
    engine::Transform* root = GetTransform();
    // Uses the safe area if the prefab has one and falls back to the screen's own transform, so
    // the screen can also be built on a bare object.
    if (auto* safe = root->Find("SafeArea")) root = safe;
    auto* shelf = UI::Components::Shelf::Create("FoodShelf", root, kStripSize);
    KitBuilders::Place(shelf->GetGameObject()->GetComponent<engine::RectTransform>(), {0.5f, 0}, {0.5f, 0},
                       {0.5f, 0}, {0, kStripBottom}, kStripSize);
    _shelf = shelf;
    // The strip needs no injection, but the buttons do. Without a container the screen is left
    // with an empty strip.
    if (!_diContainer) return;
    engine::InstantiateOptions options;
    options.parent = root;
    using Satiety::GrillButton::GrillButton;
    if (engine::GameObject* go = engine::InstantiatePrefab(*_diContainer, GrillButton::Template(), options)) {
        // The lower edge is at 250 + 300 + 20 = 570, which is 20 above the strip, in the right
        // corner. The garden button mirrors it on the left.
        KitBuilders::Place(go->GetComponent<engine::RectTransform>(), {1, 0}, {1, 0}, {1, 0},
                           {-40, kStripBottom + kStripSize.y + 20}, {kGrillSize, kGrillSize});
        _grillButton = engine::Ref<GrillButton>(go->GetComponent<GrillButton>());
        // Passes the press on as the screen's own event, so listeners don't need to know the
        // button.
        _grillButton->OnGrillBUttonPressed().AddListener({this, [this] { _onGrillButtonPressed.Invoke(); }});
    }
    using Satiety::GardenButton::GardenButton;
    if (engine::GameObject* go = engine::InstantiatePrefab(*_diContainer, GardenButton::Template(), options)) {
        KitBuilders::Place(go->GetComponent<engine::RectTransform>(), {0, 0}, {0, 0}, {0, 0},
                           {40, kStripBottom + kStripSize.y + 20}, {kGrillSize, kGrillSize});
        _gardenButton = engine::Ref<GardenButton>(go->GetComponent<GardenButton>());
    }
}

// The strip is filled before the count is watched, so a later change finds the existing kinds in
// the map and adds only new ones. Without the food service none of the three steps runs, which is
// why their helpers can use it unchecked.
void SatietyScreen::Start() {
    if (!_foodService) {
        engine::Log::Error("the satiety screen has no food inventory: its strip stays empty");
        return;
    }
    InitializeShelf();
    SetupDataBinding();
    engine::Routines::Start(this, [this] { return TrackFoodCell(); }).Forget();
}

void SatietyScreen::SetupDataBinding() {
    // New kinds (one just melted in the fridge) get their cells once this screen is the active one again;
    // counts show on the items' own badges.
    BindData<int>([this] { return _foodService->GetFoodRecordsCount(); }, [this](const int&) { RecalcShelf(); },
                  [](const int& previous, const int& current) { return previous != current; });
}

// Clearing the flag ends the gaze loop the next time it checks its condition.
void SatietyScreen::OnDestroy() {
    _trackingActive = false;
    if (_userTargetManager && _targetProvider) _userTargetManager->RemoveProvider(_targetProvider);
}

void SatietyScreen::OnAppear(std::function<void()> onComplete) {
    // Lifts the pet before the fade-in starts, to make room for the strip. OnDisappear drops the
    // offset before fading out, so the next screen gets the pet at its usual height.
    if (_quorbeline)
        if (auto* view = _quorbeline->View()) view->SetOffset({0, kPetLift, 0});
    FadingStackScreen::OnAppear(std::move(onComplete));
}

void SatietyScreen::OnDisappear(std::function<void()> onComplete) {
    if (_quorbeline)
        if (auto* view = _quorbeline->View()) view->ClearOffset();
    FadingStackScreen::OnDisappear(std::move(onComplete));
}

// Fills the strip for the first time. The food box, if there is a template for it, takes the first
// cell and adds one to the count: five kinds need six cells.
void SatietyScreen::InitializeShelf() {
    auto* shelf = _shelf.Get();
    if (!shelf) return;
    const int n = _foodService->GetFoodRecordsCount();
    const bool withBox = static_cast<bool>(_foodBoxTemplate);
    const auto cells = shelf->Init(kPageSize, n + (withBox ? 1 : 0));
    if (withBox && !cells.empty()) {
        engine::InstantiateOptions options;
        options.parent = cells[0]->GetTransform();
        // The box needs the container, so without one it is reported below as missing while its
        // cell stays in the strip.
        engine::GameObject* go = _diContainer ? engine::InstantiatePrefab(*_diContainer, _foodBoxTemplate, options)
                                              : nullptr;
        _foodBox = engine::Ref<Satiety::FoodItems::FoodBox>(
            go ? go->GetComponent<Satiety::FoodItems::FoodBox>() : nullptr);
        if (!_foodBox) engine::Log::Error("the satiety strip's food box template made no food box");
    }
    for (int i = 0; i < n; ++i) {
        const int index = CellIndexOfRecord(i);
        // Stops if the shelf returned fewer cells than were asked for, so the index can't run past
        // the end.
        if (index >= static_cast<int>(cells.size())) break;
        CreateFoodItem(cells[index], _foodService->GetFoodRecordByIndex(i)->type);
    }
}

// Only adds cells. When the number of kinds drops this finds nothing new, because FoodEaten has
// the job of removing cells.
void SatietyScreen::RecalcShelf() {
    auto* shelf = _shelf.Get();
    if (!shelf) return;
    const int n = _foodService->GetFoodRecordsCount();
    for (int i = 0; i < n; ++i) {
        const FoodType type = _foodService->GetFoodRecordByIndex(i)->type;
        if (_foodTypeToShelfCell.contains(type)) continue;
        // The new cell goes where its record belongs, but never past the end. If the record maps
        // to index 7 and the shelf has 5 cells, it is added at 5, behind the last one.
        CreateFoodItem(shelf->CreateCell(std::min(CellIndexOfRecord(i), shelf->CellsCount())), type);
    }
}

// Returns null if the cell, the items' container or the item itself is missing. The map gets its
// entry only after the item exists, so a kind that failed isn't taken for one already shown and
// can be tried again by RecalcShelf.
SatietyScreen::FoodItem* SatietyScreen::CreateFoodItem(UI::Components::ShelfCell* cell, FoodType type) {
    if (!cell || !_itemsContainer) return nullptr;
    auto* item = FoodItem::CreateFromTemplate(FoodItem::Template(), cell->GetTransform(), *_itemsContainer,
                                              _canvas.Get(), _dragContainer.Get(), type);
    if (!item) return nullptr;
    item->OnFoodEaten().AddListener(Utils::Events::Listener<FoodType>(this, &SatietyScreen::FoodEaten));
    _foodTypeToShelfCell[type] = engine::Ref<UI::Components::ShelfCell>(cell);
    return item;
}

UI::Components::ShelfCell* SatietyScreen::CellOf(FoodType type) const {
    const auto it = _foodTypeToShelfCell.find(type);
    return it == _foodTypeToShelfCell.end() ? nullptr : it->second.Get();
}

// Null means either that the kind has no cell or that its cell holds no item.
SatietyScreen::FoodItem* SatietyScreen::ItemOf(FoodType type) const {
    auto* cell = CellOf(type);
    return cell ? cell->GetGameObject()->GetComponentInChildren<FoodItem>(true) : nullptr;
}

// Expects the inventory to have been reduced already. With two portions left the cell stays; with
// none left, or no record, it goes. The cell is removed before the event and the signal are sent,
// so their listeners find the strip up to date.
void SatietyScreen::FoodEaten(FoodType type) {
    if (!_foodService) return;
    const auto record = _foodService->GetFoodRecordByType(type);
    if (!record || record->count <= 0) RemoveCell(type);
    _onFoodEaten.Invoke(type);
    if (_signalBus) _signalBus->Fire(Game::InGameEvents::FoodEatenEvent{type});
}

void SatietyScreen::RemoveCell(FoodType type) {
    const auto it = _foodTypeToShelfCell.find(type);
    if (it == _foodTypeToShelfCell.end()) return;
    // Copied before the erase, which destroys the entry the iterator points to. The map forgets
    // the cell before the shelf removes it, so nothing can look it up halfway through.
    auto cell = it->second;
    _foodTypeToShelfCell.erase(it);
    if (auto* shelf = _shelf.Get(); shelf && cell) shelf->RemoveCell(cell.Get());
}

// Counts as not eating when the pet or its state machine is missing.
bool SatietyScreen::PetIsEating() const {
    if (!_quorbeline || !_quorbeline->StateMachine()) return false;
    return std::dynamic_pointer_cast<Game::Quorbeline::StateMachine::States::EatingState>(
               _quorbeline->StateMachine()->CurrentState()) != nullptr;
}

// Null clears the target. The cell is remembered even without a provider, so LookedAtCell still
// tells what was chosen.
void SatietyScreen::LookAt(UI::Components::ShelfCell* cell) {
    _lookedAt = engine::Ref<UI::Components::ShelfCell>(cell);
    if (!_targetProvider) return;
    _targetProvider->SetTargetUIElement(cell ? cell->GetGameObject()->GetComponent<engine::RectTransform>()
                                             : nullptr);
}

// Runs as long as the screen lives: picks a random visible cell, holds the pet's gaze on it for a
// while, then picks another.
engine::Task<> SatietyScreen::TrackFoodCell() {
    _trackingActive = true;
    std::mt19937 random{static_cast<std::uint32_t>(engine::Random::FreshSeed())};
    const UI::Components::ShelfCell* previous = nullptr;
    while (_trackingActive) {
        // Collected anew on every pass, because cells come and go with the food and scroll in and
        // out of view.
        std::vector<UI::Components::ShelfCell*> visible;
        for (const auto& [type, cell] : _foodTypeToShelfCell)
            if (cell && cell->IsVisible()) visible.push_back(cell.Get());
        if (visible.empty() || PetIsEating() || !_targetProvider) {
            LookAt(nullptr);
            previous = nullptr;
            // This wait is what lets the frame go on; without it the loop would spin forever while
            // there is nothing to look at.
            co_await engine::NextFrame();
            continue;
        }
        // Leaves out the last cell so the gaze moves on: with A and B visible after A, B is
        // certain. A lone cell is kept, so at least one always remains and the size - 1 below
        // can't wrap around. The old pointer is only compared, never followed.
        if (visible.size() > 1 && previous) std::erase(visible, previous);
        std::uniform_int_distribution<std::size_t> pick(0, visible.size() - 1);
        engine::Ref<UI::Components::ShelfCell> chosen(visible[pick(random)]);
        LookAt(chosen.Get());
        const double until = engine::Time::TimeSinceStart() + kLookMs / 1000.0;
        // The gaze ends early if the cell disappears, scrolls out of view or the pet starts
        // eating. The cell is held as a Ref and tested first, because it can be removed during the
        // wait.
        auto looking = [this, chosen, until] {
            return chosen && chosen->IsVisible() && engine::Time::TimeSinceStart() < until && !PetIsEating();
        };
        co_await engine::WaitWhile(looking);
        // Null if the cell was removed meanwhile, and then the next pick is free to take any
        // visible one.
        previous = chosen.Get();
    }
}

}  // namespace UI::Scenes::Quorbeline::Screens::Feeding
