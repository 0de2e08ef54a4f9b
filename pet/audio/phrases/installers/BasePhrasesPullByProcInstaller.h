#pragma once
// Binds one activity's phrase manager T, with its chance and pool visible to T only, unless the remote
// configuration has switched phrases off ("phrasesEnabled"): then nothing is bound and the activity is
// silent.
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/di/Installer.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace Game::Quorbeline::Audio::Phrases::Installers {

inline constexpr std::string_view kPhrasesEnabledKey = "phrasesEnabled";

template <class T>
class BasePhrasesPullByProcInstaller : public engine::Installer {
public:
    using Pool = std::vector<engine::Ref<engine::AudioSource>>;

    BasePhrasesPullByProcInstaller(float procChance, Pool sources)
        : _procChance(procChance), _sources(std::move(sources)) {}

    void Inject(engine::Injector& in) { in.Resolve(_remoteConfigService); }

    void InstallBindings(engine::Container& container) override {
        if (!_remoteConfigService->GetValue(kPhrasesEnabledKey).BoolValue()) return;
        container.BindValue<float>(_procChance).template WhenInjectedInto<T>();
        container.BindValue<Pool>(_sources).template WhenInjectedInto<T>();
        container.Bind<T>().template To<T>().AsSingle().NonLazy();
    }

private:
    float _procChance;
    Pool _sources;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
};

}  // namespace Game::Quorbeline::Audio::Phrases::Installers
