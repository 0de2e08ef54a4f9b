#pragma once
// The no-internet modal, shown by the network manager when a poll finds the connection lost. Its retry
// button asks the manager to test again, and stays disabled while that test runs, so taps meanwhile
// start no second test. It never closes itself and has no close button: the manager removes it once a
// retry finds the connection.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Callbacks.h"
#include "ui/modals/DefaultModal.h"

namespace engine {
class Text;
}
namespace Services::Analytics {
class IAnalyticsService;
}
namespace Services::Network {
class INetworkManager;
}

namespace UI::Modals {

class NetworkModal final : public DefaultModal {
public:
    static constexpr Navigation::ScreenTypeName<NetworkModal> TypeName{"UI.Modals.NetworkModal"};

    static constexpr const char* TryAgainText = "Try again";
    static constexpr const char* CheckingText = "Checking\xE2\x80\xA6";

    engine::Ref<engine::Button> _tryAgainButton;
    // Optional: the button's label, which says that a test is running.
    engine::Ref<engine::Text> _tryAgainLabel;

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;

    void HandleTryAgainButtonClick();
    bool IsTestingConnection() const { return _isTestingConnection; }

private:
    void ShowTesting(bool testing);
    static engine::Task<> TestConnection(engine::Ref<NetworkModal> self,
                                         std::shared_ptr<Services::Network::INetworkManager> networkManager);

    std::shared_ptr<Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<Services::Network::INetworkManager> _networkManager;
    bool _isTestingConnection = false;
    engine::Callbacks<>::Id _tryAgainListener = 0;
};

}  // namespace UI::Modals
