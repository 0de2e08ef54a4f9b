#pragma once
// An updater an installer put on the body, taken off again when the scene's container is disposed:
// its job is completed first, then it leaves the body (which goes back to rest if it was the last).
#include <functional>
#include <memory>
#include <utility>

#include "pet/mesh/IMeshUpdater.h"
#include "engine/core/Object.h"
#include "engine/di/IDisposable.h"

namespace Game::Care {

class UpdateableMesh;

class MeshUpdaterAttachment final : public engine::IDisposable {
public:
    MeshUpdaterAttachment() = default;
    MeshUpdaterAttachment(engine::Ref<UpdateableMesh> mesh, std::shared_ptr<IMeshUpdater> updater,
                          std::function<void()> disposeUpdater)
        : _mesh(std::move(mesh)), _updater(std::move(updater)), _disposeUpdater(std::move(disposeUpdater)) {}

    // A scene that fails before its container starts never disposes what it bound: the updater must not
    // stay on the body for good.
    ~MeshUpdaterAttachment() override { Dispose(); }
    MeshUpdaterAttachment(const MeshUpdaterAttachment&) = delete;
    MeshUpdaterAttachment& operator=(const MeshUpdaterAttachment&) = delete;

    void Dispose() override;

private:
    engine::Ref<UpdateableMesh> _mesh;
    std::shared_ptr<IMeshUpdater> _updater;
    std::function<void()> _disposeUpdater;
};

}  // namespace Game::Care
