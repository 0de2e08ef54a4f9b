/*
 * Answers size queries by walking the cached element list in RectTransform::Components(). Property
 * resolves one value for the single-size getters, while GetSizes runs three Picks side by side so
 * that one walk yields all three sizes. Both apply the same rule and must change together, or the
 * getters and GetSizes would disagree. Nothing is stored between calls.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/ILayoutIgnorer.h"

namespace engine {
namespace {

// With values 50 at priority 0, 30 at priority 1 and -1 at priority 2 the result is 30: the higher
// priority beats the larger value, and the -1 is passed over.
template <class Get>
float Property(const RectTransform* rect, Get get) {
    if (!rect || !rect->GetGameObject()) return 0;
    float value = 0;
    int priority = INT32_MIN;
    for (const auto& entry : rect->Components().elements) {
        const Component* c = entry.component;
        if (c->IsDestroyed() || !c->IsEnabled()) continue;
        const ILayoutElement* e = entry.as;
        const float v = get(*e);
        // Tested before the priority is recorded; otherwise an element without an opinion could
        // shut out lower ones that have one.
        if (v < 0) continue;
        const int p = e->GetLayoutPriority();
        if (p > priority) {
            priority = p;
            value = v;
        } else if (p == priority && v > value) {
            value = v;
        }
    }
    return value;
}

// The winning value of one property: highest priority with an opinion, the larger among equals.
struct Pick {
    float value = 0;
    // The lowest int, so negative priorities can win too.
    int priority = INT32_MIN;
    void Offer(float v, int p) {
        if (v < 0) return;
        if (p > priority) {
            priority = p;
            value = v;
        } else if (p == priority && v > value) {
            value = v;
        }
    }
};

}  // namespace

// Each output is resolved on its own, so the minimum may come from one element and the preferred
// size from another. Without a rect or object all three outputs are 0.
void LayoutUtility::GetSizes(const RectTransform* rect, int axis, float& min, float& preferred,
                             float& flexible) {
    min = preferred = flexible = 0;
    if (!rect || !rect->GetGameObject()) return;
    Pick lo, pref, flex;
    for (const auto& entry : rect->Components().elements) {
        const Component* c = entry.component;
        if (c->IsDestroyed() || !c->IsEnabled()) continue;
        const ILayoutElement* e = entry.as;
        const int p = e->GetLayoutPriority();
        if (axis == 0) {
            lo.Offer(e->GetMinWidth(), p);
            pref.Offer(e->GetPreferredWidth(), p);
            flex.Offer(e->GetFlexibleWidth(), p);
        } else {
            lo.Offer(e->GetMinHeight(), p);
            pref.Offer(e->GetPreferredHeight(), p);
            flex.Offer(e->GetFlexibleHeight(), p);
        }
    }
    min = lo.value;
    // A minimum of 80 with a preferred size of 60 gives 80, as GetPreferredSize does.
    preferred = std::max(lo.value, pref.value);
    flexible = flex.value;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.GetMinWidth(); })
                     : Property(rect, [](const ILayoutElement& e) { return e.GetMinHeight(); });
}

// Walks the elements twice, once for the preferred value and once for the minimum that bounds it
// from below.
float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    const float pref = axis == 0
                           ? Property(rect, [](const ILayoutElement& e) { return e.GetPreferredWidth(); })
                           : Property(rect, [](const ILayoutElement& e) { return e.GetPreferredHeight(); });
    return std::max(GetMinSize(rect, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.GetFlexibleWidth(); })
                     : Property(rect, [](const ILayoutElement& e) { return e.GetFlexibleHeight(); });
}

// A missing rect or object counts as ignored, so a caller can skip it without its own null check.
bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
    if (!rect || !rect->GetGameObject()) return true;
    for (const auto& entry : rect->Components().ignorers) {
        if (!entry.component->IsDestroyed() && entry.component->IsEnabled() && entry.as->IgnoreLayout())
            return true;
    }
    return false;
}

}  // namespace engine
