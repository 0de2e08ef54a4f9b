#pragma once
// A save past the first run: every tutorial step stored completed, as the tutorial service keeps them.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/data/KeyValueStore.h"
#include "foundation/app/tutorial/TutorialStepNames.h"

namespace app::Testing {

// Every step but those named in `open`.
inline void StoreTutorialDone(engine::KeyValueStore& kv, std::initializer_list<std::string_view> open = {}) {
    std::string keys;
    for (std::string_view step : Services::Tutorial::TutorialStepNames::Names) {
        if (std::find(open.begin(), open.end(), step) != open.end()) continue;
        kv.SetInt("TUTORIAL/" + std::string(step), 1);
        keys += (keys.empty() ? "" : ",") + std::string(step);
    }
    kv.SetString("TUTORIAL/__dic_keys__", keys);
}

}  // namespace app::Testing
