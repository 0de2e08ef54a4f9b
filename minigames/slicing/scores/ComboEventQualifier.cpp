/*
 * Turns manual cuts into combo signals: HandleSlice counts the cuts and sums the item positions,
 * while one delayed routine closes the window, fires the result and resets both. They share the
 * flag, the counter and the sum.
 */
#include "minigames/slicing/scores/ComboEventQualifier.h"

#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/core/Transform.h"
#include "minigames/slicing/StuffItem.h"
#include "minigames/slicing/WholeStuffItemView.h"

namespace Game::MiniGames::ZuvurOvezu {

void ComboEventQualifier::Initialize() {
    _signalBus->Subscribe<CommonItemSlicingSignal>(this, &ComboEventQualifier::HandleSlice);
}

void ComboEventQualifier::Dispose() {
    _lifetime.Cancel();
    _signalBus->TryUnsubscribe<CommonItemSlicingSignal>(this, &ComboEventQualifier::HandleSlice);
}

void ComboEventQualifier::HandleSlice(const CommonItemSlicingSignal& signal) {
    if (!signal.isManual) return;
    // The counter rests at 1, which already stands for the opening cut, so three cuts read 1, 2,
    // 3.
    if (_isComboCollecting)
        ++_comboCounter;
    else
        engine::Routines::Start(_lifetime.Token(), [this] { return StartComboCollecting(); }).Forget();
    if (StuffItem* item = signal.item.Get())
        if (WholeStuffItemView* view = item->WholeView()) _comboWorldPosAcc += view->GetTransform()->GetPosition();
}

engine::Task<> ComboEventQualifier::StartComboCollecting() {
    _isComboCollecting = true;
    co_await engine::DelayMs(static_cast<int>(ComboInterval * 1000));
    const int count = _comboCounter;
    _isComboCollecting = false;
    // Cuts at x 0, 2 and 4 sum to 6 and fire a count of 3 at x 2; a lone cut fires nothing.
    if (count > 1) _signalBus->Fire(ComboSignal{count, _comboWorldPosAcc / static_cast<float>(count)});
    _comboCounter = 1;
    _comboWorldPosAcc = {};
}

}  // namespace Game::MiniGames::ZuvurOvezu
