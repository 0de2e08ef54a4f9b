/*
 * Moves the bar of soap by changing its parent and running tweens on its transform. A drag starts
 * with BeginDrag, which frees the bar from its cell, and goes on with MoveTo for each finger
 * position. It ends in ReturnToShelf or Disappear, which both put the bar back through
 * SettleInOrigin once their tween completes. ReturnToShelf flies to the stored position, so
 * RememberPositionToReturn has to be called while the bar is still at home.
 */
#include "care/washing/SoapView.h"

#include <memory>

#include "care/washing/WashingScene.h"
#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"

namespace Game::Care::Washing {

void SoapView::Inject(engine::Injector& in) {
    std::shared_ptr<engine::Camera> camera;
    if (in.TryResolveId(camera, WashingScene::kCameraId)) _camera = engine::Ref<engine::Camera>(camera);
}

void SoapView::SetCamera(engine::Camera* camera) { _camera = engine::Ref<engine::Camera>(camera); }
void SoapView::SetSoapOrigin(engine::Transform* origin) { _soapOrigin = engine::Ref<engine::Transform>(origin); }
void SoapView::SetWashingParticles(engine::ParticleSystem* particles) {
    _washingParticles = engine::Ref<engine::ParticleSystem>(particles);
}

engine::Transform* SoapView::SoapModel() const { return GetTransform(); }

// Taken before any tween shrinks the bar; ResetScale and the growing back in Disappear both rely
// on it.
void SoapView::Awake() { _initialScale = GetTransform()->GetLocalScale(); }

void SoapView::Start() {
    engine::Routines::Start(this, [this]() -> engine::Task<> {
        co_await engine::Delay(static_cast<float>(kOrphanSeconds));
        // Held by the finger it has no parent either, but it has its cell's origin.
        if (!GetTransform()->GetParent() && !_soapOrigin) engine::GameObject::Destroy(GetGameObject());
    }).Forget();
}

void SoapView::OnDestroy() { KillTweens(); }

void SoapView::KillTweens() {
    _rotateTween.Kill();
    _moveTween.Kill();
    _scaleTween.Kill();
}

void SoapView::StopParticles() {
    if (auto* particles = _washingParticles.Get()) particles->Stop();
}

void SoapView::MoveTo(engine::Vector2 pointerPos) {
    auto* camera = _camera.Get();
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay({pointerPos.x, pointerPos.y, 0});
    auto* model = SoapModel();
    // Only the ray's origin is used, which matches the finger at any depth as long as the camera
    // is orthographic and looks along z.
    model->SetPosition({ray.origin.x, ray.origin.y, _soapPosZ});
    // MoveTo runs for every sample, so a tilt already under way is left to finish and not
    // restarted.
    if (!_rotateTween.IsActive()) _rotateTween = engine::Tweens::Rotate(model, _washingRotation, kMoveSeconds);
    if (auto* particles = _washingParticles.Get(); particles && !particles->IsPlaying()) particles->Play();
}

void SoapView::ResetScale() { SoapModel()->SetLocalScale(_initialScale); }

void SoapView::RememberPositionToReturn() { _soapModelReturnPos = SoapModel()->GetPosition(); }

void SoapView::BeginDrag() {
    KillTweens();
    // Keeps the world pose, so the bar does not jump when it leaves its cell.
    SoapModel()->SetParent(nullptr, true);
}

void SoapView::SettleInOrigin() {
    auto* model = SoapModel();
    model->SetParent(_soapOrigin.Get(), false);
    model->SetLocalPosition(engine::Vector3::Zero());
    model->SetLocalRotation(engine::Quaternion::Identity());
}

void SoapView::Disappear(std::function<void()> onComplete) {
    KillTweens();
    // The completion may come after the view is gone, so it holds a reference it can check, not a
    // bare this.
    engine::Ref<SoapView> self(this);
    _scaleTween = engine::Tweens::Scale(SoapModel(), engine::Vector3::Zero(), kMoveSeconds)
                      .SetEase(engine::Ease::InBack)
                      .OnComplete([self, onComplete = std::move(onComplete)] {
                          auto* view = self.Get();
                          if (!view) return;
                          view->SettleInOrigin();
                          view->_scaleTween = engine::Tweens::Scale(view->SoapModel(), view->_initialScale, kMoveSeconds)
                                                  .SetEase(engine::Ease::OutBack);
                          view->StopParticles();
                          if (onComplete) onComplete();
                      });
}

void SoapView::ReturnToShelf(std::function<void()> onComplete) {
    StopParticles();
    // This may cut a scale tween short, which is why the bar's scale is reset on arrival.
    KillTweens();
    auto* model = SoapModel();
    if (auto* origin = _soapOrigin.Get()) _rotateTween = engine::Tweens::Rotate(model, origin->GetRotation(), kMoveSeconds);
    engine::Ref<SoapView> self(this);
    _moveTween = engine::Tweens::Move(model, _soapModelReturnPos, kMoveSeconds).OnComplete([self, onComplete = std::move(onComplete)] {
        auto* view = self.Get();
        if (!view) return;
        // The turn lasts as long as the flight; ended here, it cannot write over the rotation that
        // SettleInOrigin sets.
        view->_rotateTween.Kill();
        view->SettleInOrigin();
        view->ResetScale();
        if (onComplete) onComplete();
    });
}

}  // namespace Game::Care::Washing
