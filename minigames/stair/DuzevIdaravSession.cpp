/*
 * Hooks the stair game into the mini-game session at three points: starting play, continuing a run
 * and counting bounces. Each class receives its collaborators in Inject, subscribes in Initialize
 * and unsubscribes in its dispose method, so Inject has to come first. A continue gathers the
 * impact and experience accumulators with the current progress into loading parameters and runs a
 * load command. The bounce handler reads a respawn flag to decide whether the impact accumulator
 * opens a new session.
 */
#include "minigames/stair/DuzevIdaravSession.h"

#include <algorithm>
#include <string>
#include <vector>

#include "contracts/home/commands/Command.h"
#include "contracts/minigames/framework/IMiniGameManager.h"
#include "contracts/minigames/framework/IMiniGamesEventsProvider.h"
#include "contracts/minigames/framework/MiniGameType.h"
#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "foundation/engine/input/IInputService.h"
#include "home/commands/navigation/MiniGameLoadCommand.h"
#include "minigames/framework/impact/MiniGameImpactAccumulator.h"
#include "minigames/framework/progress/MiniGameExperienceAccumulator.h"
#include "minigames/stair/BallController.h"
#include "minigames/stair/DuzevIdaravProgressManager.h"
#include "minigames/stair/StairTypes.h"

namespace Game::MiniGames::DuzevIdarav {

using Game::Commands::Navigation::MiniGameLoadCommand;
using Game::Commands::Navigation::MiniGameLoadingParams;
using PointerListener = ::Services::Input::IInputService::PointerListener;

void DuzevIdaravStartGameProvider::Inject(engine::Injector& in) {
    in.Resolve(_manager);
    in.Resolve(_input);
}

void DuzevIdaravStartGameProvider::Initialize() {
    // The routine can outlast this object, so it holds only a weak token. Once LateDispose drops
    // the token, the check after the delay returns before any member is touched.
    std::weak_ptr<const int> alive = _alive;
    engine::Routines::Run([this, alive]() -> engine::Task<> {
        co_await engine::DelayMs(kStartDelayMs);
        if (alive.expired()) co_return;
        _input->AddPointerMoveListener(PointerListener(this, &DuzevIdaravStartGameProvider::StartGame));
        // Set only after the listener is really added, so disposing during the delay does not try
        // to remove a listener that was never registered.
        _listening = true;
    }).Forget();
}

void DuzevIdaravStartGameProvider::LateDispose() {
    _alive.reset();
    if (_listening)
        _input->RemovePointerMoveListener(PointerListener(this, &DuzevIdaravStartGameProvider::StartGame));
    _listening = false;
}

void DuzevIdaravStartGameProvider::StartGame(const ::Services::Input::InputPointer&) {
    if (!_listening) return;
    // The flag is cleared and the listener removed before StartGame runs, so further finger
    // movement cannot start the game a second time.
    _listening = false;
    _input->RemovePointerMoveListener(PointerListener(this, &DuzevIdaravStartGameProvider::StartGame));
    _manager->StartGame();
}

void DuzevIdaravRespawnHandler::Inject(engine::Injector& in) {
    in.Resolve(_events);
    in.Resolve(_progress);
    _container = in.GetContainer().weak_from_this();
    in.TryResolveId(_multiplier, MiniGameLoadCommand::MULTIPLIER_ID);
    in.Resolve(_impact);
    in.Resolve(_experience);
}

void DuzevIdaravRespawnHandler::Initialize() {
    _events->AddHandler(*this);
}

void DuzevIdaravRespawnHandler::LateDispose() {
    _events->RemoveHandler(*this);
}

engine::Task<> DuzevIdaravRespawnHandler::Respawn() {
    // The handler keeps only a weak reference, so a container that is already gone ends the
    // respawn quietly. The locked pointer lives in the coroutine's frame, which holds the scene
    // container until the command finishes.
    auto scene = _container.lock();
    if (!scene) co_return;
    // The command outlives this scene, which it replaces: it is made from the project's container.
    engine::Container* root = scene.get();
    while (root->GetParent()) root = root->GetParent();
    MiniGameLoadingParams params;
    params.type = Services::MiniGames::MiniGameType::DuzevIdarav;
    params.multiplyer = _multiplier;
    // The accumulators go in as the shared objects themselves, while the progress is put into a
    // newly allocated StairProgressData, separate from the progress manager.
    params.extraArgs = std::vector<MiniGameLoadingParams::ExtraArg>{
        MiniGameLoadingParams::ExtraArg::Of(_impact), MiniGameLoadingParams::ExtraArg::Of(_experience),
        MiniGameLoadingParams::ExtraArg::Of(
            std::make_shared<StairProgressData>(_progress->GetProgressData()))};
    params.ignoreEnergy = true;
    auto command = Utils::Commands::Command::Create<MiniGameLoadCommand>(*root);
    command->WithParams(params);
    co_await command->Execute();
}

void DuzevIdaravPropertiesImpactManager::Inject(engine::Injector& in) {
    in.Resolve(_ball);
    in.TryResolve(_impact);
    in.TryResolveId(_multiplier, MiniGameLoadCommand::MULTIPLIER_ID);
    in.TryResolveId(_isRespawn, DuzevIdaravIds::RESPAWN_ID);
}

void DuzevIdaravPropertiesImpactManager::Initialize() {
    // Without an accumulator there is nothing to count, so no listener is added. HandleJump relies
    // on this when it uses _impact unchecked.
    if (!_impact) return;
    _ball->OnJump().AddListener(
        Utils::Events::Listener<>(this, &DuzevIdaravPropertiesImpactManager::HandleJump));
    // Respawn passes the accumulator along in the loading arguments, so a continued run adds to
    // the session already open instead of beginning another.
    if (!_isRespawn) _impact->StartNewSession();
}

void DuzevIdaravPropertiesImpactManager::Dispose() {
    // Mirrors the condition in Initialize, and also covers a ball that was never resolved.
    if (_ball && _impact)
        _ball->OnJump().RemoveListener(
            Utils::Events::Listener<>(this, &DuzevIdaravPropertiesImpactManager::HandleJump));
}

void DuzevIdaravPropertiesImpactManager::HandleJump() {
    // The multiplier is the weight of one bounce: with a multiplier of 2, three bounces make three
    // calls with 2.0 each.
    _impact->TriggerPositiveAction(static_cast<float>(_multiplier));
}

}  // namespace Game::MiniGames::DuzevIdarav
