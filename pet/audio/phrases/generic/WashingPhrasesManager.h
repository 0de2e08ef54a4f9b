#pragma once
// Phrases during a wash: at its first foam bubble, when the shower first hits, and when the shower has
// rinsed everything off. Soaping and showering go on for many frames; each start gives one attempt.
#include <memory>

#include "contracts/care/washing/IShoweringEvents.h"
#include "contracts/care/washing/ISoapingEvents.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injector.h"
#include "pet/audio/phrases/base/PhrasesManagerWithPullByRandomProc.h"

namespace Game::Quorbeline::Audio::Phrases::Generic {

class WashingPhrasesManager final : public Base::PhrasesManagerWithPullByRandomProc,
                                    public engine::IInitializable,
                                    public engine::IDisposable {
public:
    WashingPhrasesManager() = default;
    WashingPhrasesManager(float chance, std::shared_ptr<QuorbelineInstance> instance, Pool pool,
                          std::shared_ptr<Care::Washing::ISoapingEvents> soapingManager,
                          std::shared_ptr<Care::Washing::IShoweringEvents> showeringProcessor);
    // The chance, the pool, the pet, the soaping manager and the showering processor.
    void Inject(engine::Injector& in);

    void Initialize() override;
    void Dispose() override;

private:
    void OnSoaping();
    void OnShowering(float rinsedShare);
    void OnShoweringFinished();

    std::shared_ptr<Care::Washing::ISoapingEvents> _soapingManager;
    std::shared_ptr<Care::Washing::IShoweringEvents> _showeringProcessor;
    bool _soapingStartHandled = false;
    bool _showeringStartHandled = false;
};

}  // namespace Game::Quorbeline::Audio::Phrases::Generic
