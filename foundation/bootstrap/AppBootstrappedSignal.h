#pragma once

namespace Services::Bootstrap {

// Fired once per start, when every app service is up.
struct AppBootstrappedSignal {};

}  // namespace Services::Bootstrap
