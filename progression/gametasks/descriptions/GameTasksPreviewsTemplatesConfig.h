#pragma once
// The preview templates of the task cards and banners, in the order they are tried: the first whose
// prototype matches the task shows it.
#include <memory>
#include <optional>
#include <vector>

#include "contracts/progression/gametasks/preview/GameTaskPreview.h"
#include "contracts/progression/gametasks/preview/GameTaskPreviewTable.h"
#include "engine/core/Prefab.h"

namespace Game::Services::GameTasks::Descriptions {

class GameTasksPreviewsTemplatesConfig final : public Game::GameTasks::Preview::GameTaskPreviewTable {
public:
    struct PreviewTemplate {
        std::shared_ptr<const Game::GameTasks::Preview::GameTaskPreview> prototype;
        engine::Prefab prefab;
    };

    std::vector<PreviewTemplate> _previewsTemplates;

    // The customization, food, soap, mini-game and need previews, as the kit draws them.
    static GameTasksPreviewsTemplatesConfig Default();

    bool TryGetTaskPreviewTemplate(const Game::GameTasks::GameTask& task, engine::Prefab& prototype) const;
    std::optional<engine::Prefab> TryGetPreview(const Game::GameTasks::GameTask& task) const override;
};

}  // namespace Game::Services::GameTasks::Descriptions
