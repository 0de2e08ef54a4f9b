/*
 * Registers everything bubble popping needs in the container. Unless the constructor was handed
 * content, it first builds its own under one "BubblesPop" object: one-shot droplet bursts and the
 * pop sources whose clips load. Sources are bound under the id that BubblesPopSound resolves,
 * bursts under the id of BubblesPopInputProcessor and visible to it alone. Both consumers are then
 * bound as non-lazy singletons.
 */
#include "care/washing/BubblesPopInstaller.h"

#include <string>

#include "care/washing/BubblesPopInputProcessor.h"
#include "care/washing/BubblesPopSound.h"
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
constexpr const char* kEffectsGroup = "Sfx";

// A small spray of droplets thrown outwards once; the pop processor colours it as the bubble.
engine::ParticleSystem* Burst(engine::Transform* parent, int index) {
    auto* go = engine::GameObject::Create("BubblePop" + std::to_string(index + 1), parent);
    auto* system = go->AddComponent<engine::ParticleSystem>();
    auto& main = system->Main();
    main.playOnAwake = false;
    main.loop = false;
    main.duration = 0.3f;
    main.startLifetime = engine::MinMaxCurve(0.25f, 0.4f);
    main.startSpeed = engine::MinMaxCurve(4, 7);
    main.startSize = engine::MinMaxCurve(0.2f, 0.45f);
    // World space leaves droplets already in flight where they are if the system is moved to the
    // next pop.
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    main.maxParticles = 32;
    // With a zero rate, the burst entry below is the only source of droplets.
    system->Emission().rateOverTime = 0;
    system->Emission().bursts = {engine::ParticleSystem::Burst{0, 14, 1, 0.01f}};
    system->Shape().shapeType = engine::ParticleSystemShapeType::Sphere;
    system->Shape().radius = 0.3f;
    system->SizeOverLifetime().enabled = true;
    system->SizeOverLifetime().start = 1;
    system->SizeOverLifetime().end = 0;
    return system;
}
}  // namespace

void BubblesPopInstaller::BuildSceneContent() {
    auto* root = engine::GameObject::Create("BubblesPop")->GetTransform();
    for (int i = 0; i < kBursts; ++i) _popParticles.emplace_back(Burst(root, i));
    // The bursts above need no running app, but the clips do: without one the scene still gets its
    // bursts and simply has no pop sources.
    auto* app = engine::App::TryCurrent();
    if (!app) return;
    const auto folder = app->Extension<engine::AssetCatalog>().Root();
    auto* group = engine::AudioSystem::Of(*app).Mixer().FindGroup(kEffectsGroup);
    for (int i = 0; i < kPopClips; ++i) {
        const std::string name = "audio/bubblePop" + std::to_string(i + 1) + ".wav";
        auto clip = engine::AudioClip::LoadWav(folder / name);
        // A missing clip is skipped, so there can be fewer sources than kPopClips. Numbers follow
        // the clip: without the second, the objects are BubblePopSound1 and BubblePopSound3.
        if (!clip) {
            engine::Log::Warning("A bubble pop is silent: {} is missing", name);
            continue;
        }
        auto* go = engine::GameObject::Create("BubblePopSound" + std::to_string(i + 1), root);
        _popSources.emplace_back(go->AddComponent<engine::AudioSource>(engine::AudioSourceSettings{
            .clip = std::move(clip), .volume = 0.8f, .playOnAwake = false, .outputAudioMixerGroup = group}));
    }
}

void BubblesPopInstaller::InstallBindings(engine::Container& container) {
    // The flag is set by the content constructor, so even empty lists passed there count as given
    // and nothing is built.
    if (!_contentGiven) BuildSceneContent();
    // Each live source gets its own binding under the same id, which is why BubblesPopSound
    // resolves a whole vector.
    for (const auto& source : _popSources)
        if (source) container.Bind<engine::AudioSource>().FromWeak(source.Weak()).WithId(std::string(BubblesPopSound::kSourcesId));
    for (const auto& system : _popParticles)
        if (system)
            container.Bind<engine::ParticleSystem>()
                .FromWeak(system.Weak())
                .WithId(std::string(BubblesPopInputProcessor::kParticlesId))
                .WhenInjectedInto<BubblesPopInputProcessor>();
    container.Bind<BubblesPopInputProcessor>().AsSingle().NonLazy();
    container.Bind<BubblesPopSound, engine::IInitializable, engine::ILateDisposable>()
        .To<BubblesPopSound>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::Care::Washing
