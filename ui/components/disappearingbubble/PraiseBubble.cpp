/*
 * Builds the praise object in code: a root rect holding a shared sparkle burst and one particle
 * system per word, each with a twinkle burst as its child. Burst gives these systems a common
 * one-shot setup, and the builder then changes what differs. WordSprite turns a text into a
 * picture, so that a word can be shown as a single large particle. The finished systems are handed
 * to a DisappearingBubble on the root, which plays and stops them.
 */
#include "ui/components/disappearingbubble/PraiseBubble.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Font.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiParticles.h"
#include "ui/components/disappearingbubble/DisappearingBubble.h"
#include "ui/kit/style/KitArt.h"
#include "ui/kit/style/Palette.h"

namespace UI::Components::DisappearingBubble {
namespace {

using namespace engine;
using UI::Kit::Style::KitArt;
using UI::Kit::Style::Palette;

// A word as a square picture, so a particle's square quad shows it unstretched.
std::shared_ptr<Sprite> WordSprite(const std::string& word) {
    std::shared_ptr<Font> font = Font::Default();
    std::shared_ptr<Texture2D> raster = font ? font->Rasterize(word, 96, TextAlignment::Center).image : nullptr;
    // Without a font or a raster the word becomes a sparkle, so the bubble still has a picture.
    if (!raster) return KitArt::Sparkle(48);
    const int side = std::max(raster->Width(), raster->Height());
    auto square = std::make_shared<Texture2D>(side, side);
    square->Fill(Color::Clear());
    // The raster is centred on the longer side: 200 by 80 gives a side of 200, dx 0 and dy 60.
    const int dx = (side - raster->Width()) / 2, dy = (side - raster->Height()) / 2;
    for (int y = 0; y < raster->Height(); ++y)
        for (int x = 0; x < raster->Width(); ++x) square->SetPixel(x + dx, y + dy, raster->GetPixel(x, y));
    square->Apply();
    return Sprite::Create(square, 100.0f);
}

ParticleSystem* Burst(const std::string& name, Transform* parent, std::shared_ptr<Sprite> sprite, int count,
                      MinMaxCurve size, MinMaxCurve speed, MinMaxGradient color, float lifetime) {
    RectTransform* rect = UiFactory::CreateRect(name, parent);
    auto* system = rect->GetGameObject()->AddComponent<ParticleSystem>();
    auto& main = system->Main();
    main.loop = false;
    main.duration = lifetime;
    main.startLifetime = lifetime;
    main.startSize = size;
    main.startSpeed = speed;
    main.startColor = color;
    main.startRotation = {0, 90};
    // With no steady rate and no loop, the particles of one Play come from the single burst of
    // `count` at time 0.
    system->Emission().rateOverTime = 0;
    system->Emission().bursts = {{0.0f, count, 1, 0.01f}};
    system->Shape().shapeType = ParticleSystemShapeType::Sphere;
    system->Shape().radius = 20;
    system->ColorOverLifetime().enabled = true;
    system->SizeOverLifetime().enabled = true;
    system->SizeOverLifetime().start = 1.0f;
    system->SizeOverLifetime().end = 0.6f;
    rect->GetGameObject()->AddComponent<UiParticles>()->SetSprite(std::move(sprite));
    return system;
}

}  // namespace

DisappearingBubble* BuildPraiseBubble(Transform* parent) {
    RectTransform* root = UiFactory::CreateRect("Praise", parent);
    ParticleSystem* effect = Burst("Burst", root->GetTransform(), KitArt::Sparkle(48), 28, {18, 36}, {260, 520},
                                   MinMaxGradient(Palette::Sparkle, Palette::CoinGold), 0.7f);
    struct Word {
        const char* text;
        BubbleText bubbleText;
        Color color;
    };
    const Word words[] = {{"Cool!", BubbleText::Cool, Palette::Fill},
                          {"Okay!", BubbleText::Okay, Palette::AccentDeep},
                          {"Perfect!", BubbleText::Perfect, Palette::CoinGoldDeep}};
    std::vector<Bubble> bubbles;
    for (const Word& w : words) {
        // One particle with no speed: the word stays where it appears.
        ParticleSystem* word = Burst(w.text, root->GetTransform(), WordSprite(w.text), 1, 520, 0, w.color, 0.9f);
        // Replaces the 0 to 90 range set by Burst, which would turn the word too far to read; here
        // it tilts by at most 8 either way.
        word->Main().startRotation = {-8, 8};
        // The word grows while sparkles shrink: from 0.7 to 1.05 of size 520, which is 364 to 546.
        word->SizeOverLifetime().start = 0.7f;
        word->SizeOverLifetime().end = 1.05f;
        // Has to be the word's first child, since DisappearingBubble mirrors child 0.
        ParticleSystem* twinkle = Burst("Twinkle", word->GetTransform(), KitArt::Sparkle(48), 10, {20, 34}, {40, 90},
                                        MinMaxGradient(Palette::Sparkle, Palette::Surface), 0.9f);
        // Widened from 20, so the twinkles start spread across the word and not bunched at its
        // middle.
        twinkle->Shape().radius = 180;
        twinkle->Main().startAngularVelocity = 240;
        bubbles.push_back({word, w.bubbleText});
    }
    auto* praise = root->GetGameObject()->AddComponent<DisappearingBubble>();
    // 900 ms equals the 0.9 s lifetime of the word and its twinkles, so the stop comes as they
    // end; the 0.7 s burst is over by then.
    praise->Setup(std::move(bubbles), effect, 900);
    return praise;
}

}  // namespace UI::Components::DisappearingBubble
