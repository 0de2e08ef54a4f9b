#pragma once
// A pot's look: the stage meshes (0 sprout, 1 flowering, 2 growth, 3 ripe, 4 dead) of which one shows at a
// time, the pot, the alive and dead materials, three particle effects and the "Grow" animation.
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/core/Transform.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"


namespace Game::MiniGames::Garden {

class GardenAudioManager;

class PlantAnimator final : public engine::Component {
public:
    static constexpr const char* GROW_TRIGGER = "Grow";
    static constexpr float ClickPunchSeconds = 0.2f;

    struct Parts {
        engine::Animator* animator = nullptr;  // on the plant object, which the press punches
        std::vector<engine::MeshRenderer*> meshes;
        engine::MeshRenderer* pot = nullptr;
        engine::ParticleSystem* poof = nullptr;
        engine::ParticleSystem* grow = nullptr;
        engine::ParticleSystem* fertilise = nullptr;
        std::shared_ptr<engine::Material> alive;
        std::shared_ptr<engine::Material> dead;
    };
    void Setup(Parts parts);

    void Inject(engine::Injector& in) override;

    // Throws std::out_of_range "Mesh stage :{count}" for an index above the mesh count, after the
    // animation, particles and sound have started.
    void SetStage(int index, bool isAnimate, bool isSound);
    // −1 (or the mesh count) hides every mesh.
    void SetMeshStage(int index);
    void SetDeadMaterial();
    void SetAliveMaterial();
    void ClickPotAnimation();

    // The mesh shown, −1 for none.
    int ShownStage() const;
    bool IsDead() const { return _isDead; }
    engine::Transform* PotTransform() const;
    engine::ParticleSystem* PoofParticleSystem() const { return _poof.Get(); }
    engine::ParticleSystem* FertiliseParticleSystem() const { return _fertilise.Get(); }
    engine::ParticleSystem* GrowParticleSystem() const { return _grow.Get(); }
    engine::Animator* Animator() const { return _animator.Get(); }

private:
    void SetMaterial(const std::shared_ptr<engine::Material>& material);

    engine::Ref<engine::Animator> _animator;
    std::vector<engine::Ref<engine::MeshRenderer>> _meshes;
    engine::Ref<engine::MeshRenderer> _pot;
    engine::Ref<engine::ParticleSystem> _poof, _grow, _fertilise;
    std::shared_ptr<engine::Material> _alive, _dead;
    engine::Ref<GardenAudioManager> _audio;
    engine::Vector3 _plantScale{1, 1, 1};
    engine::Vector3 _punch{-0.2f, 0.2f, 0};
    bool _isDead = false;
};

}  // namespace Game::MiniGames::Garden
