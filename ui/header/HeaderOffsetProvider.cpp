/*
 * Lowers the top edge of its own rectangle by the height of the header's container, once, in
 * Awake, so injection has to come first.
 */
#include "ui/header/HeaderOffsetProvider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace UI::Root::ScreensNavigator::Components::Header {

void HeaderOffsetProvider::Awake() {
    auto* rect = GetGameObject()->GetComponent<engine::RectTransform>();
    Header* header = _header.get();
    engine::RectTransform* container = header ? header->Container() : nullptr;
    if (!rect || !container) return;
    // Only a rectangle stretched both ways has a top offset to set.
    const engine::Vector2 min = rect->GetAnchorMin(), max = rect->GetAnchorMax();
    if (min.x == max.x || min.y == max.y) return;
    engine::Vector2 offsetMax = rect->GetOffsetMax();
    // Offsets count upwards from the anchor, so a container 190 high gives -190; the former top
    // offset is replaced, not added to.
    offsetMax.y = -container->GetRect().height;
    rect->SetOffsetMax(offsetMax);
}

}  // namespace UI::Root::ScreensNavigator::Components::Header
