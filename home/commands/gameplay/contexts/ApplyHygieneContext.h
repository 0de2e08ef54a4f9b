#pragma once
// Shows the hygiene screen, then, unless its scene is loaded, unloads every context scene and loads it.
#include <memory>

#include "home/commands/gameplay/contexts/BaseContextApplyingCommand.h"
#include "home/contexts/GameContextsLoader.h"

namespace Game::Commands::Gameplay::Contexts {

class ApplyHygieneContext final : public BaseContextApplyingCommand {
public:
    void Inject(engine::Injector& in);
    Game::Contexts::ContextController::ContextType GameContextPropertyType() const override {
        return Game::Contexts::ContextController::ContextType::Hygiene;
    }

protected:
    engine::Task<> Apply() override;

private:
    std::shared_ptr<Game::Contexts::GameContextsLoader> _contextsLoader;
};

}  // namespace Game::Commands::Gameplay::Contexts
