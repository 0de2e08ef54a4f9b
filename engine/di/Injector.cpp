/*
 * Answers single requests from the extra arguments first, then from the container; requests for
 * all bindings go straight to the container.
 */
#include "engine/di/Injector.h"

#include "engine/di/Container.h"

namespace engine {

std::shared_ptr<void> Injector::One(TypeId type, std::string_view id, bool optional) {
    if (extras_ && id.empty()) {
        for (auto& e : *extras_) {
            if (!e.used && e.type == type) {
                // Marking it used lets two extras of one type fill two requests in list order.
                e.used = true;
                return e.value;
            }
        }
    }
    return container_->ResolveErased(type, id, requester_, optional);
}

std::vector<std::shared_ptr<void>> Injector::All(TypeId type, std::string_view id) {
    return container_->ResolveAllErased(type, id, requester_);
}

}  // namespace engine
