/*
 * Binds what lets fingers squeeze the body: the manager that follows them, the raycaster it aims
 * with, and up to three helpers chosen by the settings. Nothing is bound unless the scene already
 * has a SquishingController, which the manager resolves as a must.
 */
#include "care/squishing/ManualSquishingInstaller.h"

#include "care/squishing/ManualSquishingAnalyticsManager.h"
#include "care/squishing/ManualSquishingManager.h"
#include "care/squishing/ManualSquishingPropertiesImpactManager.h"
#include "care/squishing/ManualSquishingRaycaster.h"
#include "care/squishing/ManualSquishingRestrictionsManager.h"
#include "care/squishing/SquishingController.h"
#include "engine/core/Log.h"

namespace Game::Care {

void ManualSquishingInstaller::InstallBindings(engine::Container& container) {
    // Order matters: a controller bound after this installer is not seen, and squeezing stays off
    // for the scene with just this error logged.
    if (!container.HasBinding<SquishingController>()) {
        engine::Log::Error("squishing: the body is not squishable in this scene; fingers do not squeeze it");
        return;
    }
    container.Bind<ManualSquishingManager, engine::IInitializable, engine::IDisposable>()
        .To<ManualSquishingManager>()
        .AsSingle()
        .NonLazy();
    if (_settings.propertiesImpact)
        container.Bind<ManualSquishingPropertiesImpactManager, engine::IInitializable, engine::ILateDisposable>()
            .To<ManualSquishingPropertiesImpactManager>()
            .AsSingle()
            .NonLazy();
    if (_settings.analytics)
        container.Bind<ManualSquishingAnalyticsManager, engine::IInitializable, engine::IDisposable>()
            .To<ManualSquishingAnalyticsManager>()
            .AsSingle()
            .NonLazy();
    // May be left out because the manager asks for it with TryResolve; without it a touch is
    // grabbed with no question to the pet.
    if (_settings.restriction)
        container.Bind<ManualSquishingRestrictionsManager, engine::IInitializable>()
            .To<ManualSquishingRestrictionsManager>()
            .AsSingle()
            .NonLazy();
    container.Bind<ManualSquishingRaycaster>()
        .FromSubContainerResolve([planeDistance = _settings.planeDistance,
                                  dragAreaSize = _settings.verticesGroupSize](engine::Container& sub) {
            // Bound by bare type, a float and an int, so they stay in the sub-container, where
            // they cannot clash with other plain values of the scene.
            sub.BindValue(planeDistance);
            sub.BindValue(dragAreaSize);
            sub.Bind<ManualSquishingRaycaster, engine::IInitializable, engine::IDisposable>()
                .To<ManualSquishingRaycaster>()
                .AsSingle();
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::Care
