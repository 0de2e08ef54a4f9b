#include "ui/loader/LoaderAlert.h"

#include <memory>

#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/Openers.h"
#include "foundation/navigation/QueueNavigator.h"

namespace UI::Loader {
namespace {

// `pet --open loader`: the alert stays up over the home scene, as during a long scene load.
engine::Task<> OpenLoader(engine::Container& project) {
    project.Resolve<Navigation::QueueNavigator>(Navigation::NavigatorsIds::RootAlerts)->Enqueue<LoaderAlert>();
    co_return;
}

const Navigation::Openers::Registration loaderOpener{"loader", "the loader alert over the home scene",
                                                     &OpenLoader};

}  // namespace

void LoaderAlert::Update() {
    if (engine::Image* spinner = spinnerImage.Get())
        spinner->GetTransform()->Rotate(engine::Vector3(0, 0, speed * engine::Time::DeltaTime()));
}

}  // namespace UI::Loader
