/*
 * Turns the events of two sources, soaping and showering, into phrase attempts. Two flags let the
 * first event of each kind through and hold back its repeats until the shower's finish event
 * clears them. Injection comes before Initialize, which adds the listeners that Dispose later
 * removes.
 */
#include "pet/audio/phrases/generic/WashingPhrasesManager.h"

#include <utility>

namespace Game::Quorbeline::Audio::Phrases::Generic {

WashingPhrasesManager::WashingPhrasesManager(float chance, std::shared_ptr<QuorbelineInstance> instance, Pool pool,
                                             std::shared_ptr<Care::Washing::ISoapingEvents> soapingManager,
                                             std::shared_ptr<Care::Washing::IShoweringEvents> showeringProcessor)
    : PhrasesManagerWithPullByRandomProc(chance, std::move(instance), std::move(pool)),
      _soapingManager(std::move(soapingManager)),
      _showeringProcessor(std::move(showeringProcessor)) {}

void WashingPhrasesManager::Inject(engine::Injector& in) {
    InjectPool(in);
    in.Resolve(_soapingManager);
    in.Resolve(_showeringProcessor);
}

void WashingPhrasesManager::Initialize() {
    // Either source may be null; its phrases then stay out while the other source works as usual.
    if (_soapingManager) _soapingManager->OnSoaping().AddListener({this, &WashingPhrasesManager::OnSoaping});
    if (_showeringProcessor) {
        _showeringProcessor->OnShowering().AddListener({this, &WashingPhrasesManager::OnShowering});
        _showeringProcessor->OnShoweringFinished().AddListener({this, &WashingPhrasesManager::OnShoweringFinished});
    }
}

void WashingPhrasesManager::OnSoaping() {
    if (_soapingStartHandled) return;
    _soapingStartHandled = true;
    PlayPhrase();
}

void WashingPhrasesManager::OnShowering(float) {
    if (_showeringStartHandled) return;
    _showeringStartHandled = true;
    PlayPhrase();
}

void WashingPhrasesManager::OnShoweringFinished() {
    // Both flags are cleared here and nowhere else. Soaping on 200 frames, showering on 100 and
    // one finish make three attempts; soaping taken up again in mid-shower adds none.
    _soapingStartHandled = false;
    _showeringStartHandled = false;
    PlayPhrase();
}

void WashingPhrasesManager::Dispose() {
    // The object and method pairs have to match those given to AddListener.
    if (_soapingManager) _soapingManager->OnSoaping().RemoveListener({this, &WashingPhrasesManager::OnSoaping});
    if (_showeringProcessor) {
        _showeringProcessor->OnShowering().RemoveListener({this, &WashingPhrasesManager::OnShowering});
        _showeringProcessor->OnShoweringFinished().RemoveListener(
            {this, &WashingPhrasesManager::OnShoweringFinished});
    }
}

}  // namespace Game::Quorbeline::Audio::Phrases::Generic
