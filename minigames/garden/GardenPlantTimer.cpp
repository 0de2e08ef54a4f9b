/*
 * Counts down the seconds to a plant's end and writes them as text. The clock is read once, in
 * SetEndDateTime; from then on Update takes off the frame time, so a later clock change shows only
 * after the end is set again.
 */
#include "minigames/garden/GardenPlantTimer.h"

#include <cmath>
#include <cstdio>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"

namespace Game::MiniGames::Garden {

void GardenPlantTimer::SetEndDateTime(engine::DateTime endUtc) {
    const engine::DateTime now = engine::DateTime::UtcNow(*engine::App::CurrentClock());
    _leftSeconds = endUtc.TotalSecondsSince(now);
}

void GardenPlantTimer::Show() { GetGameObject()->SetActive(true); }

void GardenPlantTimer::Hide() { GetGameObject()->SetActive(false); }

bool GardenPlantTimer::IsShown() const { return GetGameObject()->ActiveSelf(); }

std::string GardenPlantTimer::Format(double seconds) {
    const double t = seconds < 0 ? 0 : seconds;
    const auto hours = static_cast<long long>(std::floor(t / 3600));
    // For 7325 seconds the hours are 2, the remaining 125 seconds hold 2 full minutes, and 5
    // seconds are left: "02:02:05".
    const auto minutes = static_cast<int>(std::floor(std::fmod(t, 3600) / 60));
    const auto secs = static_cast<int>(std::floor(std::fmod(t, 60)));
    char text[40];
    std::snprintf(text, sizeof text, "%02lld:%02d:%02d", hours, minutes, secs);
    return text;
}

void GardenPlantTimer::DisplayTime(double seconds) {
    _shown = Format(seconds);
    if (engine::TextMesh* text = _text.Get()) text->SetText(_shown);
}

void GardenPlantTimer::Update() {
    // The last subtraction may go slightly below zero; Format shows that as zero and the next
    // frame resets it.
    if (_leftSeconds > 0)
        _leftSeconds -= engine::Time::DeltaTime();
    else
        _leftSeconds = 0;
    DisplayTime(_leftSeconds);
}

void BillboardingTimer::Start() {
    engine::Camera* camera = engine::Camera::Main();
    // Without a main camera the object keeps the rotation it was built with.
    if (!camera) return;
    GetTransform()->SetRotation(engine::Quaternion::LookRotation(camera->GetTransform()->Forward()));
}

}  // namespace Game::MiniGames::Garden
