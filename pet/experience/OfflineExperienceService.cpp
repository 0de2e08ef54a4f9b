/*
 * Turns the time between a stored moment and now into a capped amount of experience. Inject has to
 * run first, since the rest works through the pointers it fills. Bootstrap then combines the
 * remote list, the stored moment and the level and leaves the result in _offlineXP. Pause, quit
 * and periodic-save callbacks all end in StoreNow, which overwrites the one key that
 * ReadPreviousMoment reads, so the order of reading and storing decides what counts as time away.
 */
#include "pet/experience/OfflineExperienceService.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/App.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/signals/Signals.h"
#include "sdk/config/RemoteConfigJson.h"

namespace Game::Services::Experience {
namespace {

using ::Services::AppState::AppPauseSignal;
using ::Services::AppState::AppQuitSignal;

constexpr std::int64_t kTicksPerHour = engine::DateTime::TicksPerSecond * 3600;

// Takes the whole text or nothing: "12a" stops before the end, "yesterday" has no digits and a
// number beyond 64 bits reports an error, so each gives nullopt.
std::optional<std::int64_t> ParseInt64(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

void OfflineExperienceService::Inject(engine::Injector& in) {
    in.Resolve(_remoteConfigService);
    in.Resolve(_signalBus);
    in.Resolve(_experienceService);
    in.Resolve(_store);
    if (!in.TryResolve(_clock)) _clock = engine::App::CurrentClock();
}

void OfflineExperienceService::Initialize() {
    _signalBus->Subscribe<AppPauseSignal>(this, &OfflineExperienceService::HandlePause);
    _signalBus->Subscribe<AppQuitSignal>(this, &OfflineExperienceService::HandleQuit);
    _isSubscribed = true;
}

void OfflineExperienceService::LateDispose() {
    // The kept pointer is compared with the running App before it is used, so an App that has
    // already gone is not dereferenced.
    if (_periodicApp && engine::App::TryCurrent() == _periodicApp)
        _periodicApp->OnPeriodicSave.Remove(_periodicSave);
    _periodicApp = nullptr;
    // A second call, or one without Initialize before it, ends here.
    if (!_isSubscribed) return;
    _isSubscribed = false;
    _signalBus->TryUnsubscribe<AppPauseSignal>(this, &OfflineExperienceService::HandlePause);
    _signalBus->TryUnsubscribe<AppQuitSignal>(this, &OfflineExperienceService::HandleQuit);
}

void OfflineExperienceService::Bootstrap() {
    // An unreadable list keeps the one before, as a fetched document that breaks must not wipe it.
    if (auto parsed = Configs::RemoteConfig::TryParseJson<std::vector<OfflineExperience>>(
            _remoteConfigService->GetValue("offlineExperiences").StringValue()))
        _offlineExperiences = std::move(*parsed);

    const engine::DateTime now = engine::DateTime::Now(*_clock);
    const engine::DateTime previous = ReadPreviousMoment();
    // From here on the moment follows the play, so a session that crashes is not counted as time away
    // at the next start; it must not move before it was read.
    if (auto* app = engine::App::TryCurrent(); app && !_periodicApp) {
        // Keeping the App also stops a repeated Bootstrap from adding a second callback.
        _periodicApp = app;
        _periodicSave = app->OnPeriodicSave.Add([this] { StoreNow(); });
    }
    // Integer division drops the started hour, so 7 h 50 min counts as 7. A moment ahead of the
    // clock gives zero or a negative count, which the clamp below turns into 0.
    const std::int64_t hours = (now.ticks - previous.ticks) / kTicksPerHour;

    const int level = _experienceService->Level();
    const OfflineExperience* entry = nullptr;
    for (const auto& candidate : _offlineExperiences)
        if (candidate.levelRequirement <= level) entry = &candidate;
    if (!entry) {
        engine::Log::Warning("No entry of \"offlineExperiences\" is for level {}; time away gives nothing",
                             level);
        // Clears what an earlier Bootstrap may have left.
        _offlineXP = 0;
        return;
    }
    // std::clamp needs its upper bound to be no lower than its lower bound, so a negative cap must
    // leave before it.
    if (entry->experienceCap < 0) {
        engine::Log::Warning(
            "The \"offlineExperiences\" entry for level {} has a negative cap {}; time away "
            "gives nothing",
            entry->levelRequirement, entry->experienceCap);
        _offlineXP = 0;
        return;
    }
    // Hours stay below 2^27 and a rate below 2^31, so the product fits in 64 bits.
    const std::int64_t earned = hours * static_cast<std::int64_t>(entry->experiencePerHour);
    // With a rate of 10 and a cap of 100, 5 hours give 50 and 30 hours give 100 instead of 300.
    _offlineXP = static_cast<float>(std::clamp<std::int64_t>(earned, 0, entry->experienceCap));
}

void OfflineExperienceService::StoreNow() {
    const engine::DateTime now = engine::DateTime::Now(*_clock);
    _store->SetString(LAST_APPLICATION_QUIT, std::to_string(now.ToBinary(*_clock)));
}

// A missing or unreadable moment is answered with the present one, so Bootstrap finds no whole
// hour and needs no special case.
engine::DateTime OfflineExperienceService::ReadPreviousMoment() const {
    const engine::DateTime now = engine::DateTime::Now(*_clock);
    if (!_store->HasKey(LAST_APPLICATION_QUIT)) return now;
    const std::string text = _store->GetString(LAST_APPLICATION_QUIT, "");
    const auto binary = ParseInt64(text);
    const auto moment = binary ? engine::DateTime::FromBinary(*binary, *_clock) : std::nullopt;
    if (!moment) {
        engine::Log::Warning("Stored \"{}\" \"{}\" is unreadable; the app counts as left now",
                             LAST_APPLICATION_QUIT, text);
        return now;
    }
    return *moment;
}

}  // namespace Game::Services::Experience
