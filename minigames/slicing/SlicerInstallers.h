/*
 * Wires three slicers into the scene's container. For each one, InstallBindings first declares the
 * signals and then gives BindSlicer a factory, which the container runs later with an injector to
 * collect the slicer's dependencies. All three factories resolve the same SignalBus and
 * SlicingManager types. The danger slicer also asks for the special one, and that dependency runs
 * one way only.
 */
#pragma once
// Each slicer's installer declares the signals its slicer fires (no subscriber required) and binds the
// slicer, shared and made when the scene starts, with the game camera.
#include <memory>

#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/signals/Signals.h"
#include "foundation/engine/input/IInputService.h"
#include "foundation/utils/timescale/TimeScaleManager.h"
#include "minigames/slicing/CommonItemSlicer.h"
#include "minigames/slicing/DangerItemSlicer.h"
#include "minigames/slicing/SlicingManager.h"
#include "minigames/slicing/SlicingSignals.h"
#include "minigames/slicing/SpawningManager.h"
#include "minigames/slicing/SpecialItemSlicer.h"

namespace engine {
class Camera;
}

namespace Game::MiniGames::ZuvurOvezu {

// T is the concrete slicer. It has to implement both IInitializable and IDisposable, because it is
// bound under those interfaces as well as its own type.
template <class T>
class BaseSlicerInstaller {
public:
    virtual ~BaseSlicerInstaller() = default;
    explicit BaseSlicerInstaller(engine::Container& container) : Container(container) {}
    virtual void InstallBindings(engine::Camera* camera) = 0;

protected:
    // The factory is copied into the binding and runs after InstallBindings has returned, so a
    // lambda passed here must own its captures and not refer to locals.
    template <class F>
    void BindSlicer(F make) {
        // One binding covers all three types, so the interfaces lead to the same single instance.
        // NonLazy is needed because nothing may ever ask for the slicer itself.
        Container.Bind<T, engine::IInitializable, engine::IDisposable>()
            .FromMethod([make](engine::Injector& in) { return make(in); })
            .AsSingle()
            .NonLazy();
    }
    // Held by reference, so the container must outlive the installer.
    engine::Container& Container;
};

class CommonItemSlicerInstaller final : public BaseSlicerInstaller<CommonItemSlicer> {
public:
    using BaseSlicerInstaller::BaseSlicerInstaller;
    void InstallBindings(engine::Camera* camera) override {
        Container.DeclareSignal<CommonItemSlicingSignal>().OptionalSubscriber();
        // The camera is captured as a Ref, not a raw pointer, and Get is called only when the
        // slicer is made.
        BindSlicer([camera = engine::Ref<engine::Camera>(camera)](engine::Injector& in) {
            return std::make_shared<CommonItemSlicer>(in.Resolve<engine::SignalBus>(), camera.Get(), in.Resolve<SlicingManager>());
        });
    }
};

class DangerItemSlicerInstaller final : public BaseSlicerInstaller<DangerItemSlicer> {
public:
    using BaseSlicerInstaller::BaseSlicerInstaller;
    void InstallBindings(engine::Camera* camera) override {
        Container.DeclareSignal<DangerItemSlicedSignal>().OptionalSubscriber();
        BindSlicer([camera = engine::Ref<engine::Camera>(camera)](engine::Injector& in) {
            // TryResolve marks the special slicer as optional here, while the other dependencies
            // are required.
            return std::make_shared<DangerItemSlicer>(in.Resolve<engine::SignalBus>(), camera.Get(), in.Resolve<SlicingManager>(),
                                                      in.Resolve<SpawningManager>(), in.TryResolve<SpecialItemSlicer>());
        });
    }
};

class SpecialItemSlicerInstaller final : public BaseSlicerInstaller<SpecialItemSlicer> {
public:
    using BaseSlicerInstaller::BaseSlicerInstaller;
    void InstallBindings(engine::Camera* camera) override {
        Container.DeclareSignal<SpecialItemSlicingSignal>().OptionalSubscriber();
        Container.DeclareSignal<SpecialItemHitSignal>().OptionalSubscriber();
        // Input and time scale are the optional dependencies of this slicer; the spawning manager
        // is required.
        BindSlicer([camera = engine::Ref<engine::Camera>(camera)](engine::Injector& in) {
            return std::make_shared<SpecialItemSlicer>(
                in.Resolve<engine::SignalBus>(), camera.Get(), in.Resolve<SlicingManager>(),
                in.TryResolve<::Services::Input::IInputService>(), in.Resolve<SpawningManager>(),
                in.TryResolve<Utils::TimeScale::TimeScaleManager>());
        });
    }
};

}  // namespace Game::MiniGames::ZuvurOvezu
