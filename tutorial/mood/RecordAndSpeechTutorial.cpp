/*
 * Prompts the player to talk to the pet until speech is heard once or the prompt is skipped for
 * the session. The installer picks one of two prompts from a remote value, a bubble on its own
 * canvas or a queued modal, and binds it behind a common interface. The manager drives that
 * interface: entering the recognition state shows or destroys the prompt, detected speech
 * completes the tutorial step, and Tick hides a prompt whose step is complete. A skip travels the
 * other way, from the prompt's event to the manager, which stores the session number.
 */
#include "tutorial/mood/RecordAndSpeechTutorial.h"

#include "care/speech/AudioAnalyzer.h"
#include "care/speech/AudioRepeaterStateMachine.h"
#include "care/speech/RecognitionState.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/KeyValueStore.h"
#include "engine/di/Container.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "foundation/app/IAppSessionService.h"
#include "foundation/app/RemoteValueReader.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/QueueNavigator.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/texts/FitText.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"
#include "ui/screens/microphone/MicrophoneTutorialModal.h"

namespace Game::Tutorial::Mood {

using ::Services::Tutorial::TutorialStep;
using UI::Screens::Microphone::MicrophoneTutorialModal;

// ---- the bubble

void RecordAndSpeechBubble::Start() {
    // A button that is already set is kept; otherwise the first one found among the children is
    // used. A bubble with no button still works but can't be skipped.
    if (!_skipButton) _skipButton = engine::Ref<engine::Button>(GetGameObject()->GetComponentInChildren<engine::Button>());
    if (engine::Button* skip = _skipButton.Get()) _click = skip->OnClick().Add([this] { HandleSkipClick(); });
}

void RecordAndSpeechBubble::OnDestroy() {
    // From here on Show, Hide and Destroy return at once. The manager can outlive the bubble and
    // call them on a later state change, when the game object may no longer be touched.
    _gone = true;
    if (engine::Button* skip = _skipButton.Get(); skip && _click) skip->OnClick().Remove(_click);
    engine::Tweens::Kill(GetTransform());
}

// The event lets the manager record the session, which keeps the prompt from coming back on the
// next recognition state; Hide only clears the picture.
void RecordAndSpeechBubble::HandleSkipClick() {
    _onSkipCalled.Invoke();
    Hide();
}

void RecordAndSpeechBubble::Show() {
    if (_gone) return;
    GetGameObject()->SetActive(true);
    _isActive = true;
    // Scale starts at zero so the pop grows from nothing; OutBack overshoots full size slightly
    // before settling.
    GetTransform()->SetLocalScale({0, 0, 0});
    engine::Tweens::Scale(GetTransform(), 1.0f, kPopTime).SetEase(engine::Ease::OutBack);
}

void RecordAndSpeechBubble::Hide() {
    if (_gone) return;
    // Cleared at once and not when the shrinking ends, so the manager's Tick doesn't call Hide
    // again on every frame of the animation.
    _isActive = false;
    // The object can be destroyed by other means before the tween completes, so the callback
    // checks a reference instead of relying on this.
    engine::Ref<engine::GameObject> self(GetGameObject());
    engine::Tweens::Scale(GetTransform(), 0.0f, kPopTime).SetEase(engine::Ease::InBack).OnComplete([self] {
        if (engine::GameObject* object = self.Get()) engine::GameObject::Destroy(object);
    });
}

// Removes the bubble with no animation, for when it turns out not to be needed.
void RecordAndSpeechBubble::Destroy() {
    if (_gone) return;
    _isActive = false;
    engine::GameObject::Destroy(GetGameObject());
}

// ---- the microphone hint

void MicrophoneTutorialUIModalFacade::Inject(engine::Injector& in) {
    in.ResolveId(_modalNavigator, Navigation::NavigatorsIds::RootModals);
}

void MicrophoneTutorialUIModalFacade::Show() {
    MicrophoneTutorialModal* modal = _modalNavigator->Enqueue<MicrophoneTutorialModal>();
    _modal = engine::Ref<engine::Object>(modal);
    // Enqueue's result is checked: with no modal or no close button there is just no skip to
    // report.
    if (engine::Button* close = modal ? modal->CloseButton() : nullptr)
        _click = close->OnClick().Add([this] { _onSkipCalled.Invoke(); });
    _isActive = true;
}

void MicrophoneTutorialUIModalFacade::Hide() {
    // Goes back only when the modal on top is this hint, so a different modal the player has open
    // isn't closed in its place.
    if (dynamic_cast<MicrophoneTutorialModal*>(_modalNavigator->GetCurrent())) _modalNavigator->Back();
    _isActive = false;
}

// ---- the manager

void RecordAndSpeechTutorialManager::Inject(engine::Injector& in) {
    in.Resolve(_tutorialService);
    in.Resolve(_appSessionService);
    in.Resolve(_tutorialUI);
    in.Resolve(_audioAnalyzer);
    in.Resolve(_repeaterStateMachine);
    in.Resolve(_store);
}

void RecordAndSpeechTutorialManager::Initialize() {
    // -1 stands for no skip stored yet.
    _lastSkipSession = _store->GetInt(kLastSkipSessionKey, -1);
    _repeaterStateMachine->OnStateChanged().AddListener({this, &RecordAndSpeechTutorialManager::HandleStateChanged});
    _listening = true;
    // The machine may already be in the recognition state, and then no change event would come to
    // start the prompt.
    TryStart();
    _audioAnalyzer->OnSpeechDetected().AddListener({this, &RecordAndSpeechTutorialManager::HandleSpeechDetected});
    _tutorialUI->OnSkipCalled().AddListener({this, &RecordAndSpeechTutorialManager::HandleSkip});
}

bool RecordAndSpeechTutorialManager::IsTutorialComplete() const {
    return _tutorialService->IsStepCompleted(TutorialStep::RecordAndSpeech);
}

// Passing false does nothing: a completed step is never reopened from here.
void RecordAndSpeechTutorialManager::SetTutorialComplete(bool complete) {
    if (complete) _tutorialService->SetStepCompleted(TutorialStep::RecordAndSpeech);
}

void RecordAndSpeechTutorialManager::TryStart() {
    // Other states leave the prompt as it is; it is neither shown nor hidden on leaving
    // recognition.
    if (!dynamic_cast<Game::Care::Speech::RecognitionState*>(_repeaterStateMachine->CurrentState().get())) return;
    // After a skip in session 4, recognition entered again in session 4 destroys the prompt, while
    // in session 5 the numbers differ and it is shown. A completed step destroys it in any
    // session.
    if (IsTutorialComplete() || _appSessionService->GetSessionNumber() == _lastSkipSession)
        _tutorialUI->Destroy();
    else
        _tutorialUI->Show();
}

void RecordAndSpeechTutorialManager::HandleStateChanged(std::shared_ptr<Utils::StateMachine::BaseState>) { TryStart(); }

// Marks the step only; the prompt is taken down by the next Tick.
void RecordAndSpeechTutorialManager::HandleSpeechDetected() { SetTutorialComplete(true); }

void RecordAndSpeechTutorialManager::HandleSkip() {
    // The field is updated along with the store because TryStart compares against the field, which
    // is read from the store only once, in Initialize.
    _lastSkipSession = _appSessionService->GetSessionNumber();
    _store->SetInt(kLastSkipSessionKey, _lastSkipSession);
}

void RecordAndSpeechTutorialManager::Tick() {
    // Polling the step also catches a completion that was set somewhere other than in this
    // manager. The active check limits this to a prompt that is on show.
    if (_tutorialUI->IsActive() && IsTutorialComplete()) _tutorialUI->Hide();
}

void RecordAndSpeechTutorialManager::Dispose() {
    // Makes a Dispose without Initialize, or a second one, do nothing.
    if (!_listening) return;
    _listening = false;
    _repeaterStateMachine->OnStateChanged().RemoveListener({this, &RecordAndSpeechTutorialManager::HandleStateChanged});
    _audioAnalyzer->OnSpeechDetected().RemoveListener({this, &RecordAndSpeechTutorialManager::HandleSpeechDetected});
    _tutorialUI->OnSkipCalled().RemoveListener({this, &RecordAndSpeechTutorialManager::HandleSkip});
}

// ---- the installer

namespace {

// Over the need screens (5), beside the squishing hand (6), under the context arrows (7).
constexpr int kSortingOrder = 6;
// Under the pet, clear of the banner and the gauges above it and of the coins' bar below.
constexpr engine::Vector2 kBubbleAt{0, -520};
constexpr engine::Vector2 kBubbleSize{500, 130};

// Builds the bubble on a canvas of its own and leaves it switched off, so nothing is seen until
// the manager calls Show.
RecordAndSpeechBubble* CreateBubble() {
    using UI::Kit::Style::KitBuilders;
    using UI::Kit::Style::Metrics;
    using UI::Kit::Style::Palette;
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("RecordAndSpeechCanvas", kSortingOrder);
    engine::Image* card = KitBuilders::Card("RecordAndSpeechBubble", canvas->GetTransform(), kBubbleSize, Palette::Surface);
    card->GetRectTransform()->SetAnchoredPosition(kBubbleAt);
    engine::Image* icon = KitBuilders::EmojiImage("Icon", card->GetTransform(), U'\U0001F4AC', 84);
    // The icon covers 20 to 104 across the card, and the label starts at 116 after a gap of 12. It
    // is 304 wide and ends at 420, leaving 80 of the card's 500 free on the right.
    KitBuilders::Place(icon->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 0}, {84, 84});
    icon->SetRaycastTarget(false);
    engine::Text* label = KitBuilders::Label("Label", card->GetTransform(), "Say something!", Metrics::BodySize,
                                             Palette::Ink, engine::TextAnchor::MiddleLeft);
    KitBuilders::Place(label->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {116, 0}, {304, 80});
    // Lets the text shrink from body size down to caption size to stay on one line.
    UI::Kit::Texts::FitOnOneLine(*label, Metrics::BodySize, Metrics::CaptionSize);
    engine::Button* skip = KitBuilders::EmojiIconButton("SkipButton", card->GetTransform(), U'\u2716', Palette::Surface);
    // Centred 12 in from the top right corner and 64 wide, the button reaches 20 beyond the card's
    // edges.
    KitBuilders::Place(skip->GetGameObject()->GetComponent<engine::RectTransform>(), {1, 1}, {1, 1}, {0.5f, 0.5f},
                       {-12, -12}, {64, 64});
    auto* bubble = card->GetGameObject()->AddComponent<RecordAndSpeechBubble>();
    bubble->Setup(skip);
    card->GetGameObject()->SetActive(false);
    return bubble;
}

}  // namespace

void InstallRecordAndSpeechTutorial(engine::Container& moodScene) {
    auto tutorials = moodScene.TryResolve<::Services::Tutorial::ITutorialService>();
    auto config = moodScene.TryResolve<::Services::RemoteConfig::IRemoteConfigService>();
    // A player who has completed the step gets neither prompt nor manager, so the scene carries no
    // listeners or ticking for it.
    if (!tutorials || !config || tutorials->IsStepCompleted(TutorialStep::RecordAndSpeech)) return;
    // The manager resolves both of these, so they are checked before anything is created or bound.
    if (!moodScene.TryResolve<Game::Care::Speech::AudioAnalyzer>() ||
        !moodScene.TryResolve<Game::Care::Speech::AudioRepeaterStateMachine>())
        return;
    const std::int64_t type = ::Services::RemoteValueReader::ReadLong(config->GetValue("recordAndSpeechTutorialType"));
    // 0 gives the bubble, 1 the modal and -1 nothing, silently. A value such as 2 also gives
    // nothing but logs a warning.
    if (type == 0) {
        RecordAndSpeechBubble* bubble = CreateBubble();
        // The bubble belongs to the scene, so the container gets only a weak reference to it. The
        // modal facade below is no scene object and is created by the container.
        moodScene.Bind<IRecordAndSpeechTutorialUI>()
            .FromWeak(std::weak_ptr<IRecordAndSpeechTutorialUI>(engine::Ref<RecordAndSpeechBubble>(bubble).Weak()))
            .WhenInjectedInto<RecordAndSpeechTutorialManager>();
    } else if (type == 1) {
        moodScene.Bind<IRecordAndSpeechTutorialUI>()
            .To<MicrophoneTutorialUIModalFacade>()
            .AsSingle()
            .WhenInjectedInto<RecordAndSpeechTutorialManager>();
    } else {
        // A prompt of no known kind: none, rather than a manager with nothing to show.
        if (type != -1) engine::Log::Warning("\"recordAndSpeechTutorialType\" is {}: no talking prompt is shown", type);
        return;
    }
    // Reached only once a prompt is bound, as the manager uses it without a check. NonLazy creates
    // the manager though no other class asks for it.
    moodScene.Bind<RecordAndSpeechTutorialManager, engine::IInitializable, engine::ITickable, engine::IDisposable>()
        .To<RecordAndSpeechTutorialManager>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::Tutorial::Mood
