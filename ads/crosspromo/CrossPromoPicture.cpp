#include "ads/crosspromo/CrossPromoPicture.h"

#include <exception>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "foundation/engine/images/RemoteImageLoader.h"
#include "ui/kit/style/KitArt.h"
#include "ui/kit/style/Palette.h"

namespace Game::Services::CrossPromo {

using UI::Kit::Style::KitArt;
using UI::Kit::Style::Palette;

void PromoSpinner::Update() {
    GetTransform()->Rotate(engine::Vector3(0, 0, speed * engine::Time::DeltaTime()));
}

PromoSpinner* PromoSpinner::Build(engine::Transform* parent, float diameter) {
    const int size = static_cast<int>(diameter);
    const auto ring = KitArt::Ring(size, size / 8);
    engine::Image* track = engine::UiFactory::CreateImage("Loader", parent, Palette::Track, ring);
    track->GetRectTransform()->SetSizeDelta({diameter, diameter});
    track->SetRaycastTarget(false);
    engine::Image* arc = engine::UiFactory::CreateImage("Arc", track->GetTransform(), Palette::Accent, ring);
    arc->GetRectTransform()->Stretch();
    arc->SetType(engine::ImageType::Filled);
    arc->SetFillMethod(engine::FillMethod::Radial360);
    arc->SetFillAmount(0.3f);
    arc->SetRaycastTarget(false);
    auto* spinner = track->GetGameObject()->AddComponent<PromoSpinner>();
    track->GetGameObject()->SetActive(false);
    return spinner;
}

engine::Task<std::shared_ptr<engine::Texture2D>> CrossPromoPicture::Load(std::weak_ptr<engine::Container> container,
                                                                         std::string imageUrl) {
    auto owner = container.lock();
    if (!owner || imageUrl.empty()) co_return nullptr;
    try {
        auto loader = owner->Instantiate<::Services::Images::RemoteImageLoader>();
        owner.reset();
        co_return co_await loader->GetTexture(std::move(imageUrl));
    } catch (const std::exception& e) {
        engine::Log::Warning("CrossPromo: a promotion's picture could not be had: {}", e.what());
    }
    co_return nullptr;
}

void CrossPromoPicture::Show(engine::RawImage* image, engine::AspectRatioFitter* fitter,
                             std::shared_ptr<engine::Texture2D> texture) {
    if (!image || !texture || texture->Height() <= 0) return;
    const float ratio = static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
    image->SetTexture(std::move(texture));
    image->GetGameObject()->SetActive(true);
    if (fitter) {
        fitter->SetAspectMode(engine::AspectRatioFitter::AspectMode::EnvelopeParent);
        fitter->SetAspectRatio(ratio);
    }
}

}  // namespace Game::Services::CrossPromo
