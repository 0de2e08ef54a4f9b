#pragma once
// The layout runs in every frame's canvas update; code that needs this frame's sizes right away (after
// adding rows, before centring a scroll view on one) forces a pass. The pass covers every layout
// controller of the App, not only those under the rect.
namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
};

}  // namespace engine
