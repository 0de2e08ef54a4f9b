#pragma once
// Junk stuck on the face as cleaning falls: one more piece per step down, on a free face spot, growing in
// with a wobble. Pieces are only added here; the cleaning mechanic takes them off.
#include <memory>

#include "pet/needs/CleaningProperty.h"
#include "pet/visualizers/AbstractPropertyVisualizer.h"
#include "pet/visualizers/DirtSpawner.h"
#include "pet/visualizers/DirtSpotPicker.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace Game::Quorbeline::Visualizers {

class DirtVisualizer final : public AbstractPropertyVisualizer<Game::Properties::CleaningProperty> {
public:
    static constexpr float Epsilon = 0.01f;
    static constexpr const char* MaxDirtSpotsKey = "hygieneMaxDirtSpots";

    // Pieces wanted at a cleaning progress.
    static int WantedPieces(float cleaningProgress, int dirtSpotsCount);

    void Inject(engine::Injector& in) override;
    int DirtSpotsCount() const { return dirtSpotsCount; }

protected:
    void HandlePropertyLevelChange(float level, float oldLevel) override;

private:
    // False when no piece could be added (no template, or no spot).
    bool AddPiece();

    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<DirtSpotPicker> _dirtSpotPicker;
    std::shared_ptr<DirtSpawner> _dirtSpawner;
    int dirtSpotsCount = 6;
};

}  // namespace Game::Quorbeline::Visualizers
