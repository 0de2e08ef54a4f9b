/*
 * Drives what a pot shows: one stage mesh at a time, a material for the whole pot, and the growth
 * effects. Setup stores the parts and the plant's resting scale, and Inject finds the audio.
 * SetStage plays the effects asked for and passes the mesh switch to SetMeshStage, while the
 * material setters also keep the dead flag. Parts are reached through Ref and skipped when absent.
 */
#include "minigames/garden/PlantAnimator.h"

#include <stdexcept>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "minigames/garden/GardenAudioManager.h"

namespace Game::MiniGames::Garden {

void PlantAnimator::Setup(Parts parts) {
    _animator = engine::Ref<engine::Animator>(parts.animator);
    // Cleared first, so a repeated Setup replaces the meshes instead of adding to them.
    _meshes.clear();
    for (engine::MeshRenderer* mesh : parts.meshes) _meshes.emplace_back(mesh);
    _pot = engine::Ref<engine::MeshRenderer>(parts.pot);
    _poof = engine::Ref<engine::ParticleSystem>(parts.poof);
    _grow = engine::Ref<engine::ParticleSystem>(parts.grow);
    _fertilise = engine::Ref<engine::ParticleSystem>(parts.fertilise);
    _alive = std::move(parts.alive);
    _dead = std::move(parts.dead);
    // Must be read while the plant is at rest: ClickPotAnimation returns to this scale before each
    // punch.
    if (parts.animator) _plantScale = parts.animator->GetTransform()->GetLocalScale();
}

void PlantAnimator::Inject(engine::Injector& in) {
    if (auto audio = in.TryResolve<GardenAudioManager>()) _audio = engine::Ref<GardenAudioManager>(audio.get());
}

void PlantAnimator::SetStage(int index, bool isAnimate, bool isSound) {
    if (isAnimate) {
        if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(GROW_TRIGGER);
        if (engine::ParticleSystem* grow = _grow.Get()) grow->Play();
    }
    if (isSound)
        if (GardenAudioManager* audio = _audio.Get()) audio->Play(GardenAudioClip::Grow);
    // The signed count lets −1 through the test below; compared with an unsigned size it would
    // turn into a huge index and throw.
    const int count = static_cast<int>(_meshes.size());
    if (count < index) throw std::out_of_range("Mesh stage :" + std::to_string(count));
    SetMeshStage(index);
}

void PlantAnimator::SetMeshStage(int index) {
    for (std::size_t i = 0; i < _meshes.size(); ++i)
        if (engine::MeshRenderer* mesh = _meshes[i].Get())
            mesh->GetGameObject()->SetActive(static_cast<int>(i) == index);
}

// If several meshes are active, the lowest index wins.
int PlantAnimator::ShownStage() const {
    for (std::size_t i = 0; i < _meshes.size(); ++i)
        if (engine::MeshRenderer* mesh = _meshes[i].Get(); mesh && mesh->GetGameObject()->ActiveSelf())
            return static_cast<int>(i);
    return -1;
}

void PlantAnimator::SetMaterial(const std::shared_ptr<engine::Material>& material) {
    if (!material) return;
    if (engine::MeshRenderer* pot = _pot.Get()) pot->SetSharedMaterial(material);
    // Hidden stages get the material too, so a later stage switch needs no material change.
    for (const auto& ref : _meshes)
        if (engine::MeshRenderer* mesh = ref.Get()) mesh->SetSharedMaterial(material);
}

void PlantAnimator::SetDeadMaterial() {
    SetMaterial(_dead);
    _isDead = true;
}

void PlantAnimator::SetAliveMaterial() {
    SetMaterial(_alive);
    _isDead = false;
}

engine::Transform* PlantAnimator::PotTransform() const {
    engine::MeshRenderer* pot = _pot.Get();
    return pot ? pot->GetTransform() : nullptr;
}

void PlantAnimator::ClickPotAnimation() {
    engine::Animator* animator = _animator.Get();
    if (!animator) return;
    engine::Transform* plant = animator->GetTransform();
    // Stops a running punch and restores the scale first, so that quick presses don't add up to a
    // lasting distortion.
    engine::Tweens::Kill(plant);
    plant->SetLocalScale(_plantScale);
    engine::Tweens::PunchScale(plant, _punch, ClickPunchSeconds, 10, 1);
}

}  // namespace Game::MiniGames::Garden
