/*
 * Adds pieces of junk as the property's progress falls, up to a limit read from remote config.
 * Each level change compares the wanted number with the picker's records and makes the missing
 * pieces: the spawner builds one, the picker names a free spot, and the piece is hung on that key
 * point and grown in. Pieces are only added here; when progress rises none is taken away.
 */
#include "pet/visualizers/DirtVisualizer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Game::Quorbeline::Visualizers {

namespace {
constexpr float kGrowSeconds = 1.0f;
constexpr float kHeightDelay = 0.3f;
constexpr float kHeightStart = 0.01f;
}  // namespace

// With a count of 6, progress 0.5 wants 3 pieces and progress 0 wants all 6. Epsilon keeps a
// quotient that rounding left just short of a whole number from losing a piece.
int DirtVisualizer::WantedPieces(float cleaningProgress, int count) {
    if (count <= 0) return 0;
    return std::clamp(static_cast<int>(std::floor((1.0f - cleaningProgress) / (1.0f / static_cast<float>(count)) + Epsilon)),
                      0, count);
}

void DirtVisualizer::Inject(engine::Injector& in) {
    in.Resolve(_remoteConfigService);
    in.Resolve(_dirtSpotPicker);
    in.Resolve(_dirtSpawner);
    const auto wanted = _remoteConfigService->GetValue(MaxDirtSpotsKey).LongValue();
    // Clamped while still 64 bits wide, so a huge value cannot wrap when narrowed.
    dirtSpotsCount = static_cast<int>(std::clamp<std::int64_t>(wanted, 1, DirtSpotPicker::AllowedDirtSpotsCount));
    AbstractPropertyVisualizer::Inject(in);
}

void DirtVisualizer::HandlePropertyLevelChange(float, float) {
    _dirtSpotPicker->PruneDestroyed();
    const int wanted = WantedPieces(property->Progress(), dirtSpotsCount);
    // Without the break, a piece that cannot be made or placed would keep this loop running
    // forever.
    while (static_cast<int>(_dirtSpotPicker->DirtDictionary().size()) < wanted)
        if (!AddPiece()) break;
}

bool DirtVisualizer::AddPiece() {
    Dirt* dirt = _dirtSpawner->CreateDirtInstance();
    if (!dirt) return false;
    const auto spot = _dirtSpotPicker->SelectRandomSpotName();
    auto* keyPoint = spot && view ? view->GetKeyPoint(*spot) : nullptr;
    if (!keyPoint) {
        if (spot) engine::Log::Error("the pet has no key point for a piece of dirt; none is added");
        // The piece already exists by now and would otherwise stay in the scene unrecorded.
        engine::GameObject::Destroy(dirt->GetGameObject());
        return false;
    }
    engine::Transform* t = dirt->GetTransform();
    t->SetParent(keyPoint->Container(), false);
    t->SetLocalPosition(engine::Vector3::Zero());
    t->SetLocalRotation(engine::Quaternion::AngleAxis(engine::Random::Shared().Range(-180.0f, 180.0f),
                                                      engine::Vector3::Forward()));
    if (engine::Transform* mesh = dirt->MeshTransform()) {
        const engine::Vector3 scale = mesh->GetLocalScale();
        mesh->SetLocalScale(engine::Vector3::Zero());
        // Width and depth start at once; height waits 0.3 seconds and so ends at 1.3.
        engine::Tweens::ScaleX(mesh, scale.x, kGrowSeconds).SetEase(engine::Ease::OutElastic);
        // Grows tall only after it has spread, from a sliver.
        engine::Tweens::Virtual(kHeightStart, scale.y, kGrowSeconds,
                                [mesh](float y) {
                                    // Reads the current scale, since the x and z tweens are
                                    // changing the same vector.
                                    auto s = mesh->GetLocalScale();
                                    s.y = y;
                                    mesh->SetLocalScale(s);
                                })
            .SetDelay(kHeightDelay)
            .SetEase(engine::Ease::OutElastic)
            .SetTarget(mesh);
        engine::Tweens::ScaleZ(mesh, scale.z, kGrowSeconds);
    }
    // Recorded last, so a piece that could not be placed never holds a spot.
    _dirtSpotPicker->Add(dirt, *spot);
    return true;
}

}  // namespace Game::Quorbeline::Visualizers
