/*
 * Builds the emitter template as a prefab whose function creates a fresh object under the given
 * parent and adds an audio source to it.
 */
#include "foundation/engine/audio/AudioSourceItem.h"

#include "engine/core/GameObject.h"

namespace Services::Audio {

engine::Prefab AudioSourceItem::EmitterTemplate(const std::string& sourceId,
                                                engine::AudioSourceSettings settings) {
    // Id and settings are captured by value, so the template stays usable after the caller's own
    // copies are gone.
    return engine::Prefab{sourceId, [sourceId, settings](engine::Transform* parent) {
                              engine::GameObject* go = engine::GameObject::Create(sourceId, parent);
                              go->AddComponent<engine::AudioSource>(settings);
                              return go;
                          }};
}

}  // namespace Services::Audio
