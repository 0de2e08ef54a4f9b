#pragma once
// Saves at a chosen point of the first run: steps stored completed, as the tutorial service keeps them.
#include <algorithm>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/KeyValueStore.h"
#include "foundation/app/tutorial/TutorialStepNames.h"

namespace app::Testing {

// Exactly `done`; the other steps stay to learn.
inline void StoreTutorialSteps(engine::KeyValueStore& kv, std::span<const std::string_view> done) {
    std::string keys;
    for (std::string_view step : done) {
        kv.SetInt("TUTORIAL/" + std::string(step), 1);
        keys += (keys.empty() ? "" : ",") + std::string(step);
    }
    kv.SetString("TUTORIAL/__dic_keys__", keys);
}

// Every step but those named in `open`.
inline void StoreTutorialDone(engine::KeyValueStore& kv, std::initializer_list<std::string_view> open = {}) {
    std::vector<std::string_view> done;
    for (std::string_view step : Services::Tutorial::TutorialStepNames::Names)
        if (std::find(open.begin(), open.end(), step) == open.end()) done.push_back(step);
    StoreTutorialSteps(kv, done);
}

}  // namespace app::Testing
