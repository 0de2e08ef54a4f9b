/*
 * Builds the header's canvas in code and wires its parts into one Header. CreateHeader nests a
 * safe area and a container, fills the container with the experience bar, properties row, coins
 * panel and two buttons, and hands each to the Header through its fields. Sibling order decides
 * what is drawn on top, so the order of creation matters. InstallBindings later offers the
 * finished Header to the container.
 */
#include "ui/header/HeaderInstaller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "ui/header/ExperienceBar.h"
#include "ui/header/SettingsButton.h"
#include "ui/header/coins/CoinsPanel.h"
#include "ui/header/coins/CoinsPanelPrefab.h"
#include "ui/header/properties/PropertiesPanel.h"
#include "ui/kit/layout/SafeAreaView.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"

namespace UI::Root::ScreensNavigator::Components::Header {
namespace {

using engine::RectTransform;
using engine::Vector2;
using Kit::Style::KitBuilders;
using Kit::Style::Metrics;
using Kit::Style::Palette;

constexpr float kButtonSize = 120;
constexpr float kStarSize = 130;
// The coins panel hangs this far below the container's top; the buttons and the experience bar
// start from the same gap with small corrections of 8 and 12.
constexpr float kTopGap = 30;

// Settings and close buttons both come from here and share one spot, which works because the
// Header shows one of them at a time.
engine::Button* RightButton(const char* name, engine::Transform* parent, char32_t emoji) {
    engine::Button* button = KitBuilders::EmojiIconButton(name, parent, emoji, Palette::Surface);
    // Held by its top right corner: y is -30 + 8 = -22, so a button 120 high spans 22 to 142 below
    // the container's top, inside its height of 190.
    KitBuilders::Place(button->GetGameObject()->GetComponent<RectTransform>(), {1, 1}, {1, 1}, {1, 1},
                       {-Metrics::Gap * 1.5f, -kTopGap + 8}, {kButtonSize, kButtonSize});
    return button;
}

ExperienceBar* BuildExperienceBar(engine::Transform* parent) {
    RectTransform* root = RectTransform::Create("ExperienceBar", parent);
    KitBuilders::Place(root, {0, 1}, {0, 1}, {0, 1}, {Metrics::Gap * 1.5f, -kTopGap + 12}, {360, kStarSize});
    engine::Image* fill = KitBuilders::PillBar("Bar", root->GetTransform(), {230, 40}, Palette::Fill);
    // PillBar returns the fill image, so the bar around it is found by name; the name here must
    // match the one passed above. Its left end lies at 130 - 20 = 110, which tucks 20 units under
    // the star.
    KitBuilders::Place(root->GetTransform()->Find("Bar")->GetGameObject()->GetComponent<RectTransform>(),
                       {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {kStarSize - 20, 0}, {230, 40});
    // Created after the bar so that it is drawn over the bar's left end.
    engine::Image* star = KitBuilders::EmojiImage("Star", root->GetTransform(), U'\u2B50', kStarSize);
    KitBuilders::Place(star->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0},
                       {kStarSize, kStarSize});
    engine::Text* level = KitBuilders::Label("Level", star->GetTransform(), "1", Metrics::CaptionSize, Palette::Ink);
    level->GetRectTransform()->Stretch();
    auto* bar = root->GetGameObject()->AddComponent<ExperienceBar>();
    bar->SetUp(level, fill);
    return bar;
}

}  // namespace

HeaderInstaller* HeaderInstaller::CreateHeader(int sortingOrder, engine::Transform* parent) {
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("HeaderCanvas", sortingOrder);
    // Switched off before any component is added and returned that way, so that Awake, which in
    // SettingsButton uses injected services, does not run before injection.
    canvas->GetGameObject()->SetActive(false);
    if (parent) canvas->GetTransform()->SetParent(parent, false);

    RectTransform* safe = RectTransform::Create("SafeArea", canvas->GetTransform());
    safe->Stretch();
    safe->GetGameObject()->AddComponent<Kit::Layout::SafeAreaView>()->Setup({Kit::Layout::Side::Bottom});
    RectTransform* container = RectTransform::Create("Container", safe->GetTransform());
    // The anchors span the safe area's full width, so the 0 in the size means no extra width,
    // while the height is the fixed kHeight.
    KitBuilders::Place(container, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kHeight});

    // On the container's parent: a setup that switches the container off leaves the header listening.
    auto* header = safe->GetGameObject()->AddComponent<Header>();
    header->_container = container;
    header->_experienceBar = BuildExperienceBar(container->GetTransform())->GetGameObject();

    // The home scene's code fills the row with the need gauges (FillPropertiesRow).
    RectTransform* properties = RectTransform::Create("PropertiesPanel", container->GetTransform());
    // Centred under the header, between the pet tab's round corner buttons.
    KitBuilders::Place(properties, {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, -kPropertiesDrop},
                       {kPropertiesWidth, kPropertiesHeight});
    // The sliding row is a child of its own, so the panel keeps its place while the row moves
    // inside it.
    RectTransform* row = RectTransform::Create("Layout", properties->GetTransform());
    row->Stretch();
    // Matches the Header's _propertiesPanelWasEnabled, which starts false: the first setup that
    // wants the row then activates it and slides it in.
    properties->GetGameObject()->SetActive(false);
    auto* panel = properties->GetGameObject()->AddComponent<UI::Components::PropertiesPanel::PropertiesPanel>();
    panel->Setup(row, {});
    header->_propertiesPanel = panel;

    CoinPanel::CoinsPanel* coins = CoinPanel::CoinsPanelPrefab::Build(container->GetTransform(), canvas->GetTransform());
    // The x is the one a centred setup slides the panel to.
    coins->RectTransform()->SetAnchoredPosition({Header::COINS_PANEL_CENTER_POS_X, -kTopGap});
    header->_coinsPanel = coins;

    engine::Button* settings = RightButton("SettingsButton", container->GetTransform(), U'\u2699');
    settings->GetGameObject()->AddComponent<SettingsButton>();
    header->_settingsButton = settings;
    engine::Button* close = RightButton("CloseButton", container->GetTransform(), U'\u2716');
    // Off until the first setup is applied, as it lies exactly over the settings button.
    close->GetGameObject()->SetActive(false);
    header->_closeButton = close;
    // The coins' layer, built by the coins panel, must stay the canvas' last child to fly over the rest.
    canvas->GetTransform()->Find("CoinFlights")->SetAsLastSibling();

    auto* installer = canvas->GetGameObject()->AddComponent<HeaderInstaller>();
    installer->_header = header;
    return installer;
}

void HeaderInstaller::InstallBindings(engine::Container& container) {
    // The binding is weak, so it does not keep the Header alive; without a Header nothing is
    // bound.
    if (_header) container.Bind<Header>().FromWeak(_header.Weak());
}

}  // namespace UI::Root::ScreensNavigator::Components::Header
