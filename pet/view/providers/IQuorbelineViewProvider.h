/*
 * Lets callers await the pet's view without knowing its source; the view is only forward-declared,
 * so using it needs its header.
 */
#pragma once
#include "engine/async/Task.h"
#include "engine/core/Object.h"

namespace Game::Quorbeline::View {
class QuorbelineView;
}

namespace Game::Quorbeline::View::Providers {

class IQuorbelineViewProvider {
public:
    virtual ~IQuorbelineViewProvider() = default;
    virtual engine::Task<engine::Ref<QuorbelineView>> GetViewInstance() = 0;
};

}  // namespace Game::Quorbeline::View::Providers
