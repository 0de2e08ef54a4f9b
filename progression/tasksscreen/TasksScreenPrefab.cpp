/*
 * Builds the whole tasks page in code and wires its components together. Small helpers each make
 * one panel: they create its objects, gather the pieces its view needs, hand them over through
 * SetParts and return the view. The prefab function calls these helpers under one content rect and
 * passes the results on to the tasks view and the screen. Vertical places are computed from the
 * shared height constants, so the level row, the cards, the daily panel and the countdown stay
 * stacked when a height changes.
 */
#include "progression/tasksscreen/TasksScreenPrefab.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSprites.h"
#include "progression/gametasks/TasksScreen.h"
#include "progression/gametasks/views/DailyGameTaskView.h"
#include "progression/gametasks/views/GameTaskView.h"
#include "progression/gametasks/views/ProgressBar.h"
#include "progression/gametasks/views/TasksView.h"
#include "progression/levelscreen/LevelRewardPictures.h"
#include "progression/tasksscreen/CustomizationRewardPreviewItem.h"
#include "progression/tasksscreen/LevelProgressBar.h"
#include "progression/tasksscreen/LevelRewardPreviewItem.h"
#include "progression/tasksscreen/LevelRewardsPreview.h"
#include "progression/tasksscreen/TasksBottomGraphics.h"
#include "ui/header/HeaderOffsetProvider.h"
#include "ui/kit/layout/SafeAreaView.h"
#include "ui/kit/style/KitArt.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"
#include "ui/kit/values/TimerDisplayer.h"

namespace UI::Root::ScreensNavigator::Screens::Tasks {
namespace {

using engine::RectTransform;
using engine::Vector2;
using Kit::Style::KitBuilders;
using Kit::Style::Metrics;
using Kit::Style::Palette;
using Level::LevelRewardPictures;
using RewardType = LevelRewardsPreview::RewardType;

constexpr float kWidth = 1080 - 2 * 60;
constexpr float kLevelHeight = 250;
constexpr float kCardHeight = 250;
constexpr float kDailyHeight = 230;
constexpr Vector2 kTaskBar{420, 30};

// Hangs a rect from the middle of its parent's top edge. y is the place of the rect's own top, so
// going down the page means more negative values.
RectTransform* Top(RectTransform* rect, float y, Vector2 size) {
    return KitBuilders::Place(rect, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, y}, size);
}

// The anchor is one point used for both corners, so the box keeps its size whatever the parent's.
// Raycasts are off, so a label lying over a button or a tappable card doesn't take the tap itself.
engine::Text* Text(const char* name, engine::Transform* parent, const std::string& text, int size,
                   engine::Color color, Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 box,
                   engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft) {
    engine::Text* label = KitBuilders::Label(name, parent, text, size, color, alignment);
    label->SetRaycastTarget(false);
    KitBuilders::Place(label->GetRectTransform(), anchor, anchor, pivot, position, box);
    return label;
}

// The fill slides in from the left inside a rounded frame that clips it.
Views::ProgressBar* MaskedBar(const char* name, engine::Transform* parent, Vector2 size) {
    engine::Image* frame = engine::UiFactory::CreateImage(name, parent, Palette::Track,
                                                          Kit::Style::KitArt::Pill(int(size.x), int(size.y)));
    frame->SetRaycastTarget(false);
    frame->GetRectTransform()->SetSizeDelta(size);
    // The mask has to sit on the frame, the fill's parent, since it clips children; without it the
    // fill would show outside the frame while it is shifted.
    frame->GetGameObject()->AddComponent<engine::RectMask2D>();
    engine::Image* fill = engine::UiFactory::CreateImage("Fill", frame->GetTransform(), Palette::Fill,
                                                         Kit::Style::KitArt::Pill(int(size.x), int(size.y)));
    fill->SetRaycastTarget(false);
    // Anchored to all four corners with no offset, the fill starts at exactly the frame's size and
    // so reads as a full bar until the ProgressBar moves it.
    KitBuilders::Place(fill->GetRectTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* bar = frame->GetGameObject()->AddComponent<Views::ProgressBar>();
    bar->SetBar(fill->GetRectTransform());
    return bar;
}

// Makes one task card for slot index, counted from 0, while its object name counts from 1. Slot 0
// starts below the level row and two gaps, and each further slot adds a card and a gap: with G for
// the gap, slot 2 starts at -(250 + 2G) - 2 * (250 + G) = -(750 + 4G). The description, the
// amounts and the choice of button are left to the GameTaskView.
Views::GameTaskView* TaskCard(engine::Transform* parent, int index) {
    const std::string name = "Task" + std::to_string(index + 1);
    engine::Image* card = KitBuilders::Card(name, parent, {kWidth, kCardHeight}, Palette::Surface);
    Top(card->GetRectTransform(), -(kLevelHeight + Metrics::Gap * 2) - index * (kCardHeight + Metrics::Gap),
        {kWidth, kCardHeight});
    engine::Transform* t = card->GetTransform();
    Views::GameTaskView::Parts parts;
    // The completion fill sweeps the card once its reward is claimed.
    parts.completationProgress = engine::UiFactory::CreateImage(
        "Completion", t, Palette::TabPlate, engine::UiSprites::RoundedRect(Metrics::CardRadius));
    parts.completationProgress->GetRectTransform()->Stretch();
    // The fill amount only takes effect on a Filled image; 0 keeps the sweep invisible until a
    // claim raises it.
    parts.completationProgress->SetType(engine::ImageType::Filled);
    parts.completationProgress->SetFillMethod(engine::FillMethod::Horizontal);
    parts.completationProgress->SetFillAmount(0);
    parts.completationProgress->SetRaycastTarget(false);

    // Even slots get the warm badge and odd ones the cool one, so slots 0, 1 and 2 come out warm,
    // cool, warm. The view receives this coloured plate, not the icon inside it.
    parts.image = KitBuilders::Card("Background", t, {170, 170}, index % 2 ? Palette::BadgeCool : Palette::BadgeWarm);
    KitBuilders::Place(parts.image->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {Metrics::Gap * 1.5f, 0},
                       {170, 170});
    KitBuilders::EmojiImage("Icon", parts.image->GetTransform(), U'\U0001F4CB', 110);
    parts.descriptionText = Text("Description", t, "", Metrics::BodySize, Palette::Ink, {0, 1}, {0, 1},
                                 {230, -36}, {440, 110});
    parts.descriptionText->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    parts.progressBar = MaskedBar("Progress", t, kTaskBar);
    KitBuilders::Place(parts.progressBar->GetComponent<RectTransform>(), {0, 0}, {0, 0}, {0, 0}, {230, 50}, kTaskBar);
    parts.progressText = Text("ProgressText", t, "0/1", Metrics::CaptionSize, Palette::Muted, {0, 0}, {0, 0},
                              {230, 86}, {200, 50});
    parts.rewardExpAmount = Text("Reward", t, "+50", Metrics::CaptionSize, Palette::AccentDeep, {0, 0}, {0, 0},
                                 {520, 86}, {140, 50}, engine::TextAnchor::MiddleRight);
    KitBuilders::EmojiImage("RewardStar", t, U'\u2B50', 50)->GetRectTransform()->SetAnchoredPosition({0, 0});
    // The star is looked up by the name it was just created with; a rename in one place only would
    // leave Find without a match.
    KitBuilders::Place(t->Find("RewardStar")->GetGameObject()->GetComponent<RectTransform>(), {0, 0}, {0, 0},
                       {0, 0}, {665, 86}, {50, 50});

    parts.playButton = KitBuilders::SecondaryButton("PlayButton", t, "\u25B6 Play");
    KitBuilders::Place(parts.playButton->GetComponent<RectTransform>(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f},
                       {-Metrics::Gap * 1.5f, 0}, {210, 110});
    // Claim takes exactly the place and size of Play, since the view shows one of them at a time,
    // or the checkmark.
    parts.claimButton = KitBuilders::PrimaryButton("ClaimButton", t, "Claim");
    KitBuilders::Place(parts.claimButton->GetComponent<RectTransform>(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f},
                       {-Metrics::Gap * 1.5f, 0}, {210, 110});
    engine::Image* check = KitBuilders::EmojiImage("Checkmark", t, LevelRewardPictures::Available, 110);
    // The pivot is the centre, so the checkmark grows from its middle when the claim animation
    // scales it.
    KitBuilders::Place(check->GetRectTransform(), {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-140, 0}, {110, 110});
    parts.checkmark = check->GetGameObject();

    auto* view = card->GetGameObject()->AddComponent<Views::GameTaskView>();
    view->SetParts(parts);
    return view;
}

// Makes the daily panel, one slot below the task cards: the 3 in its position has to match the
// number of cards the prefab creates. With G for the gap its top lies at -(1000 + 5G). It has no
// Play button, only the claim button and the check that replaces it.
Views::DailyGameTaskView* DailyPanel(engine::Transform* parent) {
    engine::Image* card = KitBuilders::Card("DailyTask", parent, {kWidth, kDailyHeight}, Palette::SurfaceTint);
    Top(card->GetRectTransform(), -(kLevelHeight + Metrics::Gap * 2) - 3 * (kCardHeight + Metrics::Gap),
        {kWidth, kDailyHeight});
    engine::Transform* t = card->GetTransform();
    // Measured from the card's centre: -960 / 2 + 110 = -370, which is 110 in from the left edge.
    KitBuilders::EmojiImage("Icon", t, U'\U0001F4C5', 120)->GetRectTransform()->SetAnchoredPosition({-kWidth / 2 + 110, 0});
    Views::DailyGameTaskView::Parts parts;
    Text("Title", t, "Daily task", Metrics::HeadingSize, Palette::Ink, {0, 1}, {0, 1}, {210, -24}, {440, 70});
    parts.descriptionText = Text("Description", t, "", Metrics::CaptionSize, Palette::Muted, {0, 1}, {0, 1},
                                 {210, -92}, {440, 50});
    parts.progressBar = MaskedBar("Progress", t, kTaskBar);
    KitBuilders::Place(parts.progressBar->GetComponent<RectTransform>(), {0, 0}, {0, 0}, {0, 0}, {210, 40}, kTaskBar);
    parts.progressText = Text("ProgressText", t, "0/3", Metrics::CaptionSize, Palette::Muted, {0, 0}, {0, 0},
                              {650, 30}, {120, 50});
    parts.expAmount = Text("Reward", t, "+150", Metrics::CaptionSize, Palette::AccentDeep, {1, 1}, {1, 1},
                           {-Metrics::Gap * 1.5f, -24}, {200, 60}, engine::TextAnchor::MiddleRight);
    parts.claimButton = KitBuilders::PrimaryButton("ClaimButton", t, "Claim");
    KitBuilders::Place(parts.claimButton->GetComponent<RectTransform>(), {1, 0}, {1, 0}, {1, 0},
                       {-Metrics::Gap * 1.5f, 24}, {210, 100});
    engine::Image* check = KitBuilders::EmojiImage("CheckIcon", t, LevelRewardPictures::Available, 100);
    KitBuilders::Place(check->GetRectTransform(), {1, 0}, {1, 0}, {0.5f, 0}, {-120, 24}, {100, 100});
    parts.checkIcon = check->GetGameObject();
    auto* view = card->GetGameObject()->AddComponent<Views::DailyGameTaskView>();
    view->SetParts(parts);
    return view;
}

// Makes the left panel of the top row, 0.64 * 960 = 614.4 wide. The star holds the current level
// and the right corner the next one, with the bar and its amount below.
LevelProgressBar* LevelPanel(engine::Transform* parent) {
    engine::Image* card = KitBuilders::Card("Level", parent, {kWidth * 0.64f, kLevelHeight}, Palette::Surface);
    KitBuilders::Place(card->GetRectTransform(), {0, 1}, {0, 1}, {0, 1}, {Metrics::Margin, -Metrics::Gap},
                       {kWidth * 0.64f, kLevelHeight});
    engine::Transform* t = card->GetTransform();
    LevelProgressBar::Parts parts;
    engine::Image* star = KitBuilders::EmojiImage("Star", t, U'\u2B50', 150);
    KitBuilders::Place(star->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {Metrics::Gap, 10}, {150, 150});
    parts.currentLevelLabel = KitBuilders::Label("Level", star->GetTransform(), "1", Metrics::HeadingSize, Palette::Ink);
    parts.currentLevelLabel->GetRectTransform()->Stretch();
    Text("Next", t, "Next level", Metrics::CaptionSize, Palette::Muted, {0, 1}, {0, 1}, {200, -30}, {260, 50});
    parts.targetLevelToken = Text("TargetLevel", t, "2", Metrics::HeadingSize, Palette::AccentDeep, {1, 1}, {1, 1},
                                  {-Metrics::Gap * 1.5f, -24}, {120, 60}, engine::TextAnchor::MiddleRight);
    // PillBar returns the fill, which is what the component needs, and not the frame. The frame is
    // therefore found by its name to be placed.
    parts.fillImage = KitBuilders::PillBar("Bar", t, {400, 44}, Palette::Fill);
    KitBuilders::Place(t->Find("Bar")->GetGameObject()->GetComponent<RectTransform>(), {0, 0.5f}, {0, 0.5f},
                       {0, 0.5f}, {200, -5}, {400, 44});
    parts.xpAmountLabel = Text("Amount", t, "0 / 0", Metrics::CaptionSize, Palette::Ink, {0, 0}, {0, 0}, {200, 24},
                               {400, 50}, engine::TextAnchor::MiddleCenter);
    auto* bar = card->GetGameObject()->AddComponent<LevelProgressBar>();
    bar->SetParts(parts);
    return bar;
}

// Makes the prefab for one kind of reward. The layout is the same for each kind; only TItem
// differs, and it must offer SetPreviewImage. The lambda runs when the prefab is instantiated and
// captures just the name pointer, so the name must outlive the prefab, as the string literals
// passed below do.
template <class TItem>
engine::Prefab PreviewCard(const char* name) {
    return {name, [name](engine::Transform* parent) {
                RectTransform* root = RectTransform::Create(name, parent);
                root->Stretch();
                engine::Image* picture = KitBuilders::EmojiImage("Picture", root->GetTransform(), LevelRewardPictures::Coins, 120);
                KitBuilders::Place(picture->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10},
                                   {120, 120});
                engine::Text* caption = Text("Caption", root->GetTransform(), "", Metrics::CaptionSize, Palette::Ink,
                                             {0.5f, 0}, {0.5f, 0}, {0, 10}, {300, 44}, engine::TextAnchor::MiddleCenter);
                auto* item = root->GetGameObject()->AddComponent<TItem>();
                item->SetPreviewImage(picture, caption);
                return root->GetGameObject();
            }};
}

// Makes the right panel of the top row. Its width is 345.6 less one gap, so that with the level
// panel's 614.4 and a gap between them the row adds up to 960. The whole card is the button.
LevelRewardsPreview* RewardsPreview(engine::Transform* parent) {
    const float width = kWidth * 0.36f - Metrics::Gap;
    engine::Image* card = KitBuilders::Card("RewardsPreview", parent, {width, kLevelHeight}, Palette::Surface);
    KitBuilders::Place(card->GetRectTransform(), {1, 1}, {1, 1}, {1, 1}, {-Metrics::Margin, -Metrics::Gap},
                       {width, kLevelHeight});
    // The preview component holds a button reference but gets none through SetParts, so the button
    // is put on the same object, ahead of the component.
    card->GetGameObject()->AddComponent<engine::Button>();
    engine::Transform* t = card->GetTransform();
    RectTransform* container = RectTransform::Create("PreviewContainer", t);
    container->Stretch(0, 0, 0, 40);
    engine::Text* more = Text("MoreItems", t, "+0", Metrics::CaptionSize, Palette::AccentDeep, {1, 1}, {1, 1},
                              {-16, -8}, {100, 44}, engine::TextAnchor::MiddleRight);
    Text("Title", t, "Rewards", Metrics::CaptionSize, Palette::Muted, {0, 1}, {0, 1}, {20, -8}, {200, 44});
    auto* preview = card->GetGameObject()->AddComponent<LevelRewardsPreview>();
    // There is one template per reward type; a customization gets its own item class, while coins,
    // food and soap share the plain one. A reward type missing from this list has no card to be
    // built from.
    preview->SetParts(container,
                      {{RewardType::Customization, PreviewCard<CustomizationRewardPreviewItem>("CustomizationPreview")},
                       {RewardType::Coins, PreviewCard<LevelRewardPreviewItem>("CoinsPreview")},
                       {RewardType::Food, PreviewCard<LevelRewardPreviewItem>("FoodPreview")},
                       {RewardType::Soap, PreviewCard<LevelRewardPreviewItem>("SoapPreview")}},
                      more);
    return preview;
}

}  // namespace

engine::Prefab TasksScreenPrefab() {
    return {"TasksScreen", [](engine::Transform* parent) {
                RectTransform* root = RectTransform::Create("TasksScreen", parent);
                root->Stretch();
                RectTransform* page = RectTransform::Create("Page", root->GetTransform());
                // The coloured page lies outside the safe area, so it also fills the strip the
                // safe area keeps content out of. The negative inset makes it reach past the root
                // by twice the panel radius on one side.
                page->Stretch(0, -Metrics::PanelRadius * 2, 0, 0);
                page->GetGameObject()->AddComponent<engine::Image>()->SetColor(Palette::Page);
                // Added before its panels exist, the screen has neither bar nor preview until
                // SetParts at the end.
                auto* screen = root->GetGameObject()->AddComponent<TasksScreen>();
                RectTransform* safe = RectTransform::Create("SafeArea", root->GetTransform());
                safe->Stretch();
                safe->GetGameObject()->AddComponent<Kit::Layout::SafeAreaView>()->Setup({Kit::Layout::Side::Bottom});
                RectTransform* content = RectTransform::Create("Content", safe->GetTransform());
                content->Stretch();
                content->GetGameObject()->AddComponent<Components::Header::HeaderOffsetProvider>();
                engine::Transform* c = content->GetTransform();

                LevelProgressBar* level = LevelPanel(c);
                LevelRewardsPreview* preview = RewardsPreview(c);
                std::vector<Views::GameTaskView*> cards;
                // The order here is the order of the view's cards: the first task of a set goes to
                // the topmost card.
                for (int i = 0; i < 3; ++i) cards.push_back(TaskCard(c, i));
                Views::DailyGameTaskView* daily = DailyPanel(c);
                // One gap below the daily panel: with G for the gap, the panel ends at -(1230 +
                // 5G) and the countdown starts at -(1230 + 6G).
                const float countdownY =
                    -(kLevelHeight + Metrics::Gap * 3) - 3 * (kCardHeight + Metrics::Gap) - kDailyHeight;
                RectTransform* countdown = RectTransform::Create("Countdown", c);
                Top(countdown, countdownY, {520, 60});
                engine::Image* clock = KitBuilders::EmojiImage("Clock", countdown->GetTransform(), U'\u23F0', 60);
                KitBuilders::Place(clock->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {60, 60});
                engine::Text* timer = Text("ResetTimer", countdown->GetTransform(), "00:00:00", Metrics::BodySize,
                                           Palette::Muted, {0, 0.5f}, {0, 0.5f}, {80, 0}, {440, 60});
                auto* timerDisplay = timer->GetGameObject()->AddComponent<Kit::Values::TimerDisplayer>();
                // Takes the place of the task cards, from the same top. It is 750 high, which is
                // the three cards without the gaps between them.
                engine::Image* empty = KitBuilders::Card("EmptyTasks", c, {kWidth, 3 * kCardHeight}, Palette::Surface);
                Top(empty->GetRectTransform(), -(kLevelHeight + Metrics::Gap * 2), {kWidth, 3 * kCardHeight});
                KitBuilders::EmojiImage("Icon", empty->GetTransform(), U'\U0001F4CB', 180)
                    ->GetRectTransform()
                    ->SetAnchoredPosition({0, 80});
                Text("Notice", empty->GetTransform(), "New tasks are on their way", Metrics::HeadingSize, Palette::Ink,
                     {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -70}, {kWidth - 2 * Metrics::Margin, 70},
                     engine::TextAnchor::MiddleCenter);
                empty->GetGameObject()->SetActive(false);
                auto* view = content->GetGameObject()->AddComponent<Views::TasksView>();
                view->SetParts(cards, daily, timerDisplay, empty->GetGameObject());

                RectTransform* bottom = RectTransform::Create("BottomGraphics", c);
                KitBuilders::Place(bottom, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, Metrics::Gap}, {600, 120});
                for (int i = 0; i < 3; ++i)
                    KitBuilders::EmojiImage("Sparkle", bottom->GetTransform(), U'\u2728', 90)
                        ->GetRectTransform()
                        ->SetAnchoredPosition({(i - 1) * 160.0f, 0});
                // This component switches its own object, so it belongs on the group and not on
                // Content, which it would hide with everything else.
                bottom->GetGameObject()->AddComponent<TasksBottomGraphics>();
                screen->SetParts(level, preview);
                return root->GetGameObject();
            }};
}

}  // namespace UI::Root::ScreensNavigator::Screens::Tasks
