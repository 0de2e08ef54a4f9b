/*
 * Builds the two displays for the end of a mini-game, a modal that offers to play on after a video
 * and the reward screen, and lists each as a template tied to its component's type. The trees are
 * made by functions the prefabs carry, run with the parent to build under. Such a function gets
 * the component onto the root, creates the parts and stores pointers to them in the component's
 * fields. Parts that share a place, such as the two bottom buttons, are all left active here, so
 * the choice between them is left to the component.
 */
#include "minigames/framework/end/MiniGameEndPrefabs.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Quaternion.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/UiSprites.h"
#include "minigames/framework/end/MiniGameRewardScreen.h"
#include "minigames/framework/end/MinigameCompleteModal.h"
#include "ui/kit/layout/SafeAreaView.h"
#include "ui/kit/style/KitArt.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"
#include "ui/kit/wheel/WheelOfFortune.h"
#include "ui/kit/wheel/WheelStrip.h"
#include "ui/modals/ModalLayout.h"

namespace Game::MiniGames::End {
namespace {

using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::Transform;
using engine::Vector2;
using UI::Kit::Style::KitArt;
using UI::Kit::Style::KitBuilders;
using UI::Kit::Style::Metrics;
using UI::Kit::Style::Palette;

constexpr Vector2 kTop{0.5f, 1};
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr int kRing = 380;

// Both anchor corners are the same point, so the rect keeps its fixed size whatever the parent's,
// and the pivot is its centre. A position is therefore the distance from that point to the rect's
// centre: kTop with {0, -560} puts the centre 560 below the middle of the parent's top edge.
RectTransform* At(RectTransform* rect, Vector2 anchor, Vector2 position, Vector2 size) {
    return KitBuilders::Place(rect, anchor, anchor, {0.5f, 0.5f}, position, size);
}

Text* Caption(const std::string& name, Transform* parent, const std::string& text, int size, engine::Color color,
              Vector2 anchor, Vector2 position, Vector2 box) {
    Text* label = KitBuilders::Label(name, parent, text, size, color);
    At(label->GetRectTransform(), anchor, position, box);
    // Texts take no touches, so one laid over a button does not keep the press from it.
    label->SetRaycastTarget(false);
    return label;
}

// The one size serves both the picture and its square rect, so the emoji is not stretched.
Image* Emoji(const std::string& name, Transform* parent, char32_t emoji, float size, Vector2 anchor, Vector2 at) {
    Image* icon = KitBuilders::EmojiImage(name, parent, emoji, size);
    At(icon->GetRectTransform(), anchor, at, {size, size});
    icon->SetRaycastTarget(false);
    return icon;
}

engine::Prefab CompleteModalPrefab() {
    return {"MinigameCompleteModal", [](Transform* parent) {
                // The look has to be complete before Build, which makes the card, the texts and
                // the hero picture from it. The countdown ring and the buttons are then added to
                // the finished layout.
                UI::Modals::ModalLook look;
                look.title = "Keep playing?";
                look.body = "Watch a short video and play on from where you stopped.";
                look.hero = U'\U0001F494';
                look.cardSize = {860, 1120};
                auto layout = UI::Modals::ModalLayout::Build<MinigameCompleteModal>("MinigameCompleteModal", parent, look);
                auto* modal = layout.Root()->GetComponent<MinigameCompleteModal>();
                Transform* card = layout.Card();
                Image* track = engine::UiFactory::CreateImage("CountdownTrack", card, Palette::Track,
                                                              KitArt::Ring(kRing, 40));
                At(track->GetRectTransform(), kCentre, {0, -20}, {kRing, kRing});
                track->SetRaycastTarget(false);
                // The fill is a child of the track, stretched over it and drawn with the same
                // ring, so the coloured arc covers the grey one exactly. A change to the ring's
                // size or thickness has to be made in both places.
                Image* fill = engine::UiFactory::CreateImage("CountdownFill", track->GetTransform(), Palette::Accent,
                                                             KitArt::Ring(kRing, 40));
                fill->GetRectTransform()->Stretch();
                fill->SetType(engine::ImageType::Filled);
                fill->SetFillMethod(engine::FillMethod::Radial360);
                fill->SetFillOrigin(2);
                fill->SetFillClockwise(true);
                // Starts as a whole ring; the amount is the share of the circle shown, so 0.25
                // would leave a quarter. The modal gets this image to drive the countdown with.
                fill->SetFillAmount(1);
                fill->SetRaycastTarget(false);
                Emoji("Play", track->GetTransform(), U'\u25B6', 150, kCentre, {10, 0});
                modal->_countdownFill = fill;
                modal->_watchAdButton = layout.PrimaryButton("WatchAdButton", "\xE2\x96\xB6 Continue", 1);
                modal->_closeButtons.emplace_back(layout.SecondaryButton("NoThanksButton", "No thanks"));
                return layout.Root();
            }};
}

// Warm rays around the game's picture, on an image of their own so that they turn as one.
Image* ShineRays(Transform* parent, float size) {
    Image* shine = engine::UiFactory::CreateImage("Shine", parent, Palette::Blocker);
    At(shine->GetRectTransform(), kCentre, {0, 0}, {size, size});
    shine->SetRaycastTarget(false);
    constexpr int kBeams = 16;
    for (int beam = 0; beam < kBeams; ++beam) {
        RectTransform* spoke = RectTransform::Create("Spoke" + std::to_string(beam), shine->GetTransform());
        spoke->SetSizeDelta({size, size});
        // Sixteen beams stand 22.5 degrees apart, so beam 4 is turned by 90. The float factor
        // comes first, which keeps the half degrees that integer division would drop.
        spoke->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 360.0f * beam / kBeams));
        // Wide and narrow rays alternate. The number of beams has to stay even, or the last ray
        // and the first would be neighbours of the same kind.
        const bool wide = beam % 2 == 0;
        Image* ray = engine::UiFactory::CreateImage("Ray", spoke->GetTransform(),
                                                    wide ? Palette::Sparkle : Palette::BadgeWarm,
                                                    engine::UiSprites::RoundedRect(20));
        ray->GetRectTransform()->SetSizeDelta({size * (wide ? 0.09f : 0.05f), size * (wide ? 0.4f : 0.32f)});
        // The ray is moved out along its spoke's own axis, so the spoke's turn carries it around
        // the centre. With a size of 860 its middle lies about 232 out and a wide ray, 344 long,
        // reaches from about 60 to 404. The inner ends fall under the plate, whose radius is 190
        // and which is created later.
        ray->GetRectTransform()->SetAnchoredPosition({0, size * 0.27f});
        ray->SetRaycastTarget(false);
    }
    return shine;
}

engine::ParticleSystem* Confetti(const std::string& name, Transform* parent, Vector2 at) {
    RectTransform* rect = RectTransform::Create(name, parent);
    At(rect, kTop, at, {10, 10});
    auto* particles = rect->GetGameObject()->AddComponent<engine::ParticleSystem>();
    auto& main = particles->Main();
    // Nothing starts by itself: the systems are handed to the screen in _particles, and once
    // started they loop until stopped.
    main.playOnAwake = false;
    main.loop = true;
    main.duration = 2;
    main.startLifetime = {1.2f, 2.2f};
    main.startSpeed = {180, 420};
    main.startSize = {18, 38};
    main.startRotation = {0, 180};
    main.startAngularVelocity = {-120, 120};
    main.startColor = engine::MinMaxGradient(Palette::Sparkle, Palette::Accent);
    main.gravityModifier = 20;
    // With lifetimes from 1.2 to 2.2 seconds, 1.7 on average, this flow alone keeps about 24
    // pieces in the air; the burst comes on top of it.
    particles->Emission().rateOverTime = 14;
    particles->Emission().bursts = {{0, 24, 1, 0.01f}};
    particles->Shape().shapeType = engine::ParticleSystemShapeType::Sphere;
    particles->Shape().radius = 30;
    particles->ColorOverLifetime().enabled = true;
    rect->GetGameObject()->AddComponent<engine::UiParticles>()->SetSprite(KitArt::Sparkle(48));
    return particles;
}

// A white pill with an emoji at its left and a figure.
Text* AmountPill(const std::string& name, Transform* parent, char32_t emoji, engine::Color ink, Vector2 at,
                 Vector2 size) {
    Image* pill = KitBuilders::Card(name, parent, size, Palette::Surface);
    At(pill->GetRectTransform(), kTop, at, size);
    pill->SetRaycastTarget(false);
    Emoji("Icon", pill->GetTransform(), emoji, 84, {0, 0.5f}, {70, 0});
    Text* amount = KitBuilders::Label("Amount", pill->GetTransform(), "0", Metrics::TitleSize, ink,
                                      engine::TextAnchor::MiddleLeft);
    // The figure stretches with the pill, less 160 in width and moved 40 to the right. In a pill
    // 430 wide it runs from 120 to 390, just clear of the icon, which is centred at 70 and ends at
    // 112. A larger icon needs a larger shift here.
    KitBuilders::Place(amount->GetRectTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {40, 0}, {-160, 0});
    amount->SetRaycastTarget(false);
    return amount;
}

engine::Prefab RewardScreenPrefab() {
    return {"MiniGameRewardScreen", [](Transform* parent) {
                RectTransform* root = RectTransform::Create("MiniGameRewardScreen", parent);
                root->Stretch();
                // The component is added before its parts exist, so its fields are empty at this
                // point and are filled one by one as the tree grows.
                auto* screen = root->GetGameObject()->AddComponent<MiniGameRewardScreen>();
                // The page and its two blobs hang from the root, outside the safe area, so the
                // background reaches the screen's edges. The blobs are centred near opposite
                // corners and run past the sides: the warm one, with a radius of 310 and its
                // centre 120 in, goes 190 beyond the left edge.
                Image* page = engine::UiFactory::CreateImage("Page", root->GetTransform(), Palette::Page);
                page->GetRectTransform()->Stretch();
                Image* warm = engine::UiFactory::CreateImage("BlobWarm", page->GetTransform(), Palette::PageBlobWarm,
                                                             engine::UiSprites::Circle(256));
                At(warm->GetRectTransform(), {0, 1}, {120, -520}, {620, 620});
                warm->SetRaycastTarget(false);
                Image* cool = engine::UiFactory::CreateImage("BlobCool", page->GetTransform(), Palette::PageBlobCool,
                                                             engine::UiSprites::Circle(256));
                At(cool->GetRectTransform(), {1, 0}, {-80, 420}, {760, 760});
                cool->SetRaycastTarget(false);

                RectTransform* safe = RectTransform::Create("SafeArea", root->GetTransform());
                safe->Stretch();
                // Everything the player reads or presses goes under this rect, which keeps it
                // within the device's safe area.
                safe->GetGameObject()->AddComponent<UI::Kit::Layout::SafeAreaView>()->Setup({});
                Transform* content = safe->GetTransform();

                // The game's picture, with its rays and confetti behind it.
                RectTransform* hero = At(RectTransform::Create("Hero", content), kTop, {0, -560}, {420, 420});
                // The rays are created before the plate under the same parent, which puts them
                // behind it.
                screen->_shine = ShineRays(hero->GetTransform(), 860);
                screen->_particles.emplace_back(Confetti("ConfettiLeft", content, {-300, -520}));
                screen->_particles.emplace_back(Confetti("ConfettiRight", content, {300, -520}));
                Image* plate = engine::UiFactory::CreateImage("Plate", hero->GetTransform(), Palette::Surface,
                                                              engine::UiSprites::Circle(256));
                At(plate->GetRectTransform(), kCentre, {0, 0}, {380, 380});
                plate->SetRaycastTarget(false);
                Image* thumbnail = engine::UiFactory::CreateImage("Thumbnail", plate->GetTransform(), Palette::EmojiShown);
                At(thumbnail->GetRectTransform(), kCentre, {0, 0}, {260, 260});
                thumbnail->SetRaycastTarget(false);
                screen->_thumbnail = thumbnail;
                // The fallback lies on the same spot as the thumbnail and both start active. It is
                // stored as an object, not an image, so that the screen can switch it as a whole.
                screen->_thumbnailFallback =
                    Emoji("Fallback", plate->GetTransform(), U'\U0001F3AE', 220, kCentre, {0, 0})->GetGameObject();
                Text* title = KitBuilders::Title("Title", content, "Well played!", Palette::AccentDeep);
                At(title->GetRectTransform(), kTop, {0, -300}, {900, 110});
                title->SetRaycastTarget(false);

                engine::Button* close = KitBuilders::EmojiIconButton("CloseButton", content, U'\u2716', Palette::Surface);
                // The button is 120 wide, so placing its centre the margin plus 60 from the side
                // leaves exactly the margin between its edge and the screen area's.
                At(close->GetComponent<RectTransform>(), {1, 1}, {-Metrics::Margin - 60, -300}, {120, 120});
                screen->_closeButton = close;

                // Score and best score.
                Image* scoreCard = KitBuilders::Card("ScoreCard", content, {900, 250}, Palette::Surface);
                At(scoreCard->GetRectTransform(), kTop, {0, -930}, {900, 250});
                scoreCard->SetRaycastTarget(false);
                Caption("ScoreCaption", scoreCard->GetTransform(), "SCORE", Metrics::CaptionSize, Palette::Muted,
                        {0.3f, 1}, {0, -50}, {400, 60});
                // The anchors' x is a share of the card's width: on 900, 0.3 is 270 for the score
                // column and 0.75 is 675 for the best score. In the text size the product is taken
                // first, because 3 / 2 alone is 1 in integers.
                screen->_scoreText = Caption("Score", scoreCard->GetTransform(), "0", Metrics::TitleSize * 3 / 2,
                                             Palette::Ink, {0.3f, 0}, {0, 90}, {420, 140});
                Caption("BestCaption", scoreCard->GetTransform(), "BEST", Metrics::CaptionSize, Palette::Muted,
                        {0.75f, 1}, {30, -50}, {300, 60});
                Emoji("Trophy", scoreCard->GetTransform(), U'\U0001F3C6', 76, {0.75f, 0}, {-80, 90});
                screen->_bestScoreText = Caption("BestScore", scoreCard->GetTransform(), "0", Metrics::TitleSize,
                                                 Palette::Ink, {0.75f, 0}, {50, 90}, {240, 120});

                // What the run earned: coins (with the visit's multiplier) and experience.
                screen->_coinsText = AmountPill("CoinsPill", content, U'\U0001FA99', Palette::CoinGoldDeep,
                                                {-225, -1180}, {430, 150});
                screen->_experienceText = AmountPill("ExperiencePill", content, U'\u2B50', Palette::AccentDeep,
                                                     {225, -1180}, {430, 150});

                // This group and the one with the multiplier take the same part of the screen: it
                // spans 1300 to 1500 below the top, the other 1290 to 1630. They are meant as
                // alternatives, and the screen holds each as one object to switch.
                RectTransform* regular = At(RectTransform::Create("DisplayRegular", content), kTop, {0, -1400}, {900, 200});
                Caption("Hint", regular->GetTransform(), "Play again to beat your best!", Metrics::BodySize,
                        Palette::Muted, kCentre, {0, 0}, {900, 80});
                screen->_displayRegular = regular->GetGameObject();

                RectTransform* multiplied =
                    At(RectTransform::Create("DisplayWithMultiplier", content), kTop, {0, -1460}, {900, 340});
                // A sticker on the coins' corner: the visit's multiplier is already in the figure.
                Image* badge = KitBuilders::Card("MultiplierBadge", multiplied->GetTransform(), {130, 76}, Palette::Accent);
                // The group's top edge is 1290 below the content's top, so 185 above it is 1105,
                // the top edge of the coins pill. At -420 the badge sits 20 in from that pill's
                // left edge. It belongs to this group and hides with it, so moving either the
                // group or the pill means correcting this offset.
                At(badge->GetRectTransform(), kTop, {-420, 185}, {130, 76});
                badge->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, -8));
                badge->SetRaycastTarget(false);
                screen->_multiplierText = Caption("Multiplier", badge->GetTransform(), "x2", Metrics::HeadingSize,
                                                  Palette::OnAccent, kCentre, {0, 0}, {130, 76});
                UI::Kit::Wheel::WheelOfFortune* wheel =
                    UI::Kit::Wheel::WheelStrip::Build("Wheel", multiplied->GetTransform(), {900, 110}, 1.2f);
                At(wheel->GetGameObject()->GetComponent<RectTransform>(), kTop, {0, -60}, {900, 110});
                screen->_wheel = wheel;
                engine::Button* reward = KitBuilders::PrimaryButton("RewardButton", multiplied->GetTransform(), "");
                At(reward->GetComponent<RectTransform>(), kTop, {0, -230}, {620, Metrics::ButtonHeight + 10});
                // The button is made with an empty text and its own label is switched off, since
                // the amount, the video sign and the coin below take its place.
                if (Transform* label = reward->GetTransform()->Find("Face/Label"))
                    label->GetGameObject()->SetActive(false);
                Transform* face = reward->GetTransform()->Find("Face");
                // The parts go on the button's face when there is one and on the button itself
                // otherwise, so they have a parent either way.
                Transform* onButton = face ? face : reward->GetTransform();
                Emoji("Video", onButton, U'\u25B6', 64, {0, 0.5f}, {80, 0});
                screen->_rewardButtonText = Caption("Amount", onButton, "0", Metrics::HeadingSize, Palette::OnAccent,
                                                    kCentre, {0, 0}, {360, 100});
                Emoji("Coin", onButton, U'\U0001FA99', 70, {1, 0.5f}, {-80, 0});
                screen->_rewardButton = reward;
                // Caption, figure and coin read as one line. The caption's box ends at 110 with
                // its text set to the right, the figure's starts at 125 with its text set to the
                // left, and the coin begins at 314, past the figure's end at 305. The figure can
                // grow to the right without touching the caption.
                Caption("AfterAdCaption", multiplied->GetTransform(), "With the video you get", Metrics::CaptionSize,
                        Palette::Muted, kTop, {-130, -340}, {480, 60})
                    ->SetAlignment(engine::TextAnchor::MiddleRight);
                Text* after = Caption("CoinsAfterAd", multiplied->GetTransform(), "0", Metrics::HeadingSize,
                                      Palette::CoinGoldDeep, kTop, {215, -340}, {180, 60});
                after->SetAlignment(engine::TextAnchor::MiddleLeft);
                Emoji("AfterAdCoin", multiplied->GetTransform(), U'\U0001FA99', 52, kTop, {340, -340});
                screen->_coinsAfterAdText = after;
                screen->_displayWithMultiplier = multiplied->GetGameObject();

                engine::Button* restart = KitBuilders::PrimaryButton("RestartButton", content, "Play again");
                At(restart->GetComponent<RectTransform>(), {0.5f, 0}, {0, Metrics::Margin * 2 + 40},
                   {640, Metrics::ButtonHeight});
                screen->_restartButton = restart;
                // Has the same place and size as the restart button and, being created later, lies
                // over it. The screen gets both and has to leave only the one it wants active.
                engine::Button* quit = KitBuilders::PrimaryButton("QuitButton", content, "Back home");
                At(quit->GetComponent<RectTransform>(), {0.5f, 0}, {0, Metrics::Margin * 2 + 40},
                   {640, Metrics::ButtonHeight});
                screen->_quitButton = quit;
                return root->GetGameObject();
            }};
}

}  // namespace

// Kept apart from the screens' list because a modal and a screen are registered with different
// navigators; the type given to Of has to be the component its prefab puts on the root.
std::vector<Navigation::ScreenTemplate> MiniGameEndModalTemplates() {
    return {Navigation::ScreenTemplate::Of<MinigameCompleteModal>(CompleteModalPrefab())};
}

std::vector<Navigation::ScreenTemplate> MiniGameEndScreenTemplates() {
    return {Navigation::ScreenTemplate::Of<MiniGameRewardScreen>(RewardScreenPrefab())};
}

}  // namespace Game::MiniGames::End
