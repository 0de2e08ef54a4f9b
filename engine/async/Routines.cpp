/*
 * Both overloads attach the owner's lifetime token before Forget gives the task up.
 */
#include "engine/async/Routines.h"

namespace engine {

void StartRoutine(const Object& owner, Task<> task) { task.AttachTo(owner.LifetimeToken()).Forget(); }

void StartRoutine(const Scene& scene, Task<> task) { task.AttachTo(scene.LifetimeToken()).Forget(); }

}  // namespace engine
