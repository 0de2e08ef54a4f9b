#pragma once
// Coroutine tasks on the frame loop, and the module's umbrella header.
//   Task<T>, SharedTask<T>, CompletionSource<T>  hot tasks; co_await on a completed one continues
//       synchronously, a pending one resumes its awaiter inline when it completes.
//   Delay, DelayMs, DelayFrames, NextFrame, Yield, WaitUntil, WaitWhile, WaitForFixedUpdate,
//   WaitForEndOfFrame  resume on the frame loop (Delay.h has the exact frame semantics).
//   WhenAll, WhenAny, CancelAfter; Routines::Start / StartRoutine bind a routine to an object's or a scene's
//       lifetime; MainThread::Post and SwitchToMainThread bring work back from other threads.
// Everything but MainThread is main-thread only. Create the scheduler at startup
// (app.Extension<TaskScheduler>()) so its ticks exist before the first frame.
#include "engine/async/CancelAfter.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/Delay.h"
#include "engine/async/MainThread.h"
#include "engine/async/Routines.h"
#include "engine/async/SharedTask.h"
#include "engine/async/Task.h"
#include "engine/async/TaskScheduler.h"
#include "engine/async/TaskStatus.h"
#include "engine/async/WhenAll.h"
