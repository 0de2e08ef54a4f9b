#pragma once
#include <memory>

#include "contracts/progression/gametasks/preview/GameTaskPreview.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Game::Services::GameTasks::Previews {

// For a task of IPropertyTask: the icon of its need (washing and cleaning show the hygiene one); the image
// stays as it is for any other need.
class PropertyTaskPreview final : public Game::GameTasks::Preview::GameTaskPreview {
public:
    engine::Ref<engine::Image> _image;
    std::shared_ptr<engine::Sprite> _moodIcon;
    std::shared_ptr<engine::Sprite> _satietyIcon;
    std::shared_ptr<engine::Sprite> _hygieneIcon;
    std::shared_ptr<engine::Sprite> _energyIcon;

    bool IsMatching(const Game::GameTasks::GameTask& task) const override;
    void Fill(const Game::GameTasks::GameTask& task, engine::Transform* parent) override;
};

}  // namespace Game::Services::GameTasks::Previews
