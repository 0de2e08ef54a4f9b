/*
 * Fills in the shower and the sound source where the constructor was given none, then registers
 * them together with the rinse's services. Scene objects are built before the binding starts,
 * because each is bound only if it exists. The services are bound either way, so a scene without a
 * shower or source still installs.
 */
#include "care/washing/ShoweringInstaller.h"

#include <string>

#include "care/washing/ShowerArt.h"
#include "care/washing/ShowerView.h"
#include "care/washing/ShoweringInputProcessor.h"
#include "care/washing/ShoweringManager.h"
#include "care/washing/ShoweringPropertiesImpactManager.h"
#include "care/washing/ShoweringSound.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"

namespace Game::Care::Washing {

namespace {
// The mixer group of the game's sound effects.
constexpr const char* kEffectsGroup = "Sfx";
constexpr const char* kHomeCameraId = "GameplayCamera";
}  // namespace

void ShoweringInstaller::BuildSceneContent(engine::Container& container) {
    auto* app = engine::App::TryCurrent();
    // Without a current app there is no asset root or mixer to build from; objects handed to the
    // constructor are still bound afterwards.
    if (!app) return;
    const auto root = app->Extension<engine::AssetCatalog>().Root();
    if (!_shower) {
        // A failure to load or create the art is logged and leaves the shower empty, so the sound
        // and all the services below are still set up.
        try {
            const auto art = ShowerArt::Load(root);
            auto camera = container.TryResolve<engine::Camera>(ShoweringInputProcessor::kCameraId);
            // Until the scene brings its own camera, the one that shows the pet at home.
            if (!camera) camera = container.TryResolve<engine::Camera>(kHomeCameraId);
            _shower = engine::Ref<ShowerView>(art->Create(art->PlaceFor(camera.get())));
        } catch (const std::exception& e) {
            engine::Log::Error("The washing scene has no shower: {}", e.what());
        }
    }
    if (!_showeringSource) {
        auto* group = engine::AudioSystem::Of(*app).Mixer().FindGroup(kEffectsGroup);
        auto clip = engine::AudioClip::LoadWav(root / kShowerClip);
        if (!clip) engine::Log::Warning("The shower is silent: {} is missing", kShowerClip);
        auto* go = engine::GameObject::Create("ShoweringSound");
        // This source stays silent itself: it is the template that ShoweringSound copies. It loops
        // because the water has to last as long as the head is held.
        _showeringSource = engine::Ref<engine::AudioSource>(go->AddComponent<engine::AudioSource>(engine::AudioSourceSettings{
            .clip = std::move(clip), .volume = 0.6f, .loop = true, .playOnAwake = false, .outputAudioMixerGroup = group}));
    }
}

void ShoweringInstaller::InstallBindings(engine::Container& container) {
    BuildSceneContent(container);
    // ShoweringSound looks the source up under the same id; bound without it, the lookup would
    // miss.
    if (_showeringSource)
        container.Bind<engine::AudioSource>()
            .FromWeak(_showeringSource.Weak())
            .WithId(std::string(ShoweringSound::kSourceId));
    if (_shower) container.Bind<ShowerView>().FromWeak(_shower.Weak());
    // A single shared instance matters here: the manager drives it with pointers while the impact
    // manager listens to its events, and two separate instances would never meet.
    container.Bind<ShoweringInputProcessor, engine::IInitializable, engine::ILateDisposable>()
        .To<ShoweringInputProcessor>()
        .AsSingle()
        .NonLazy();
    container.Bind<ShoweringManager, engine::IInitializable, engine::ILateDisposable>()
        .To<ShoweringManager>()
        .AsSingle()
        .NonLazy();
    container.Bind<ShoweringPropertiesImpactManager, engine::IInitializable, engine::ILateDisposable>()
        .To<ShoweringPropertiesImpactManager>()
        .AsSingle()
        .NonLazy();
    container.Bind<ShoweringSound, engine::IInitializable, engine::ILateDisposable>()
        .To<ShoweringSound>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::Care::Washing
