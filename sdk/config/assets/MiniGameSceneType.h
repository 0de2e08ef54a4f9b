#pragma once
namespace Configs {

enum class MiniGameSceneType : int { Melting = 1 };

}  // namespace Configs
