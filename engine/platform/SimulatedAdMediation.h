#pragma once
// The desktop's ad mediation: no network, no ads. Loads fill with a set probability after a latency in
// real time; shows display, optionally click, optionally reward, then close. Everything it was asked is
// recorded. Events fire from Tick(), which the frame loop calls (PlatformServices::AttachTo).
#include <functional>
#include <map>
#include <memory>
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
    };
    // One line per call, e.g. {"LoadAd", Rewarded, "unit", ""}.
    struct Call {
        std::string method;
        AdFormat format = AdFormat::Interstitial;
        std::string adUnitId;
        std::string detail;
    };

    // Reads "ads.fillRate", "ads.latencySeconds", "ads.displaySeconds", "ads.rewardGranted".
    static Script ScriptFromSettings(const Settings& settings);

    SimulatedAdMediation(Script script, std::shared_ptr<IClock> clock);

    void SetScript(Script script) {
        script_ = std::move(script);
        rng_.seed(script_.seed);
    }
    const Script& GetScript() const { return script_; }
    const std::vector<Call>& Calls() const { return calls_; }
    bool HasUserConsent() const { return consent_; }
    const std::vector<std::string>& TargetingKeywords() const { return keywords_; }
    // Runs the outcomes that are due by the clock.
    void Tick();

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

    // The screen size banners are laid out in.
    void SetScreenSize(float width, float height) {
        screenWidth_ = width;
        screenHeight_ = height;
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

    Script script_;
    std::shared_ptr<IClock> clock_;
    std::mt19937_64 rng_;
    std::vector<Call> calls_;
    std::vector<Pending> pending_;
    std::uint64_t seq_ = 0;
    std::map<std::string, Unit> units_;
    std::map<std::string, Banner> banners_;
    std::vector<std::string> keywords_;
    bool initialized_ = false;
    bool initializing_ = false;
    bool consent_ = false;
    float screenWidth_ = 1080;
    float screenHeight_ = 1920;
};

}  // namespace engine
