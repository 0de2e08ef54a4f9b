#pragma once

namespace Services::Bootstrap {

// How far the app bootstrap has come, 0 to 1.
struct AppLoadingProgressSignal {
    float progress = 0;
};

}  // namespace Services::Bootstrap
