#include "customization/presenter/CardPresenterScreen.h"

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "contracts/customization/service/ICustomizationService.h"
#include "contracts/progression/levelrewards/CoinsLevelReward.h"
#include "contracts/progression/levelrewards/CustomizationLevelReward.h"
#include "contracts/progression/levelrewards/ExperienceLevelReward.h"
#include "contracts/progression/levelrewards/FoodLevelReward.h"
#include "contracts/progression/levelrewards/GardenActionReward.h"
#include "contracts/progression/levelrewards/ILevelsRewardsService.h"
#include "contracts/progression/levelrewards/LevelRewards.h"
#include "contracts/progression/levelrewards/MiniGameReward.h"
#include "contracts/progression/levelrewards/SoapLevelReward.h"
#include "contracts/progression/levelrewards/SubstanceLevelReward.h"
#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Cancellation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Injector.h"
#include "engine/render/Material.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "foundation/engine/audio/IAudioService.h"
#include "foundation/navigation/StackNavigator.h"
#include "minigames/framework/MiniGameConfigsSet.h"
#include "pet/food/FoodConfig.h"
#include "pet/food/FoodSpritesProvider.h"
#include "pet/food/FoodSpritesProviderInstaller.h"
#include "pet/food/IFoodService.h"
#include "pet/washing/IWashingService.h"
#include "ui/kit/screens/BlurredBackground.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"
#include "ui/screens/melting/Shine.h"

namespace UI::Root::ScreensNavigator::Screens::Presenter {
namespace {

using engine::RectTransform;
using engine::Vector2;
using Game::Progression::LevelRewards::LevelReward;
using Kit::Style::KitBuilders;
using Kit::Style::Metrics;
using Kit::Style::Palette;
namespace HeaderNs = Components::Header;

constexpr Vector2 kCardSize{820, 1020};
constexpr float kHero = 340;
constexpr float kBlurSize = 10;
constexpr char32_t kCoin = U'\U0001FA99';
constexpr char32_t kPlant = U'\U0001FAB4';
constexpr char32_t kGamepad = U'\U0001F3AE';
constexpr char32_t kGift = U'\U0001F381';
constexpr char32_t kSoap = U'\U0001F9FC';
constexpr char32_t kStar = U'\U00002B50';
constexpr char32_t kHat = U'\U0001F452';

RectTransform* Centred(RectTransform* rect, Vector2 anchor, Vector2 position, Vector2 size) {
    return KitBuilders::Place(rect, anchor, anchor, {0.5f, 0.5f}, position, size);
}

engine::Text* CardText(const char* name, engine::Transform* card, const std::string& text, int size,
                       engine::Color color, float y, float height) {
    engine::Text* label = KitBuilders::Label(name, card, text, size, color);
    label->SetRaycastTarget(false);
    label->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    Centred(label->GetRectTransform(), {0.5f, 1}, {0, y}, {kCardSize.x - 2 * Metrics::Margin, height});
    return label;
}

}  // namespace

engine::Prefab CardPresenterScreen::Prefab() {
    return {"PresenterScreen", [](engine::Transform* parent) {
                RectTransform* root = RectTransform::Create("PresenterScreen", parent);
                root->Stretch();
                auto* screen = root->GetGameObject()->AddComponent<CardPresenterScreen>();

                engine::Image* blur =
                    engine::UiFactory::CreateImage("Background", root->GetTransform(), Palette::Surface);
                blur->GetRectTransform()->Stretch();
                blur->SetRaycastTarget(false);
                auto material = std::make_shared<engine::Material>(engine::Canvas::BlurShaderName);
                material->SetColor("_Color", Palette::BlurTint);
                material->SetFloat("_Size", kBlurSize);
                blur->SetMaterial(material);
                screen->SetBlurredBackground(
                    blur->GetGameObject()->AddComponent<Kit::Screens::BlurredBackground>());
                // Catches every touch: nothing under the rewards can be tapped while they are shown.
                engine::Image* backdrop =
                    engine::UiFactory::CreateImage("Backdrop", root->GetTransform(), Palette::Backdrop);
                backdrop->GetRectTransform()->Stretch();

                RectTransform* cards = RectTransform::Create("Cards", root->GetTransform());
                cards->Stretch();
                screen->_cardsRoot = cards->GetTransform();
                return root->GetGameObject();
            }};
}

void CardPresenterScreen::Inject(engine::Injector& in) {
    PresenterScreen::Inject(in);
    in.Resolve(_levelsRewardsService);
    in.TryResolve(_audioService);
    in.TryResolve(_foodService);
    in.TryResolve(_spritesProvider);
    in.TryResolve(_miniGames);
    in.TryResolve(_washingService);
    in.TryResolve(_customizationService);
    _diContainer = in.GetContainer().shared_from_this();
}

void CardPresenterScreen::Awake() {
    PresenterScreen::Awake();
    _headerSetup = std::make_shared<const HeaderNs::HeaderSetup>(
        true, false, true, true, false, HeaderNs::CoinPanelPosition::Center, [this] { HandleCloseClick(); });
    if (_levelsRewardsService->RewardConfigsQueue().empty()) {
        // Nothing to show: it goes as soon as it has come.
        CompletePresentation();
        engine::Routines::Start(this, [this] { return Leave(); }).Forget();
        return;
    }
    // A snapshot: taking the cards applies configs off the live queue, which this never changes.
    Game::Progression::LevelRewards::LevelRewards rewards;
    for (const auto& config : _levelsRewardsService->RewardConfigsQueue()) {
        std::shared_ptr<LevelReward> reward = Game::Progression::LevelRewards::ToLevelReward(config);
        if (!reward) continue;
        (config.isPremium ? rewards.premiumRewards : rewards.freeRewards).push_back(std::move(reward));
    }
    for (const auto* list : {&rewards.freeRewards, &rewards.premiumRewards})
        for (const auto& reward : *list) {
            Card card;
            card.look = LookOf(*reward);
            _cards.push_back(std::move(card));
        }
    if (!_spritesProvider && _diContainer) {
        // The pictures are the screen's own, let go with it.
        _picturesContainer = _diContainer->CreateSubContainer();
        _picturesContainer->Install<Game::Services::Food::FoodSpritesProviderInstaller>();
        _picturesContainer->Start();
        _spritesProvider = _picturesContainer->Resolve<Game::Services::Food::FoodSpritesProvider>();
    }
    for (std::size_t i = 0; i < _cards.size(); ++i) BuildCard(_cards[i], i);
    if (_audioService) _audioSource = _audioService->GetSource(SOURCE_TYPE);
    engine::Routines::Start(this, [this] { return StartPresentation(); }).Forget();
}

CardPresenterScreen::CardLook CardPresenterScreen::LookOf(const LevelReward& reward) const {
    using namespace Game::Progression::LevelRewards;
    CardLook look;
    look.valueColor = Palette::Ink;
    if (const auto* coins = dynamic_cast<const CoinsLevelReward*>(&reward)) {
        look = {kCoin,
                Palette::CoinGold,
                "Coins",
                std::to_string(coins->amount),
                Palette::CoinGoldDeep,
                "Coins for your purse",
                std::nullopt};
    } else if (const auto* food = dynamic_cast<const FoodLevelReward*>(&reward)) {
        const auto config = _foodService ? _foodService->GetFoodConfigByType(food->foodType) : nullptr;
        look = {0,
                Palette::BadgeWarm,
                "A treat",
                config ? config->FoodName()
                       : std::string(Configs::RemoteConfig::Data::Foods::ToString(food->foodType)),
                Palette::Ink,
                "A snack for your pet",
                food->foodType};
    } else if (const auto* garden = dynamic_cast<const GardenActionReward*>(&reward)) {
        look = {
            kPlant,        Palette::BadgeCool,          "Garden energy", "+" + std::to_string(garden->amount),
            Palette::Fill, "Your garden can grow more", std::nullopt};
    } else if (const auto* game = dynamic_cast<const MiniGameReward*>(&reward)) {
        std::string name = "A new game";
        if (const auto& id = game->MiniGameId()) {
            const auto config = _miniGames ? _miniGames->TryGetConfigById(*id) : nullptr;
            name = config ? config->LocalizedName() : std::string(Game::Services::MiniGames::ToString(*id));
        }
        look = {kGamepad,    Palette::TabPlate, "New game!", name, Palette::Ink, "Play it from the games tab",
                std::nullopt};
    } else if (const auto* soap = dynamic_cast<const SoapLevelReward*>(&reward)) {
        const auto config = _washingService ? _washingService->GetSoapConfigByType(soap->soapType) : nullptr;
        look = {kSoap,
                Palette::BadgeCool,
                "Soap",
                config ? config->SoapName()
                       : std::string(Configs::RemoteConfig::Data::Soaps::ToString(soap->soapType)),
                Palette::Ink,
                "Bubbles for bath time",
                std::nullopt};
    } else if (const auto* item = dynamic_cast<const CustomizationLevelReward*>(&reward)) {
        const auto config =
            _customizationService ? _customizationService->FindActualItem(item->itemId) : nullptr;
        std::string name = config ? config->FullName() : std::string();
        if (name.empty()) name = item->itemId;
        look = {kHat, Palette::TabPlate, "New look!", name, Palette::Ink, "Yours to wear", std::nullopt};
    } else if (const auto* experience = dynamic_cast<const ExperienceLevelReward*>(&reward)) {
        look = {kStar,
                Palette::CoinGold,
                "Experience",
                "+" + std::to_string(experience->experience),
                Palette::CoinGoldDeep,
                "On the way to the next level",
                std::nullopt};
    } else if (const auto* substance = dynamic_cast<const SubstanceLevelReward*>(&reward)) {
        const auto config = _foodService ? _foodService->GetFoodConfigByType(substance->foodType) : nullptr;
        look = {0,
                Palette::BadgeCool,
                "A jelly",
                config ? config->FoodName()
                       : std::string(Configs::RemoteConfig::Data::Foods::ToString(substance->foodType)),
                Palette::Ink,
                "Melt it in the fridge",
                substance->foodType};
        look.substance = true;
    } else {
        look = {kGift, Palette::BadgeWarm, "A gift", "", Palette::Ink, "", std::nullopt};
    }
    return look;
}

void CardPresenterScreen::BuildCard(Card& card, std::size_t index) {
    engine::Transform* cards = _cardsRoot.Get();
    if (!cards) cards = GetGameObject()->GetTransform();
    const CardLook& look = card.look;
    RectTransform* popup = Centred(RectTransform::Create("Card" + std::to_string(index), cards), {0.5f, 0.5f},
                                   {0, -40}, kCardSize);
    card.root = popup->GetGameObject();

    // The rays turn behind the card's top edge, where the hero sits.
    RectTransform* shineAt =
        Centred(RectTransform::Create("ShineAt", popup->GetTransform()), {0.5f, 1}, {0, 20}, {kHero, kHero});
    UI::Screens::Melting::Shine::Create(shineAt->GetTransform(), 720)->GetGameObject()->SetActive(true);

    engine::Image* shadow =
        engine::UiFactory::CreateImage("Shadow", popup->GetTransform(), Palette::Shadow,
                                       engine::UiSprites::RoundedRect(Metrics::PanelRadius));
    shadow->SetRaycastTarget(false);
    Centred(shadow->GetRectTransform(), {0.5f, 0.5f}, {0, -Metrics::ShadowDrop}, kCardSize + Vector2(24, 24));
    engine::Image* face =
        engine::UiFactory::CreateImage("Face", popup->GetTransform(), Palette::Surface,
                                       engine::UiSprites::RoundedRect(Metrics::PanelRadius));
    face->GetRectTransform()->Stretch();
    engine::Transform* body = face->GetTransform();

    engine::Image* plate = engine::UiFactory::CreateImage("Hero", body, look.plate,
                                                          engine::UiSprites::Circle(static_cast<int>(kHero)));
    plate->SetRaycastTarget(false);
    Centred(plate->GetRectTransform(), {0.5f, 1}, {0, 20}, {kHero, kHero});
    if (look.emoji != 0) {
        KitBuilders::EmojiImage("Icon", plate->GetTransform(), look.emoji, kHero * 0.62f);
    } else {
        engine::Image* picture =
            engine::UiFactory::CreateImage("Picture", plate->GetTransform(), Palette::EmojiHidden);
        picture->GetRectTransform()->SetSizeDelta({kHero * 0.7f, kHero * 0.7f});
        picture->SetPreserveAspect(true);
        picture->SetRaycastTarget(false);
        card.picture = picture;
    }

    const float top = -kHero / 2 - 40;
    CardText("Title", body, look.title, Metrics::HeadingSize, Palette::Muted, top - 30, 70);
    CardText("Value", body, look.value,
             look.food ? Metrics::TitleSize : static_cast<int>(Metrics::TitleSize * 1.5f), look.valueColor,
             top - 150, 160);
    CardText("Caption", body, look.caption, Metrics::BodySize, Palette::Muted, top - 280, 110);
    const std::string step = std::to_string(index + 1) + " / " + std::to_string(_cards.size());
    engine::Image* pill =
        engine::UiFactory::CreateImage("StepPill", body, Palette::Track, engine::UiSprites::RoundedRect(30));
    pill->SetRaycastTarget(false);
    Centred(pill->GetRectTransform(), {0.5f, 0}, {0, 300}, {150, 60});
    engine::Text* stepText =
        KitBuilders::Label("Step", pill->GetTransform(), step, Metrics::CaptionSize, Palette::Muted);
    stepText->GetRectTransform()->Stretch();
    stepText->SetRaycastTarget(false);

    engine::Button* take = KitBuilders::PrimaryButton("TakeButton", body, "Take");
    Centred(take->GetGameObject()->GetComponent<RectTransform>(), {0.5f, 0}, {0, 150},
            {kCardSize.x - 2 * Metrics::Margin - 120, Metrics::ButtonHeight});
    card.take = take;
    card.takeListener = take->OnClick().Add([this, index] { Take(index); });

    if (look.food) engine::Routines::Start(this, [this, index] { return LoadFoodPicture(index); }).Forget();
    popup->GetGameObject()->SetActive(false);
}

engine::Task<> CardPresenterScreen::LoadFoodPicture(std::size_t index) {
    const auto food = _cards[index].look.food;
    const auto config = _foodService && food ? _foodService->GetFoodConfigByType(*food) : nullptr;
    if (!config || !_spritesProvider) co_return;
    engine::Ref<CardPresenterScreen> self(this);
    auto sprites = _spritesProvider;
    std::shared_ptr<engine::Sprite> sprite;
    if (_cards[index].look.substance)
        sprite = co_await sprites->GetSubstanceSprite(*config);
    else
        sprite = co_await sprites->GetFoodSprite(*config);
    if (!self || !sprite) co_return;
    if (engine::Image* picture = _cards[index].picture.Get()) {
        picture->SetSprite(sprite);
        picture->SetColor(Palette::EmojiShown);
    }
}

std::optional<std::size_t> CardPresenterScreen::CurrentCard() const {
    return _current;
}

engine::GameObject* CardPresenterScreen::CardObject(std::size_t index) const {
    return index < _cards.size() ? _cards[index].root.Get() : nullptr;
}

engine::Button* CardPresenterScreen::TakeButton(std::size_t index) const {
    return index < _cards.size() ? _cards[index].take.Get() : nullptr;
}

void CardPresenterScreen::HandleCloseClick() {
    if (_current) Take(*_current);
}

void CardPresenterScreen::Take(std::size_t index) {
    // Once: a double tap, or the close after the button, must not pay the next reward for this card.
    if (index >= _cards.size() || _cards[index].taken || _current != index) return;
    _cards[index].taken = true;
    if (engine::Button* take = _cards[index].take.Get()) take->SetInteractable(false);
}

void CardPresenterScreen::OnAppear(std::function<void()> onComplete) {
    engine::Ref<CardPresenterScreen> self(this);
    PresenterScreen::OnAppear([self, onComplete = std::move(onComplete)] {
        if (CardPresenterScreen* screen = self.Get()) screen->_appeared = true;
        if (onComplete) onComplete();
    });
}

engine::Task<> CardPresenterScreen::StartPresentation() {
    for (std::size_t i = 0; i < _cards.size(); ++i) co_await Present(i);
    co_await Applied(_levelsRewardsService->ApplyRewardConfigQueue(), "The rewards left after the cards");
    co_await Leave();
}

engine::Task<> CardPresenterScreen::Present(std::size_t index) {
    _current = index;
    if (engine::GameObject* card = _cards[index].root.Get()) {
        card->SetActive(true);
        card->GetTransform()->SetLocalScale({0.6f, 0.6f, 1});
        engine::Tweens::Scale(card->GetTransform(), 1, CardPopSeconds).SetEase(engine::Ease::OutBack);
    }
    if (engine::AudioSource* source = _audioSource.Get()) {
        source->Stop();
        source->Play();
    }
    const auto taken = [this, index] { return _cards[index].taken; };
    co_await engine::WaitUntil(taken);
    if (engine::GameObject* card = _cards[index].root.Get()) {
        engine::Tweens::Kill(card->GetTransform());
        co_await engine::Tweens::Scale(card->GetTransform(), 0.0f, CardTakeSeconds)
            .SetEase(engine::Ease::InBack)
            .AwaitCompletion();
        card->SetActive(false);
    }
    _current.reset();
    co_await Applied(_levelsRewardsService->DequeueRewardConfigAndApply(), "The reward of a card");
}

engine::Task<> CardPresenterScreen::Applied(engine::Task<> applying, const char* what) {
    // A failing reward is lost (it has left the queue), not the presentation: the screen must still go.
    try {
        co_await std::move(applying);
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& e) {
        engine::Log::Error("{} could not be applied: {}", what, e.what());
    }
}

engine::Task<> CardPresenterScreen::Leave() {
    if (_leaving) co_return;
    _leaving = true;
    const auto appeared = [this] { return _appeared; };
    co_await engine::WaitUntil(appeared);
    // Only this screen goes: one pushed above it (a tapped notification) is left alone, and this one
    // goes once it is back on top.
    const std::weak_ptr<Navigation::StackNavigator> navigator = GetNavigator();
    const auto onTop = [this, navigator] {
        const auto stack = navigator.lock();
        return !stack || stack->GetCurrent() == this;
    };
    co_await engine::WaitUntil(onTop);
    if (const auto stack = navigator.lock()) stack->Pop();
    CompletePresentation();
}

void CardPresenterScreen::ReleaseAudioSource() {
    if (_audioService && _audioSource.Get()) _audioService->ReleaseSource(_audioSource);
    _audioSource = {};
}

void CardPresenterScreen::OnDisappear(std::function<void()> onComplete) {
    ReleaseAudioSource();
    PresenterScreen::OnDisappear(std::move(onComplete));
}

void CardPresenterScreen::OnDestroy() {
    for (Card& card : _cards)
        if (engine::Button* take = card.take.Get()) take->OnClick().Remove(card.takeListener);
    ReleaseAudioSource();
    _spritesProvider.reset();
    if (_picturesContainer && !_picturesContainer->IsDisposed()) _picturesContainer->Dispose();
    // A stack reset takes the screen without its exit: whoever waits goes on, and what was not applied
    // stays queued for the next presentation.
    CompletePresentation();
    PresenterScreen::OnDestroy();
}

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter
