/*
 * Runs the soap shelf of a washing scene. Inject and Setup come first, then Start records the
 * shelf's resting position, fills it with soaps, subscribes to drag and rinse events and starts
 * the glancing routine. Those events move the shelf through MoveShelf, which holds a single tween,
 * so a new move replaces the one before. The _showeringFinished flag lets one end through per
 * rinse. OnDestroy takes back the subscriptions and the target provider.
 */
#include "care/washing/WashingUI.h"

#include <random>
#include <vector>

#include "care/washing/ShowerView.h"
#include "care/washing/ShoweringInputProcessor.h"
#include "care/washing/ShoweringManager.h"
#include "care/washing/SoapItem.h"
#include "care/washing/SoapingManager.h"
#include "care/washing/WashingScene.h"
#include "engine/core/Random.h"
#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "pet/usertarget/UserTargetManager.h"
#include "pet/usertarget/providers/UITargetProvider.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "sdk/config/RemoteConfigJson.h"
#include "ui/kit/shelf/Shelf.h"
#include "ui/kit/shelf/ShelfCell.h"

namespace Game::Care::Washing {

using SoapShopItem = Configs::RemoteConfig::Data::Shops::SoapShopItem;

void WashingUI::Inject(engine::Injector& in) {
    _diContainer = in.GetContainer().shared_from_this();
    in.TryResolve(_remoteConfig);
    // Required, and so used later without a null check; the services looked up with TryResolve may
    // be missing.
    in.Resolve(_sopaingManager);
    in.TryResolve(_showeringInputProcessor);
    in.TryResolve(_showeringManager);
    if (std::shared_ptr<ShowerView> shower; in.TryResolve(shower)) _showerView = engine::Ref<ShowerView>(shower.get());
    in.TryResolve(_userTargetManager);
    in.TryResolve(_analyticsService);
}

void WashingUI::Setup(UI::Components::Shelf* shelf, engine::Prefab cellTemplate, engine::Camera* stripCamera) {
    _shelf = engine::Ref<UI::Components::Shelf>(shelf);
    _cellTemplate = std::move(cellTemplate);
    _stripCamera = engine::Ref<engine::Camera>(stripCamera);
}

SoapItem* WashingUI::ItemOf(SoapType type) const {
    const auto it = _soapTypeToShelfCell.find(type);
    if (it == _soapTypeToShelfCell.end() || !it->second) return nullptr;
    return it->second->GetGameObject()->GetComponentInChildren<SoapItem>(true);
}

void WashingUI::Start() {
    auto* shelf = _shelf.Get();
    if (!shelf) return;
    // Read before the first move, since later targets are worked out from it.
    _initialSelfPos = shelf->GetTransform()->GetPosition();
    FillShelf();
    if (_showeringInputProcessor) {
        _listening = true;
        _showeringInputProcessor->OnShoweringFinished().AddListener({this, &WashingUI::HandleShoweringFinished});
    }
    if (_showeringManager) {
        _showeringManager->OnShoweringStart().AddListener({this, &WashingUI::HandleRinseStart});
        _showeringManager->OnBubblePop().AddListener({this, &WashingUI::HandleRinseStart});
    }
    std::shared_ptr<engine::Camera> gameplay;
    if (_diContainer) gameplay = _diContainer->TryResolve<engine::Camera>(WashingScene::kCameraId);
    _targetProvider = std::make_shared<Game::UserTarget::Providers::UITargetProvider>(
        _stripCamera, engine::Ref<engine::Camera>(gameplay));
    if (_userTargetManager) _userTargetManager->AddProvider(_targetProvider);
    engine::Routines::Start(this, [this] { return TrackCells(); }).Forget();
}

void WashingUI::FillShelf() {
    auto* shelf = _shelf.Get();
    const auto items = _remoteConfig ? Configs::RemoteConfig::ReadJsonOr(*_remoteConfig, "soapsShop",
                                                                            std::vector<SoapShopItem>{})
                                     : std::vector<SoapShopItem>{};
    // The loop stops at the shorter of the two lists: with five soaps and four cells, the fifth
    // soap is left out and no cell is read past the end.
    const auto cells = shelf->Init(kPageSize, static_cast<int>(items.size()));
    for (std::size_t i = 0; i < items.size() && i < cells.size(); ++i) {
        // The container needs no check here: there are soaps only when Inject has set the remote
        // config, and it sets the container first.
        auto* item = SoapItem::Create(_cellTemplate, cells[i]->GetTransform(), *_diContainer, items[i]);
        // A soap whose item could not be made gets no listeners and no map entry.
        if (!item) continue;
        item->OnSoapDragStart().AddListener({this, &WashingUI::HandleSoapDragStart});
        item->OnSoapDragEnd().AddListener({this, &WashingUI::HandleSoapDragEnd});
        _soapTypeToShelfCell[items[i].type] = engine::Ref<UI::Components::ShelfCell>(cells[i]);
    }
}

void WashingUI::OnDestroy() {
    if (_listening && _showeringInputProcessor)
        _showeringInputProcessor->OnShoweringFinished().RemoveListener({this, &WashingUI::HandleShoweringFinished});
    _listening = false;
    if (_showeringManager) {
        _showeringManager->OnShoweringStart().RemoveListener({this, &WashingUI::HandleRinseStart});
        _showeringManager->OnBubblePop().RemoveListener({this, &WashingUI::HandleRinseStart});
        _showeringManager.reset();
    }
    for (const auto& [type, cell] : _soapTypeToShelfCell)
        if (auto* item = ItemOf(type)) {
            item->OnSoapDragStart().RemoveListener({this, &WashingUI::HandleSoapDragStart});
            item->OnSoapDragEnd().RemoveListener({this, &WashingUI::HandleSoapDragEnd});
        }
    if (_userTargetManager && _targetProvider) _userTargetManager->RemoveProvider(_targetProvider);
    // Stops a move still under way when the component goes.
    _moveTween.Kill();
}

void WashingUI::MoveShelf(engine::Vector3 to, std::function<void()> onComplete) {
    auto* shelf = _shelf.Get();
    if (!shelf) return;
    // Two tweens would pull the shelf to different places, so the old one goes first.
    _moveTween.Kill();
    _moveTween = engine::Tweens::Move(shelf->GetTransform(), to, kMoveSeconds);
    if (onComplete) _moveTween.OnComplete(std::move(onComplete));
}

void WashingUI::HandleSoapDragStart(SoapType) {
    // The target is taken from the resting position, not the present one, so repeated calls don't
    // add up: a shelf resting at y = 1 goes to -5 each time.
    MoveShelf(_initialSelfPos + engine::Vector3::Down() * SHELF_HIDE_OFFSET);
}

void WashingUI::HandleSoapDragEnd(SoapType) { MoveShelf(_initialSelfPos); }

void WashingUI::HandleRinseStart(engine::Vector3) {
    // The callback captures this reference rather than the component, and looks the shelf up again
    // when the move completes, as it may be gone by then.
    engine::Ref<UI::Components::Shelf> shelf = _shelf;
    MoveShelf(_initialSelfPos + engine::Vector3::Down() * SHELF_HIDE_OFFSET, [shelf] {
        if (auto* s = shelf.Get()) s->GetGameObject()->SetActive(false);
    });
    // Arms HandleShoweringFinished for the rinse that starts now.
    _showeringFinished = false;
}

void WashingUI::HandleShoweringFinished() {
    // A repeated end must not track the event or reset the soaping twice.
    if (_showeringFinished) return;
    _showeringFinished = true;
    if (_analyticsService) _analyticsService->TrackEvent("hygiene", "washing_completed");
    if (auto* shower = _showerView.Get()) shower->Hide();
    _sopaingManager->ResetSoaping();
    if (auto* shelf = _shelf.Get()) {
        // Switched on before the move, as a completed lowering leaves the shelf inactive.
        shelf->GetGameObject()->SetActive(true);
        MoveShelf(_initialSelfPos);
    }
}

engine::Task<> WashingUI::TrackCells() {
    std::mt19937 random{static_cast<std::uint32_t>(engine::Random::FreshSeed())};
    while (true) {
        auto* shelf = _shelf.Get();
        // Collected anew on each pass, so no raw cell pointer is kept across the wait below.
        std::vector<UI::Components::ShelfCell*> visible;
        if (shelf && shelf->GetGameObject()->ActiveInHierarchy())
            for (const auto& [type, cell] : _soapTypeToShelfCell)
                if (cell && cell->IsVisible()) visible.push_back(cell.Get());
        if (visible.empty()) {
            _targetProvider->SetTargetUIElement(nullptr);
            co_return;
        }
        // Both bounds are inclusive: three visible cells give 0 to 2. With none, size() - 1 would
        // wrap round, so the empty case is handled above.
        std::uniform_int_distribution<std::size_t> pick(0, visible.size() - 1);
        _targetProvider->SetTargetUIElement(visible[pick(random)]->RectTransform());
        co_await engine::DelayMs(kGlanceMs);
    }
}

}  // namespace Game::Care::Washing
