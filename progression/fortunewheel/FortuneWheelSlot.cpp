/*
 * Turns one wheel entry from the configuration into the rewards a slot gives, and picks what the
 * slot shows. SetupSlot and SetJackpot both begin with FillLevelRewards, which appends to _rewards
 * without clearing it, so a slot counts on being set up once. Coin slots are complete when
 * SetupSlot returns, while food and soap pictures arrive later through a routine.
 */
#include "progression/fortunewheel/FortuneWheelSlot.h"

#include <string>

#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/presents/RewardPictures.h"
#include "ui/kit/style/Palette.h"

namespace Game::Progression::FortuneWheel {
namespace {

using Configs::RemoteConfig::Data::LevelsRewards::LevelRewardsConfig;
using Configs::RemoteConfig::Data::LevelsRewards::RewardType;

void Show(engine::Component* part, bool on) {
    if (part) part->GetGameObject()->SetActive(on);
}

}  // namespace

FortuneWheelSlot::~FortuneWheelSlot() = default;

// Held weakly, so a slot does not keep its container alive.
void FortuneWheelSlot::Inject(engine::Injector& in) { _container = in.GetContainer().weak_from_this(); }

void FortuneWheelSlot::FillLevelRewards(const LevelRewardsConfig& config) {
    for (const auto& reward : config.rewards) {
        // The first unsupported type ends the list: rewards before it are kept, later ones are not
        // read even if their type is supported.
        if (reward.type != RewardType::Coins && reward.type != RewardType::Food && reward.type != RewardType::Soap) {
            engine::Log::Error("Unknown reward type!");
            break;
        }
        if (auto made = LevelRewards::ToLevelReward(reward)) _rewards.freeRewards.push_back(std::move(made));
    }
}

void FortuneWheelSlot::SetJackpot(const LevelRewardsConfig& config) {
    FillLevelRewards(config);
    Show(_coinImage.Get(), false);
    Show(_slotImage.Get(), false);
    Show(_slotText.Get(), false);
    if (engine::GameObject* jackpot = _slotJackpot.Get()) jackpot->SetActive(true);
}

void FortuneWheelSlot::SetupSlot(const LevelRewardsConfig& config) {
    FillLevelRewards(config);
    if (engine::GameObject* jackpot = _slotJackpot.Get()) jackpot->SetActive(false);
    // Nothing usable was configured, so the slot is left blank.
    if (_rewards.freeRewards.empty()) {
        Show(_coinImage.Get(), false);
        Show(_slotImage.Get(), false);
        Show(_slotText.Get(), false);
        return;
    }
    const auto first = _rewards.freeRewards.front();
    engine::Text* text = _slotText.Get();
    if (first->type() == RewardType::Coins) {
        Show(_coinImage.Get(), true);
        Show(_slotImage.Get(), false);
        // A non-empty reward list implies a non-empty configuration list, so front() is valid
        // here.
        if (text) text->SetText(config.rewards.front().value().value_or(""));
        return;
    }
    Show(_coinImage.Get(), false);
    Show(_slotImage.Get(), true);
    if (text) text->SetText("x" + std::to_string(config.rewards.size()));
    auto container = _container.lock();
    // With the container gone, the slot keeps its text and simply gets no picture.
    if (!container) return;
    // Created on first need, so coin and jackpot slots never make one.
    if (!_pictures) _pictures = std::make_unique<Presents::RewardPictures>(*container);
    engine::Ref<engine::Image> target(_slotImage.Get());
    engine::Routines::Start(this, [this, first, target]() -> engine::Task<> {
        auto sprite = co_await _pictures->SpriteOf(first);
        // The image may have gone during the load, so the reference is resolved again. Without a
        // sprite it keeps the hidden colour.
        if (engine::Image* image = target.Get(); image && sprite) {
            image->SetSprite(sprite);
            image->SetColor(UI::Kit::Style::Palette::EmojiShown);
        }
    }).Forget();
}

void FortuneWheelSlot::OnDestroy() { _pictures.reset(); }

}  // namespace Game::Progression::FortuneWheel
