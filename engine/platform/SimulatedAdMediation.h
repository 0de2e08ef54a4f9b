#pragma once
// The desktop's ad mediation: no network, no ads. Loads fill with a set probability after a latency in
// real time; shows display, optionally click, optionally reward, then close after the display time or when
// CloseAd() is called (the stand-in advert's close button). What is on screen can be read for the
// stand-in to draw. Everything it was asked is recorded. Events fire from Tick(), which the frame loop
// calls (PlatformServices::AttachTo).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/platform/IAdMediation.h"

namespace engine {

class Settings;

class SimulatedAdMediation final : public IAdMediation {
public:
    struct Script {
        double fillRate = 1;          // chance that a load fills, 0..1
        double latencySeconds = 0.5;  // real time from a request to its outcome
        double displaySeconds = 0;    // real time an ad stays open before it closes
        bool rewardGranted = true;    // whether a closed rewarded ad pays out
        bool displayFails = false;
        bool clickOnShow = false;
        AdReward reward{"coins", 1};
        double revenue = 0.01;
        std::string networkName = "Simulated";
        std::uint64_t seed = 1;  // of the fill draws
        // Per-format outcomes, where they differ from the ones above.
        struct FormatOutcome {
            std::optional<double> fillRate;
            std::optional<bool> displayFails;
        };
        std::map<AdFormat, FormatOutcome> perFormat;
        // A banner left on automatic refresh loads itself when first shown. Off, a banner fills only when
        // asked to load, so a run that never asks shows none and keeps its layout.
        bool bannerAutoLoad = false;

        double FillRate(AdFormat format) const;
        bool DisplayFails(AdFormat format) const;
    };
    // The full-screen advert being shown.
    struct OnScreen {
        AdFormat format = AdFormat::Interstitial;
        std::string adUnitId;
        std::string placement;
        double secondsLeft = 0;  // until it closes by itself
    };
    // One line per call, e.g. {"LoadAd", Rewarded, "unit", ""}, with its time on the monotonic clock.
    struct Call {
        std::string method;
        AdFormat format = AdFormat::Interstitial;
        std::string adUnitId;
        std::string detail;
        double time = 0;
    };

    // Reads "ads.fillRate", "ads.latencySeconds", "ads.displaySeconds", "ads.rewardGranted",
    // "ads.bannerAutoLoad", and per format ("interstitial", "rewarded", "banner") "ads.<format>.fillRate" and
    // "ads.<format>.displayFails". In a window an advert stays 5 s unless set; elsewhere it closes at once.
    static Script ScriptFromSettings(const Settings& settings, bool windowed = false);

    SimulatedAdMediation(Script script, std::shared_ptr<IClock> clock);

    void SetScript(Script script) {
        script_ = std::move(script);
        rng_.seed(script_.seed);
    }
    const Script& GetScript() const { return script_; }
    const std::vector<Call>& Calls() const { return calls_; }
    bool HasUserConsent() const override { return consent_; }
    const std::vector<std::string>& TargetingKeywords() const { return keywords_; }
    // Runs the outcomes that are due by the clock.
    void Tick();
    std::optional<OnScreen> FullScreenAd() const;
    // Closes the full-screen advert now: a rewarded one closed before its time pays nothing.
    void CloseAd();
    // A banner is on screen when it is shown and holds an advert.
    bool IsBannerOnScreen(const std::string& adUnitId) const;
    // The banners created, for whoever draws them.
    std::vector<std::string> BannerIds() const;

    void SetSdkKey(std::string key) override;
    void Initialize() override;
    bool IsInitialized() const override { return initialized_; }
    void SetHasUserConsent(bool consent) override;
    void SetTargetingKeywords(std::vector<std::string> keywords) override;
    void ShowMediationDebugger() override;

    void LoadAd(AdFormat format, const std::string& adUnitId) override;
    bool IsAdReady(AdFormat format, const std::string& adUnitId) const override;
    void ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement) override;

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                 const std::string& value) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
    void StopBannerAutoRefresh(const std::string& adUnitId) override;
    void SetBannerPosition(const std::string& adUnitId, BannerPosition position) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    bool IsBannerVisible(const std::string& adUnitId) const override;
    Rect BannerLayout(const std::string& adUnitId) const override;
    float AdaptiveBannerHeight(float widthDp) const override;

    // The screen size banners are laid out in, and its pixels per density-independent pixel (0: the
    // screen is 360 dp wide).
    void SetScreenSize(float width, float height, float density = 0) {
        screenWidth_ = width;
        screenHeight_ = height;
        density_ = density;
    }

private:
    struct Unit {
        bool loading = false;
        bool ready = false;
        bool showing = false;
    };
    struct Banner {
        BannerPosition position = BannerPosition::TopCenter;
        bool visible = false;
        bool autoRefresh = true;
        Color background;
        std::map<std::string, std::string> extras;
    };
    struct Showing {
        AdInfo info;
        double closesAt = 0;
        std::uint64_t token = 0;
    };
    struct Pending {
        double due;
        std::uint64_t seq;
        std::function<void()> run;
    };
    void Record(std::string method, AdFormat format = AdFormat::Interstitial, std::string unit = {},
                std::string detail = {});
    void After(double seconds, std::function<void()> run);
    AdInfo Info(AdFormat format, const std::string& unit, const std::string& placement = {}) const;
    static std::string Key(AdFormat format, const std::string& unit);
    void Finish(bool watchedToTheEnd);

    Script script_;
    std::shared_ptr<IClock> clock_;
    std::mt19937_64 rng_;
    std::vector<Call> calls_;
    std::vector<Pending> pending_;
    std::uint64_t seq_ = 0;
    std::map<std::string, Unit> units_;
    std::map<std::string, Banner> banners_;
    std::vector<std::string> keywords_;
    std::optional<Showing> showing_;
    bool bannerFilled_ = false;
    bool initialized_ = false;
    bool initializing_ = false;
    bool consent_ = false;
    float screenWidth_ = 1080;
    float screenHeight_ = 1920;
    float density_ = 0;
};

}  // namespace engine
