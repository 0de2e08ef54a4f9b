#pragma once
// Shows the cleaning screen, which loads its scene itself as it appears.
#include <memory>

#include "home/commands/gameplay/contexts/BaseContextApplyingCommand.h"

namespace Game::Commands::Gameplay::Contexts {

class ApplyCleaningContext final : public BaseContextApplyingCommand {
public:
    Game::Contexts::ContextController::ContextType GameContextPropertyType() const override {
        return Game::Contexts::ContextController::ContextType::Cleaning;
    }

protected:
    engine::Task<> Apply() override;
};

}  // namespace Game::Commands::Gameplay::Contexts
