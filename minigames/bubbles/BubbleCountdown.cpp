#include "minigames/bubbles/BubbleCountdown.h"

#include "contracts/minigames/framework/IMiniGameManager.h"
#include "engine/di/Container.h"
#include "minigames/bubbles/Level.h"
#include "minigames/framework/progress/IMiniGameProgressManager.h"

namespace Game::MiniGames::ZuzazuZoziz {

void TimerManager::Inject(engine::Injector& in) {
    _diContainer = in.GetContainer().weak_from_this();
    in.Resolve(_eventsProvider);
    in.TryResolveId(_initialTime, TimerInstaller::INITIAL_SECS_ID);
    _timer = std::make_shared<Utils::Timers::Timer>();
    SetupTimer();
}

void TimerManager::Initialize() {
    if (auto container = _diContainer.lock()) container->AddTickable(_timer);
    _eventsProvider->AddHandler(*this);
    _registered = true;
}

void TimerManager::Dispose() {
    if (_registered) _eventsProvider->RemoveHandler(*this);
    _registered = false;
    if (auto container = _diContainer.lock()) container->RemoveTickable(*_timer);
}

void TimerManager::SetupTimer() { _timer->SetupTime(_initialTime); }

void TimerManager::UpdateTime(int diff) { _timer->SetupTime(diff + _timer->TimeLeft()); }

engine::Task<> TimerManager::StartGame() {
    _timer->Start();
    return engine::Task<>::CompletedTask();
}

engine::Task<> TimerManager::Pause() {
    _timer->Stop();
    return engine::Task<>::CompletedTask();
}

engine::Task<> TimerManager::Resume() {
    _timer->Start();
    return engine::Task<>::CompletedTask();
}

engine::Task<> TimerManager::Respawn() {
    SetupTimer();
    _timer->Start();
    return engine::Task<>::CompletedTask();
}

void MatchScoresCollector::Inject(engine::Injector& in) {
    in.Resolve(_level);
    in.Resolve(_scoreCollector);
    in.Resolve(_timerManager);
}

void MatchScoresCollector::Initialize() {
    _level->AddEventListener(Utils::Events::Listener<LevelSlotsMatchEvent>(this, &MatchScoresCollector::HandleMatch));
}

void MatchScoresCollector::Dispose() {
    _level->RemoveEventListener(Utils::Events::Listener<LevelSlotsMatchEvent>(this, &MatchScoresCollector::HandleMatch));
}

void MatchScoresCollector::HandleMatch(const LevelSlotsMatchEvent& e) {
    const int n = static_cast<int>(e.MatchedSlots.size());
    _scoreCollector->AddScore(2 * n - 4);
    _timerManager->UpdateTime(n - 2);
}

void GameDirector::Inject(engine::Injector& in) {
    in.Resolve(_timerManager);
    in.Resolve(_miniGameManager);
}

void GameDirector::Initialize() {
    _timerManager->Timer()->AddOnTimeIsUpListener(Utils::Events::Listener<>(this, &GameDirector::HandleTimeIsUp));
    _miniGameManager->StartGame();
}

void GameDirector::Dispose() {
    _timerManager->Timer()->RemoveOnTimeIsUpListener(Utils::Events::Listener<>(this, &GameDirector::HandleTimeIsUp));
}

void GameDirector::HandleTimeIsUp() { _miniGameManager->GameOver(); }

bool SessionPlayGate::IsPlaying() const {
    const auto manager = _manager.lock();
    if (manager && manager->IsPaused()) return false;
    const auto timer = _timer.lock();
    return !timer || timer->Timer()->TimeLeftMs() > 0;
}

void TimerInstaller::InstallBindings(engine::Container& container) {
    container.BindValue<std::int32_t>(kInitialSeconds).WithId(INITIAL_SECS_ID);
    container.Bind<TimerManager>().AsSingle().NonLazy();
}

void ScoresInstaller::InstallBindings(engine::Container& container) {
    container.Bind<MatchScoresCollector>().AsSingle().NonLazy();
}

void GameDirectorInstaller::InstallBindings(engine::Container& container) {
    container.Bind<GameDirector>().AsSingle().NonLazy();
}

}  // namespace Game::MiniGames::ZuzazuZoziz
