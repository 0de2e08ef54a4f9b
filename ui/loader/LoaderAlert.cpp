/*
 * Builds the loading alert as a full-size backdrop with two rings on it and turns the upper one
 * each frame. Prefab hands out a builder that creates the tree under a given parent and links the
 * arc to the component, and Update then only needs that link. The alert has no closing logic here;
 * the queue it is put on decides how long it stays.
 */
#include "ui/loader/LoaderAlert.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/Openers.h"
#include "foundation/navigation/QueueNavigator.h"
#include "ui/kit/style/KitArt.h"
#include "ui/kit/style/Palette.h"

namespace UI::Loader {
namespace {

using Kit::Style::KitArt;
using Kit::Style::Palette;

constexpr int kRingDiameter = 220;
constexpr int kRingThickness = 26;
constexpr float kArc = 0.3f;  // the share of the ring the bright arc covers

// `pet --open loader`: the alert stays up over the home scene, as during a long scene load.
engine::Task<> OpenLoader(engine::Container& project) {
    project.Resolve<Navigation::QueueNavigator>(Navigation::NavigatorsIds::RootAlerts)->Enqueue<LoaderAlert>();
    // Makes the function a coroutine, as its Task return type needs, although it waits for
    // nothing.
    co_return;
}

// This namespace-scope object ties the opener's name to OpenLoader, which nothing else here calls.
const Navigation::Openers::Registration loaderOpener{"loader", "the loader alert over the home scene",
                                                     &OpenLoader};

}  // namespace

engine::Prefab LoaderAlert::Prefab() {
    return {"LoaderAlert", [](engine::Transform* parent) {
                engine::RectTransform* rect = engine::RectTransform::Create("LoaderAlert", parent);
                rect->Stretch();
                auto* alert = rect->GetGameObject()->AddComponent<LoaderAlert>();
                // Raycast target: the backdrop swallows the touches meant for what it covers.
                auto* backdrop = rect->GetGameObject()->AddComponent<engine::Image>();
                backdrop->SetColor(Palette::LoaderBackdrop);
                backdrop->SetRaycastTarget(true);

                // The track and the arc share this one sprite, so the bright part lies exactly on
                // the dim ring.
                const auto ring = KitArt::Ring(kRingDiameter, kRingThickness);
                engine::Image* track =
                    engine::UiFactory::CreateImage("SpinnerTrack", rect->GetTransform(), Palette::Glint, ring);
                track->GetRectTransform()->SetSizeDelta({kRingDiameter, kRingDiameter});
                track->SetRaycastTarget(false);
                engine::Image* arc =
                    engine::UiFactory::CreateImage("Spinner", rect->GetTransform(), Palette::OnAccent, ring);
                arc->GetRectTransform()->SetSizeDelta({kRingDiameter, kRingDiameter});
                // The fill settings only count for a Filled image. An amount of 0.3 shows 108
                // degrees of the ring, and the gap is what makes the turning visible.
                arc->SetType(engine::ImageType::Filled);
                arc->SetFillMethod(engine::FillMethod::Radial360);
                arc->SetFillAmount(kArc);
                arc->SetRaycastTarget(false);
                // Update turns whatever this points to; left unset, the spinner would stand still.
                alert->spinnerImage = arc;
                return rect->GetGameObject();
            }};
}

void LoaderAlert::Update() {
    // Scaling by the frame time keeps the speed independent of the frame rate: at 60 frames a
    // second, -360 gives -6 degrees a frame.
    if (engine::Image* spinner = spinnerImage.Get())
        spinner->GetTransform()->Rotate(engine::Vector3(0, 0, speed * engine::Time::DeltaTime()));
}

}  // namespace UI::Loader
