/*
 * Draws the marks that targets and notes show, from two kinds: colours and numbers. Target marks
 * are drawn first and collected in one list, and later draws are checked against it: a target
 * takes a mark not yet listed, and a note pairs a listed mark with an unlisted one of the other
 * kind. The list has to be cleared before a new set of targets is drawn, or the old marks still
 * count as taken.
 */
#include "minigames/musicdance/MusicAndDanceGenerator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/di/Injector.h"
#include "minigames/musicdance/MusicAndDanceModeProvider.h"

namespace Game::MiniGames::MusicAndDance {

using Items::NoteParams;
using Items::NoteParamsList;

namespace {

const NoteParamsList kColours{NoteParams::Blue, NoteParams::Green, NoteParams::Purple};
const NoteParamsList kNumbers{NoteParams::One, NoteParams::Two, NoteParams::Three};

NoteParamsList Without(NoteParamsList candidates, const NoteParamsList& taken) {
    std::erase_if(candidates,
                  [&](NoteParams p) { return std::find(taken.begin(), taken.end(), p) != taken.end(); });
    return candidates;
}

}  // namespace

void MusicAndDanceGenerator::Inject(engine::Injector& in) {
    in.Resolve(_modeProvider);
}

NoteParams MusicAndDanceGenerator::GetRandomParam() {
    auto& random = engine::Random::Shared();
    const bool easy = _modeProvider && _modeProvider->MusicAndDanceEasyMode();
    // Easy mode is tested first, so it takes no value from the random source for this choice;
    // otherwise the two kinds are equally likely.
    const NoteParamsList& kind = easy || random.Value() < 0.5f ? kColours : kNumbers;
    const NoteParamsList candidates = Without(kind, _currentNoteParams);
    if (candidates.empty()) {
        // Refused at load: a board has at most three targets.
        engine::Log::Error("Cannot choose random parameter");
        return kind.front();
    }
    const NoteParams chosen =
        candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))];
    _currentNoteParams.push_back(chosen);
    return chosen;
}

NoteParamsList MusicAndDanceGenerator::GetRandomWithParam(NoteParams param) {
    const NoteParamsList& other = Items::IsColour(param)   ? kNumbers
                                  : Items::IsNumber(param) ? kColours
                                                           : NoteParamsList{};
    // With targets Blue, One and Two, a note for Blue can only get Three, and a note for One gets
    // Green or Purple. Three targets still leave a choice, because the param's own target takes
    // one of the three places.
    const NoteParamsList candidates = Without(other, _currentNoteParams);
    if (candidates.empty()) {
        engine::Log::Error("Cannot choose random parameter");
        return {};
    }
    auto& random = engine::Random::Shared();
    return {param,
            candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))]};
}

NoteParamsList MusicAndDanceGenerator::GetRandomParamsFromTarget() {
    if (_currentNoteParams.empty()) return {};
    auto& random = engine::Random::Shared();
    const auto index = static_cast<std::size_t>(random.Range(0, static_cast<int>(_currentNoteParams.size())));
    return GetRandomWithParam(_currentNoteParams[index]);
}

}  // namespace Game::MiniGames::MusicAndDance
