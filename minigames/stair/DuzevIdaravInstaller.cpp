/*
 * Binds the stair scene's objects and settings into the container. Inject must run first, because
 * InstallBindings reads a remote flag that picks the barrier templates. Scene objects are bound
 * weakly, and many values are limited to the one class that receives them, with an id where
 * several share a type. The stair, barrier and star pools build on one object maker. The
 * framework's run is installed before the stair score manager and the objects that follow it.
 */
#include "minigames/stair/DuzevIdaravInstaller.h"

#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/render/Material.h"
#include "engine/signals/Signals.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/framework/impact/MiniGameImpactAccumulator.h"
#include "minigames/framework/progress/MiniGameExperienceAccumulator.h"
#include "minigames/framework/session/MiniGameSceneBindings.h"
#include "minigames/framework/tutorial/MiniGamesTutorialInstaller.h"
#include "minigames/stair/BallController.h"
#include "minigames/stair/DuzevIdaravPresentation.h"
#include "minigames/stair/DuzevIdaravProgressManager.h"
#include "minigames/stair/DuzevIdaravSession.h"
#include "minigames/stair/DuzevIdaravTutorial.h"
#include "minigames/stair/StairPools.h"
#include "minigames/stair/StairSpawner.h"
#include "minigames/stair/StairsMover.h"
#include "ui/effects/FogFilter.h"
#include "ui/effects/SpeedLineFilter.h"
#include "ui/minigames/stair/DuzevIdaravCounterEffect.h"

namespace Game::MiniGames::DuzevIdarav {

namespace {
// T is deduced from the reference when it isn't named; Into is the class allowed to receive the
// object. An empty id leaves the binding to be found by type alone.
template <class T, class Into>
void BindSceneObject(engine::Container& c, const engine::Ref<T>& object, std::string_view id = {}) {
    // A reference the scene left unset adds no binding at all, rather than a binding to null.
    if (!object) return;
    auto binder = c.Bind<T>().FromWeak(object.Weak());
    if (!id.empty()) binder.WithId(std::string(id));
    binder.template WhenInjectedInto<Into>();
}
}  // namespace

void DuzevIdaravInstaller::Inject(engine::Injector& in) {
    in.Resolve(_remoteConfig);
    in.TryResolve(_impact);
    in.TryResolve(_experience);
}

void DuzevIdaravInstaller::InstallBindings(engine::Container& c) {
    // 1, 2: the barrier look and the game's signals.
    _usePeaks = _remoteConfig->GetValue("usePeaks").BoolValue();
    c.DeclareSignal<UpdateLoopTimeSignal>().OptionalSubscriber();
    c.DeclareSignal<UnlockLimitForXAxisMovement>().OptionalSubscriber();

    // 3: the combo look.
    c.Bind<StairEffectManager>().AsSingle().NonLazy();
    BindSceneObject<UI::MiniGames::Stair::DuzevIdaravCounterEffect, StairEffectManager>(
        c, _values.duzevIdaravCounterEffect);
    BindSceneObject<UI::Effects::SpeedLineFilter, StairEffectManager>(c, _values.speedLineFilter);
    BindSceneObject<UI::Effects::FogFilter, DuzevIdaravProgressManager>(c, _values.fogFilter);

    // 4: the sounds.
    c.Bind<DuzevIdaravAudioManager, IDuzevIdaravAudioManager>()
        .To<DuzevIdaravAudioManager>()
        .AsSingle()
        .NonLazy();
    // All six are prefabs, so their type can't tell them apart. The ids are the ones
    // DuzevIdaravAudioManager asks for in its Inject, and a change must be made on both sides.
    const std::pair<std::string_view, const engine::Prefab*> sounds[] = {
        {DuzevIdaravIds::AUDIO_DEAD, &_values.deadAudio},
        {DuzevIdaravIds::AUDIO_STAIR, &_values.stairAudio},
        {DuzevIdaravIds::AUDIO_STAR, &_values.starAudio},
        {DuzevIdaravIds::AUDIO_RESPAWN, &_values.respawnAudio},
        {DuzevIdaravIds::BACKGROUND_AUDIO, &_values.backgroundAudioSource},
        {DuzevIdaravIds::STARCOMBO_AUDIO, &_values.starComboAudio}};
    // A sound the scene left out is not bound; the audio manager resolves each one as optional and
    // skips what it didn't get.
    for (const auto& [id, prefab] : sounds)
        if (*prefab)
            c.BindValue<engine::Prefab>(*prefab)
                .WithId(std::string(id))
                .WhenInjectedInto<DuzevIdaravAudioManager>();

    // 5, 6: the conveyor, and where new stairs start.
    c.Bind<StairsMover>().AsSingle().NonLazy();
    // The position is read once, at install time, so moving the start point later does not change
    // the bound value. Without a start point a default vector is bound, and the id still resolves.
    engine::Transform* start = _values.startPoint.Get();
    c.BindValue<engine::Vector3>(start ? start->GetPosition() : engine::Vector3{})
        .WithId(std::string(DuzevIdaravIds::STARTPOINT_ID));

    // 7: the framework's run (and 9, 12's accumulator and 13 with it), then the stair score manager.
    MiniGameSceneBindings::Install(c);
    c.Bind<DuzevIdaravProgressManager>().AsSingle().NonLazy();
    BindSceneObject<engine::Text, DuzevIdaravProgressManager>(c, _values.score,
                                                              DuzevIdaravIds::SCORE_TEMPLATE_ID);
    // Bound even if the scene's palette is empty, unlike the two materials below, which are bound
    // only when set.
    c.Bind<EnvironmentPalette>()
        .FromInstance(std::make_shared<EnvironmentPalette>(EnvironmentPalette{_values.paletteEnvironment}))
        .WhenInjectedInto<DuzevIdaravProgressManager>();
    // The stair and peak materials have the same type and the same receiver, so only the id
    // separates them.
    if (_values.stairMaterial)
        c.Bind<engine::Material>()
            .FromInstance(_values.stairMaterial)
            .WithId(std::string(DuzevIdaravIds::STAIR_MATERIAL))
            .WhenInjectedInto<DuzevIdaravProgressManager>();
    if (_values.peaksMaterial)
        c.Bind<engine::Material>()
            .FromInstance(_values.peaksMaterial)
            .WithId(std::string(DuzevIdaravIds::PEAK_MATERIAL))
            .WhenInjectedInto<DuzevIdaravProgressManager>();

    // 8: the pools and the spawner.
    const SceneObjectMaker maker(c.weak_from_this(), _values.stairsPoolTransform);
    // The maker was given a weak pointer to the container. The pools are held by that container,
    // so a strong pointer would close a cycle and neither would ever be freed.
    c.Bind<StairsPool>().FromInstance(std::make_shared<StairsPool>(
        std::make_shared<StairsCreator>(maker, _values.stairTemplate, _values.dinamicStairTemplate)));
    c.Bind<PreInstalledStairs>().FromInstance(
        std::make_shared<PreInstalledStairs>(PreInstalledStairs{_values.preInstalledStairs}));
    // The flag swaps the whole set: true takes the peaks, false the trash. The id list and the
    // pool below must come from the same set, or an id could be listed that the pool has no prefab
    // for.
    const auto& barrierTemplates = _usePeaks ? _values.peakTemplates : _values.trashTemplates;
    auto ids = std::make_shared<BarrierTemplates>();
    for (const auto& [id, prefab] : barrierTemplates) ids->ids.push_back(id);
    c.Bind<BarrierTemplates>().FromInstance(ids);
    c.Bind<BarriersPool>().FromInstance(
        std::make_shared<BarriersPool>(std::make_shared<BarriersCreator>(maker, barrierTemplates)));
    // The count and the template are copied into locals so that the factory below captures values
    // and not the installer, whose lifetime it then does not depend on.
    const int stars = _values.starsToPreInstantiateCount;
    const engine::Prefab starTemplate = _values.star;
    // Built by a factory when the container first creates it, unlike the stair and barrier pools,
    // which are made right here.
    c.Bind<StarsPool>()
        .FromMethod([maker, starTemplate, stars](engine::Injector&) {
            return std::make_shared<StarsPool>(std::make_shared<StarsCreator>(maker, starTemplate), stars);
        })
        .AsSingle()
        .NonLazy();
    c.Bind<StairSpawner>().AsSingle().NonLazy();

    // 10, 11: the ball and the hand's hint.
    if (_values.ballController) c.Bind<BallController>().FromWeak(_values.ballController.Weak()).NonLazy();
    // The wrapper is bound even when the scene has no hand, so the tutorial gets the object and
    // has to look inside it.
    c.Bind<TutorialHand>()
        .FromInstance(std::make_shared<TutorialHand>(TutorialHand{_values.hand}))
        .WhenInjectedInto<DuzevIdaravTutorial>();
    c.Bind<DuzevIdaravTutorial>().AsSingle().NonLazy();

    // 12: every bounce counts; a continued run keeps its impact session.
    if (auto carried = c.TryResolve<StairProgressData>(); carried && !carried->IsNull())
        c.BindValue<bool>(true).WithId(std::string(DuzevIdaravIds::RESPAWN_ID));
    // The flag above is bound only when carried progress exists and is not null. In a fresh run
    // its id therefore has no binding, which is different from a bound false.
    c.Bind<DuzevIdaravPropertiesImpactManager>().AsSingle().NonLazy();

    // 14, 15: the camera, the start and the continue.
    if (_values.cameraAdjuster)
        c.Bind<DuzevIdaravCameraAdjuster>().FromWeak(_values.cameraAdjuster.Weak()).NonLazy();
    c.Bind<DuzevIdaravStartGameProvider>().AsSingle().NonLazy();
    c.Bind<DuzevIdaravRespawnHandler>().AsSingle().NonLazy();

    // 16: the first-run game.
    c.Install<MiniGamesTutorialInstaller<TutorialStairsManager>>();
}

}  // namespace Game::MiniGames::DuzevIdarav
