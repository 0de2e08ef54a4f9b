/*
 * Hands out a randomly chosen picture from the current set.
 */
#include "home/bubbles/BubbleContentBase.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents {

void BubbleContentBase::SetPictures(std::vector<std::shared_ptr<engine::Sprite>> pictures) {
    _pictures = std::move(pictures);
    // Rebuilt with each set, because the index range depends on the number of pictures.
    _random.emplace(0, static_cast<int>(_pictures.size()));
}

engine::Task<std::shared_ptr<engine::Sprite>> BubbleContentBase::GetContentSprite() {
    // Covers both an empty set and a call before SetPictures.
    if (_pictures.empty() || !_random) co_return nullptr;
    co_return _pictures[static_cast<std::size_t>(_random->GetRandom())];
}

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents
