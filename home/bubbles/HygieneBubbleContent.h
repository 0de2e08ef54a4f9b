#pragma once
#include <memory>
#include <vector>

#include "engine/di/Injector.h"
#include "home/bubbles/StockBubbleContent.h"
#include "pet/washing/SoapRecord.h"

namespace Game::Services::Washing {
class IWashingService;
class SoapConfigSet;
class SoapProvider;
}  // namespace Game::Services::Washing

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents {

// A soap the player does not own yet; a tap switches to the hygiene context. Its cleaning and washing
// namesakes are made and loaded alike, and never shown.
class HygieneBubbleContent : public StockBubbleContent<Game::Services::Washing::SoapType> {
public:
    HygieneBubbleContent() : StockBubbleContent("Hygiene", ContextType::Hygiene) {}
    void Inject(engine::Injector& in);
    void LateDispose() override;

protected:
    engine::Task<> LoadPictures(LackingItemsPictures<Game::Services::Washing::SoapType>& pictures) override;
    std::vector<Game::Services::Washing::SoapType> Owned() const override;

private:
    std::shared_ptr<Game::Services::Washing::IWashingService> _washingService;
    std::shared_ptr<Game::Services::Washing::SoapProvider> _soapProvider;
    std::shared_ptr<Game::Services::Washing::SoapConfigSet> _soapConfigSet;
};

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents
