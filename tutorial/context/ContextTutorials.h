#pragma once
// The four context tutorials and their installers, in the order they open the contexts.
#include <memory>
#include <utility>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/di/Installer.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "tutorial/context/BaseContextTutorialManager.h"

namespace Game::Tutorial::Context {

class MoodContextTutorialManager final : public BaseContextTutorialManager {
public:
    static constexpr TutorialStep kStep = TutorialStep::MoodContext;
    MoodContextTutorialManager()
        : BaseContextTutorialManager(kStep, {}, {TutorialStep::Squishing}, {ContextType::Mood}, ContextType::Mood) {}
    // "fullQuorbelineTutorial" off: the first mini-game must be opened too.
    void Inject(engine::Injector& in) override;
};

class SatietyContextTutorialManager final : public BaseContextTutorialManager {
public:
    static constexpr TutorialStep kStep = TutorialStep::SatietyContext;
    SatietyContextTutorialManager()
        : BaseContextTutorialManager(kStep, {TutorialStep::MoodContext}, {TutorialStep::Feeding},
                                     {ContextType::Mood, ContextType::Satiety}, ContextType::Satiety) {}
};

class HygieneContextTutorialManager final : public BaseContextTutorialManager {
public:
    static constexpr TutorialStep kStep = TutorialStep::HygieneContext;
    HygieneContextTutorialManager()
        : BaseContextTutorialManager(kStep, {TutorialStep::MoodContext, TutorialStep::SatietyContext},
                                     {TutorialStep::Washing},
                                     {ContextType::Mood, ContextType::Satiety, ContextType::Hygiene},
                                     ContextType::Hygiene) {}
};

class EnergyContextTutorialManager final : public BaseContextTutorialManager {
public:
    static constexpr TutorialStep kStep = TutorialStep::EnergyContext;
    EnergyContextTutorialManager()
        : BaseContextTutorialManager(
              kStep, {TutorialStep::MoodContext, TutorialStep::SatietyContext, TutorialStep::HygieneContext},
              {TutorialStep::Sleeping, TutorialStep::TimeSkip},
              {ContextType::Mood, ContextType::Satiety, ContextType::Hygiene, ContextType::Energy},
              ContextType::Energy) {}
};

// Binds T, with the arrow, hand and overlay for it alone, only while T's step is open.
template <class T>
class BaseContextTutorialInstaller final : public engine::Installer {
public:
    explicit BaseContextTutorialInstaller(ContextTutorialObjects objects) : _objects(std::move(objects)) {}
    static constexpr TutorialStep TargetStep() { return T::kStep; }

    void Inject(engine::Injector& in) { in.Resolve(_tutorialService); }
    void InstallBindings(engine::Container& container) override {
        if (_tutorialService->IsStepCompleted(TargetStep())) return;
        container.Bind<ContextTutorialObjects>()
            .FromInstance(std::make_shared<ContextTutorialObjects>(_objects))
            .template WhenInjectedInto<T>();
        container.Bind<T, BaseContextTutorialManager, engine::IInitializable, engine::ITickable,
                       engine::ILateDisposable>()
            .template To<T>()
            .AsSingle()
            .NonLazy();
    }

private:
    ContextTutorialObjects _objects;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
};

using MoodContextTutorialInstaller = BaseContextTutorialInstaller<MoodContextTutorialManager>;
using SatietyContextTutorialInstaller = BaseContextTutorialInstaller<SatietyContextTutorialManager>;
using HygieneContextTutorialInstaller = BaseContextTutorialInstaller<HygieneContextTutorialManager>;
using EnergyContextTutorialInstaller = BaseContextTutorialInstaller<EnergyContextTutorialManager>;

// The home scene's context tutorials: the switch panel's tutorial arrow, a hand under it and a dimming
// overlay behind it, shared by the four (at most one is active at a time).
void InstallContextTutorials(engine::Container& homeScene);

}  // namespace Game::Tutorial::Context
