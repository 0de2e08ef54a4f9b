/*
 * Resets all trigger parameters of the animator on every state update, so a trigger set during the
 * state does not stay pending for a later transition.
 */
#include "foundation/engine/rendering/TriggersReseter.h"

#include "engine/anim/Animator.h"

namespace Services::Rendering {

void TriggersReseter::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    for (const auto& parameter : animator.GetParameters())
        if (parameter.type == engine::AnimatorControllerParameterType::Trigger) animator.ResetTrigger(parameter.nameHash);
}

}  // namespace Services::Rendering
