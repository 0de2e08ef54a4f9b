/*
 * Slides a panel in from above the screen, fills its bar, shows a checkmark, and slides it out
 * again. The caller's icon, texts and task travel through the screen's container: the context
 * decorator binds them under ids, `Inject` reads them back, and `Start` launches `Show`. The exit
 * can begin at the end of `Show` or with a tap. `_dequeued` marks that it has begun, and `Show`
 * checks the flag after each wait so that it stops touching the panel.
 */
#include "ui/notifications/GameNotificationScreen.h"

#include <exception>
#include <utility>

#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/di/ObjectInjection.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/QueueNavigator.h"
#include "foundation/navigation/StackNavigator.h"
#include "contracts/progression/gametasks/IGameTasksService.h"
#include "contracts/progression/gametasks/preview/GameTaskPreview.h"
#include "contracts/progression/gametasks/preview/GameTaskPreviewTable.h"
#include "ui/main/MainScreen.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Palette.h"
#include "ui/main/navactions/TasksTabNavAction.h"

namespace UI::Root::GameNotificationsNavigator::Screens {
namespace {

using Kit::Style::KitBuilders;
using Kit::Style::Palette;

constexpr engine::Vector2 kPanelSize{960, 230};
constexpr float kHiddenY = 300;  // above the top edge; the panel rests as far below it
constexpr float kIconPlate = 170;

}  // namespace


// The arguments are moved into the returned function, so it owns its data and can run after the
// caller's variables are gone. It copies from its captures when it binds, so they stay intact. A
// null icon or task is left unbound, and the screen then goes without it.
Navigation::ContextDecorator GameNotificationScreen::GetContextDecorator(
    std::shared_ptr<engine::Sprite> iconSprite, std::string titleText, std::string descriptionTextString,
    std::shared_ptr<Game::GameTasks::GameTask> gameTask) {
    return [iconSprite = std::move(iconSprite), titleText = std::move(titleText),
            descriptionTextString = std::move(descriptionTextString),
            gameTask = std::move(gameTask)](engine::Container& container) {
        if (iconSprite) container.Bind<engine::Sprite>().FromInstance(iconSprite).WithId(ICON_ID);
        // Both texts are bound as the same type, so only the id tells them apart.
        container.BindValue<std::string>(titleText).WithId(TITLE_TEXT);
        container.BindValue<std::string>(descriptionTextString).WithId(DESCRIPTION_ID);
        if (gameTask) container.Bind<Game::GameTasks::GameTask>().FromInstance(gameTask).WithId(GAME_TASK_ID);
    };
}

void GameNotificationScreen::Inject(engine::Injector& in) {
    // Kept as a shared pointer because `Show` needs the container after injection has finished, to
    // instantiate the task's preview.
    _diContainer = in.GetContainer().shared_from_this();
    in.TryResolve(_gameTasksService);
    in.TryResolve(_gameTasksPreviewsTemplatesConfig);
    in.TryResolveId(_iconSprite, ICON_ID);
    in.TryResolveId(_titleText, TITLE_TEXT);
    in.TryResolveId(_descriptionTextString, DESCRIPTION_ID);
    in.TryResolveId(_gameTask, GAME_TASK_ID);
    in.TryResolveId(_screensNavigator, Navigation::NavigatorsIds::RootScreens);
}

void GameNotificationScreen::Start() {
    engine::Routines::Start(this, [this] { return Show(); }).Forget();
}

void GameNotificationScreen::OnDestroy() {
    // `Show` adds its listener without keeping an id, so the whole list is cleared.
    if (engine::Button* button = _button.Get()) button->OnClick().Clear();
}

Game::GameTasks::Preview::GameTaskPreview* GameNotificationScreen::GetPreview() const {
    return _preview.Get();
}

void GameNotificationScreen::Track(const char* action) {
    // Without a task there is nothing to report on.
    if (_gameTasksService && _gameTask) _gameTasksService->TrackTaskEvent(action, *_gameTask);
}

// Fills in the widgets first, then plays the entry one step at a time. Missing widgets are skipped
// singly, but the animation needs the panel.
engine::Task<> GameNotificationScreen::Show() {
    Track("notification_shown");
    engine::Image* icon = _iconImage.Get();
    if (icon && _iconSprite) icon->SetSprite(_iconSprite);
    // The names cross over here: the description string holds the experience amount and goes to
    // `_expText`, while the title goes to `_descriptionText`. An amount of "25" reads "+25 XP".
    if (engine::Text* exp = _expText.Get()) exp->SetText("+" + _descriptionTextString + " XP");
    if (engine::Text* text = _descriptionText.Get()) text->SetText(_titleText);
    // Added before the panel moves, so a tap counts during the entry as well.
    if (engine::Button* button = _button.Get()) button->OnClick().Add([this] { HandleClick(); });

    engine::RectTransform* panel = _notificationRectTransform.Get();
    if (!panel) co_return;
    // Read before any tween moves the panel, because the exit returns to this height and the
    // resting place is derived from it.
    _initialPosY = panel->GetAnchoredPosition().y;
    if (engine::Image* fill = _notificationFillImage.Get()) fill->SetFillAmount(0);
    if (engine::Image* check = _checkmarkImage.Get()) {
        // Only the alpha changes, so the tint survives until the later fade brings the checkmark
        // in.
        engine::Color color = check->GetColor();
        color.a = 0;
        check->SetColor(color);
    }
    if (engine::CanvasGroup* group = _notificationCanvasGroup.Get()) {
        group->SetAlpha(0);
        // Not awaited, so the panel fades in while it slides.
        engine::Tweens::Fade(group, 1, FADE_IN_DURATION);
    }
    // Mirrors the start height across the top edge: a panel placed at 300 comes to rest at -300.
    const engine::Vector2 rest{0, -_initialPosY};

    // The preview is built as a child of the icon, so it needs the icon as well as a task and the
    // table of previews. If the table has none for this task, the plain icon stays.
    if (_gameTask && _gameTasksPreviewsTemplatesConfig && icon) {
        if (auto prefab = _gameTasksPreviewsTemplatesConfig->TryGetPreview(*_gameTask)) {
            engine::InstantiateOptions options;
            options.parent = icon->GetTransform();
            if (engine::GameObject* made = engine::InstantiatePrefab(*_diContainer, *prefab, options)) {
                _preview = made->GetComponent<Game::GameTasks::Preview::GameTaskPreview>();
                if (auto* preview = _preview.Get()) preview->Fill(*_gameTask, icon->GetTransform());
            }
        }
    }

    // A tap may start the exit during any of these steps; the exit then owns the panel.
    co_await engine::Tweens::AnchorPos(panel, rest + engine::Vector2{0, -OVERSHOOT}, SLIDE_DURATION).AwaitCompletion();
    if (_dequeued) co_return;
    // The first slide went past the resting place by `OVERSHOOT`; this one brings the panel back.
    co_await engine::Tweens::AnchorPos(panel, rest, SETTLE_DURATION).AwaitCompletion();
    if (_dequeued) co_return;
    if (engine::Image* fill = _notificationFillImage.Get())
        co_await engine::Tweens::FillAmount(fill, 1, FILL_DURATION).AwaitCompletion();
    if (_dequeued) co_return;
    if (engine::Image* check = _checkmarkImage.Get())
        co_await engine::Tweens::Fade(check, 1, CHECKMARK_DURATION).AwaitCompletion();
    if (_dequeued) co_return;
    co_await engine::DelayMs(SHOW_MS);
    // Awaited inside this routine, whereas a tap starts the exit in a routine of its own.
    if (!_dequeued) co_await Dequeue();
}

engine::Task<> GameNotificationScreen::Dequeue() {
    // Set before the first wait, so a tap during the exit, or `Show` when it resumes, already sees
    // it.
    _dequeued = true;
    engine::RectTransform* panel = _notificationRectTransform.Get();
    if (panel) {
        // The entry tweens may still be running after an early tap. Left alive, they would write
        // the same position and alpha as the exit tweens started below.
        engine::Tweens::Kill(panel);
        if (engine::CanvasGroup* group = _notificationCanvasGroup.Get()) {
            engine::Tweens::Kill(group);
            engine::Tweens::Fade(group, 0, EXIT_DURATION);
        }
        // Back to the height stored by `Show`. The fade above lasts equally long, so waiting for
        // the slide is enough.
        co_await engine::Tweens::AnchorPos(panel, {0, _initialPosY}, EXIT_DURATION).AwaitCompletion();
    }
    // The queue may have changed during the slide. `Dequeue` on the navigator names no screen, so
    // this first makes sure that the current one is still this one.
    if (auto navigator = GetNavigator(); navigator && navigator->GetCurrent() == this) navigator->Dequeue();
}

void GameNotificationScreen::HandleClick() {
    // A tap while the panel is leaving is neither reported nor acted on again.
    if (_dequeued) return;
    Track("notification_pressed");
    // Runs before the exit starts, so the tab is asked for without waiting for the panel to slide
    // away.
    OpenTasks();
    engine::Routines::Start(this, [this] { return Dequeue(); }).Forget();
}

void GameNotificationScreen::OpenTasks() {
    using UI::Root::ScreensNavigator::Screens::Main::MainScreen;
    using UI::Root::ScreensNavigator::Screens::Main::NavActions::Generic::TasksTabNavAction;
    // The tasks screen is a tab of the main screen; over another screen the tap only dismisses, so a
    // running game is never torn down from under the player.
    auto* main = _screensNavigator ? dynamic_cast<MainScreen*>(_screensNavigator->GetCurrent()) : nullptr;
    // Null covers three cases: no navigator was injected, no screen is current, or the current one
    // is of another type.
    if (!main) {
        engine::Log::Info("GameNotificationScreen: the main screen is not in front; the tasks tab stays shut");
        return;
    }
    TasksTabNavAction action;
    main->Navigate(action);
}

// Returns a name and a builder; the widgets are made when the builder runs, and their references
// are stored on the screen for `Show` to use.
engine::Prefab GameNotificationScreen::Prefab() {
    return {"GameNotificationScreen", [](engine::Transform* parent) {
                engine::RectTransform* root = engine::RectTransform::Create("GameNotificationScreen", parent);
                root->Stretch();
                auto* screen = root->GetGameObject()->AddComponent<GameNotificationScreen>();

                engine::Image* panel = KitBuilders::Card("Panel", root->GetTransform(), kPanelSize, Palette::Surface);
                engine::RectTransform* panelRect = panel->GetRectTransform();
                engine::Transform* panelT = panel->GetTransform();
                // Anchored and pivoted at the top centre. With the top at 300 and a height of 230,
                // the lower edge is 300 - 230 = 70 above the screen, so the panel starts fully out
                // of sight. A panel made taller than 300 would peek in.
                KitBuilders::Place(panelRect, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, kHiddenY}, kPanelSize);
                screen->_notificationRectTransform = panelRect;
                screen->_notificationCanvasGroup = panel->GetGameObject()->AddComponent<engine::CanvasGroup>();
                screen->_button = panel->GetGameObject()->AddComponent<engine::Button>();

                engine::Image* plate = KitBuilders::Card("IconPlate", panelT, {kIconPlate, kIconPlate},
                                                         Palette::BadgeWarm);
                KitBuilders::Place(plate->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {30, 0},
                                   {kIconPlate, kIconPlate});
                // Keeps the plate out of hit tests, like the icon, texts and checkmark below, so a
                // tap on it reaches the panel that carries the button.
                plate->SetRaycastTarget(false);
                // This picture is the fallback: `Show` replaces it only when an icon was injected.
                engine::Image* icon = KitBuilders::EmojiImage("Icon", plate->GetTransform(), U'\U0001F4CB', 120);
                icon->SetRaycastTarget(false);
                screen->_iconImage = icon;

                engine::Text* text = KitBuilders::Label("Description", panelT, "", 44, Palette::Ink,
                                                        engine::TextAnchor::MiddleLeft);
                // The plate ends at 30 + 170 = 200, so starting at 230 leaves a gap of 30.
                // Widening the plate means moving this text and the bar too.
                KitBuilders::Place(text->GetRectTransform(), {0, 1}, {0, 1}, {0, 1}, {230, -30}, {560, 70});
                text->SetRaycastTarget(false);
                screen->_descriptionText = text;

                engine::Text* exp = KitBuilders::Label("Experience", panelT, "", 40, Palette::AccentDeep,
                                                       engine::TextAnchor::MiddleRight);
                KitBuilders::Place(exp->GetRectTransform(), {1, 1}, {1, 1}, {1, 1}, {-40, -30}, {150, 70});
                exp->SetRaycastTarget(false);
                screen->_expText = exp;

                engine::Image* fill = KitBuilders::PillBar("Bar", panelT, {560, 36}, Palette::Fill);
                // `PillBar` hands back the fill, but the track around it is what has to be placed,
                // so the code goes up to the parent.
                engine::RectTransform* track = fill->GetTransform()->GetParent()->GetGameObject()
                                                   ->GetComponent<engine::RectTransform>();
                KitBuilders::Place(track, {0, 0}, {0, 0}, {0, 0}, {230, 50}, {560, 36});
                screen->_notificationFillImage = fill;

                engine::Image* check = KitBuilders::EmojiImage("Checkmark", panelT, U'\u2705', 90);
                // The left edge lies at 960 - 60 - 90 = 810, which clears the bar's end at 230 +
                // 560 = 790 by 20.
                KitBuilders::Place(check->GetRectTransform(), {1, 0}, {1, 0}, {1, 0}, {-60, 22}, {90, 90});
                check->SetRaycastTarget(false);
                screen->_checkmarkImage = check;
                return root->GetGameObject();
            }};
}

}  // namespace UI::Root::GameNotificationsNavigator::Screens
