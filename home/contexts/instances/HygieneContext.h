#pragma once
// The hygiene context opens its washing sub-context directly, except while the hygiene menu still has
// a tool to teach: a new player is shown the menu, where the opening hands point at cleaning and washing.
#include "home/commands/gameplay/contexts/ApplyWashingContext.h"
#include "home/contexts/instances/ContextInstance.h"

namespace Game::Contexts::ContextController::ContextsInstances {

class HygieneContext final : public ContextInstance {
public:
    ContextController::ContextType GetContextType() const override { return ContextController::ContextType::Hygiene; }
    engine::Task<> ChangeContext(engine::Container& diContainer, bool isActivated) override;

    // Whether the switch opens the menu rather than washing.
    static bool OpensMenu(engine::Container& diContainer);
};

}  // namespace Game::Contexts::ContextController::ContextsInstances
