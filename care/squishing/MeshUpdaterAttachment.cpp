/*
 * Empties the updater and its callback as it uses them, so the destructor's second Dispose does
 * nothing.
 */
#include "care/squishing/MeshUpdaterAttachment.h"

#include "pet/updateablemesh/UpdateableMesh.h"

namespace Game::Care {

void MeshUpdaterAttachment::Dispose() {
    if (_disposeUpdater) std::exchange(_disposeUpdater, nullptr)();
    if (auto* mesh = _mesh.Get(); mesh && _updater) mesh->RemoveMeshUpdater(_updater);
    _updater.reset();
}

}  // namespace Game::Care
