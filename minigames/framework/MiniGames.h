#pragma once
// The mini-game framework, and what a game implements to plug into it.
//
// A game's scene lives one life, driven by the session manager (session/MiniGameManager.h): start,
// pause, resume, game over, respawn, restart, quit. A loss offers a continue for a video against a
// countdown (end/MinigameCompleteModal.h); the run ends on the result screen (end/MiniGameRewardScreen.h)
// with play again or home, where the visit's need gains and experience arrive.
//
// To plug in, a game:
//  1. registers its scene under its MiniGameType's name from a static initialiser (so that
//     `--open game:<Name>` finds it) and adds its entry to assets/minigames/MiniGameConfigsSet.json;
//  2. in its scene installer, at its place in its own order, calls MiniGameSceneBindings::Install (the
//     accumulators, the progress manager with the game's score key, the session manager, the end-of-run
//     flow and the exit flow), binds its own TimeScaleManager and, with a tutorial, the games tab's
//     tutorial installer;
//  3. registers each reacting component with IMiniGamesEventsProvider::AddHandler when it is initialised
//     and removes it with RemoveHandler at teardown; every handler task it returns completes;
//  4. calls MiniGameImpactAccumulator::StartNewSession when its scene starts and TriggerPositiveAction
//     (with the visit's "Multiplier") on each positive action; IMiniGameManager::GameOver on a loss, and
//     StartGame when it waits for the player before play begins;
//  5. routes its exit button through MiniGameExitFlow::HandleExitButtonClick (pause, the quit modal, close
//     resumes, quit raises the result; repeats are ignored);
//  6. puts the player back into play on Respawn, and tidies its scene on Restart and Quit.
// minigames/framework/testing/ has a probe game, a visit's test bed and the contract test each game reruns
// on its own scene (MiniGameContract.h).
#include "contracts/minigames/framework/IGameOverHandler.h"
#include "contracts/minigames/framework/IMiniGameHandler.h"
#include "contracts/minigames/framework/IMiniGameManager.h"
#include "contracts/minigames/framework/IMiniGameModalProcessor.h"
#include "contracts/minigames/framework/IMiniGamesEventsProvider.h"
#include "contracts/minigames/framework/IPauseHandler.h"
#include "contracts/minigames/framework/IQuitHandler.h"
#include "contracts/minigames/framework/IRespawnHandler.h"
#include "contracts/minigames/framework/IRestartHandler.h"
#include "contracts/minigames/framework/IResumeHandler.h"
#include "contracts/minigames/framework/IStartGameHandler.h"
#include "contracts/minigames/framework/MiniGameType.h"
#include "minigames/framework/end/MiniGameModalProcessor.h"
#include "minigames/framework/end/MiniGameRewardScreen.h"
#include "minigames/framework/end/MinigameCompleteModal.h"
#include "minigames/framework/end/RewardableVideoPlacements.h"
#include "minigames/framework/impact/MiniGameImpactAccumulator.h"
#include "minigames/framework/progress/IMiniGameProgressManager.h"
#include "minigames/framework/progress/MiniGameExperienceAccumulator.h"
#include "minigames/framework/session/MiniGameExitFlow.h"
#include "minigames/framework/session/MiniGameManager.h"
#include "minigames/framework/session/MiniGameOpeners.h"
#include "minigames/framework/session/MiniGameSceneBindings.h"
