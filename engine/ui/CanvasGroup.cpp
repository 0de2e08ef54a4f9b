/*
 * Finds what the groups around an object say for it by climbing from the object to the root and
 * folding each enabled group into one value: a product for the alpha, a logical and for the two
 * flags.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

template <class Fn>
void ForEachGroup(const GameObject* go, Fn&& fn) {
    for (const GameObject* g = go; g;) {
        bool stop = false;
        for (CanvasGroup* c : g->GetComponents<CanvasGroup>()) {
            if (!c->IsEnabled()) continue;
            fn(*c);
            stop |= c->GetIgnoreParentGroups();
        }
        // Checked only after the object's whole component list, so groups sharing the object with
        // one that ignores its parents still count.
        if (stop) return;
        const Transform* p = g->GetTransform()->GetParent();
        g = p ? p->GetGameObject() : nullptr;
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* go) {
    float a = 1;
    ForEachGroup(go, [&](const CanvasGroup& c) { a *= c.GetAlpha(); });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    bool ok = true;
    ForEachGroup(go, [&](const CanvasGroup& c) { ok &= c.IsInteractable(); });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* go) {
    bool ok = true;
    ForEachGroup(go, [&](const CanvasGroup& c) { ok &= c.GetBlocksRaycasts(); });
    return ok;
}

}  // namespace engine
