/*
 * Turns each ad request into a closure that After queues with a due time and a running number, and
 * that Tick later runs, so events are raised after the requesting call has returned. Loads set
 * flags in units_, which ShowAd, ShowBanner and IsAdReady read; showing_ holds the one full-screen
 * advert until Finish clears it. Initialize must complete before a load can fill. Banner settings
 * live in banners_, apart from the load state in units_.
 */
#include "engine/platform/SimulatedAdMediation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/Settings.h"

namespace engine {
namespace {
constexpr int kNoFill = 204;
constexpr int kNotInitialized = -1;
constexpr int kNotReady = -23;
constexpr int kDisplayFailed = -24;
}  // namespace

// The optional is tested, not its value, so an override of 0 counts. A format with no entry, or
// with this field empty, uses the script-wide rate.
double SimulatedAdMediation::Script::FillRate(AdFormat format) const {
    const auto it = perFormat.find(format);
    return it != perFormat.end() && it->second.fillRate ? *it->second.fillRate : fillRate;
}

bool SimulatedAdMediation::Script::DisplayFails(AdFormat format) const {
    const auto it = perFormat.find(format);
    return it != perFormat.end() && it->second.displayFails ? *it->second.displayFails : displayFails;
}

// Out-of-range numbers are pulled into range, not rejected: a fill rate of 7 becomes 1, a latency
// of -2 becomes 0. Fields not read here, such as the reward and seed, keep their Script defaults.
SimulatedAdMediation::Script SimulatedAdMediation::ScriptFromSettings(const Settings& settings, bool windowed) {
    Script s;
    s.fillRate = std::clamp(static_cast<double>(settings.GetFloat("ads.fillRate", 1.0f)), 0.0, 1.0);
    s.latencySeconds = std::max(0.0, static_cast<double>(settings.GetFloat("ads.latencySeconds", 0.5f)));
    s.displaySeconds =
        std::max(0.0, static_cast<double>(settings.GetFloat("ads.displaySeconds", windowed ? 5.0f : 0.0f)));
    s.rewardGranted = settings.GetBool("ads.rewardGranted", true);
    s.bannerAutoLoad = settings.GetBool("ads.bannerAutoLoad", false);
    // Lies outside the 0..1 range of a fill rate, so it can mark a missing setting while a
    // configured 0 still counts.
    constexpr float kUnset = -1;
    for (const auto& [format, name] : {std::pair{AdFormat::Interstitial, "interstitial"},
                                       std::pair{AdFormat::Rewarded, "rewarded"},
                                       std::pair{AdFormat::Banner, "banner"}}) {
        const std::string prefix = std::string("ads.") + name + ".";
        Script::FormatOutcome outcome;
        if (const float fill = settings.GetFloat(prefix + "fillRate", kUnset); fill != kUnset)
            outcome.fillRate = std::clamp(static_cast<double>(fill), 0.0, 1.0);
        if (settings.GetBool(prefix + "displayFails")) outcome.displayFails = true;
        if (outcome.fillRate || outcome.displayFails) s.perFormat[format] = outcome;
    }
    return s;
}

// script_ is declared before rng_, so it is filled in when its seed is read. The fallback clock
// lets the other methods use clock_ unchecked.
SimulatedAdMediation::SimulatedAdMediation(Script script, std::shared_ptr<IClock> clock)
    : script_(std::move(script)),
      clock_(clock ? std::move(clock) : std::make_shared<SystemClock>()),
      rng_(script_.seed) {}

// The format is part of the key, so one unit id used for two formats has two separate states.
std::string SimulatedAdMediation::Key(AdFormat format, const std::string& unit) {
    return std::string(AdFormatName(format)) + "/" + unit;
}

void SimulatedAdMediation::Record(std::string method, AdFormat format, std::string unit, std::string detail) {
    calls_.push_back({std::move(method), format, std::move(unit), std::move(detail), clock_->MonotonicSeconds()});
}

// Even a delay of 0 waits for a Tick. The rising seq_ keeps closures with equal due times in the
// order they were queued.
void SimulatedAdMediation::After(double seconds, std::function<void()> run) {
    pending_.push_back({clock_->MonotonicSeconds() + std::max(0.0, seconds), ++seq_, std::move(run)});
}

AdInfo SimulatedAdMediation::Info(AdFormat format, const std::string& unit,
                                  const std::string& placement) const {
    return {format, unit, placement, script_.networkName, script_.revenue};
}

void SimulatedAdMediation::Tick() {
    if (pending_.empty()) return;
    const double now = clock_->MonotonicSeconds();
    // Due closures leave pending_ before they run, because a handler may call After, whose
    // push_back could invalidate iterators into pending_.
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // With a display time of 0, a show and its close can fall due together; the lower seq then
    // puts the display first.
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    // Outcomes scheduled by these handlers wait for the next tick, so a handler that reloads cannot spin.
    for (auto& p : due) {
        try {
            p.run();
        } catch (const std::exception& e) {
            Log::Exception("an ad event handler", e);
        }
    }
}

void SimulatedAdMediation::SetSdkKey(std::string key) {
    (void)key;  // a secret: neither kept in the record nor logged
    Record("SetSdkKey");
}

// Repeated calls are recorded but start nothing, so OnInitialized fires once.
void SimulatedAdMediation::Initialize() {
    Record("Initialize");
    if (initialized_ || initializing_) return;
    initializing_ = true;
    After(script_.latencySeconds, [this] {
        initialized_ = true;
        initializing_ = false;
        OnInitialized.Invoke();
    });
}

void SimulatedAdMediation::SetHasUserConsent(bool consent) {
    consent_ = consent;
    Record("SetHasUserConsent", AdFormat::Interstitial, {}, consent ? "true" : "false");
}

void SimulatedAdMediation::SetTargetingKeywords(std::vector<std::string> keywords) {
    std::string joined;
    // joined must be built before keywords is moved away; {"a", "b"} is recorded as "a,b".
    for (const std::string& keyword : keywords) joined += (joined.empty() ? "" : ",") + keyword;
    keywords_ = std::move(keywords);
    Record("SetTargetingKeywords", AdFormat::Interstitial, {}, joined);
}

void SimulatedAdMediation::ShowMediationDebugger() {
    Record("ShowMediationDebugger");
    Log::Info("the simulated ad mediation has no debugger; {} calls recorded", calls_.size());
}

void SimulatedAdMediation::LoadAd(AdFormat format, const std::string& adUnitId) {
    Record("LoadAd", format, adUnitId);
    if (!initialized_) {
        // The early request leaves units_ untouched, so the same unit can be loaded normally once
        // initialisation is done.
        After(0, [this, format, adUnitId] {
            OnAdLoadFailed.Invoke(format, adUnitId, AdError{kNotInitialized, "SDK not initialized"});
        });
        return;
    }
    // A unit that is loading, or a full-screen one already filled, gets no event from a further
    // request, so callers cannot count on one outcome per LoadAd.
    Unit& unit = units_[Key(format, adUnitId)];
    // A banner's load is a refresh: the advert it holds stays until a new one fills.
    if (unit.loading || (unit.ready && format != AdFormat::Banner)) return;
    unit.loading = true;
    After(script_.latencySeconds, [this, format, adUnitId] {
        Unit& u = units_[Key(format, adUnitId)];
        u.loading = false;
        // The draw lies in [0, 1) and the comparison is strict, so a rate of 1 fills every time
        // and 0 never does. The rate is read now, not at the request, so a SetScript in between
        // applies.
        const bool filled =
            std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < script_.FillRate(format);
        if (!filled) {
            OnAdLoadFailed.Invoke(format, adUnitId, AdError{kNoFill, "No fill"});
            return;
        }
        u.ready = true;
        if (format == AdFormat::Banner) bannerFilled_ = true;
        OnAdLoaded.Invoke(Info(format, adUnitId));
    });
}

bool SimulatedAdMediation::IsAdReady(AdFormat format, const std::string& adUnitId) const {
    const auto it = units_.find(Key(format, adUnitId));
    return it != units_.end() && it->second.ready;
}

// A refusal is reported through OnAdDisplayFailed on a later Tick. On success the flags change at
// once, before OnAdDisplayed, so a second ShowAd in the same frame is refused.
void SimulatedAdMediation::ShowAd(AdFormat format, const std::string& adUnitId,
                                  const std::string& placement) {
    Record("ShowAd", format, adUnitId, placement);
    const AdInfo info = Info(format, adUnitId, placement);
    Unit& unit = units_[Key(format, adUnitId)];
    const bool fails = script_.DisplayFails(format);
    // One full-screen advert at a time, as on a phone.
    if (format == AdFormat::Banner || !unit.ready || unit.showing || showing_ || fails) {
        const AdError error = fails && unit.ready ? AdError{kDisplayFailed, "Simulated display failure"}
                                                  : AdError{kNotReady, "Ad not ready"};
        // A simulated failure uses up the advert, so the unit must load again; a "not ready"
        // refusal keeps whatever the unit holds.
        if (error.code == kDisplayFailed) unit.ready = false;
        After(0, [this, info, error] { OnAdDisplayFailed.Invoke(info, error); });
        return;
    }
    unit.ready = false;
    unit.showing = true;
    // The next After call takes number seq_ + 1, so the token differs for each show and is at
    // least 1. That leaves 0 free for CloseAd to mark an early close.
    const std::uint64_t token = seq_ + 1;
    showing_ = Showing{info, clock_->MonotonicSeconds() + script_.displaySeconds, token};
    After(0, [this, info] {
        OnAdDisplayed.Invoke(info);
        OnAdRevenuePaid.Invoke(info);
        if (script_.clickOnShow) OnAdClicked.Invoke(info);
    });
    // The token stops a stale close from ending a later show: if a 3 s advert is closed at 1 s and
    // another opens at 2 s, the closure due at 3 s does nothing.
    After(script_.displaySeconds, [this, token] {
        if (showing_ && showing_->token == token) Finish(true);
    });
}

// Needs showing_ to be set, which both callers check. The info is copied because reset destroys
// the original, and the state is cleared before the events so that a handler can show the next
// advert. The reward comes before the hidden event.
void SimulatedAdMediation::Finish(bool watchedToTheEnd) {
    const AdInfo info = showing_->info;
    showing_.reset();
    units_[Key(info.format, info.adUnitId)].showing = false;
    if (info.format == AdFormat::Rewarded && watchedToTheEnd && script_.rewardGranted)
        OnAdRewarded.Invoke(info, script_.reward);
    OnAdHidden.Invoke(info);
}

// An advert past its time, or one CloseAd was called on, is still reported until a Tick finishes
// it; the clamp keeps its seconds from going negative.
std::optional<SimulatedAdMediation::OnScreen> SimulatedAdMediation::FullScreenAd() const {
    if (!showing_) return std::nullopt;
    return OnScreen{showing_->info.format, showing_->info.adUnitId, showing_->info.placement,
                    std::max(0.0, showing_->closesAt - clock_->MonotonicSeconds())};
}

// A second call before the next Tick queues another closure, which then finds no advert with token
// 0.
void SimulatedAdMediation::CloseAd() {
    if (!showing_) return;
    Record("CloseAd", showing_->info.format, showing_->info.adUnitId, showing_->info.placement);
    // The close lands with the next outcomes, from Tick like every other event; the timed close no longer
    // matches.
    showing_->token = 0;
    After(0, [this] {
        if (showing_ && showing_->token == 0) Finish(false);
    });
}

void SimulatedAdMediation::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    Record("CreateBanner", AdFormat::Banner, adUnitId,
           position == BannerPosition::TopCenter ? "top" : "bottom");
    banners_[adUnitId].position = position;
}

void SimulatedAdMediation::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                                   const std::string& value) {
    Record("SetBannerExtraParameter", AdFormat::Banner, adUnitId, key + "=" + value);
    banners_[adUnitId].extras[key] = value;
}

void SimulatedAdMediation::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    Record("SetBannerBackgroundColor", AdFormat::Banner, adUnitId);
    banners_[adUnitId].background = color;
}

void SimulatedAdMediation::StopBannerAutoRefresh(const std::string& adUnitId) {
    Record("StopBannerAutoRefresh", AdFormat::Banner, adUnitId);
    banners_[adUnitId].autoRefresh = false;
}

void SimulatedAdMediation::SetBannerPosition(const std::string& adUnitId, BannerPosition position) {
    Record("SetBannerPosition", AdFormat::Banner, adUnitId,
           position == BannerPosition::TopCenter ? "top" : "bottom");
    banners_[adUnitId].position = position;
}

void SimulatedAdMediation::ShowBanner(const std::string& adUnitId) {
    Record("ShowBanner", AdFormat::Banner, adUnitId);
    const auto it = banners_.find(adUnitId);
    if (it == banners_.end()) {
        Log::Warning("ShowBanner for a banner that was never created");
        return;
    }
    if (it->second.visible) return;
    it->second.visible = true;
    const Unit& unit = units_[Key(AdFormat::Banner, adUnitId)];
    // A load started here ends in a later Tick, even with no latency, so the check below finds
    // only an advert that was filled earlier.
    if (script_.bannerAutoLoad && it->second.autoRefresh && !unit.ready && !unit.loading)
        LoadAd(AdFormat::Banner, adUnitId);
    if (IsAdReady(AdFormat::Banner, adUnitId)) {
        const AdInfo info = Info(AdFormat::Banner, adUnitId);
        After(0, [this, info] {
            OnAdDisplayed.Invoke(info);
            OnAdRevenuePaid.Invoke(info);
        });
    }
}

void SimulatedAdMediation::HideBanner(const std::string& adUnitId) {
    Record("HideBanner", AdFormat::Banner, adUnitId);
    const auto it = banners_.find(adUnitId);
    if (it != banners_.end()) it->second.visible = false;
}

bool SimulatedAdMediation::IsBannerVisible(const std::string& adUnitId) const {
    const auto it = banners_.find(adUnitId);
    return it != banners_.end() && it->second.visible;
}

bool SimulatedAdMediation::IsBannerOnScreen(const std::string& adUnitId) const {
    return IsBannerVisible(adUnitId) && IsAdReady(AdFormat::Banner, adUnitId);
}

std::vector<std::string> SimulatedAdMediation::BannerIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, banner] : banners_) ids.push_back(id);
    return ids;
}

float SimulatedAdMediation::AdaptiveBannerHeight(float widthDp) const {
    // No banner has ever held an advert: nothing needs room yet.
    if (!bannerFilled_) return 0;
    // 50 dp of height per 320 dp of width: 500 dp gives 78.125, rounded to 78, and 1000 dp gives
    // 156.25, capped at 90.
    return std::round(std::clamp(widthDp * 50.0f / 320.0f, 50.0f, 90.0f));
}

// y grows upward, so a top banner starts at the screen height less its own. On the default 1080 by
// 1920 screen the density is 1080 / 360 = 3; once a banner has filled, 360 dp gives 56 dp, which
// is 168 pixels, and y is 1752.
Rect SimulatedAdMediation::BannerLayout(const std::string& adUnitId) const {
    const auto it = banners_.find(adUnitId);
    if (it == banners_.end()) return {};
    // The banner takes the full width.
    const float density = density_ > 0 ? density_ : screenWidth_ / 360.0f;
    const float height = AdaptiveBannerHeight(screenWidth_ / density) * density;
    const float y = it->second.position == BannerPosition::TopCenter ? screenHeight_ - height : 0.0f;
    return {0.0f, y, screenWidth_, height};
}

}  // namespace engine
