#pragma once
// Sounds of the squeezed body: each group pulled far enough plays a stretching sound of its own, pitched
// and turned up by how fast it is dragged; letting go of the last group slaps. Sources are copies of the
// scene's two templates; stretch copies are pooled and reused.
#include <map>
#include <memory>
#include <vector>

#include "care/squishing/SquishingEvent.h"
#include "care/squishing/SquishingSoundConfig.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injector.h"

namespace Game::Care {

class SquishingSoundPlayer final : public engine::IInitializable, public engine::IDisposable {
public:
    // The config and the two templates bound under SquishingSoundInstaller's ids.
    void Inject(engine::Injector& in);
    void Initialize() override;
    void Dispose() override;

    void OnSquishingStart(const SquishingEvent& e);
    void OnSquishing(const SquishingEvent& e);
    void OnSquishingEnd(const SquishingEvent& e);

    // The stretch source playing for a group, or null.
    engine::AudioSource* StretchSourceOf(int groupId) const;
    engine::AudioSource* SlapSource() const { return _slapSourceInstance.Get(); }
    const std::vector<engine::Ref<engine::AudioSource>>& StretchPool() const { return _stretchAudioSourcesPool; }

private:
    engine::Ref<engine::AudioSource> Copy(const engine::Ref<engine::AudioSource>& source);
    engine::AudioSource* FreeStretchSource();

    std::shared_ptr<SquishingSoundConfig> _soundConfig;
    engine::Ref<engine::AudioSource> _slapSourceTemplate;
    engine::Ref<engine::AudioSource> _stretchSourceTemplate;
    std::map<int, float> _groupsDeltasMap;
    std::map<int, engine::Ref<engine::AudioSource>> _groupsStretchAudioSourcesMap;
    std::vector<engine::Ref<engine::AudioSource>> _stretchAudioSourcesPool;
    engine::Ref<engine::AudioSource> _slapSourceInstance;
    std::vector<engine::Ref<engine::GameObject>> _createdSources;
    // Groups released while the scene ends make no sound.
    bool _disposed = false;
};

}  // namespace Game::Care
