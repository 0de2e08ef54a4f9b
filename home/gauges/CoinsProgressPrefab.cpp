/*
 * Builds the coin gauge from code: a canvas, a root strip with the coin at its left end and the
 * bar beside it, and a label past the right end. The finished parts are handed to a CoinsProgress
 * component on the root, which does the updating from then on.
 */
#include "home/gauges/CoinsProgressPrefab.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSprites.h"
#include "ui/kit/style/KitArt.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"

namespace UI::Scenes::Quorbeline::Components::CoinsProgress {
namespace {

using Kit::Style::KitBuilders;
using Kit::Style::Palette;

// Above the tab bar, under the pet.
constexpr float kBarBottom = 250;
constexpr engine::Vector2 kBarSize{520, 44};
constexpr float kCoinSize = 96;
// Indices 0 to 4 serve multipliers 1 to 5; higher ones reuse the last picture.
constexpr std::size_t kMaxPictures = 5;

}  // namespace

CoinsProgress* CoinsProgressPrefab::Create() {
    engine::GameObject* canvas =
        engine::UiFactory::CreateCanvas("CoinsProgressCanvas", kSortingOrder)->GetGameObject();
    engine::RectTransform* root = engine::RectTransform::Create("CoinsProgress", canvas->GetTransform());
    // The strip is 520 + 96 = 616 wide, which leaves the coin its own 96 to the left of the bar.
    KitBuilders::Place(root, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, kBarBottom}, {kBarSize.x + kCoinSize, kCoinSize});
    engine::Image* fill = KitBuilders::PillBar("Bar", root->GetTransform(), kBarSize, Palette::CoinGold);
    fill->SetRaycastTarget(false);
    // PillBar returns the inner fill image; its parent is the track, and that is what has to be
    // positioned.
    engine::RectTransform* track = fill->GetTransform()->GetParent()->GetGameObject()->GetComponent<engine::RectTransform>();
    KitBuilders::Place(track, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, kBarSize);
    engine::Image* coin = KitBuilders::EmojiImage("Coin", root->GetTransform(), U'\U0001FA99', kCoinSize);
    // The pivot is the coin's centre, so the pulse grows evenly to all sides. Shifting it by half
    // its size keeps its left edge on the strip's edge.
    KitBuilders::Place(coin->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {kCoinSize / 2, 0},
                       {kCoinSize, kCoinSize});
    engine::Text* multiplier = KitBuilders::Label("Multiplier", root->GetTransform(), "X2", Kit::Style::Metrics::HeadingSize,
                                                  Palette::CoinGoldDeep);
    KitBuilders::Place(multiplier->GetRectTransform(), {1, 0.5f}, {1, 0.5f}, {0, 0.5f}, {16, 0}, {120, 70});
    // Stays hidden until UpdateMultiplier receives a value other than 1, so the "X2" is a
    // placeholder.
    multiplier->GetGameObject()->SetActive(false);
    // One picture serves every multiplier until the bar has art of its own per step.
    std::vector<std::shared_ptr<engine::Sprite>> sprites(
        kMaxPictures, Kit::Style::KitArt::Pill(static_cast<int>(kBarSize.x), static_cast<int>(kBarSize.y)));
    auto* view = root->GetGameObject()->AddComponent<CoinsProgress>();
    // Must come before Start, which draws the first values into these parts; Awake and Inject do
    // not touch them.
    view->SetParts(coin, multiplier, fill, 1.0f, std::move(sprites));
    return view;
}

}  // namespace UI::Scenes::Quorbeline::Components::CoinsProgress
