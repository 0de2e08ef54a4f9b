#include "foundation/navigation/NavigatorLayer.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"

namespace Navigation {

engine::GameObject* NavigatorLayer::Create(const std::string& name, int sortingOrder,
                                           engine::Transform* parent) {
    engine::GameObject* layer = engine::UiFactory::CreateCanvas(name, sortingOrder)->GetGameObject();
    // A canvas under a plain object is still a root canvas: it keeps its own sorting order.
    layer->GetTransform()->SetParent(parent, false);
    return layer;
}

}  // namespace Navigation
