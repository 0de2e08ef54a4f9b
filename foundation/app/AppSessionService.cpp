/*
 * Bootstrap reads the previous quit time, then hooks the quit signal, the state-change signal and
 * the periodic save, which all overwrite that stored time with the present one. It finishes by
 * raising the session count. The time read first stays in memory, so later writes don't affect
 * what callers get. Inject must run before any of this.
 */
#include "foundation/app/AppSessionService.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "foundation/saving/SaveBackup.h"

namespace Services::AppSession {
namespace {

// Only instants a date-time can hold (years 1 to 9999) count as readable.
std::optional<std::int64_t> ParseUnixMs(const std::string& text) {
    constexpr std::int64_t kMin = -engine::DateTime::UnixEpochTicks / engine::DateTime::TicksPerMillisecond;
    constexpr std::int64_t kMax = (engine::DateTime::MaxTicks - engine::DateTime::UnixEpochTicks) /
                                  engine::DateTime::TicksPerMillisecond;
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be a number: from_chars takes no leading space, and the end check
    // refuses leftovers such as the "ms" in "1767225600000ms". Negative values down to kMin,
    // before 1970, are accepted.
    if (ec != std::errc() || ptr != end || value < kMin || value > kMax) return std::nullopt;
    return value;
}

}  // namespace

AppSessionService::~AppSessionService() {
    // The periodic callback captures this, so it must go before the service does, but only if its
    // App is still the current one.
    if (_periodicApp && engine::App::TryCurrent() == _periodicApp)
        _periodicApp->OnPeriodicSave.Remove(_periodicSave);
    if (!_isBootstrapped || !_signalBus) return;
    _signalBus->TryUnsubscribe<AppState::AppQuitSignal>(this, &AppSessionService::HandleQuit);
    _signalBus->TryUnsubscribe<AppState::AppStateChangeSignal>(this,
                                                               &AppSessionService::HandleAppStateChange);
}

void AppSessionService::Inject(engine::Injector& in) {
    in.Resolve(_signalBus);
    in.Resolve(_store);
    if (!in.TryResolve(_clock)) _clock = engine::App::CurrentClock();
}

void AppSessionService::Bootstrap() {
    if (_isBootstrapped) return;
    _isBootstrapped = true;
    if (!_isQuitTimeRead) ReadStoredQuitTime();
    _signalBus->Subscribe<AppState::AppQuitSignal>(this, &AppSessionService::HandleQuit);
    _signalBus->Subscribe<AppState::AppStateChangeSignal>(this, &AppSessionService::HandleAppStateChange);
    if (auto* app = engine::App::TryCurrent()) {
        _periodicApp = app;
        _periodicSave = app->OnPeriodicSave.Add([this] { WriteQuitTime(); });
    }
    const std::int32_t number = ReadSessionNumber();
    // At the largest 32-bit value the count stays put instead of overflowing.
    if (number < std::numeric_limits<std::int32_t>::max()) _store->SetInt(SESSION_NUMBER, number + 1);
}

engine::DateTime AppSessionService::GetLastSessionQuitTime() {
    if (!_isQuitTimeRead) ReadStoredQuitTime();
    if (_lastSessionQuitTime) return *_lastSessionQuitTime;
    // With no stored time each call gives the present moment, so the time away comes out as about
    // zero.
    return engine::DateTime::Now(*_clock);
}

std::int32_t AppSessionService::ReadSessionNumber() {
    const std::string key(SESSION_NUMBER);
    // Two different defaults tell an int slot from a slot of another type.
    const std::int32_t number = _store->GetInt(key, 0);
    // An int slot holding 0 answers 0 to both defaults and returns here. A slot of another type
    // echoes the default, 0 and then 1, and goes on to recovery. An absent key stops at HasKey.
    if (number != 0 || !_store->HasKey(key) || _store->GetInt(key, 1) == 0) return number;
    // Another slot type: count on from the number it holds when it holds one.
    std::int32_t recovered = 0;
    std::string text = _store->GetString(key, "");
    // Two defaults again, now for a float slot: the first comparison alone would miss a stored
    // 1.0, the second a stored 0.0.
    if (!text.empty() || _store->GetFloat(key, 1.0f) != 1.0f || _store->GetFloat(key, 0.0f) != 0.0f) {
        if (text.empty()) {
            const float stored = _store->GetFloat(key, 0.0f);
            text = fmt::format("{}", stored);
            // The bound keeps the cast within 32 bits; a fraction is cut off, so 12.7 counts on
            // from 12.
            if (std::isfinite(stored) && stored >= 0 && stored < 2.0e9f)
                recovered = static_cast<std::int32_t>(stored);
        } else {
            std::int64_t parsed = 0;
            const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
            // The largest 32-bit value is excluded, which leaves room for the increment in
            // Bootstrap. Text such as "many" leaves the count at 0.
            if (ec == std::errc() && ptr == text.data() + text.size() && parsed >= 0 &&
                parsed < std::numeric_limits<std::int32_t>::max())
                recovered = static_cast<std::int32_t>(parsed);
        }
    }
    // Must happen before Bootstrap writes the new integer over this slot.
    const std::string backupKey = Saving::SaveBackup::Keep(*_store, key, text);
    engine::Log::Warning(
        "Stored \"{}\" is not an integer slot ({}); the count goes on from {}, the text is kept under \"{}\"",
        key, text, recovered, backupKey);
    return recovered;
}

int AppSessionService::GetSessionNumber() const {
    return _store->GetInt(SESSION_NUMBER, 0);
}

void AppSessionService::ReadStoredQuitTime() {
    // Set before the outcome is known, so an empty or unreadable slot isn't read again later, when
    // it would hold this run's own time.
    _isQuitTimeRead = true;
    const std::string text = _store->GetString(TIME_ON_QUIT, "");
    if (text.empty()) return;
    const auto unixMs = ParseUnixMs(text);
    if (!unixMs) {
        engine::Log::Warning("Stored app quit time \"{}\" is unreadable; the last session counts as left now",
                             text);
        return;
    }
    _lastSessionQuitTime =
        engine::DateTime::FromUnixMs(*unixMs, engine::DateTimeKind::Utc).ToLocalTime(*_clock);
}

void AppSessionService::WriteQuitTime() {
    _store->SetString(TIME_ON_QUIT, std::to_string(_clock->UtcNowUnixMs()));
}

void AppSessionService::HandleQuit(const AppState::AppQuitSignal&) {
    WriteQuitTime();
}

void AppSessionService::HandleAppStateChange(const AppState::AppStateChangeSignal&) {
    WriteQuitTime();
}

}  // namespace Services::AppSession
