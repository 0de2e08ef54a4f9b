#pragma once
// Not listening: left only when the machine's handlers allow listening again.
#include <memory>

#include "care/speech/AudioAnalyzer.h"
#include "care/speech/AudioRepeaterState.h"
#include "engine/di/Injector.h"

namespace Game::Care::Speech {

class LockRecordState final : public AudioRepeaterState {
public:
    void Inject(engine::Injector& in) { in.Resolve(_analyzer); }
    void Enter() override { _analyzer->SetProgressStatus(false); }

private:
    std::shared_ptr<AudioAnalyzer> _analyzer;
};

}  // namespace Game::Care::Speech
