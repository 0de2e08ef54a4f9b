/*
 * Resolves the bound view in Inject and hands out that same one on each request; before Inject the
 * Ref is empty.
 */
#include "pet/view/providers/QuorbelineViewByInstanceProvider.h"

namespace Game::Quorbeline::View::Providers {

void QuorbelineViewByInstanceProvider::Inject(engine::Injector& in) {
    std::shared_ptr<QuorbelineView> view;
    in.Resolve(view);
    _instance = view;
}

engine::Task<engine::Ref<QuorbelineView>> QuorbelineViewByInstanceProvider::GetViewInstance() {
    co_return _instance;
}

}  // namespace Game::Quorbeline::View::Providers
