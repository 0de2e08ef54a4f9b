#pragma once
#include <string_view>

#include "foundation/bootstrap/scene/GameplayCameraInstaller.h"

namespace Services::Bootstrap {

// The garden's gameplay camera, under "GardenGameplayCamera", and its adjuster under
// "GardenGameplayCameraAdjuster".
class GardenGameplayCameraInstaller final : public GameplayCameraInstaller {
public:
    static constexpr std::string_view kGardenCameraId = "GardenGameplayCamera";
    static constexpr std::string_view kGardenAdjusterId = "GardenGameplayCameraAdjuster";

protected:
    std::string_view CameraId() const override { return kGardenCameraId; }
    std::string_view AdjusterId() const override { return kGardenAdjusterId; }
};

}  // namespace Services::Bootstrap
