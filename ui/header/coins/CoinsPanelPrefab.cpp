/*
 * Builds the coins panel in code and wires its references. The pill carries the figure, the
 * resting coin and the CoinsPanel component, while a separate stretched layer on the canvas holds
 * the spawner and becomes the parent of the flying coins. The panel gets the spawner, the landing
 * spot and the sound assigned as fields after it is added.
 */
#include "ui/header/coins/CoinsPanelPrefab.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Synth.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/header/coins/CoinFxSpawner.h"
#include "ui/header/coins/CoinsPanel.h"
#include "ui/kit/style/KitArt.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"

namespace UI::Root::ScreensNavigator::Components::Header::CoinPanel {
namespace {

using engine::Vector2;
using Kit::Style::KitArt;
using Kit::Style::KitBuilders;
using Kit::Style::Metrics;
using Kit::Style::Palette;

constexpr Vector2 kPanelSize{300, 104};
// Taller than the 104 pill, so the coin stands out by 4 above and below.
constexpr float kCoinSize = 112;
constexpr float kFlyingCoinSize = 84;

// A short bright clink: a high triangle tone with a fast decay.
std::shared_ptr<engine::AudioClip> Clink() {
    engine::ToneSettings tone;
    tone.waveform = engine::Waveform::Triangle;
    tone.frequency = 2093.0f;
    tone.seconds = 0.14f;
    tone.amplitude = 0.35f;
    tone.envelope = {0.002f, 0.06f, 0.25f, 0.07f};
    return engine::Synth::Tone("coin-clink", tone);
}

engine::Prefab FlyingCoin() {
    // Runs once per spawned coin and creates a new object under the given parent.
    return {"FlyingCoin", [](engine::Transform* parent) {
                return KitBuilders::EmojiImage("FlyingCoin", parent, U'\U0001FA99', kFlyingCoinSize)
                    ->GetGameObject();
            }};
}

}  // namespace

CoinsPanel* CoinsPanelPrefab::Build(engine::Transform* parent, engine::Transform* canvas) {
    engine::Image* pill = KitBuilders::Card("CoinsPanel", parent, kPanelSize, Palette::Surface);
    pill->SetSprite(KitArt::Pill(static_cast<int>(kPanelSize.x), static_cast<int>(kPanelSize.y)));
    pill->SetType(engine::ImageType::Simple);  // the pill is drawn at its own size, not sliced
    // Keeps the pill from taking pointer hits.
    pill->SetRaycastTarget(false);
    engine::RectTransform* rect = pill->GetRectTransform();
    KitBuilders::Place(rect, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, kPanelSize);

    engine::Text* figure = KitBuilders::Label("Figure", pill->GetTransform(), "0", Metrics::HeadingSize,
                                              Palette::Ink, engine::TextAnchor::MiddleRight);
    // Stretched over the 300 wide pill, then 152 narrower and shifted 64 left, the label runs from
    // 12 to 160. The coin starts near 205, so the right-aligned figure stays clear of it.
    KitBuilders::Place(figure->GetRectTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {-kCoinSize * 0.5f - 8, 0},
                       {-kCoinSize - 40, 0});
    engine::Image* coin = KitBuilders::EmojiImage("Coin", pill->GetTransform(), U'\U0001FA99', kCoinSize);
    // The centre lies 39.2 inside the right edge with a half width of 56, so the coin sticks out
    // by 16.8.
    KitBuilders::Place(coin->GetRectTransform(), {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-kCoinSize * 0.35f, 0},
                       {kCoinSize, kCoinSize});

    engine::RectTransform* layer = engine::RectTransform::Create("CoinFlights", canvas);
    layer->Stretch();
    // Its camera is left unset here.
    auto* spawner = layer->GetGameObject()->AddComponent<CoinFxSpawner>();
    spawner->_coinTemplate = FlyingCoin();

    // Awake uses the injected signal bus, so the hierarchy has to stay inactive until the caller
    // has injected it.
    auto* panel = rect->GetGameObject()->AddComponent<CoinsPanel>();
    panel->_currencyText = figure;
    panel->_coinFxSpawner = spawner;
    panel->_coinsFlyTarget = coin->GetTransform();
    panel->_rectTransform = rect;
    // Silent until the panel plays it at a landing. The audio system must already exist, as its
    // mixer is asked for the group here.
    panel->_coinsArriveAudioSource = rect->GetGameObject()->AddComponent<engine::AudioSource>(
        engine::AudioSourceSettings{.clip = Clink(),
                                    .playOnAwake = false,
                                    .outputAudioMixerGroup = engine::AudioSystem::Current().Mixer().FindGroup("Sfx")});
    return panel;
}

}  // namespace UI::Root::ScreensNavigator::Components::Header::CoinPanel
