#pragma once
// A content with a fixed set of pictures, shown in no-repeat random order.
#include <memory>
#include <optional>
#include <vector>

#include "home/bubbles/IBubbleContent.h"
#include "home/bubbles/NoRepeatRandom.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents {

class BubbleContentBase : public IBubbleContent {
public:
    engine::Task<std::shared_ptr<engine::Sprite>> GetContentSprite() override;
    bool IsFramed() const override { return false; }

protected:
    void SetPictures(std::vector<std::shared_ptr<engine::Sprite>> pictures);

private:
    std::vector<std::shared_ptr<engine::Sprite>> _pictures;
    std::optional<Helpers::NoRepeatRandom> _random;
};

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents
