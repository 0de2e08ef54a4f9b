#pragma once
// Shows the energy screen and unloads every context scene: the energy context has none.
#include <memory>

#include "home/commands/gameplay/contexts/BaseContextApplyingCommand.h"
#include "home/contexts/GameContextsLoader.h"

namespace Game::Commands::Gameplay::Contexts {

class ApplyEnergyContext final : public BaseContextApplyingCommand {
public:
    void Inject(engine::Injector& in);
    Game::Contexts::ContextController::ContextType GameContextPropertyType() const override {
        return Game::Contexts::ContextController::ContextType::Energy;
    }

protected:
    engine::Task<> Apply() override;

private:
    std::shared_ptr<Game::Contexts::GameContextsLoader> _contextsLoader;
};

}  // namespace Game::Commands::Gameplay::Contexts
