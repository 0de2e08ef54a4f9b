/*
 * Lays out one phone screen that puts the UI kit's widgets to work together, from header and
 * progress ring to drop-down, wheel and lives. BuildKitDemo picks the screen simulation and the
 * localization, then builds the canvas while its root is inactive, calling one Build function per
 * section. Finally it injects the tree, wakes it and shows the screen. The sections share the
 * screen's rectangle and little else, but their order counts: later siblings draw over earlier
 * ones, BuildSheet needs the KitDemoScreen component, and BuildPraise looks up the button that
 * BuildPlay made.
 */
#include "app/demos/KitDemo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Settings.h"
#include "engine/di/Container.h"
#include "engine/di/ObjectInjection.h"
#include "engine/platform/Localization.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "foundation/utils/timer/Timer.h"
#include "ui/components/disappearingbubble/DisappearingBubble.h"
#include "ui/components/disappearingbubble/PraiseBubble.h"
#include "ui/components/healthbar/HealthBar.h"
#include "ui/kit/animations/AnimatedSpawn.h"
#include "ui/kit/animations/ComponentFadeAnimation.h"
#include "ui/kit/animations/ComponentOffsetAnimation.h"
#include "ui/kit/animations/ComponentScaleAnimation.h"
#include "ui/kit/animations/PatternOffsetAnimation.h"
#include "ui/kit/animations/SlideInAppearanceImage.h"
#include "ui/kit/buttons/BlinkButton.h"
#include "ui/kit/buttons/ButtonSound.h"
#include "ui/kit/buttons/DropButton.h"
#include "ui/kit/buttons/DropdownItem.h"
#include "ui/kit/buttons/DropdownList.h"
#include "ui/kit/buttons/PointerDownButton.h"
#include "ui/kit/buttons/ToggleButton.h"
#include "ui/kit/layout/SafeAreaView.h"
#include "ui/kit/layout/TabletCanvasScalerAdjuster.h"
#include "ui/kit/layout/UILockerInstaller.h"
#include "ui/kit/screens/BlurredBackground.h"
#include "ui/kit/screens/DataBindingView.h"
#include "ui/kit/screens/FadingStackScreen.h"
#include "ui/kit/style/KitArt.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"
#include "ui/kit/texts/PButton.h"
#include "ui/kit/texts/PText.h"
#include "ui/kit/texts/PTextLocalization.h"
#include "ui/kit/values/CoinsPrice.h"
#include "ui/kit/values/Counter.h"
#include "ui/kit/values/FloatingUIText.h"
#include "ui/kit/values/ProgressBar.h"
#include "ui/kit/values/TimerDisplayer.h"
#include "ui/kit/values/UICounter.h"
#include "ui/kit/wheel/WheelOfFortune.h"
#include "ui/kit/wheel/WheelStrip.h"

namespace app {
namespace {

using namespace engine;
using namespace UI::Kit;
using Style::KitArt;
using Style::KitBuilders;
using Style::Metrics;
using Style::Palette;

// A screen of the demo: it fades and slides in like every stack screen.
class KitDemoScreen final : public Screens::FadingStackScreen {};

// Adds nothing to its base; it gives the percentage label a view component to bind on.
class PercentView final : public Screens::DataBindingView {};

// Counts a timer down with the frames, as the container's tick list would.
class TimerTicker final : public Component {
public:
    // Shared with the TimerDisplayer on the same object, so each tick here moves the time shown
    // there. While it is null, Update does nothing.
    std::shared_ptr<Utils::Timers::Timer> timer;
    void Update() override {
        if (timer) timer->Tick();
    }
};

// The top centre of the parent. Sections placed from it use negative y values that count down the
// screen.
constexpr Vector2 kTop{0.5f, 1};

// Uses one point for both anchors and a centred pivot, so the position is that of the rectangle's
// middle. The happiness card at y -430, 420 high, therefore runs from -220 to -640, and the
// settings card at -810, 260 high, from -680 to -940, which leaves 40 between them.
RectTransform* At(RectTransform* rect, Vector2 anchor, Vector2 position, Vector2 size) {
    return KitBuilders::Place(rect, anchor, anchor, {0.5f, 0.5f}, position, size);
}

// A label whose text comes from the tables by key, with `fallback` shown if the key is missing.
Text* LocalizedLabel(const std::string& name, Transform* parent, const std::string& key,
                     const std::string& fallback, int size, Color color,
                     TextAnchor alignment = TextAnchor::MiddleCenter) {
    Text* text = KitBuilders::Label(name, parent, fallback, size, color, alignment);
    // The proxy sits between the label and the localization component: it must know its text
    // before SetText can reach it, and the fallback goes in before the key is set. With the root
    // still inactive and not yet injected, the tables come into play later.
    auto* proxy = text->GetGameObject()->AddComponent<Texts::PText>();
    proxy->AddText(text);
    proxy->SetText(fallback);
    text->GetGameObject()->AddComponent<Texts::PTextLocalization>()->SetKey(key);
    return text;
}

// Draw order follows creation order, so the page lies lowest, then the pattern, then the two
// blobs. The page and the pattern fill the screen and let touches through.
void BuildBackdrop(Canvas* canvas) {
    Image* page = UiFactory::CreateImage("Page", canvas->GetTransform(), Palette::Page);
    page->GetRectTransform()->Stretch();
    page->SetRaycastTarget(false);
    auto* pattern =
        UiFactory::CreateRect("Pattern", page->GetTransform())->GetGameObject()->AddComponent<RawImage>();
    pattern->GetRectTransform()->Stretch();
    pattern->SetTexture(KitArt::DotPattern());
    pattern->SetColor(Palette::PageBlobWarm);
    pattern->SetRaycastTarget(false);
    pattern->GetGameObject()->AddComponent<Animations::PatternOffsetAnimation>()->Setup(pattern, {0.2f, 0.1f},
                                                                                        0.05f, 9);
    Image* warm = UiFactory::CreateImage("BlobWarm", page->GetTransform(), Palette::PageBlobWarm,
                                         UiSprites::Circle(256));
    // The blob is meant to hang over the edge: with its centre 140 from the left and a width of
    // 560, it starts 140 outside the canvas. The cool one does the same at the bottom right,
    // reaching 250 past the edge.
    KitBuilders::Place(warm->GetRectTransform(), {0, 1}, {0, 1}, {0.5f, 0.5f}, {140, -420}, {560, 560});
    Image* cool = UiFactory::CreateImage("BlobCool", page->GetTransform(), Palette::PageBlobCool,
                                         UiSprites::Circle(256));
    KitBuilders::Place(cool->GetRectTransform(), {1, 0}, {1, 0}, {0.5f, 0.5f}, {-100, 320}, {700, 700});
}

void BuildHeader(RectTransform* screen) {
    // The pet's paw answers the touch itself, as the finger lands.
    Image* paw = UiFactory::CreateImage("PawButton", screen->GetTransform(), Palette::Surface,
                                        UiSprites::Circle(static_cast<int>(Metrics::IconButton)));
    At(paw->GetRectTransform(), {0, 1}, {Metrics::Margin + 75, -110}, {150, 150});
    Image* pawIcon = KitBuilders::EmojiImage("Icon", paw->GetTransform(), U'\U0001F43E', 96);
    auto* pawButton = paw->GetGameObject()->AddComponent<Buttons::PointerDownButton>();
    pawButton->SetTargetGraphic(paw);
    // The click handler may outlive the icon, so it keeps a Ref and checks it on each click
    // instead of holding a bare pointer.
    Ref<Transform> pawIconRef(pawIcon->GetTransform());
    pawButton->OnClick().Add([pawIconRef] {
        if (Transform* icon = pawIconRef.Get()) {
            // Ends a punch that is still running, so quick taps don't pile up on an icon that is
            // already enlarged.
            Tweens::Kill(icon, true);
            Tweens::PunchScale(icon, {0.25f, 0.25f, 0}, 0.35f, 6);
        }
    });
    Text* title = LocalizedLabel("Title", screen->GetTransform(), "kit.title", "Mochi", Metrics::HeadingSize,
                                 Palette::Ink, TextAnchor::MiddleLeft);
    // The paw ends at Margin + 150. The title is 460 wide around Margin + 400, so it begins at
    // Margin + 170 and leaves a gap of 20.
    title->GetRectTransform()->SetLayout({0, 1}, {0, 1}, {460, 100}, {Metrics::Margin + 400, -110});
    auto* fadeIn = title->GetGameObject()->AddComponent<Animations::ComponentFadeAnimation>();
    fadeIn->duration = 0.5f;
    fadeIn->delay = 0.1f;
    fadeIn->ease = Ease::OutQuad;

    Image* coins =
        UiFactory::CreateImage("Coins", screen->GetTransform(), Palette::Surface, UiSprites::RoundedRect(40));
    // Half the pill's width is 140, so this offset puts its right edge exactly one Margin from the
    // screen's edge.
    At(coins->GetRectTransform(), {1, 1}, {-Metrics::Margin - 140, -110}, {280, 100});
    KitBuilders::EmojiImage("CoinIcon", coins->GetTransform(), U'\U0001FA99', 76)
        ->GetRectTransform()
        ->SetLayout({0, 0.5f}, {0, 0.5f}, {76, 76}, {56, 0});
    Text* amount = KitBuilders::Label("Amount", coins->GetTransform(), "", Metrics::BodySize,
                                      Palette::CoinGoldDeep, TextAnchor::MiddleRight);
    // The coin icon is 76 wide around x 56 and ends at 94; the inset of 100 keeps long amounts off
    // it.
    amount->GetRectTransform()->Stretch(100, 0, 30, 0);
    auto* price = coins->GetGameObject()->AddComponent<Values::CoinsPrice>();
    // The text component goes in before the price, so that the price has somewhere to be written.
    price->SetTextComponent(amount);
    price->SetPrice(1250);
}

// Builds the ring first, since the ProgressBar drives both its fill and its sparkles, and then
// binds the percentage to the bar. The meal counter and the countdown to its right are independent
// of the ring.
void BuildHappiness(RectTransform* screen) {
    Image* card = KitBuilders::Card("HappinessCard", screen->GetTransform(), {960, 420}, Palette::Surface);
    At(card->GetRectTransform(), kTop, {0, -430}, {960, 420});
    card->GetGameObject()->AddComponent<Animations::SlideInAppearanceImage>()->Setup({0, -40}, 0.3f);

    constexpr int kRing = 300;
    Image* track =
        UiFactory::CreateImage("RingTrack", card->GetTransform(), Palette::Track, KitArt::Ring(kRing, 34));
    // The ring is centred 210 from the card's left edge and spans 60 to 360. The texts beside it
    // start at 400, so a larger kRing would soon run into them.
    At(track->GetRectTransform(), {0, 0.5f}, {210, 0}, {kRing, kRing});
    track->SetRaycastTarget(false);
    Image* fill =
        UiFactory::CreateImage("RingFill", track->GetTransform(), Palette::Fill, KitArt::Ring(kRing, 34));
    fill->GetRectTransform()->Stretch();
    fill->SetType(ImageType::Filled);
    fill->SetFillMethod(FillMethod::Radial360);
    fill->SetFillOrigin(2);
    fill->SetFillClockwise(true);
    fill->SetRaycastTarget(false);
    Text* percent = KitBuilders::Label("Percent", track->GetTransform(), "", Metrics::HeadingSize, Palette::Ink);
    percent->GetRectTransform()->Stretch();

    // The sparkle rides a circle of the bar's radius; its object sits at the ring's centre, scaled up.
    RectTransform* sparkleRoot = UiFactory::CreateRect("SparkleRoot", track->GetTransform());
    // The bar moves the sparkles on a circle of SparkleRadius in local units. This scale turns
    // that radius into 150 * 0.89 = 133.5, close to the middle of a band 34 wide inside a radius
    // of 150, which is 133. Changing the ring's size carries over by itself; changing its
    // thickness calls for a new factor.
    sparkleRoot->GetTransform()->SetLocalScale({kRing / 2.0f / Values::ProgressBar::SparkleRadius * 0.89f,
                                                kRing / 2.0f / Values::ProgressBar::SparkleRadius * 0.89f,
                                                1});
    RectTransform* sparkleRect = UiFactory::CreateRect("Sparkles", sparkleRoot->GetTransform());
    GameObject* sparkleObject = sparkleRect->GetGameObject();
    auto* sparkles = sparkleObject->AddComponent<ParticleSystem>();
    // A fixed seed makes the random choices repeat from run to run, which keeps screenshots
    // comparable.
    sparkles->SetRandomSeed(7);
    auto& main = sparkles->Main();
    main.startLifetime = {0.4f, 0.8f};
    main.startSpeed = {2, 6};
    main.startSize = {6, 11};
    main.startColor = MinMaxGradient(Palette::Sparkle, Palette::CoinGold);
    main.startRotation = {0, 90};
    sparkles->Emission().rateOverTime = 45;
    sparkles->Shape().shapeType = ParticleSystemShapeType::Sphere;
    sparkles->Shape().radius = 1;
    sparkles->ColorOverLifetime().enabled = true;
    auto* drawn = sparkleObject->AddComponent<UiParticles>();
    drawn->SetSprite(KitArt::Sparkle(48));

    auto* bar = track->GetGameObject()->AddComponent<Values::ProgressBar>();
    bar->Setup(fill, sparkles);
    // The figure follows the bar as it fills.
    Ref<Values::ProgressBar> barRef(bar);
    Ref<Text> percentRef(percent);
    // Takes a reader, a writer and a test for change. The reader rounds to a whole number, so 67.4
    // gives 67 and 67.6 gives 68, and the test compares those rounded values: small steps of the
    // bar within one percent count as no change.
    percent->GetGameObject()->AddComponent<PercentView>()->BindData<int>(
        [barRef] {
            const Values::ProgressBar* b = barRef.Get();
            return b ? static_cast<int>(std::lround(b->Current)) : 0;
        },
        [percentRef](const int& value) {
            if (Text* text = percentRef.Get()) text->SetText(std::to_string(value) + "%");
        },
        [](const int& previous, const int& current) { return previous != current; });
    bar->animationDefaultLength = 0.35f;
    // Once the screen has faded in; the bar stops its sparkles when it starts.
    Routines::Start(bar, [bar]() -> Task<> {
        co_await Delay(0.15f);
        bar->ChangeAnimated(68);
    }).Forget();

    LocalizedLabel("HappinessLabel", card->GetTransform(), "kit.happiness", "Happiness", Metrics::HeadingSize,
                   Palette::Ink, TextAnchor::MiddleLeft)
        ->GetRectTransform()
        ->SetLayout({0, 0.5f}, {0, 0.5f}, {520, 80}, {660, 110});
    Text* meals = KitBuilders::Label("Meals", card->GetTransform(), "", Metrics::BodySize, Palette::Muted,
                                     TextAnchor::MiddleLeft);
    meals->GetRectTransform()->SetLayout({0, 0.5f}, {0, 0.5f}, {520, 70}, {660, 20});
    auto* mealsProxy = meals->GetGameObject()->AddComponent<Texts::PText>();
    mealsProxy->AddText(meals);
    auto* counter = meals->GetGameObject()->AddComponent<Values::UICounter>();
    // The counter writes through the proxy, which already has its label, so both have to be wired
    // before the first value is set.
    counter->SetText(mealsProxy);
    counter->SetCounterText(2);
    KitBuilders::EmojiImage("MealsIcon", card->GetTransform(), U'\U0001F37D', 56)
        ->GetRectTransform()
        ->SetLayout({0, 0.5f}, {0, 0.5f}, {56, 56}, {660 - 260 + 28, 20});
    // Makes room for the icon, which is 56 wide around x 428 and so spans 400 to 456. The text now
    // runs from 480 to 920; the earlier layout began at 400, under the icon.
    meals->GetRectTransform()->SetLayout({0, 0.5f}, {0, 0.5f}, {440, 70}, {700, 20});

    Image* timerPill = UiFactory::CreateImage("TimerPill", card->GetTransform(), Palette::SurfaceTint,
                                              UiSprites::RoundedRect(36));
    // With the pivot on the left edge, x 400 is where the pill starts, in line with the label and
    // the meals icon above it.
    KitBuilders::Place(timerPill->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {400, -90}, {500, 84});
    LocalizedLabel("NextMeal", timerPill->GetTransform(), "kit.nextMeal", "Next meal", Metrics::CaptionSize,
                   Palette::Muted, TextAnchor::MiddleLeft)
        ->GetRectTransform()
        ->Stretch(30, 0, 180, 0);
    Text* countdown = KitBuilders::Label("Countdown", timerPill->GetTransform(), "", Metrics::BodySize,
                                         Palette::AccentDeep, TextAnchor::MiddleRight);
    countdown->GetRectTransform()->Stretch(300, 0, 30, 0);
    // That is 299, one second short of five minutes. The ticker advances this timer and the
    // display reads it, so both must hold the same object.
    auto timer = std::make_shared<Utils::Timers::Timer>(5 * 60 - 1);
    timer->Start();
    countdown->GetGameObject()->AddComponent<TimerTicker>()->timer = timer;
    auto* display = countdown->GetGameObject()->AddComponent<Values::TimerDisplayer>();
    display->SetTimer(timer);
}

// The label hangs from the parent's left edge and the toggle from its right, while the same y,
// measured down from the top, keeps them on one line. The two callers pass -70 and -190, which
// leaves 70 above the first row's centre and 70 below the second's in a card 260 high.
void BuildSwitch(Transform* parent, const std::string& name, const std::string& key,
                 const std::string& fallback, float y, bool on) {
    LocalizedLabel(name + "Label", parent, key, fallback, Metrics::BodySize, Palette::Ink,
                   TextAnchor::MiddleLeft)
        ->GetRectTransform()
        ->SetLayout({0, 1}, {0, 1}, {400, 90}, {260, y});
    Buttons::ToggleButton* toggle = KitBuilders::Switch(name, parent, on);
    At(toggle->GetGameObject()->GetComponent<RectTransform>(), {1, 1}, {-150, y}, {180, 96});
}

void BuildSettings(RectTransform* screen) {
    Image* card = KitBuilders::Card("SettingsCard", screen->GetTransform(), {960, 260}, Palette::Surface);
    At(card->GetRectTransform(), kTop, {0, -810}, {960, 260});
    // The rows rise into the card; they sit at its centre whatever the screen's layout.
    RectTransform* rows = UiFactory::CreateStretched("Rows", card->GetTransform());
    auto* rise = rows->GetGameObject()->AddComponent<Animations::ComponentOffsetAnimation>();
    rise->fromOffset = {0, -50, 0};
    rise->delay = 0.1f;
    rise->duration = 0.45f;
    BuildSwitch(rows->GetTransform(), "MusicToggle", "ui.music", "Music", -70, true);
    BuildSwitch(rows->GetTransform(), "SoundsToggle", "ui.sounds", "Sounds", -190, false);
}

void BuildIcons(RectTransform* screen) {
    struct Icon {
        const char* name;
        char32_t emoji;
        int count;
        bool single;
    };
    // Toys and Bath both have a count of 1 but differ in the flag handed to Counter, so the row
    // shows both treatments of a single item.
    const Icon icons[] = {{"Apples", U'\U0001F34E', 3, false},
                          {"Toys", U'\U0001F9F8', 1, true},
                          {"Bath", U'\U0001F6C1', 1, false},
                          {"Gifts", U'\U0001F381', 12, false}};
    for (int i = 0; i < 4; ++i) {
        const Icon& icon = icons[i];
        Button* button = KitBuilders::EmojiIconButton(icon.name, screen->GetTransform(), icon.emoji,
                                                      i % 2 ? Palette::BadgeCool : Palette::Surface);
        // The centres fall at x -360, -120, 120 and 360. With buttons 170 wide that leaves 70
        // between neighbours, and the row is symmetrical for exactly four icons.
        At(button->GetComponent<RectTransform>(), kTop, {-360.0f + 240.0f * i, -1060}, {170, 170});
        button->GetGameObject()->AddComponent<Buttons::ButtonSound>()->SetSourceId("ui_click");
        auto* pop = button->GetGameObject()->AddComponent<Animations::ComponentScaleAnimation>();
        // Each icon starts 0.05 after the one before it, so the row pops in from left to right,
        // the last at 0.15.
        pop->delay = 0.05f * i;
        pop->duration = 0.35f;

        Image* badge =
            UiFactory::CreateImage("Badge", button->GetTransform(), Palette::Danger, UiSprites::Circle(64));
        At(badge->GetRectTransform(), {1, 1}, {-14, -14}, {64, 64});
        // The badge overlaps the button's corner; without this it would catch taps meant for the
        // button.
        badge->SetRaycastTarget(false);
        Text* number =
            KitBuilders::Label("Count", badge->GetTransform(), "", Metrics::CaptionSize, Palette::OnAccent);
        number->GetRectTransform()->Stretch();
        auto* counter = button->GetGameObject()->AddComponent<Values::Counter>();
        // The badge and its number are handed over before the count, which is shown through them.
        counter->Setup(badge, number, icon.single);
        counter->SetCountText(icon.count);
    }
}

void BuildPlay(RectTransform* screen) {
    Button* play = KitBuilders::PrimaryButton("PlayButton", screen->GetTransform(), "Play \xE2\x96\xB6");
    At(play->GetComponent<RectTransform>(), kTop, {-150, -1290}, {520, Metrics::ButtonHeight});
    Transform* face = play->GetTransform()->Find("Face");
    if (Transform* label = face ? face->Find("Label") : nullptr) {
        auto* proxy = label->GetGameObject()->AddComponent<Texts::PText>();
        proxy->AddText(label->GetGameObject()->GetComponent<Text>());
        proxy->SetText("Play");
        label->GetGameObject()->AddComponent<Texts::PTextLocalization>()->SetKey("kit.play");
    }
    // The glint: a light band sliding across the face, clipped to it.
    face->GetGameObject()->AddComponent<RectMask2D>();
    auto* glint = UiFactory::CreateRect("Glint", face)->GetGameObject()->AddComponent<RawImage>();
    glint->GetRectTransform()->Stretch();
    glint->SetTexture(KitArt::GlintTexture());
    glint->SetColor(Palette::Glint);
    glint->SetRaycastTarget(false);
    // As the face's first child, the glint is drawn beneath the label, so the band passes behind
    // the text.
    glint->GetTransform()->SetSiblingIndex(0);
    auto* blink = play->GetGameObject()->AddComponent<Buttons::BlinkButton>();
    blink->SetBlink(glint);
    Buttons::BlinkButton::Settings settings;
    settings.animateScale = true;
    settings.scaleValue = 1.05f;
    blink->SetSettings(settings);

    // Made after the button and placed 100 above its centre. The text is given again on each
    // click, when Show replays the float.
    Text* floating = KitBuilders::Label("Reward", screen->GetTransform(), "+5 \xF0\x9F\xAA\x99",
                                        Metrics::HeadingSize, Palette::CoinGoldDeep);
    At(floating->GetRectTransform(), kTop, {-150, -1190}, {400, 80});
    auto* reward = floating->GetGameObject()->AddComponent<Values::FloatingUIText>();
    reward->Setup(400, 0.6f, Ease::OutQuad);
    Ref<Values::FloatingUIText> rewardRef(reward);
    play->OnClick().Add([rewardRef] {
        if (Values::FloatingUIText* r = rewardRef.Get()) r->Show("+5 \xF0\x9F\xAA\x99");
    });

    // "More": a drop-down of three round buttons under it.
    Button* more = KitBuilders::SecondaryButton("MoreButton", screen->GetTransform(), "");
    auto* caption = more->GetGameObject()->AddComponent<Texts::PButton>();
    if (Transform* label = more->GetTransform()->Find("Face/Label"))
        caption->AddText(label->GetGameObject()->GetComponent<Text>());
    caption->SetText("\xE2\x8B\xAF");
    RectTransform* moreRect =
        At(more->GetComponent<RectTransform>(), kTop, {300, -1290}, {300, Metrics::ButtonHeight});
    RectTransform* listRect = UiFactory::CreateRect("MoreList", screen->GetTransform());
    At(listRect, kTop, {300, -1290}, {300, 10});
    // Taking over the button's own index slips the list in just before it, so the button is drawn
    // on top and the entries seem to slide out from behind it.
    listRect->GetTransform()->SetSiblingIndex(moreRect->GetTransform()->GetSiblingIndex());
    auto* list = listRect->GetGameObject()->AddComponent<Buttons::DropdownList>();
    const char32_t entries[] = {U'\U0001F3A8', U'\U0001F6CD', U'\u2699'};
    for (int i = 0; i < 3; ++i) {
        Button* entry = KitBuilders::EmojiIconButton("Entry" + std::to_string(i), listRect->GetTransform(),
                                                     entries[i], Palette::Surface);
        entry->GetComponent<RectTransform>()->SetSizeDelta({130, 130});
        auto* item = entry->GetGameObject()->AddComponent<Buttons::DropdownItem>();
        // The entries come to rest at y -150, -300 and -450; at 130 high they keep 20 between
        // them. The last argument, 0, 60 and 120, staggers them.
        item->Setup(0, -150.0f * (i + 1), 0.25f, 60 * i);
        list->AddItem(item);
    }
    // The list begins closed, and the DropButton below is given it with its items already added.
    listRect->GetGameObject()->SetActive(false);
    more->GetGameObject()->AddComponent<Buttons::DropButton>()->Setup(
        UiSprites::RoundedRect(Metrics::ButtonRadius), UiSprites::RoundedRect(Metrics::CardRadius), list);
}

// Used for the sheet's size and for the hint's resting place, 190 / 2 = 95 above the bottom edge,
// so the hint stays centred if the height changes.
constexpr float kSheetHeight = 190;

void BuildSheet(RectTransform* screen) {
    Image* sheet = UiFactory::CreateImage("BlurSheet", screen->GetTransform(), Palette::Surface,
                                          UiSprites::RoundedRect(Metrics::PanelRadius));
    // The anchors span the parent's width, so the negative size takes one Margin off each side.
    // The pivot at the bottom keeps the sheet 30 above the edge whatever its height.
    KitBuilders::Place(sheet->GetRectTransform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 30},
                       {-2 * Metrics::Margin, kSheetHeight});
    // The sheet gets a material of its own, so this tint and blur size stay with it.
    auto material = std::make_shared<Material>(Canvas::BlurShaderName);
    material->SetColor("_Color", Palette::BlurTint);
    material->SetFloat("_Size", 24);
    sheet->SetMaterial(material);
    auto* blur = sheet->GetGameObject()->AddComponent<Screens::BlurredBackground>();
    blur->SetIsInitiallyShown(false);
    // Needs the KitDemoScreen to be on this object already; BuildKitDemo adds it before it calls
    // the sections.
    screen->GetGameObject()->GetComponent<KitDemoScreen>()->SetBlurredBackground(blur);
    Image* rim = UiFactory::CreateImage("Rim", sheet->GetTransform(), Palette::FrostRim,
                                        KitArt::RoundedOutline(Metrics::PanelRadius, 4));
    rim->GetRectTransform()->Stretch();
    rim->SetRaycastTarget(false);
    Text* hint = KitBuilders::Label("Hint", sheet->GetTransform(), "\xF0\x9F\x90\xBE  Mochi is happy today!",
                                    Metrics::BodySize, Palette::Ink);
    hint->GetRectTransform()->Stretch();
    // Local coordinates count from the sheet's pivot, its bottom edge: the middle is half its height up.
    hint->GetRectTransform()->SetAnchoredPosition({0, -40});
    hint->GetGameObject()->AddComponent<Animations::AnimatedSpawn>()->Setup(
        Animations::AnimatedSpawn::Direction::Vertical, kSheetHeight / 2, 0.4f, 250);
}

// Shared by the wheel and the lives so that they stay on one line. The wheel spans x -460 to 160
// and the lives 190 to 480, leaving a gap of 30.
constexpr float kMiniGameRowY = -1456;

// The reward strip: tap it to stop the cursor on a multiplier, again to let it sweep.
void BuildWheel(RectTransform* screen) {
    constexpr float kBarWidth = 620, kBarHeight = 84;
    Wheel::WheelOfFortune* wheel = Wheel::WheelStrip::Build("Wheel", screen->GetTransform(), {kBarWidth, kBarHeight}, 1.1f);
    // Relies on the strip's background Image being on the wheel's own object; it serves both for
    // placement and as the button's target graphic.
    auto* bar = wheel->GetGameObject()->GetComponent<Image>();
    At(bar->GetRectTransform(), kTop, {-150, kMiniGameRowY}, {kBarWidth, kBarHeight});
    auto* button = bar->GetGameObject()->AddComponent<Button>();
    button->SetTargetGraphic(bar);
    Ref<Wheel::WheelOfFortune> wheelRef(wheel);
    button->OnClick().Add([wheelRef] {
        // The state is read at the moment of the tap, so the same button stops a moving cursor and
        // restarts a resting one.
        if (Wheel::WheelOfFortune* w = wheelRef.Get()) w->IsRolling() ? w->StopRoll() : w->StartRoll();
    });
}

// Three lives: a tap takes one, a tap with none left gives them all back.
void BuildLives(RectTransform* screen) {
    Image* row = UiFactory::CreateImage("Lives", screen->GetTransform(), Palette::Surface, UiSprites::RoundedRect(40));
    At(row->GetRectTransform(), kTop, {335, kMiniGameRowY}, {290, 100});
    auto* group = row->GetGameObject()->AddComponent<CanvasGroup>();
    std::vector<Image*> icons;
    for (int i = 0; i < UI::Components::HealthBar::HealthBar::MaxHealth; ++i) {
        Image* icon = KitBuilders::EmojiImage("Life" + std::to_string(i), row->GetTransform(), U'\u2764', 72);
        // For three lives the centres are -86, 0 and 86, which fits the 290 wide row. The 1 in (i
        // - 1) is the middle index of three, so another MaxHealth needs a new offset and spacing
        // to stay centred.
        At(icon->GetRectTransform(), {0.5f, 0.5f}, {(i - 1) * 86.0f, 0}, {72, 72});
        icons.push_back(icon);
    }
    auto* lives = row->GetGameObject()->AddComponent<UI::Components::HealthBar::HealthBar>();
    // The full and the empty heart are passed along with the icons, which were collected from left
    // to right so that their order in the vector matches the row.
    lives->Setup(UiSprites::Emoji(U'\u2764', 72), UiSprites::Emoji(U'\U0001F90D', 72), icons, group);
    auto* button = row->GetGameObject()->AddComponent<Button>();
    button->SetTargetGraphic(row);
    Ref<UI::Components::HealthBar::HealthBar> livesRef(lives);
    button->OnClick().Add([livesRef] {
        // TryDecrementHealth returns a value and Refill does not; the cast gives both branches of
        // the conditional the same void type.
        if (auto* l = livesRef.Get()) l->Health() == 0 ? l->Refill() : static_cast<void>(l->TryDecrementHealth());
    });
    // Show is a task, so a routine awaits it, and Forget lets the building go on without waiting
    // for the row to appear.
    Routines::Start(lives, [lives]() -> Task<> { co_await lives->Show(); }).Forget();
}

// Play earns a praise over the happiness card: a burst of sparkles and a word.
void BuildPraise(RectTransform* screen) {
    auto* praise = UI::Components::DisappearingBubble::BuildPraiseBubble(screen->GetTransform());
    // Same anchor and height as the happiness card's centre. The small size merely marks the point
    // the bubble grows around.
    At(praise->GetGameObject()->GetComponent<RectTransform>(), kTop, {0, -430}, {10, 10});
    // Finds the button by name among the screen's children, so BuildPlay must have run already; if
    // the name is not found, the praise is simply never triggered. The click then has two
    // listeners, this one and the floating reward.
    if (Transform* play = screen->GetTransform()->Find("PlayButton")) {
        Ref<UI::Components::DisappearingBubble::DisappearingBubble> praiseRef(praise);
        play->GetGameObject()->GetComponent<Button>()->OnClick().Add([praiseRef] {
            if (auto* p = praiseRef.Get()) p->Show();
        });
    }
}

}  // namespace

// The container may be null: the notched phone and the English tables then stand in for its
// settings and localization.
void BuildKitDemo(Container* container) {
    std::string simulation = "notched-phone";
    if (container)
        if (auto settings = container->TryResolve<Settings>();
            settings && !settings->GetString("screenSimulation").empty())
            simulation = settings->GetString("screenSimulation");
    // Comes before the canvas is made, so that the layout components find the simulated screen
    // when they wake.
    Screen::ApplySimulationSetting(simulation);

    // The kit's texts from the tables, when the game's platform has not bound them already.
    std::shared_ptr<Container> scope =
        container ? container->CreateSubContainer() : std::make_shared<Container>();
    if (!scope->TryResolve<ILocalization>())
        scope->Bind<ILocalization>().FromInstance(
            std::make_shared<Localization>(std::filesystem::path(PET_ASSETS_DIR) / "localization", "en"));

    Canvas* canvas =
        UiFactory::CreateCanvas("KitDemoCanvas", 0, Metrics::ReferenceResolution, Metrics::ReferenceMatch);
    UiFactory::CreateEventSystem();
    GameObject* root = canvas->GetGameObject();
    root->SetActive(false);  // built whole, injected, then woken
    root->AddComponent<Layout::TabletCanvasScalerAdjuster>();
    BuildBackdrop(canvas);

    RectTransform* safe = UiFactory::CreateRect("SafeArea", canvas->GetTransform());
    safe->Stretch();  // the view sets the anchors; no offsets on top of them
    safe->GetGameObject()->AddComponent<Layout::SafeAreaView>();
    RectTransform* screen = UiFactory::CreateRect("KitScreen", safe->GetTransform());
    screen->Stretch();
    // Has to be added before the sections are built, because BuildSheet fetches it from the screen
    // and uses it at once.
    auto* fading = screen->GetGameObject()->AddComponent<KitDemoScreen>();
    fading->SetTransition(Screens::TransitionType::InOutOnActivity);

    BuildHeader(screen);
    BuildHappiness(screen);
    BuildSettings(screen);
    BuildSheet(screen);  // under the drop-down, which opens over it
    BuildIcons(screen);
    BuildPlay(screen);
    BuildWheel(screen);
    BuildLives(screen);
    BuildPraise(screen);  // over everything it may cover
    Layout::UILockerInstaller::CreateRootLocker(100);

    // Runs when the tree is complete but still asleep, so components have their dependencies
    // before they first wake. Objects added under the root after this call would need injecting
    // separately.
    InjectGameObject(*scope, root);
    root->SetActive(true);
    // Starts the fade once the tree is awake and returns without waiting for it to end.
    fading->Show().Forget();
}

}  // namespace app
