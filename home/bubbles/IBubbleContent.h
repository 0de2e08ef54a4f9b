#pragma once
#include <memory>

#include "engine/async/Task.h"
#include "engine/render/Sprite.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents {

// What one bubble type shows and does when tapped.
class IBubbleContent {
public:
    virtual ~IBubbleContent() = default;

    // May complete with no picture: then no bubble of this type shows.
    virtual engine::Task<std::shared_ptr<engine::Sprite>> GetContentSprite() = 0;
    virtual void HandleContentClick() = 0;
    virtual bool IsFramed() const = 0;
};

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents
