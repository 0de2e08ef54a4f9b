#pragma once
// The tween module. A tween is a TweenTimeline (delay, loops, ease, callbacks) driving one TweenAction
// (what changes); sequences are timelines whose action drives other timelines. Game code creates
// tweens with the functions in namespace Tweens and keeps TweenHandle / SequenceHandle values.
//
//   Tweens::Scale(transform, 0.0f, 0.5f).From().SetEase(Ease::OutBack);  // pop in from nothing
//   auto seq = Tweens::Sequence();
//   seq.Append(Tweens::MoveY(transform, 2, 0.3f)).Join(Tweens::Scale(transform, 1.2f, 0.3f))
//      .AppendInterval(0.1f).AppendCallback([] { ... }).SetLoops(-1, LoopType::Yoyo);
//   co_await seq.AwaitCompletion();  // completes on completion or kill
#include "engine/tween/Ease.h"
#include "engine/tween/EaseFunction.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/PathType.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAction.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueAction.h"
