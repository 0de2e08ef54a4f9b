#pragma once
#include "engine/core/Prefab.h"
#include "contracts/foundation/engine/assets/AssetReference.h"

namespace Game::Quorbeline::View::Customization::Configs::Generic {

// An object template of an item, loaded through the assets service.
using PrefabReference = ::Services::Assets::AssetReferenceT<engine::Prefab>;

}  // namespace Game::Quorbeline::View::Customization::Configs::Generic
