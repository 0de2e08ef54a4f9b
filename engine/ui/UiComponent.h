#pragma once
// Base of the kit's components. The canvas walks and the layout pass run over thousands of components a
// frame; asking a component what it is through one virtual call, and keeping per-object lists of them
// (RectTransform::UiComponents), is much cheaper than casting every component every time.
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

class UiComponent : public Component {
public:
    enum Kind : unsigned {
        kNone = 0,
        kRectTransform = 1u << 0,
        kGraphic = 1u << 1,
        kCanvasGroup = 1u << 2,
        kClip = 1u << 3,  // RectMask2D, Mask
        kCanvas = 1u << 4,
    };
    virtual unsigned UiKind() const { return kNone; }

    // Bumped whenever a UI component is made or destroyed: cached lists of them are stale then.
    static std::uint64_t Generation();

protected:
    UiComponent();
    ~UiComponent() override;
};

}  // namespace engine
