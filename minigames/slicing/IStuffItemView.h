/*
 * Lets a caller test an item view's height and switch the view off.
 */
#pragma once

namespace Game::MiniGames::ZuvurOvezu {

class IStuffItemView {
public:
    virtual ~IStuffItemView() = default;
    virtual bool IsAboveDeactivationHeight(float deactivationHeight) = 0;
    virtual void Deactivate() = 0;
};

}  // namespace Game::MiniGames::ZuvurOvezu
