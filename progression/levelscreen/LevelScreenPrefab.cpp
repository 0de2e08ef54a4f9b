/*
 * Builds the object trees of the level rewards screen and of its reward cards, each as an
 * engine::Prefab that pairs a name with a function creating the object under a given parent.
 * BuildCard makes the parts shared by the card kinds and gives them to the item through SetParts,
 * while the public card functions pick the item class. Screen lays out the headings, rows and
 * buttons and stores the card prefabs in its parts, so no card exists until one of those prefabs
 * is run. Static initialisation also registers openers that push the screen for a given level.
 */
#include "progression/levelscreen/LevelScreenPrefab.h"

#include <string>

#include "contracts/progression/levelrewards/ILevelsRewardsService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/Openers.h"
#include "foundation/navigation/StackNavigator.h"
#include "progression/levelscreen/CoinsLevelRewardItem.h"
#include "progression/levelscreen/CustomizationLevelRewardItem.h"
#include "progression/levelscreen/FoodLevelRewardItem.h"
#include "progression/levelscreen/LevelRewardPictures.h"
#include "progression/levelscreen/LevelScreen.h"
#include "progression/levelscreen/SoapLevelRewardItem.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"

namespace UI::Root::ScreensNavigator::Screens::Level {
namespace {

using engine::RectTransform;
using Kit::Style::KitBuilders;
using Kit::Style::Metrics;
using Kit::Style::Palette;

constexpr engine::Vector2 kCardSize{230, 290};
// Distance from the top of the page content down to the title. Vertical offsets below are negative
// because y grows upwards, so the headings and rows subtract from -kTop.
constexpr float kTop = 230;
// Shared by both rows: Row takes half of it, 310, which holds one line of 290-high cards, and
// Screen moves the premium block down by the same half.
constexpr float kRowHeight = 620;
// Limits only which openers are registered. It is independent of how many levels the rewards
// service lists.
constexpr int kTopLevel = 25;

// The one anchor serves as both minimum and maximum, and the pivot is the icon's middle with no
// offset, so the icon is centred on that point. With {0, 1} it straddles the card's top left
// corner; with {0.5, 0.5} it sits in the middle of the card.
engine::GameObject* Corner(const char* name, engine::Transform* card, char32_t emoji, engine::Vector2 anchor,
                           float size) {
    engine::Image* icon = KitBuilders::EmojiImage(name, card, emoji, size);
    KitBuilders::Place(icon->GetRectTransform(), anchor, anchor, {0.5f, 0.5f}, {0, 0}, {size, size});
    return icon->GetGameObject();
}

// The parts every card has; the card's class is TItem.
template <class TItem>
TItem* BuildCard(const char* name, engine::Transform* parent, bool premium) {
    engine::Image* card = KitBuilders::Card(name, parent, kCardSize, premium ? Palette::BadgeWarm : Palette::Surface);
    engine::Transform* t = card->GetTransform();
    auto* item = card->GetGameObject()->AddComponent<TItem>();
    BaseLevelRewardItem::Parts parts;
    parts.isPremiumReward = premium;
    // Every kind of card is built with the coin picture and an empty name, so whatever it should
    // really show has to be set after building.
    parts.rewardImage = KitBuilders::EmojiImage("Picture", t, LevelRewardPictures::Coins, 130);
    KitBuilders::Place(parts.rewardImage->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -30}, {130, 130});
    parts.rewardName = KitBuilders::Label("Name", t, "", Metrics::CaptionSize, Palette::Ink);
    // The anchors span the card's bottom edge, so the width is relative: -20 on a 230 wide card
    // gives 210.
    KitBuilders::Place(parts.rewardName->GetRectTransform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 50}, {-20, 60});
    engine::Image* counter = KitBuilders::Card("Counter", t, {80, 56}, Palette::Danger);
    KitBuilders::Place(counter->GetRectTransform(), {1, 1}, {1, 1}, {0.5f, 0.5f}, {-16, -16}, {80, 56});
    // The child names are also lookup paths: the tests find "Name", "Counter/Count", "Chain",
    // "Locked" and "Available" by them, so a rename has to be made there too.
    KitBuilders::Label("Count", counter->GetTransform(), "x2", Metrics::CaptionSize, Palette::OnAccent)
        ->GetRectTransform()
        ->Stretch();
    parts.rewardsCounter = counter->GetGameObject();
    parts.availableImage = Corner("Available", t, LevelRewardPictures::Available, {0, 1}, 60);
    // Only a premium card gets a chain and a lock. Its lock and its available mark share the top
    // left corner, so just one of them should show at a time. Both available fields point to the
    // same object there, while on a regular card the mark starts hidden and the premium fields
    // keep their defaults.
    if (premium) {
        parts.chainImage = Corner("Chain", t, LevelRewardPictures::Chain, {0.5f, 0.5f}, 120);
        parts.lockedSprite = Corner("Locked", t, LevelRewardPictures::Locked, {0, 1}, 64);
        parts.availableSprite = parts.availableImage;
    } else {
        parts.availableImage->SetActive(false);
    }
    item->SetParts(parts);
    return item;
}

// The prefab keeps the name as a bare pointer, so the text must outlive it; the callers pass
// string literals. The builder is a plain function pointer, which only lambdas without captures
// convert to, and this is why premium travels as an argument.
engine::Prefab Card(const char* name, bool premium, BaseLevelRewardItem* (*build)(const char*, engine::Transform*, bool)) {
    return {name, [name, premium, build](engine::Transform* parent) {
                return build(name, parent, premium)->GetGameObject();
            }};
}

// Stretches across the parent's width; y is the top edge of the 70-high label, measured from the
// parent's top.
engine::Text* Heading(const char* name, engine::Transform* parent, const std::string& text, float y) {
    engine::Text* label = KitBuilders::Label(name, parent, text, Metrics::HeadingSize, Palette::Ink);
    KitBuilders::Place(label->GetRectTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, y}, {0, 70});
    return label;
}

// The width is the parent's less one margin on each side, and the grid centres its cards from the
// top edge of the row.
RectTransform* Row(const char* name, engine::Transform* parent, float y) {
    RectTransform* row = RectTransform::Create(name, parent);
    KitBuilders::Place(row, {0, 1}, {1, 1}, {0.5f, 1}, {0, y}, {-2 * Metrics::Margin, kRowHeight / 2});
    auto* grid = row->GetGameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize(kCardSize);
    grid->SetSpacing({Metrics::Gap, Metrics::Gap});
    grid->SetChildAlignment(engine::TextAnchor::UpperCenter);
    return row;
}

engine::Task<> OpenLevel(engine::Container& project, int level) {
    const auto rewards = project.Resolve<Game::Services::LevelsRewards::ILevelsRewardsService>();
    Game::Progression::LevelRewards::LevelRewards entry;
    // Levels count from 1 and the list from 0, so level 3 reads index 2. A level outside the list
    // keeps the default entry, and the screen still opens, with empty rows.
    if (level >= 1 && level <= static_cast<int>(rewards->Rewards().size())) entry = rewards->Rewards()[level - 1];
    project.Resolve<Navigation::StackNavigator>(Navigation::NavigatorsIds::RootScreens)
        ->Push<LevelScreen>(LevelScreen::GetContextDecorator(entry, level, false));
    co_return;
}

// The variable exists only so that its initialiser runs the registration during static
// initialisation. Register must therefore work before main starts, without relying on globals of
// other source files being constructed already.
const bool levelOpeners = [] {
    // Each opener captures its own copy of level, since the loop variable is gone by the time one
    // is called.
    for (int level = 1; level <= kTopLevel; ++level)
        Navigation::Openers::Register("level:" + std::to_string(level),
                                      "the rewards of level " + std::to_string(level),
                                      [level](engine::Container& project) { return OpenLevel(project, level); });
    return true;
}();

}  // namespace

engine::Prefab LevelScreenPrefab::CoinsCard(bool premium) {
    // The lambda names its return type because BuildCard returns a pointer to the derived item,
    // while Card expects a function returning the base pointer. The other card functions do the
    // same.
    return Card(premium ? "PremiumCoinsCard" : "CoinsCard", premium,
                [](const char* n, engine::Transform* p, bool pr) -> BaseLevelRewardItem* {
                    return BuildCard<CoinsLevelRewardItem>(n, p, pr);
                });
}

engine::Prefab LevelScreenPrefab::FoodCard(bool premium) {
    return Card(premium ? "PremiumFoodCard" : "FoodCard", premium,
                [](const char* n, engine::Transform* p, bool pr) -> BaseLevelRewardItem* {
                    return BuildCard<FoodLevelRewardItem>(n, p, pr);
                });
}

engine::Prefab LevelScreenPrefab::SoapCard(bool premium) {
    return Card(premium ? "PremiumSoapCard" : "SoapCard", premium,
                [](const char* n, engine::Transform* p, bool pr) -> BaseLevelRewardItem* {
                    return BuildCard<SoapLevelRewardItem>(n, p, pr);
                });
}

engine::Prefab LevelScreenPrefab::CustomizationCard(bool premium) {
    return Card(premium ? "PremiumCustomizationCard" : "CustomizationCard", premium,
                [](const char* n, engine::Transform* p, bool pr) -> BaseLevelRewardItem* {
                    auto* item = BuildCard<CustomizationLevelRewardItem>(n, p, pr);
                    engine::Transform* t = item->GetTransform();
                    // A tap anywhere on the card tries the item on; the 📺 button gets it for an advertisement.
                    engine::Image* hit = engine::UiFactory::CreateImage("TryButton", t, Palette::Blocker);
                    hit->GetRectTransform()->Stretch();
                    auto* tryButton = hit->GetGameObject()->AddComponent<engine::Button>();
                    engine::Button* ad = KitBuilders::EmojiIconButton("AdButton", t, U'\U0001F4FA', Palette::Accent);
                    // Centred on the bottom edge, so half of the 100-high button hangs below the
                    // card.
                    KitBuilders::Place(ad->GetGameObject()->GetComponent<RectTransform>(), {0.5f, 0}, {0.5f, 0},
                                       {0.5f, 0.5f}, {0, 0}, {100, 100});
                    // The advert button starts hidden and the try button shown; the item receives
                    // both through SetButtons and can swap them.
                    ad->GetGameObject()->SetActive(false);
                    item->SetButtons(tryButton, ad);
                    return item;
                });
}

engine::Prefab LevelScreenPrefab::Screen() {
    return {"LevelScreen", [](engine::Transform* parent) {
                const auto page = KitBuilders::Page("LevelScreen", parent);
                auto* screen = page.root->GetGameObject()->AddComponent<LevelScreen>();
                engine::Transform* content = page.content;

                // Collects the pieces the screen will drive and passes them on in a single
                // SetParts call, once all of them exist.
                LevelScreen::Parts parts;
                parts.levelNumberText = KitBuilders::Title("Title", content, "Level", Palette::Ink);
                KitBuilders::Place(parts.levelNumberText->GetRectTransform(), {0, 1}, {1, 1}, {0.5f, 1},
                                   {0, -kTop}, {0, 100});
                // From the top of the content the blocks run: title 230 to 330, this heading 360
                // to 430, regular row 440 to 750, premium heading 770 to 840, premium row from
                // 850. A change to one height means moving the offsets below it.
                Heading("FreeHeading", content, "Rewards", -kTop - 130);
                parts.regularRewardsContainer = Row("RegularRewards", content, -kTop - 210);
                // Unlike the free heading, this one is kept among the parts, so the screen can
                // reach it later.
                parts.premiumHeading =
                    Heading("PremiumHeading", content, "\u2B50 Premium", -kTop - 230 - kRowHeight / 2)->GetGameObject();
                parts.premiumRewardsContainer = Row("PremiumRewards", content, -kTop - 310 - kRowHeight / 2);
                // The prefabs are matched to their fields by position. They all have the same
                // type, so swapping two would still compile and give rewards the wrong card; the
                // premium list keeps the same order.
                parts.regular = {LevelScreenPrefab::CustomizationCard(false), LevelScreenPrefab::CoinsCard(false),
                                 LevelScreenPrefab::FoodCard(false), LevelScreenPrefab::SoapCard(false)};
                parts.premium = {LevelScreenPrefab::CustomizationCard(true), LevelScreenPrefab::CoinsCard(true),
                                 LevelScreenPrefab::FoodCard(true), LevelScreenPrefab::SoapCard(true)};

                parts.backButton = KitBuilders::SecondaryButton("BackButton", content, "Back");
                KitBuilders::Place(parts.backButton->GetGameObject()->GetComponent<RectTransform>(), {0.5f, 0},
                                   {0.5f, 0}, {0.5f, 0}, {0, 300}, {420, Metrics::ButtonHeight});
                // Sits one button height and one gap above Back, measured from the bottom, so
                // hiding it leaves Back where it is.
                parts.goToMapButton = KitBuilders::PrimaryButton("MapButton", content, "\U0001F5FA Map");
                KitBuilders::Place(parts.goToMapButton->GetGameObject()->GetComponent<RectTransform>(), {0.5f, 0},
                                   {0.5f, 0}, {0.5f, 0}, {0, 300 + Metrics::ButtonHeight + Metrics::Gap},
                                   {420, Metrics::ButtonHeight});
                screen->SetParts(std::move(parts));
                return page.root->GetGameObject();
            }};
}

}  // namespace UI::Root::ScreensNavigator::Screens::Level
