/*
 * Builds the rewards screen in code and fills it with tabs at run time. Prefab lays out the title,
 * close button, tab row and calendar card and stores references to them on the screen; Inject then
 * brings in the service and the bound set. Start calls BuildTabs, which makes a TabView for each
 * set, gives a set with days a content of day views, and hands the tabs to the TabPanel on the
 * same object. From there TabPanel handles selection, while this screen keeps only the close
 * press. The tabs have to be in the panel before its own Start runs, since that is where it
 * subscribes to them.
 */
#include "progression/dailyreward/RewardsScreen.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/di/ObjectInjection.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprites.h"
#include "foundation/navigation/StackNavigator.h"
#include "progression/dailyreward/DayRewardView.h"
#include "progression/dailyreward/TabPanel.h"
#include "progression/dailyreward/TabView.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"

namespace Game::Services::DailyReward {
namespace {

using UI::Kit::Style::KitBuilders;
using UI::Kit::Style::Metrics;
using UI::Kit::Style::Palette;
using UI::Root::ScreensNavigator::Components::Header::CoinPanelPosition;
using UI::Root::ScreensNavigator::Components::Header::HeaderSetup;

// Distance of the title and close button from the top; the other rows are offset from it. The tab
// row starts at 220 + 140 = 360 and is 100 high, so it ends at 460, and the card starts at 220 +
// 280 = 500.
constexpr float kTop = 220;
constexpr float kTabActive = 300;
constexpr float kTabInactive = 200;
constexpr float kTabHeight = 100;
constexpr float kGap = 24;

}  // namespace

Navigation::ContextDecorator RewardsScreen::GetContextDecorator(DailyRewardSetConfig config) {
    // The decorator owns its own copy of the set, so the caller's object may go away before the
    // navigator runs it. Inject picks up the value bound here.
    return [config = std::move(config)](engine::Container& container) {
        container.BindValue<DailyRewardSetConfig>(config);
    };
}

void RewardsScreen::Inject(engine::Injector& in) {
    FadingStackScreen::Inject(in);
    // Optional: without a bound set _config stays null and BuildTabs lists the service's sets in
    // plain index order.
    in.TryResolve(_config);
    in.Resolve(_dailyRewardService);
    // Held weakly so the screen does not keep its container alive. BuildTabs needs it later to
    // inject day views that do not exist yet.
    _container = in.GetContainer().weak_from_this();
    // Created once here, so GetHeaderSetup returns null until injection has run.
    _headerSetup = std::make_shared<const HeaderSetup>(true, true, false, false, false, CoinPanelPosition::Center);
}

void RewardsScreen::Awake() { FadingStackScreen::Awake(); }

// The reference points into the panel, or to a shared empty list when there is no panel; it should
// not be kept beyond the panel's life.
const std::vector<engine::Ref<TabView>>& RewardsScreen::Tabs() const {
    static const std::vector<engine::Ref<TabView>> kNone;
    return _tabPanel.Get() ? _tabPanel.Get()->_tabs : kNone;
}

// The bound set first, then every other set in order.
void RewardsScreen::BuildTabs() {
    TabPanel* panel = _tabPanel.Get();
    engine::RectTransform* tabs = _tabsRoot.Get();
    engine::RectTransform* contents = _contentsRoot.Get();
    if (!panel || !tabs || !contents || !_dailyRewardService) return;
    std::vector<std::pair<int, const DailyRewardSetConfig*>> sets;
    const auto& all = _dailyRewardService->DailyRewardConfig();
    const int bound = _dailyRewardService->GetConfigIndex();
    // The bound set stands under the service's current index, and the loop below skips that index
    // so the same set does not get two tabs. With four sets and index 2 the order is 2, 0, 1, 3.
    if (_config) sets.emplace_back(bound, _config.get());
    for (std::size_t i = 0; i < all.size(); ++i)
        if (!_config || static_cast<int>(i) != bound) sets.emplace_back(static_cast<int>(i), &all[i]);
    // One wide tab plus a narrow tab and a gap for each further set, centred on the row's middle.
    // Four sets give 300 + 3 * 224 = 972, so x starts at -486 and the tabs begin at -486, -162, 62
    // and 286, the last ending at 486.
    const float rowWidth = kTabActive + (static_cast<float>(sets.size()) - 1) * (kTabInactive + kGap);
    float x = -rowWidth / 2;
    for (std::size_t t = 0; t < sets.size(); ++t) {
        const auto& [index, set] = sets[t];
        engine::RectTransform* holder = engine::RectTransform::Create("Tab" + std::to_string(t + 1), tabs->GetTransform());
        // The first tab gets the wide slot because TabPanel selects the front tab on start.
        const float width = t == 0 ? kTabActive : kTabInactive;
        KitBuilders::Place(holder, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {x, 0}, {width, kTabHeight});
        x += width + kGap;
        engine::Image* face = engine::UiFactory::CreateImage("Button", holder->GetTransform(), Palette::Track,
                                                             engine::UiSprites::RoundedRect(Metrics::ButtonRadius));
        // Stretched to the holder's height and fixed to its left edge, so the height delta is 0
        // and TabView can change the width alone.
        KitBuilders::Place(face->GetRectTransform(), {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {width, 0});
        auto* button = face->GetGameObject()->AddComponent<engine::Button>();
        auto* tab = holder->GetGameObject()->AddComponent<TabView>();
        tab->_button = button;
        tab->_tabImage = face;
        // The number comes from the set's index in the service, not from the tab's place: with
        // index 2 bound, the first tab reads "Week 3" and the second "Week 1".
        engine::Text* label = KitBuilders::Label("Label", face->GetTransform(), "Week " + std::to_string(index + 1),
                                                 Metrics::BodySize, Palette::OnAccent);
        label->GetRectTransform()->Stretch();
        // The label covers the whole face, so it must not catch the presses meant for the button
        // beneath it.
        label->SetRaycastTarget(false);
        tab->_label = label;
        tab->_activeColor = Palette::Accent;
        tab->_inactiveColor = Palette::Track;
        tab->_activeWidth = kTabActive;
        tab->_inactiveWidth = kTabInactive;
        // A set without days still gets a tab, but its ContentRectTransform stays empty, and
        // TabView then raises no press for it.
        if (!set->rewardsConfig.empty()) {
            engine::RectTransform* content =
                engine::RectTransform::Create("Content" + std::to_string(t + 1), contents->GetTransform());
            content->Stretch();
            std::vector<DayRewardView*> days;
            // Days past the seventh are left out, as the grid has four places above and three
            // below.
            for (std::size_t day = 0; day < set->rewardsConfig.size() && day < 7; ++day) {
                const int row = day < 4 ? 0 : 1;
                const int column = day < 4 ? static_cast<int>(day) : static_cast<int>(day) - 4;
                const int inRow = row == 0 ? 4 : 3;
                // Centres each row on the card. Day index 0 is column 0 of 4, which gives -1.5
                // steps; index 5 is column 1 of 3, which gives 0. The lower row is laid out for
                // three places even if the set has fewer days.
                const float dx = (column - (inRow - 1) / 2.0f) * (DayRewardView::kSize.x + kGap);
                const float dy = -30 - row * (DayRewardView::kSize.y + kGap);
                days.push_back(DayRewardView::Create(content->GetTransform(), static_cast<int>(day) + 1, {dx, dy}));
            }
            // Made after the screen's own injection, so they are injected here before they fill.
            if (auto container = _container.lock()) engine::InjectGameObject(*container, content->GetGameObject());
            for (std::size_t day = 0; day < days.size(); ++day) days[day]->Initialize(false, set->rewardsConfig[day]);
            tab->ContentRectTransform = content;
        }
        // The order here matters: the front entry is the one TabPanel selects first.
        panel->_tabs.emplace_back(tab);
    }
}

void RewardsScreen::Start() {
    FadingStackScreen::Start();
    BuildTabs();
    // The handler captures this, so its id is kept for OnDestroy to remove it.
    if (engine::Button* close = _closeButton.Get()) _closeListener = close->OnClick().Add([this] { HandleClosePress(); });
}

void RewardsScreen::OnDestroy() {
    if (engine::Button* close = _closeButton.Get(); close && _closeListener) close->OnClick().Remove(_closeListener);
    FadingStackScreen::OnDestroy();
}

void RewardsScreen::HandleClosePress() {
    // Pops only while this screen is on top; a repeated press, or one made with another screen
    // above, would otherwise close the wrong screen.
    if (auto navigator = GetNavigator(); navigator && navigator->GetCurrent() == this) navigator->Pop();
}

engine::Prefab RewardsScreen::Prefab() {
    return {"RewardsScreen", [](engine::Transform* parent) {
                const auto page = KitBuilders::Page("RewardsScreen", parent);
                auto* screen = page.root->GetGameObject()->AddComponent<RewardsScreen>();
                engine::Transform* content = page.content;
                engine::Text* title = KitBuilders::Title("Title", content, "Rewards", Palette::Ink);
                KitBuilders::Place(title->GetRectTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -kTop}, {0, 100});
                engine::Button* close = KitBuilders::EmojiIconButton("CloseButton", content, U'\u2716', Palette::Surface);
                KitBuilders::Place(close->GetGameObject()->GetComponent<engine::RectTransform>(), {1, 1}, {1, 1},
                                   {1, 1}, {-Metrics::Margin, -kTop}, {Metrics::IconButton, Metrics::IconButton});
                screen->_closeButton = close;
                engine::RectTransform* tabs = engine::RectTransform::Create("Tabs", content);
                KitBuilders::Place(tabs, {0, 1}, {1, 1}, {0.5f, 1}, {0, -kTop - 140}, {0, kTabHeight});
                screen->_tabsRoot = tabs;
                // Four day views with three gaps, plus 30 on each side. The height follows the
                // same rule for two rows, and its upper 30 is the offset that BuildTabs starts the
                // first row from.
                const float width = 4 * DayRewardView::kSize.x + 3 * kGap + 60;
                const float height = 2 * DayRewardView::kSize.y + kGap + 60;
                engine::Image* card = KitBuilders::Card("Calendar", content, {width, height}, Palette::Surface);
                KitBuilders::Place(card->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -kTop - 280},
                                   {width, height});
                screen->_contentsRoot = card->GetRectTransform();
                // Needs no references of its own here: BuildTabs fills its tab list when the
                // screen starts.
                screen->_tabPanel = page.root->GetGameObject()->AddComponent<TabPanel>();
                return page.root->GetGameObject();
            }};
}

}  // namespace Game::Services::DailyReward
