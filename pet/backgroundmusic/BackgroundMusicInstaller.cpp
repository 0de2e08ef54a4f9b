/*
 * Picks a day track by the remote variant and binds it, the sleep track and the manager that plays
 * them. With no day track it returns before the first binding, so the scene then gets no music
 * manager from here either.
 */
#include "pet/backgroundmusic/BackgroundMusicInstaller.h"

#include <string>

#include "engine/core/Log.h"
#include "pet/backgroundmusic/BackgroundMusicManager.h"

namespace Game::BackgroundMusic {

std::size_t BackgroundMusicInstaller::TrackIndex(std::int64_t variant, std::size_t count) {
    // Variant 3 with two tracks gives index 2, which is not below 2, so track 0 is used.
    const std::size_t index = variant == 3 ? 2 : variant == 2 ? 1 : 0;
    if (index < count) return index;
    engine::Log::Warning("the scene has no day track for background music variant {}; the first one plays", variant);
    return 0;
}

void BackgroundMusicInstaller::InstallBindings(engine::Container& container) {
    if (_backgorundMusics.empty()) {
        engine::Log::Error("the scene has no day track; it has no background music");
        return;
    }
    const std::size_t index = TrackIndex(_remoteConfigService->GetValue(kVariantKey).LongValue(), _backgorundMusics.size());
    // Both sources have the same type; the id alone tells them apart.
    container.Bind<engine::AudioSource>()
        .FromWeak(_backgorundMusics[index].Weak())
        .WithId(std::string(BACKGROUND_MUSIC_ID));
    container.Bind<engine::AudioSource>()
        .FromWeak(_sleepBackGroundMusic.Weak())
        .WithId(std::string(SLEEP_BACKGROUND_MUSIC_ID));
    container.Bind<BackgroundMusicManager, IBackgroundMusicManager>()
        .To<BackgroundMusicManager>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::BackgroundMusic
