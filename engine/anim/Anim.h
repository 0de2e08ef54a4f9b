#pragma once
// The animation module: Animators playing JSON graphs (AnimatorController.h documents the format) with
// parameters, layers, states, transitions, cross-fades, state behaviours and clip events; the
// single-clip Animation player; and clips as keyframed curves over transforms, blend shapes, material
// properties and object activity. AnimationSystem updates them in Phase::Update after the components.
#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimationEventHandlers.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorControllerParameter.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/StateMachineBehaviour.h"
