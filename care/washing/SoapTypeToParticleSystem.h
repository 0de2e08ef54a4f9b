#pragma once
// Which soap's bubbles a foam particle system draws.
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "pet/washing/SoapRecord.h"

namespace Game::Care::Washing {

struct SoapTypeToParticleSystem {
    Game::Services::Washing::SoapType type = Game::Services::Washing::SoapType::Blue;
    engine::Ref<engine::ParticleSystem> particleSystem;
};

}  // namespace Game::Care::Washing
