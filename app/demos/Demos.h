#pragma once
// The engine demo scenes (`pet --scene NAME`), registered with the scene registry.

namespace app {

void RegisterDemoScenes();

}  // namespace app
