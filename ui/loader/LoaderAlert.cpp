#include "ui/loader/LoaderAlert.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace UI::Loader {

void LoaderAlert::Update() {
    if (engine::Image* spinner = spinnerImage.Get())
        spinner->GetTransform()->Rotate(engine::Vector3(0, 0, speed * engine::Time::DeltaTime()));
}

}  // namespace UI::Loader
