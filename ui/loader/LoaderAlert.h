#pragma once
// The spinner shown on the alerts queue while a scene loads. Its backdrop catches every touch, so nothing
// under it can be pressed while the load runs.
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Image.h"
#include "foundation/navigation/QueueScreen.h"
#include "foundation/navigation/ScreenTypeName.h"

namespace UI::Loader {

class LoaderAlert : public Navigation::QueueScreen {
public:
    static constexpr Navigation::ScreenTypeName<LoaderAlert> TypeName{"UI.Loader.LoaderAlert"};

    // A dimmed full-screen backdrop with a ring whose bright arc turns.
    static engine::Prefab Prefab();

    float speed = -360;  // degrees per second; negative turns clockwise
    engine::Ref<engine::Image> spinnerImage;

    void Update() override;
};

}  // namespace UI::Loader
