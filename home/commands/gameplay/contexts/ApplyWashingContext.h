#pragma once
// Shows the washing screen, which loads its scene itself as it appears.
#include <memory>

#include "home/commands/gameplay/contexts/BaseContextApplyingCommand.h"

namespace Game::Commands::Gameplay::Contexts {

class ApplyWashingContext final : public BaseContextApplyingCommand {
public:
    Game::Contexts::ContextController::ContextType GameContextPropertyType() const override {
        return Game::Contexts::ContextController::ContextType::Washing;
    }

protected:
    engine::Task<> Apply() override;
};

}  // namespace Game::Commands::Gameplay::Contexts
