#pragma once
// A hygiene sub-context's screen, which owns that context's scene: appearing unloads every other context
// scene and loads its own, disappearing unloads it again. A scene that fails to load or unload is logged
// and the screen still completes its transition. Its close control runs TLeaving (back to the hygiene menu).
#include <exception>
#include <functional>
#include <memory>

#include "engine/async/Routines.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "contracts/home/commands/Command.h"
#include "contracts/home/contexts/ContextType.h"
#include "home/contexts/ContextTypeNames.h"
#include "home/contexts/GameContextsLoader.h"
#include "ui/kit/screens/FadingStackScreen.h"

namespace UI::Scenes::Quorbeline::Components::SubContextScreen {

template <class TLeaving>
class SubContextScreen : public UI::Kit::Screens::FadingStackScreen {
public:
    using ContextType = Game::Contexts::ContextController::ContextType;

    virtual ContextType TargetContext() const = 0;

    void Inject(engine::Injector& in) {
        _diContainer = in.GetContainer().shared_from_this();
        in.Resolve(_contextsLoader);
    }

    void OnAppear(std::function<void()> onComplete) override {
        engine::Ref<SubContextScreen> self(this);
        auto loader = _contextsLoader;
        const ContextType target = TargetContext();
        engine::Routines::Run([self, loader, target, onComplete]() -> engine::Task<> {
            if (self) co_await self->BeforeAppear();
            try {
                if (!loader->IsContextLoaded(target)) {
                    co_await loader->UnloadAllContexts();
                    co_await loader->LoadContextOf(target);
                }
            } catch (const std::exception& e) {
                engine::Log::Error("The {} screen's scene did not load: {}",
                                   Game::Contexts::ContextController::ContextTypeNames::NameOf(target), e.what());
            }
            if (self)
                self->FadingStackScreen::OnAppear(onComplete);
            else if (onComplete)
                onComplete();
        }).Forget();
    }

    void OnDisappear(std::function<void()> onComplete) override {
        engine::Ref<SubContextScreen> self(this);
        auto loader = _contextsLoader;
        const ContextType target = TargetContext();
        engine::Routines::Run([self, loader, target, onComplete]() -> engine::Task<> {
            if (self) co_await self->BeforeDisappear();
            try {
                co_await loader->UnloadContextOf(target);
            } catch (const std::exception& e) {
                engine::Log::Error("The {} screen's scene did not unload: {}",
                                   Game::Contexts::ContextController::ContextTypeNames::NameOf(target), e.what());
            }
            if (self)
                self->FadingStackScreen::OnDisappear(onComplete);
            else if (onComplete)
                onComplete();
        }).Forget();
    }

    engine::Task<> HandleClosePress() {
        auto container = _diContainer.lock();
        if (!container) co_return;
        auto command = Utils::Commands::Command::Create<TLeaving>(*container);
        co_await command->Execute();
    }

protected:
    SubContextScreen() = default;

    // Before the scene work of each transition; what is awaited here never stops the transition.
    virtual engine::Task<> BeforeAppear() { co_return; }
    virtual engine::Task<> BeforeDisappear() { co_return; }

    std::weak_ptr<engine::Container> _diContainer;
    std::shared_ptr<Game::Contexts::GameContextsLoader> _contextsLoader;
};

}  // namespace UI::Scenes::Quorbeline::Components::SubContextScreen
