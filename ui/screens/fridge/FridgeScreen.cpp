/*
 * Builds the fridge's object tree in code and fills it from the remote shop list. Injection hands
 * over the remote config and the container, Awake makes a sub-container with the press gate the
 * items share, and Start reads the list, splits it over the shelves and creates the items in their
 * cells. The order matters: items are built from the sub-container, and without it Fill creates
 * none. A press travels from the item through the screen's own event to its listeners.
 */
#include "ui/screens/fridge/FridgeScreen.h"

#include <algorithm>
#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprites.h"
#include "pet/food/FoodSpritesProviderInstaller.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "ui/kit/layout/SafeAreaView.h"
#include "ui/kit/shelf/Shelf.h"
#include "ui/kit/shelf/ShelfCell.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"
#include "ui/screens/fridge/SubstanceItem.h"
#include "ui/screens/fridge/SubstancePressGate.h"

namespace UI::Screens::Fridge {
namespace {

using Kit::Style::KitBuilders;
using Kit::Style::Metrics;
using Kit::Style::Palette;

constexpr int kShelves = 3;
constexpr float kTop = 230;  // below the header
constexpr float kShelfHeight = 370;
constexpr float kShelfGap = 60;
constexpr float kFridgeWidth = 960;

}  // namespace

// Gives every group but the last the same size, the item count divided by the shelf count and
// rounded up. 7 items on 3 shelves give (7 + 2) / 3 = 3, so the groups are 3, 3 and 1. There may
// be fewer groups than shelves, and a count of zero or less yields no groups and a page size of 1.
FridgeScreen::Split FridgeScreen::SplitOnShelves(int itemsCount, int shelvesCount) {
    Split split;
    if (itemsCount <= 0 || shelvesCount <= 0) return split;
    const int n = (itemsCount + shelvesCount - 1) / shelvesCount;
    // Only the page is capped, not the group: 12 items on 3 shelves make groups of 4 shown on
    // pages of 3, so the shelf has to page to reach the fourth.
    split.pageSize = std::clamp(n, 1, MaxPageSize);
    for (int left = itemsCount; left > 0; left -= n) split.groups.push_back(std::min(n, left));
    return split;
}

engine::Prefab FridgeScreen::Prefab() {
    return {"FridgeScreen", [](engine::Transform* parent) {
                engine::RectTransform* root = engine::RectTransform::Create("FridgeScreen", parent);
                root->Stretch();
                auto* page = root->GetGameObject()->AddComponent<engine::Image>();
                page->SetColor(Palette::Page);
                auto* screen = root->GetGameObject()->AddComponent<FridgeScreen>();
                screen->_itemTemplate = SubstanceItem::Template();

                engine::RectTransform* safe = engine::RectTransform::Create("SafeArea", root->GetTransform());
                safe->Stretch();
                safe->GetGameObject()->AddComponent<Kit::Layout::SafeAreaView>()->Setup({});
                engine::Transform* content = safe->GetTransform();

                engine::Text* title = KitBuilders::Title("Title", content, "Fridge", Palette::Ink);
                KitBuilders::Place(title->GetRectTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -kTop}, {0, 100});
                engine::Text* hint = KitBuilders::Label("Hint", content, "Pick something to melt into a treat",
                                                        Metrics::BodySize, Palette::Muted);
                KitBuilders::Place(hint->GetRectTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -kTop - 100}, {0, 60});

                // Three shelves with a gap above, between and below them: 3 * 370 + 4 * 60 = 1350.
                const float bodyHeight = kShelves * kShelfHeight + (kShelves + 1) * kShelfGap;
                engine::Image* body = KitBuilders::Card("FridgeBody", content, {kFridgeWidth, bodyHeight}, Palette::Surface);
                KitBuilders::Place(body->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -kTop - 200},
                                   {kFridgeWidth, bodyHeight});
                engine::Image* inside = KitBuilders::Card("Inside", body->GetTransform(),
                                                          {kFridgeWidth - 40, bodyHeight - 40}, Palette::BadgeCool);
                inside->SetRaycastTarget(false);
                for (int i = 0; i < kShelves; ++i) {
                    // Shelf tops fall at 60, 490 and 920 below the top of the inside panel; each
                    // board is centred 6 units under its shelf's lower edge, so the first lies at
                    // 436.
                    const float top = kShelfGap + i * (kShelfHeight + kShelfGap);
                    engine::Image* board = KitBuilders::Card("Board", inside->GetTransform(), {kFridgeWidth - 100, 22},
                                                             Palette::Track);
                    board->SetRaycastTarget(false);
                    KitBuilders::Place(board->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f},
                                       {0, -(top + kShelfHeight + 6)}, {kFridgeWidth - 100, 22});
                    UI::Components::Shelf* shelf = UI::Components::Shelf::Create(
                        "Shelf" + std::to_string(i + 1), inside->GetTransform(), {kFridgeWidth - 60, kShelfHeight});
                    KitBuilders::Place(shelf->GetGameObject()->GetComponent<engine::RectTransform>(), {0.5f, 1},
                                       {0.5f, 1}, {0.5f, 1}, {0, -top}, {kFridgeWidth - 60, kShelfHeight});
                    screen->_shelves.emplace_back(shelf);
                }

                engine::Image* empty = KitBuilders::Card("EmptyFridge", inside->GetTransform(), {720, 420}, Palette::Surface);
                KitBuilders::EmojiImage("Emoji", empty->GetTransform(), U'\u2744', 150)
                    ->GetRectTransform()
                    ->SetAnchoredPosition({0, 90});
                engine::Text* emptyTitle = KitBuilders::Label("Heading", empty->GetTransform(), "The fridge is empty",
                                                              Metrics::HeadingSize, Palette::Ink);
                KitBuilders::Place(emptyTitle->GetRectTransform(), {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, -50},
                                   {-Metrics::Margin, 70});
                engine::Text* emptyHint = KitBuilders::Label("Teaser", empty->GetTransform(),
                                                             "Fresh supplies arrive soon.", Metrics::BodySize,
                                                             Palette::Muted);
                KitBuilders::Place(emptyHint->GetRectTransform(), {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, -130},
                                   {-Metrics::Margin, 60});
                // Starts hidden; Fill decides whether it shows once the list has been read.
                empty->GetGameObject()->SetActive(false);
                screen->_emptyCard = empty->GetGameObject();
                return root->GetGameObject();
            }};
}

void FridgeScreen::Inject(engine::Injector& in) {
    FadingStackScreen::Inject(in);
    in.Resolve(_remoteConfigService);
    // Held as a shared pointer because Awake, which runs later, creates the items' sub-container
    // from it.
    _diContainer = in.GetContainer().shared_from_this();
}

void FridgeScreen::Awake() {
    FadingStackScreen::Awake();
    _gate = std::make_shared<SubstancePressGate>();
    if (_diContainer) {
        _itemsContainer = _diContainer->CreateSubContainer();
        // One gate instance for the whole screen, so a press on one item can hold back the others.
        _itemsContainer->Bind<SubstancePressGate>().FromInstance(_gate);
        // The installer runs only if no sprites provider is bound yet. All bindings go in before
        // the container starts.
        if (!_itemsContainer->HasBinding<Game::Services::Food::FoodSpritesProvider>())
            _itemsContainer->Install<Game::Services::Food::FoodSpritesProviderInstaller>();
        _itemsContainer->Start();
    }
}

void FridgeScreen::Start() {
    // Fill appends to the item list, so a second run would list every item twice.
    if (_filled) return;
    _filled = true;
    Fill();
}

// Accepts the list either as JSON or as a string that contains JSON, which is parsed first. A null
// value counts as an empty shop and logs nothing; a parse error or a wrong shape is logged and
// also gives an empty list, so the screen still opens.
std::vector<FridgeScreen::SubstanceShopItem> FridgeScreen::ReadShopItems() const {
    std::vector<SubstanceShopItem> items;
    try {
        nlohmann::json value = _remoteConfigService->GetValue(RC_SUBSTANCES_SHOP_KEY).Value;
        if (value.is_string()) value = nlohmann::json::parse(value.get<std::string>());
        if (value.is_null()) return items;
        items = value.get<std::vector<SubstanceShopItem>>();
    } catch (const std::exception& e) {
        engine::Log::Error("Remote \"{}\" cannot be read as substance shop items; the fridge is empty: {}",
                           RC_SUBSTANCES_SHOP_KEY, e.what());
        items.clear();
    }
    return items;
}

void FridgeScreen::Fill() {
    const std::vector<SubstanceShopItem> shopItems = ReadShopItems();
    const Split split = SplitOnShelves(static_cast<int>(shopItems.size()), static_cast<int>(_shelves.size()));
    _cellsPerShelf.clear();
    std::size_t next = 0;
    for (std::size_t j = 0; j < _shelves.size(); ++j) {
        UI::Components::Shelf* shelf = _shelves[j].Get();
        if (!shelf) continue;
        // Shelves beyond the last group are still initialised, with no cells: 2 items on 3 shelves
        // give sizes 1, 1 and 0.
        const int size = j < split.groups.size() ? split.groups[j] : 0;
        auto cells = shelf->Init(split.pageSize, size);
        for (UI::Components::ShelfCell* cell : cells) {
            // The index runs on across the shelves, which keeps the list order from one shelf to
            // the next.
            if (next >= shopItems.size() || !_itemsContainer) break;
            SubstanceItem* item = SubstanceItem::CreateFromTemplate(_itemTemplate, cell->RectTransform()->GetTransform(),
                                                                    *_itemsContainer, shopItems[next++]);
            // The index has already moved on, so an item that could not be created leaves its cell
            // empty and the following items keep their places.
            if (!item) continue;
            item->OnSubstancePressed().AddListener(
                Utils::Events::Listener<FoodType>(this, [this](FoodType type) { _onSubstancePressed.Invoke(type); }));
            _items.push_back(item);
        }
        // Moved only after the loop, which still walks these cells.
        _cellsPerShelf.push_back(std::move(cells));
    }
    // Depends on the list read, not on the items made from it.
    if (engine::GameObject* empty = _emptyCard.Get()) empty->SetActive(shopItems.empty());
}

void FridgeScreen::OnBecameActive() {
    FadingStackScreen::OnBecameActive();
    // A press that left the gate busy must not keep the items blocked when the player returns to
    // the fridge.
    if (_gate) _gate->busy = false;
}

void FridgeScreen::OnDestroy() {
    // The check avoids disposing the container twice if it has already been disposed elsewhere.
    if (_itemsContainer && !_itemsContainer->IsDisposed()) _itemsContainer->Dispose();
}

}  // namespace UI::Screens::Fridge
