/*
 * Takes a pooled tower through its life: a look and a depth in Awake, hidden in OnSetup, raised in
 * OnSpawn, stripped of its crate in OnDespawn. The tower has to stand in its final place before
 * OnSpawn, which reads that place as the height to settle at.
 */
#include "minigames/plank/Behaviours/Buildings/Building.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "minigames/plank/Behaviours/BoxSetUp.h"

namespace Game::MiniGames::Plank::Behaviours::Buildings {

void Building::Setup(std::string id, bool isAnimated, std::vector<std::shared_ptr<engine::Material>> materials,
                     engine::Renderer* renderer) {
    _id = std::move(id);
    _isAnimated = isAnimated;
    _materials = std::move(materials);
    _renderer = renderer;
}

void Building::Awake() {
    if (!_materials.empty())
        if (engine::Renderer* renderer = _renderer.Get())
            renderer->SetSharedMaterial(
                _materials[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(_materials.size())))]);
    if (auto* collider = GetGameObject()->GetComponent<engine::BoxCollider>()) _sizeZ = collider->GetSize().z;
}

void Building::OnSetup() { GetGameObject()->SetActive(false); }

void Building::OnSpawn() {
    if (!_isAnimated) return;
    engine::Transform* t = GetTransform();
    // Kept before the shift, so callers can ask for the resting place while the tower is still
    // moving.
    _positionBeforeAnimation = t->GetPosition();
    t->SetPosition(_positionBeforeAnimation - engine::Vector3{0, ANIMATE_Y_OFFSET, 0});
    // A tween left from an earlier use would fight the new rise over the same transform.
    engine::Tweens::Kill(t);
    const float rest = _positionBeforeAnimation.y;
    // The settling move starts from the completion callback, by which time the tower may be gone,
    // hence the Ref.
    engine::Tweens::MoveY(t, rest + RISE_HEIGHT, RISE_TIME).OnComplete([t = engine::Ref<engine::Transform>(t), rest] {
        if (engine::Transform* transform = t.Get()) engine::Tweens::MoveY(transform, rest, SETTLE_TIME);
    });
}

void Building::OnDespawn() {
    if (!_isBonus) return;
    // The whole crate object goes, not just the component, so the tower returns to the pool bare.
    if (BoxSetUp* box = _boxSetUp.Get()) engine::GameObject::Destroy(box->GetGameObject());
    _boxSetUp = nullptr;
    _isBonus = false;
}

BoxSetUp* Building::GetBoxSetUp() const { return _isBonus ? _boxSetUp.Get() : nullptr; }

void Building::SetBoxSetUp(BoxSetUp* box) {
    _boxSetUp = box;
    _isBonus = true;
}

}  // namespace Game::MiniGames::Plank::Behaviours::Buildings
