#pragma once
// The spinner shown on the alerts queue while a scene loads.
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "foundation/navigation/QueueScreen.h"
#include "foundation/navigation/ScreenTypeName.h"

namespace UI::Loader {

class LoaderAlert : public Navigation::QueueScreen {
public:
    static constexpr Navigation::ScreenTypeName<LoaderAlert> TypeName{"UI.Loader.LoaderAlert"};

    float speed = -360;  // degrees per second; negative turns clockwise
    engine::Ref<engine::Image> spinnerImage;

    void Update() override;
};

}  // namespace UI::Loader
