/*
 * Lights the garden dot from the pot records in the key-value store. Start reads the plant live
 * time and binds the tab; when the binding reports the tab as not chosen, the records are loaded
 * again and checked. The first such check also goes by dates, later ones by the stored states
 * alone.
 */
#include "ui/main/tabs/badges/GardenTabBadge.h"

#include <exception>
#include <string>

#include "engine/core/App.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs::Badges {

using Game::MiniGames::Garden::Memento::DefaultPlantMemento;
using Game::MiniGames::Garden::Memento::PlantStateType;

void GardenTabBadge::Inject(engine::Injector& in) {
    in.TryResolve(_store);
    in.TryResolve(_remoteConfigService);
}

void GardenTabBadge::Start() {
    if (_remoteConfigService) {
        const auto value = _remoteConfigService->GetValue("plantLiveTime");
        // A null config value leaves _plantLiveTime at its initial value.
        if (!value.Value.is_null()) _plantLiveTime = value.LongValue();
    }
    BindData<bool>([this] { return IsTabActive(); },
                   [this](const bool& isActive) {
                       if (isActive) {
                           HideNotification();
                           return;
                       }
                       UpdateNotificationStatus();
                       // Cleared after the update, not before, so that the first look still runs
                       // the date checks.
                       isStartCheck = false;
                   },
                   [](const bool& previous, const bool& current) { return previous != current; });
}

void GardenTabBadge::UpdateNotificationStatus() {
    // With no stored energy value the daily amount counts. At 0 or below the pots are not read at
    // all.
    if (!_store || _store->GetInt(USER_ENERGY, USER_ENERGY_PER_DAY) <= 0) return;
    LoadMementos();
    CheckForBadgeActivity();
}

void GardenTabBadge::LoadMementos() {
    if (!_persistantJsons) _persistantJsons.emplace(_store, GARDEN);
    std::vector<DefaultPlantMemento> loaded;
    for (int i = 0; i < PlantsCount; ++i) {
        const std::string key = std::to_string(i);
        const std::string text = _persistantJsons->Get(key);
        if (text.empty()) continue;
        try {
            loaded.push_back(DefaultPlantMemento::Parse(text));
        } catch (const std::exception& e) {
            // One damaged pot must not hide what the others say.
            engine::Log::Warning("GardenTabBadge: pot {} is not a plant record, skipped: {}", key, e.what());
        }
    }
    // Replaces the former list in full, so pots cleared since the last load do not linger.
    _defaultPlantMementoes = std::move(loaded);
}

void GardenTabBadge::CheckForBadgeActivity() {
    // True as well when every stored record failed to parse; either way the dot lights, as for an
    // empty pot.
    const bool none = _defaultPlantMementoes.empty();
    auto any = [this](auto predicate) {
        for (const auto& memento : _defaultPlantMementoes)
            if (predicate(memento.GetState())) return true;
        return false;
    };
    bool show = none || any([](const auto& s) {
                    return s.plantState == PlantStateType::EmptyState || s.plantState == PlantStateType::HarvestState;
                });
    show = show || any([](const auto& s) { return s.plantState == PlantStateType::SproutState && s.startedGrowth; });
    if (!show && isStartCheck) {
        const engine::DateTime now = engine::DateTime::UtcNow(*engine::App::CurrentClock());
        // The live time is in hours: 24 gives 86,400 seconds' worth of ticks. A started plant
        // counts as ended at stateEndDate exactly, but as too old only past the limit.
        const std::int64_t liveTicks = _plantLiveTime * 3600 * engine::DateTime::TicksPerSecond;
        show = any([&](const auto& s) { return s.startedGrowth && now >= s.stateEndDate; }) ||
               any([&](const auto& s) { return s.startedGrowth && now > s.stateStartDate.AddTicks(liveTicks); });
    }
    if (show)
        ShowNotification();
    else
        HideNotification();
}

}  // namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs::Badges
