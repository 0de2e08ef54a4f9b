#pragma once
// Starts the melting once the art is loaded and hands the end back to the melting screen.
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "pet/food/FoodConfig.h"
#include "contracts/sdk/config/data/FoodType.h"

namespace engine {
class Injector;
}

namespace Game::Melting {

class Melter;
class MeltingDataLoader;

// What the melting screen binds into the scene: called with the food type when the melting ends.
using MeltingFinishListener = std::function<void(Configs::RemoteConfig::Data::Foods::FoodType)>;

class MeltingManager final : public engine::IInitializable, public engine::ILateDisposable {
public:
    void Inject(engine::Injector& in);
    void Initialize() override;
    void LateDispose() override;
    void HandleMeltingFinish();

private:
    std::shared_ptr<MeltingDataLoader> _meltingDataLoader;
    engine::Ref<Melter> _melter;
    ::Game::Services::Food::FoodConfig _config{Configs::RemoteConfig::Data::Foods::FoodType::Apple};
    MeltingFinishListener _onMeltingFinishListener;
};

}  // namespace Game::Melting
