#pragma once
// Sizes an object asks its parent's layout group for, overriding what its graphics say (priority 1);
// -1 leaves a value to the others. ignoreLayout takes the object out of the group altogether.
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/ILayoutIgnorer.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class LayoutElement final : public UiComponent, public ILayoutElement, public ILayoutIgnorer {
public:
    bool GetIgnoreLayout() const { return ignore_; }
    void SetIgnoreLayout(bool on) { ignore_ = on; }
    void SetMinWidth(float v) { minWidth_ = v; }
    void SetMinHeight(float v) { minHeight_ = v; }
    void SetPreferredWidth(float v) { preferredWidth_ = v; }
    void SetPreferredHeight(float v) { preferredHeight_ = v; }
    void SetFlexibleWidth(float v) { flexibleWidth_ = v; }
    void SetFlexibleHeight(float v) { flexibleHeight_ = v; }
    void SetLayoutPriority(int p) { priority_ = p; }

    float GetMinWidth() const override { return minWidth_; }
    float GetPreferredWidth() const override { return preferredWidth_; }
    float GetFlexibleWidth() const override { return flexibleWidth_; }
    float GetMinHeight() const override { return minHeight_; }
    float GetPreferredHeight() const override { return preferredHeight_; }
    float GetFlexibleHeight() const override { return flexibleHeight_; }
    int GetLayoutPriority() const override { return priority_; }
    bool IgnoreLayout() const override { return ignore_; }

private:
    bool ignore_ = false;
    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    int priority_ = 1;
};

}  // namespace engine
