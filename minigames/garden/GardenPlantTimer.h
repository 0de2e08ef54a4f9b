#pragma once
// The countdown above a pot, "hh:mm:ss", run down by the frame time from the end it was given; and the
// turn that keeps it facing the camera.
#include <string>

#include "engine/render/TextMesh.h"
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Object.h"


namespace Game::MiniGames::Garden {

class GardenPlantTimer final : public engine::Component {
public:
    void SetText(engine::TextMesh* text) { _text = engine::Ref<engine::TextMesh>(text); }

    void SetEndDateTime(engine::DateTime endUtc);
    void Show();
    void Hide();
    void DisplayTime(double seconds);
    void Update() override;

    double LeftSeconds() const { return _leftSeconds; }
    const std::string& Shown() const { return _shown; }
    bool IsShown() const;

    // "{0:00}:{1:00}:{2:00}"; negative counts as 0, hours beyond 99 keep every digit.
    static std::string Format(double seconds);

private:
    engine::Ref<engine::TextMesh> _text;
    double _leftSeconds = 0;
    std::string _shown;
};

// Turns its object, once, to look along the main camera's forward direction.
class BillboardingTimer final : public engine::Component {
public:
    void Start() override;
};

}  // namespace Game::MiniGames::Garden
