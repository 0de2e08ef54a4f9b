#pragma once
// Alpha, interactivity and raycast blocking for a whole subtree. Groups multiply down the tree until a
// group that ignores its parents. A subtree that does not block raycasts lets pointers through to what
// lies beneath; one that is not interactable keeps its selectables (buttons, toggles) from reacting.
#include "engine/ui/UiComponent.h"

namespace engine {

class GameObject;

class CanvasGroup final : public UiComponent {
public:
    float GetAlpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool GetBlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool GetIgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    // What the enabled groups on the object and its parents say for it.
    static float EffectiveAlpha(const GameObject* go);
    static bool AllowsInteraction(const GameObject* go);
    static bool AllowsRaycasts(const GameObject* go);

    unsigned UiKind() const override { return kCanvasGroup; }

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
