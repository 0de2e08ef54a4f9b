#pragma once
// The snake scene's installers after SnakeInstaller, in the order the scene runs them: each binds one part
// of the game, shared and made with the scene, and the scene objects they are handed.
#include <vector>

#include "engine/core/Object.h"
#include "engine/di/Installer.h"
#include "minigames/snake/SnakeAudioSource.h"
#include "minigames/snake/SnakeSegmentPool.h"
#include "minigames/snake/SnakeTutorialManager.h"

namespace engine {
class Transform;
}

namespace Game::MiniGames::Snake {

class Box;
class Field;

class SnakeFieldInstaller final : public engine::Installer {
public:
    explicit SnakeFieldInstaller(Field* field) : _field(field) {}
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<Field> _field;
};

class SnakeSegmentsInstaller final : public engine::Installer {
public:
    static constexpr int DEFAULT_PRE_INSTANTIATE_COUNT = 2;

    SnakeSegmentsInstaller(std::vector<SnakeSegmentTemplate> templates, engine::Transform* companionsContainer,
                           int eachItemsPreInstantiateCount = DEFAULT_PRE_INSTANTIATE_COUNT);
    void InstallBindings(engine::Container& container) override;

private:
    std::vector<SnakeSegmentTemplate> _templates;
    engine::Ref<engine::Transform> _companionsContainer;
    int _eachItemsPreInstantiateCount;
};

class SnakeLoopInstaller final : public engine::Installer {
public:
    // The step loop and its stages: FieldStateUpdater, MoveUpdateHandler, SnakeStartupManager; the box with
    // BoxSpawner and GrowUpdateHandler; SelfCollisionUpdateHandler and SnakeRespawnManager.
    explicit SnakeLoopInstaller(Box* box) : _box(box) {}
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<Box> _box;
};

class SwipeInputInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

class SnakeAudioInstaller final : public engine::Installer {
public:
    SnakeAudioInstaller(std::vector<engine::Ref<SnakeAudioSource>> audioSources, engine::Transform* audioSourcesContainer);
    void InstallBindings(engine::Container& container) override;

private:
    std::vector<engine::Ref<SnakeAudioSource>> _audioSources;
    engine::Ref<engine::Transform> _audioSourcesContainer;
};

class SnakeAnalyticsInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

class SnakeTutorialInstaller final : public engine::Installer {
public:
    static constexpr const char* TAP_TO_START_ID = "TAP_TO_START_ID";
    static constexpr const char* COLLECT_THE_BOX_ID = "COLLECT_THE_BOX_ID";
    static constexpr const char* SWIPE_TO_TURN_ID = "SWIPE_TO_TURN_ID";

    // TutorialUpdateHandler, then SnakeTutorialManager with the hints and the pointer.
    explicit SnakeTutorialInstaller(SnakeTutorialViews views) : _views(std::move(views)) {}
    void InstallBindings(engine::Container& container) override;

private:
    SnakeTutorialViews _views;
};

}  // namespace Game::MiniGames::Snake
