/*
 * Builds the object trees of the main screen, its tab bar and the pet tab in code. A prefab here
 * is a name plus a function that creates the tree under a given parent, so nothing exists until
 * that function runs. BuildTabBar turns the kTabs table into tabs, attaches the badges and hands
 * the finished list to TabBar. The MainScreen prefab then joins the bar, the tab navigator and the
 * bar's installer through SetParts, which must happen before the screen's Inject uses them.
 */
#include "ui/main/MainScreenPrefabs.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprites.h"
#include "foundation/navigation/StackNavigatorInstaller.h"
#include "ui/kit/layout/SafeAreaView.h"
#include "ui/kit/style/KitArt.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"
#include "ui/main/CustomizationButton.h"
#include "ui/main/CustomizationButtonInstaller.h"
#include "ui/main/MainScreen.h"
#include "ui/main/StandInTabLayout.h"
#include "ui/main/quorbeline/QuorbelineScreen.h"
#include "ui/main/tabs/CustomizationTabBarIcon.h"
#include "ui/main/tabs/TabBabTabIcon.h"
#include "ui/main/tabs/TabBar.h"
#include "ui/main/tabs/TabBarInstaller.h"
#include "ui/main/tabs/TabBarOffsetProvider.h"
#include "ui/main/tabs/TabBarTab.h"
#include "ui/main/tabs/TabBarTabActiveBackground.h"
#include "ui/main/tabs/badges/CustomizationTabBadge.h"
#include "ui/main/tabs/badges/GamesTabBadge.h"
#include "ui/main/tabs/badges/GardenTabBadge.h"
#include "ui/main/tabs/badges/QuorbelineTabBadge.h"
#include "ui/main/tabs/badges/TasksTabBadge.h"

namespace UI::Root::ScreensNavigator::Screens::Main {

using Components::Tabs::CustomizationTabBarIcon;
using Components::Tabs::TabBabTabIcon;
using Components::Tabs::TabBar;
using Components::Tabs::TabBarTab;
using Components::Tabs::TabBarTabActiveBackground;
using Kit::Style::KitBuilders;
using Kit::Style::Metrics;
using Kit::Style::Palette;

namespace {

// Reference units; the tabs of a 1080-wide bar: four narrow ones and the wide chosen one.
constexpr float kBarHeight = MainScreenPrefabs::TabBarHeight;
// Four inactive tabs, an active one and the four spacings of 8 from BuildTabBar take 4 * 176 + 300
// + 4 * 8 = 1036 units. Of the 1080 that leaves 44 for the row's two side gaps, so widening a tab
// soon overflows the row.
constexpr engine::Vector2 kTabInactive{176, 190};
constexpr engine::Vector2 kTabActive{300, 190};
constexpr engine::Vector2 kIconInactivePos{0, 0};
constexpr engine::Vector2 kIconActivePos{0, 16};
constexpr engine::Vector2 kIconInactiveSize{104, 104};
constexpr float kBadge = 50;
constexpr engine::Vector2 kIconActiveSize{126, 126};

// Serves two tables: in kTabs the id is the tab's id, in kCustomizationIcons it becomes the
// sprite's name.
struct TabSpec {
    const char* id;
    char32_t emoji;
};
// The order counts twice: it is the left-to-right order in the row, and AddBadges picks tabs by
// index. The ids must equal the TargetTabId of the actions in MainScreen, or a press finds no
// action. BuildTab also compares against "Customization".
constexpr TabSpec kTabs[] = {
    {"Quorbeline", U'\U0001F43E'}, {"Games", U'\U0001F3AE'}, {"Customization", U'\U0001F3A9'},
    {"Tasks", U'\U0001F4CB'},      {"Garden", U'\U0001FAB4'},
};
// What the customization icon may be swapped for by the remote configuration, by sprite name.
constexpr TabSpec kCustomizationIcons[] = {{"crown", U'\U0001F451'}, {"bow", U'\U0001F380'}, {"glasses", U'\U0001F453'}};

// Creates one tab in its unchosen state: narrow, with plate, lock and badge switched off. Children
// are added from back to front, so the plate lies behind the icon while the lock and the badge lie
// over it. TabBarTab comes last because it takes the parts made before it.
TabBarTab* BuildTab(const TabSpec& spec, engine::Transform* row) {
    engine::RectTransform* rect = engine::RectTransform::Create(std::string("Tab") + spec.id, row);
    rect->SetSizeDelta(kTabInactive);
    engine::GameObject* object = rect->GetGameObject();
    // Catches the touch over the whole tab, shows nothing.
    auto* hit = object->AddComponent<engine::Image>();
    hit->SetColor(Palette::Blocker);
    auto* button = object->AddComponent<engine::Button>();
    button->SetTargetGraphic(hit);
    // The button's target graphic is the unseen touch image, so a press transition on it would
    // have nothing useful to show. The visible change of state is left to the plate and the icon.
    button->SetTransition(engine::SelectableTransition::None);

    engine::Image* plate = KitBuilders::Card("ActivePlate", rect->GetTransform(), {0, 0}, Palette::TabPlate);
    plate->SetSprite(engine::UiSprites::RoundedRect(Metrics::CardRadius + 16));
    // The insets follow the tab's size: the plate is 152 by 146 in a 176 by 190 tab and 276 by 146
    // in a 300 by 190 one.
    plate->GetRectTransform()->Stretch(12, 22, 12, 22);
    // The plate covers most of the tab, so it leaves touches to the tab's own image.
    plate->SetRaycastTarget(false);
    plate->GetGameObject()->AddComponent<engine::CanvasGroup>();
    auto* background = plate->GetGameObject()->AddComponent<TabBarTabActiveBackground>();
    // Scale and active flag start out as for an unchosen tab, so the plate stays hidden until the
    // tab is selected.
    plate->GetTransform()->SetLocalScale(engine::Vector3(TabBarTabActiveBackground::InactiveScale,
                                                         TabBarTabActiveBackground::InactiveScale, 1));
    plate->GetGameObject()->SetActive(false);

    engine::Image* iconImage = KitBuilders::EmojiImage("Icon", rect->GetTransform(), spec.emoji, kIconInactiveSize.x);
    TabBabTabIcon* icon = nullptr;
    // The std::string makes this a comparison of text; two const char pointers would be compared
    // by address.
    if (std::string(spec.id) == "Customization") {
        auto* custom = iconImage->GetGameObject()->AddComponent<CustomizationTabBarIcon>();
        std::vector<std::shared_ptr<engine::Sprite>> variants;
        for (const TabSpec& variant : kCustomizationIcons) {
            auto sprite = engine::UiSprites::Emoji(variant.emoji, Metrics::EmojiSize);
            // Emoji sprites are shared by code point; the name must stay on a copy of our own.
            auto named = std::make_shared<engine::Sprite>(*sprite);
            named->SetName(variant.id);
            variants.push_back(std::move(named));
        }
        custom->Configure(true, iconImage->GetSprite(), std::move(variants));
        icon = custom;
    } else {
        icon = iconImage->GetGameObject()->AddComponent<TabBabTabIcon>();
    }
    // Called through the TabBabTabIcon pointer, so both kinds of icon get the same positions and
    // sizes. The three-argument Configure above is the customization icon's own and sets its
    // sprites.
    icon->Configure(kIconInactivePos, kIconActivePos, kIconInactiveSize, kIconActiveSize);

    engine::Image* lock = KitBuilders::EmojiImage("Lock", rect->GetTransform(), U'\U0001F512', 72);
    // Centred 40 right of and 36 below the tab's middle, the 72-unit lock spans 4 to 76 across and
    // -72 to 0 up, which is the lower right quarter of the tab.
    KitBuilders::Place(lock->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, -36}, {72, 72});
    lock->GetGameObject()->SetActive(false);

    // The badge's dot sits on the icon's shoulder; its component lives on the tab, which is always on.
    engine::Image* dot = KitBuilders::Card("Badge", rect->GetTransform(), {kBadge, kBadge}, Palette::Surface);
    dot->SetSprite(engine::UiSprites::Circle(static_cast<int>(kBadge)));
    // The dot reaches 46 + 25 = 71 units from the middle, inside the narrow tab's half width of 88
    // and half height of 95, so it does not spill onto a neighbour.
    KitBuilders::Place(dot->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {46, 46}, {kBadge, kBadge});
    dot->SetRaycastTarget(false);
    engine::Image* core = KitBuilders::Card("Dot", dot->GetTransform(), {0, 0}, Palette::Danger);
    core->SetSprite(engine::UiSprites::Circle(static_cast<int>(kBadge)));
    // An inset of 7 on each side leaves a core of 50 - 14 = 36 units, and the outer circle shows
    // around it as a ring.
    core->GetRectTransform()->Stretch(7, 7, 7, 7);
    core->SetRaycastTarget(false);
    engine::Text* mark = KitBuilders::Label("Mark", core->GetTransform(), "!", Metrics::CaptionSize, Palette::OnAccent);
    mark->GetRectTransform()->Stretch();
    dot->GetGameObject()->SetActive(false);

    auto* tab = object->AddComponent<TabBarTab>();
    tab->Configure(spec.id, {background, icon}, lock, kTabInactive, kTabActive);
    return tab;
}

// Looks the dot up by the name "Badge" that BuildTab gives it, so the two names have to change
// together. The component goes on the tab and not on the dot, since the dot starts inactive.
template <class TBadge>
TBadge* AddBadge(TabBarTab* tab) {
    auto* badge = tab->GetGameObject()->AddComponent<TBadge>();
    badge->SetParts(tab, tab->GetTransform()->Find("Badge")->GetGameObject()->template GetComponent<engine::RectTransform>());
    return badge;
}

// Expects five tabs in the order of kTabs. The games badge is given the other four, so they must
// exist before the last call.
void AddBadges(const std::vector<TabBarTab*>& tabs) {
    using namespace Components::Tabs::Badges;
    auto* pet = AddBadge<QuorbelineTabBadge>(tabs[0]);
    auto* games = AddBadge<GamesTabBadge>(tabs[1]);
    auto* customization = AddBadge<CustomizationTabBadge>(tabs[2]);
    auto* tasks = AddBadge<TasksTabBadge>(tabs[3]);
    auto* garden = AddBadge<GardenTabBadge>(tabs[4]);
    games->SetOtherTabBadges({pet, customization, tasks, garden});
}

TabBar* BuildTabBar(engine::Transform* parent) {
    engine::RectTransform* rect = engine::RectTransform::Create("TabBar", parent);
    // Anchored along the whole bottom edge, so a width of 0 means no difference from the parent's
    // width, while the height is fixed.
    KitBuilders::Place(rect, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kBarHeight});
    // The plate runs on below the bar, under the home indicator, so nothing shows through there.
    engine::Image* plate = KitBuilders::Panel("Plate", rect->GetTransform(), 0, -400, 0, 0);
    // The plate takes touches that fall between the tabs, which keeps them from reaching the tab
    // screen underneath.
    plate->SetRaycastTarget(true);

    engine::RectTransform* row = engine::RectTransform::Create("Row", rect->GetTransform());
    row->Stretch(Metrics::Gap, 0, Metrics::Gap, 0);
    auto* layout = row->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // With control and expansion off, the layout places the tabs but leaves their sizes alone.
    // That lets a tab go from 176 to 300 wide while the row stays centred.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetSpacing(8);

    std::vector<TabBarTab*> tabs;
    for (const TabSpec& spec : kTabs) tabs.push_back(BuildTab(spec, row->GetTransform()));
    // Must come before SetTabs, because the vector is moved into the bar there.
    AddBadges(tabs);
    auto* bar = rect->GetGameObject()->AddComponent<TabBar>();
    bar->SetTabs(std::move(tabs));
    return bar;
}

engine::RectTransform* FullScreen(const char* name, engine::Transform* parent) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->Stretch();
    return rect;
}

engine::Prefab QuorbelinePrefab() {
    return {"QuorbelineScreen", [](engine::Transform* parent) {
                // Transparent: the home scene's pet is the tab.
                engine::RectTransform* rect = FullScreen("QuorbelineScreen", parent);
                auto* screen = rect->GetGameObject()->AddComponent<Quorbeline::QuorbelineScreen>();
                engine::RectTransform* safe = FullScreen("SafeArea", rect->GetTransform());
                // This area names the bottom side, while the main screen's own SafeArea, which the
                // tab screens are nested in, names the top.
                safe->GetGameObject()->AddComponent<Kit::Layout::SafeAreaView>()->Setup({Kit::Layout::Side::Bottom});
                engine::Button* shortcut = KitBuilders::EmojiIconButton("CustomizationButton", safe->GetTransform(),
                                                                        U'\U0001F3A9', Palette::Surface);
                // The pivot is the button's centre, so moving left by the margin plus half the
                // button puts its right edge exactly one margin from the screen's edge.
                KitBuilders::Place(shortcut->GetComponent<engine::RectTransform>(), {1, 1}, {1, 1}, {0.5f, 0.5f},
                                   {-Metrics::Margin - Metrics::IconButton / 2, -320},
                                   {Metrics::IconButton, Metrics::IconButton});
                auto* button = shortcut->GetGameObject()->AddComponent<CustomizationButton>();
                auto* installer = shortcut->GetGameObject()->AddComponent<CustomizationButtonInstaller>();
                // The button goes to the installer and the installer to the screen, so the binding
                // has its target by the time the screen uses it.
                installer->SetButton(button);
                screen->SetCustomizationButtonInstaller(installer);
                return rect->GetGameObject();
            }};
}

}  // namespace

// These looks use the same emoji as the matching entries in kTabs, so a change of icon has to be
// made in both places. The pet tab has no look because QuorbelinePrefab builds its screen.
const StandInTabLook MainScreenPrefabs::CustomizationLook{U'\U0001F3A9', "Wardrobe",
                                                          "Hats, eyes and colours for your pet."};
const StandInTabLook MainScreenPrefabs::MiniGamesLook{U'\U0001F3AE', "Mini-games",
                                                      "Play with your pet and earn coins."};
const StandInTabLook MainScreenPrefabs::TasksLook{U'\U0001F4CB', "Tasks", "Daily goals with rewards to collect."};
const StandInTabLook MainScreenPrefabs::GardenLook{U'\U0001FAB4', "Garden", "Grow plants and harvest treats."};

const std::vector<const char*>& MainScreenPrefabs::TabIds() {
    // Built once on first use and kept for the whole run, so the returned reference stays valid.
    // The pointers refer to string literals and need no owner.
    static const std::vector<const char*> ids = [] {
        std::vector<const char*> out;
        for (const TabSpec& spec : kTabs) out.push_back(spec.id);
        return out;
    }();
    return ids;
}

engine::Prefab MainScreenPrefabs::MainScreen(std::vector<Navigation::ScreenTemplate> tabTemplates,
                                             std::vector<engine::Prefab> overlays) {
    // The lambda owns both lists and copies the templates into the settings on each build, so one
    // prefab can be built repeatedly.
    return {"MainScreen", [templates = std::move(tabTemplates), overlays = std::move(overlays)](engine::Transform* parent) {
                engine::RectTransform* rect = FullScreen("MainScreen", parent);
                // Inside this class the plain name MainScreen means this function, hence the
                // Main:: in front of the screen's type.
                auto* screen = rect->GetGameObject()->AddComponent<Main::MainScreen>();
                engine::RectTransform* safe = FullScreen("SafeArea", rect->GetTransform());
                safe->GetGameObject()->AddComponent<Kit::Layout::SafeAreaView>()->Setup({Kit::Layout::Side::Top});

                engine::RectTransform* tabScreens = FullScreen("TabScreens", safe->GetTransform());
                // MainScreen::Inject throws if this id is not NavigatorId, so it is taken from the
                // same constant.
                auto* navigator = tabScreens->GetGameObject()->AddComponent<Navigation::StackNavigatorInstaller>(
                    std::string(Main::MainScreen::NavigatorId), Navigation::StackNavigatorSettings{templates});
                auto* offset = tabScreens->GetGameObject()->AddComponent<Components::Tabs::TabBarOffsetProvider>();

                // Created after TabScreens, so the bar is drawn over the tab screens. The offset
                // provider sits on the earlier object and therefore gets the bar afterwards.
                TabBar* bar = BuildTabBar(safe->GetTransform());
                offset->SetTabBar(bar);
                auto* barInstaller = bar->GetGameObject()->AddComponent<Components::Tabs::TabBarInstaller>();
                barInstaller->SetTabBar(bar);
                screen->SetParts(bar, navigator, barInstaller);
                // Overlays are built last under the same parent and so lie above the bar, in the
                // order given. An empty prefab is skipped.
                for (const engine::Prefab& overlay : overlays)
                    if (overlay) overlay.build(safe->GetTransform());
                return rect->GetGameObject();
            }};
}

// The pet tab's template comes first, then the owned ones in the caller's order. The list is taken
// by value, so moving its elements out does not touch a vector the caller kept.
std::vector<Navigation::ScreenTemplate> MainScreenPrefabs::TabTemplates(
    std::vector<Navigation::ScreenTemplate> ownedTabs) {
    std::vector<Navigation::ScreenTemplate> templates{
        Navigation::ScreenTemplate::Of<Quorbeline::QuorbelineScreen>(QuorbelinePrefab())};
    for (Navigation::ScreenTemplate& tab : ownedTabs) templates.push_back(std::move(tab));
    return templates;
}

}  // namespace UI::Root::ScreensNavigator::Screens::Main
