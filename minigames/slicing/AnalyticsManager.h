#pragma once
// Reports the player's own cuts under "zuvur_ovezu": "item_slice", then the cut's kind, both with the item's
// template id. Cuts made by a bomb's burst or a melon's sweep send nothing.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/signals/SignalBus.h"
#include "minigames/slicing/SlicingSignals.h"

namespace Services::Analytics {
class IAnalyticsService;
}

namespace Game::MiniGames::ZuvurOvezu {

class AnalyticsManager final : public engine::IInitializable, public engine::IDisposable {
public:
    static constexpr const char* CATEGORY = "zuvur_ovezu";

    AnalyticsManager(std::shared_ptr<engine::SignalBus> signalBus,
                     std::shared_ptr<::Services::Analytics::IAnalyticsService> analyticsService)
        : _signalBus(std::move(signalBus)), _analyticsService(std::move(analyticsService)) {}

    void Initialize() override;
    void Dispose() override;
    void HandleCommonItemSlicing(const CommonItemSlicingSignal& signal);
    void HandleDangerItemSlicing(const DangerItemSlicedSignal& signal);
    void HandleSpecialItemSlicing(const SpecialItemSlicingSignal& signal);
    void TrackItemSlice(const BaseItemSlicingSignal& signal, const std::string& byTypeAction);
    void TrackEvent(const std::string& action, const nlohmann::ordered_json& parameters);

private:
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
};

}  // namespace Game::MiniGames::ZuvurOvezu
