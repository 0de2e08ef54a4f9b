#pragma once
// Binds the day track the remote configuration picks ("backgroundMusicVariant": 2 the second, 3 the
// third, anything else the first), the sleep track, and the music manager, created at once.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/di/Installer.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace Game::BackgroundMusic {

class BackgroundMusicInstaller final : public engine::Installer {
public:
    static constexpr std::string_view BACKGROUND_MUSIC_ID = "BackGroundMusic";
    static constexpr std::string_view SLEEP_BACKGROUND_MUSIC_ID = "SleepBackGroundMusic";
    static constexpr std::string_view kVariantKey = "backgroundMusicVariant";

    BackgroundMusicInstaller(std::vector<engine::Ref<engine::AudioSource>> backgorundMusics,
                             engine::Ref<engine::AudioSource> sleepBackGroundMusic)
        : _backgorundMusics(std::move(backgorundMusics)), _sleepBackGroundMusic(std::move(sleepBackGroundMusic)) {}

    void Inject(engine::Injector& in) { in.Resolve(_remoteConfigService); }
    void InstallBindings(engine::Container& container) override;

    // The index of the day track a variant picks among count tracks; one the scene lacks gives the first.
    static std::size_t TrackIndex(std::int64_t variant, std::size_t count);

private:
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::vector<engine::Ref<engine::AudioSource>> _backgorundMusics;
    engine::Ref<engine::AudioSource> _sleepBackGroundMusic;
};

}  // namespace Game::BackgroundMusic
