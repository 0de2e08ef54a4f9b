#pragma once
// What the targets and the notes show. Every note matches exactly one target: one of its marks is a
// target's, the other one no target shows. Every draw comes from the app's shared random source.
#include <memory>

#include "minigames/musicdance/Items/NoteParams.h"

namespace engine {
class Injector;
}

namespace Game::MiniGames::MusicAndDance {

class MusicAndDanceModeProvider;

class MusicAndDanceGenerator final {
public:
    // More targets than this leave a draw without a candidate.
    static constexpr int kMaxTargets = 3;

    MusicAndDanceGenerator() = default;
    explicit MusicAndDanceGenerator(std::shared_ptr<MusicAndDanceModeProvider> modeProvider)
        : _modeProvider(std::move(modeProvider)) {}
    void Inject(engine::Injector& in);

    // A target's mark, remembered until the next clearing.
    Items::NoteParams GetRandomParam();
    // A new note's two marks; none while no target shows a mark.
    Items::NoteParamsList GetRandomParamsFromTarget();
    // `param` and a mark of the other kind that no target shows; none when there is no such mark.
    Items::NoteParamsList GetRandomWithParam(Items::NoteParams param);
    void ClearCurrentTargetsParams() { _currentNoteParams.clear(); }

    const Items::NoteParamsList& CurrentTargetsParams() const { return _currentNoteParams; }

private:
    std::shared_ptr<MusicAndDanceModeProvider> _modeProvider;
    Items::NoteParamsList _currentNoteParams;
};

}  // namespace Game::MiniGames::MusicAndDance
