#pragma once
// Shows the satiety screen and unloads every context scene: the satiety context has none.
#include <memory>

#include "home/commands/gameplay/contexts/BaseContextApplyingCommand.h"
#include "home/contexts/GameContextsLoader.h"

namespace Game::Commands::Gameplay::Contexts {

class ApplySatietyContext final : public BaseContextApplyingCommand {
public:
    void Inject(engine::Injector& in);
    Game::Contexts::ContextController::ContextType GameContextPropertyType() const override {
        return Game::Contexts::ContextController::ContextType::Satiety;
    }

protected:
    engine::Task<> Apply() override;

private:
    std::shared_ptr<Game::Contexts::GameContextsLoader> _contextsLoader;
};

}  // namespace Game::Commands::Gameplay::Contexts
