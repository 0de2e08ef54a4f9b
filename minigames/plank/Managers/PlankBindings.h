#pragma once
// The ids the plank scene binds its values under, shared by the installer and the classes that read them.
namespace Game::MiniGames::Plank {

struct PlankBindings {
    static constexpr const char* CHARACTER_TYPES_COUNT = "CHARACTER_TYPES_COUNT";
    static constexpr const char* BUILDING_TYPES_COUNT = "BUILDING_TYPES_COUNT";
    static constexpr const char* STRAP_TEMPLATE = "STRAP_TEMPLATE";
    static constexpr const char* START_POS_STRAP = "START_POS_STRAP";
    static constexpr const char* SPEED_EXTRUDE_STRAP = "SPEED_EXTRUDE_STRAP";
    static constexpr const char* TUMBO_GAMEOBJECT = "TUMBO_GAMEOBJECT";
    static constexpr const char* LEVEL_DISTANCE_LIST = "LEVEL_DISTANCE_LIST";
    static constexpr const char* FIRST_BUILDING = "FIRST_BUILDING";
    static constexpr const char* BOX_SETUP = "BOX_SETUP";
    static constexpr const char* MULTIPLIER = "Multiplier";
};

}  // namespace Game::MiniGames::Plank
