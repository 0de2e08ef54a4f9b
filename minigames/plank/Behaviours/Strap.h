#pragma once
// One plank across a gap. The plank object is pivoted at its near end and stretches along its local -z, so
// its z scale is its length; upright in the template, it lies down towards the next tower when its pitch
// goes to 0. The ruler stretches with it, its tick texture tiled once per unit of length.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"

namespace engine {
class GameObject;
class Material;
class Renderer;
}  // namespace engine

namespace Game::MiniGames::Plank::Behaviours {

class Strap final : public engine::Component {
public:
    // Scene-set: the plank and its ruler, children of the strap's object.
    void Setup(engine::GameObject* strap, engine::GameObject* ruler);

    void Awake() override;
    void LateUpdate() override;

    float Size() const;
    void ActivatePlank(bool isRulerActive);
    void SetActiveRuler(bool status);
    float ExtrudeStrap(float speedExtrude, bool isRule);
    void ResetStrap();
    engine::Task<> RotateStrap(float animateTime, engine::Ease ease);
    void ActivateRB();
    engine::Vector3 GetProjection(bool isTurnedToLeft) const;
    void SetLimiteSize(float limite);

    engine::GameObject* Plank() const { return _strap.Get(); }
    engine::GameObject* Ruler() const { return _ruler.Get(); }

private:
    void SetLength(engine::GameObject* object, float length);

    engine::Ref<engine::GameObject> _strap;
    engine::Ref<engine::GameObject> _ruler;
    std::shared_ptr<engine::Material> _matOfRuler;
    bool _isLimited = false;
    float _maxSize = 0;
};

}  // namespace Game::MiniGames::Plank::Behaviours
