#pragma once
// What the map does on this visit, worked out once per load from the level the flow last ran at.
namespace Game::LevelMap {

enum class LevelMapState { FirstEntry = 0, LevelUp = 1, MaxLevelUp = 2, Default = 3 };

class IMapState {
public:
    virtual ~IMapState() = default;
    virtual LevelMapState MapState() const = 0;
    // The stored level the flow last ran at; -1 when it never ran.
    virtual int CurrentSavedLevel() const = 0;
};

}  // namespace Game::LevelMap
