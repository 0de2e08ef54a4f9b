#pragma once
// A reward picture loader over the shared rules, with the coin picture injected under CoinsSpriteId: the
// container's pictures are let go when it is torn down.
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "progression/levelmap/RewardSpritePicker.h"

namespace Game::LevelMap {

template <class TInterface, const char* CoinsId>
class PickingSpriteLoader : public TInterface, public engine::IInitializable, public engine::ILateDisposable {
public:
    static constexpr const char* CoinsSpriteId = CoinsId;

    void Inject(engine::Injector& in) { _picker.Inject(in, CoinsSpriteId); }
    void Initialize() override { _picker.Initialize(); }
    void LateDispose() override { _picker.Release(); }

    engine::Task<std::shared_ptr<engine::Sprite>> LoadLevelSprite(Game::Progression::LevelRewards::LevelRewards levelRewards,
                                                                  engine::CancellationToken cancellationToken) override {
        return _picker.LoadLevelSprite(std::move(levelRewards), cancellationToken);
    }

private:
    RewardSpritePicker _picker;
};

}  // namespace Game::LevelMap
