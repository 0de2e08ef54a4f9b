/*
 * Builds the bar, its tiles, labels and cursor as one object tree, then adds the WheelOfFortune
 * that animates it. Tile positions and colours come from the wheel's own segment count and
 * multiplier table, so what is drawn agrees with what SegmentAt and the reports say. The tiles,
 * labels and cursor are siblings under the bar, in whose space the wheel measures the cursor.
 */
#include "ui/kit/wheel/WheelStrip.h"

#include <cstdio>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSprites.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"
#include "ui/kit/wheel/WheelOfFortune.h"

namespace UI::Kit::Wheel {

using Style::KitBuilders;
using Style::Metrics;
using Style::Palette;

WheelOfFortune* WheelStrip::Build(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                  float sweepSeconds) {
    const float width = size.x, height = size.y;
    // A corner radius of half the height makes the ends of the bar round.
    engine::Image* bar = engine::UiFactory::CreateImage(name, parent, Palette::Surface,
                                                        engine::UiSprites::RoundedRect(static_cast<int>(height / 2)));
    KitBuilders::Place(bar->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    const float segmentWidth = width / WheelOfFortune::SEGMENTS_COUNT;
    const int middle = WheelOfFortune::SEGMENTS_COUNT / 2;
    std::vector<engine::Transform*> numbers;
    for (int i = 0; i < WheelOfFortune::SEGMENTS_COUNT; ++i) {
        const float multiplier = WheelOfFortune::SEGMENTS_DATA[static_cast<std::size_t>(i)];
        const bool best = multiplier >= 3.0f;
        // The thresholds are tested from the highest down, so the first match wins: 3 takes
        // Accent, 2.5 TabPlate, 2 BadgeWarm and 1.5 BadgeCool.
        const engine::Color tile = best                ? Palette::Accent
                                   : multiplier >= 2.5f ? Palette::TabPlate
                                   : multiplier >= 2.0f ? Palette::BadgeWarm
                                                        : Palette::BadgeCool;
        // Offsets are from the bar's centre. With a width of 700 the tiles sit at -300, -200 and
        // so on up to 300, each in the middle of the span SegmentAt gives to its index.
        const float x = static_cast<float>(i - middle) * segmentWidth;
        engine::Image* segment = engine::UiFactory::CreateImage("Segment" + std::to_string(i), bar->GetTransform(),
                                                                tile, engine::UiSprites::RoundedRect(24));
        // Tiles are 8 narrower than their segment, which leaves a gap between neighbours, and 14
        // lower than the bar, which leaves a rim of 7 above and below.
        KitBuilders::Place(segment->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0},
                           {segmentWidth - 8, height - 14});
        segment->SetRaycastTarget(false);
        char caption[16];
        // The two escaped bytes are the multiplication sign in UTF-8. %g drops trailing zeros, so
        // 2.0 reads ×2 and 1.5 reads ×1.5, well within the buffer.
        std::snprintf(caption, sizeof caption, "\xC3\x97%g", static_cast<double>(multiplier));
        engine::Text* label = KitBuilders::Label("Number" + std::to_string(i), bar->GetTransform(), caption,
                                                 Metrics::CaptionSize, best ? Palette::OnAccent : Palette::Ink);
        KitBuilders::Place(label->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0},
                           {segmentWidth, height});
        label->SetRaycastTarget(false);
        // The order matters: the wheel scales the label whose index equals the segment's.
        numbers.push_back(label->GetTransform());
    }
    engine::Image* cursor =
        engine::UiFactory::CreateImage("Cursor", bar->GetTransform(), Palette::Ink, engine::UiSprites::RoundedRect(8));
    // The cursor starts at the centre, over the highest multiplier, and reaches 20 beyond the bar
    // above and below.
    KitBuilders::Place(cursor->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                       {14, height + 40});
    cursor->SetRaycastTarget(false);
    // The component must sit on the bar's own object, because it reads the width from the
    // RectTransform there.
    auto* wheel = bar->GetGameObject()->AddComponent<WheelOfFortune>();
    wheel->Setup(cursor, numbers, engine::AnimationCurve::EaseInOut(0, 0, 1, 1), sweepSeconds);
    return wheel;
}

}  // namespace UI::Kit::Wheel
