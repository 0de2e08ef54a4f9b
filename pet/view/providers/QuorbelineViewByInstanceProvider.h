#pragma once
#include <memory>

#include "engine/di/Injector.h"
#include "pet/view/QuorbelineView.h"
#include "pet/view/providers/IQuorbelineViewProvider.h"

namespace Game::Quorbeline::View::Providers {

// The view the installer binds for it, at once.
class QuorbelineViewByInstanceProvider final : public IQuorbelineViewProvider {
public:
    void Inject(engine::Injector& in);
    engine::Task<engine::Ref<QuorbelineView>> GetViewInstance() override;

private:
    engine::Ref<QuorbelineView> _instance;
};

}  // namespace Game::Quorbeline::View::Providers
