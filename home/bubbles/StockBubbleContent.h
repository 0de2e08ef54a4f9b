#pragma once
// A content that shows an item kind the player does not own yet (any kind once all are owned), with no
// kind twice in a row, and switches to its care context on a tap. The pictures load when the scene
// starts; a request before they are in loads them itself.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "home/bubbles/IBubbleContent.h"
#include "home/bubbles/LackingItemsPictures.h"
#include "home/contexts/ContextControlSystem.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents {

template <class TType>
class StockBubbleContent : public IBubbleContent, public engine::IInitializable, public engine::ILateDisposable {
public:
    void Initialize() override { Prewarm().Forget(); }

    engine::Task<std::shared_ptr<engine::Sprite>> GetContentSprite() override {
        if (!_isPrewarmed) co_await Prewarm();
        co_return _pictures.Pick(Owned());
    }
    void HandleContentClick() override {
        engine::Log::Info("{} clicked", _name);
        if (_contextControlSystem) _contextControlSystem->ActivateSpecificContext(_context, false).Forget();
    }
    bool IsFramed() const override { return false; }

protected:
    using ContextType = Game::Contexts::ContextController::ContextType;

    StockBubbleContent(std::string_view name, ContextType context) : _name(name), _context(context) {}

    // Stores every configured kind's picture, in the configuration's order, and names them available.
    virtual engine::Task<> LoadPictures(LackingItemsPictures<TType>& pictures) = 0;
    virtual std::vector<TType> Owned() const = 0;

    std::shared_ptr<Game::Contexts::ContextController::ContextControlSystem> _contextControlSystem;

private:
    engine::Task<> Prewarm() {
        co_await LoadPictures(_pictures);
        _isPrewarmed = true;
    }

    std::string_view _name;
    ContextType _context;
    LackingItemsPictures<TType> _pictures;
    bool _isPrewarmed = false;
};

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents
