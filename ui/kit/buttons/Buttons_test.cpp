/*
 * Presses buttons from code under a TestApp and checks their state, visuals and sounds. The
 * fixture binds a fake audio service in a container; objects that use it are built inactive,
 * injected and then activated, so that the service is in place when their components start. The
 * fake names each source's object after its sound id, which links the parts: Playing finds a sound
 * by that name, and the release list records it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/ObjectInjection.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiSprites.h"
#include "foundation/engine/audio/IAudioService.h"
#include "ui/kit/buttons/ButtonSound.h"
#include "ui/kit/buttons/DropButton.h"
#include "ui/kit/buttons/DropdownItem.h"
#include "ui/kit/buttons/DropdownList.h"
#include "ui/kit/buttons/FadingButton.h"
#include "ui/kit/buttons/PointerDownButton.h"
#include "ui/kit/buttons/ToggleButton.h"
#include "ui/kit/style/Palette.h"

namespace UI::Kit::Buttons {
namespace {

using Style::Palette;

// Sources with a short tone for every id it knows; the others get none.
class FakeAudio final : public Services::Audio::IAudioService {
public:
    std::vector<std::string> known{"on", "off", "click"};
    std::vector<std::string> released;

    engine::Ref<engine::AudioSource> GetSource(const std::string& id) override {
        // An empty Ref stands for a sound that doesn't exist, which is what the ButtonSound with
        // an unknown id receives.
        if (std::find(known.begin(), known.end(), id) == known.end()) return {};
        engine::ToneSettings tone;
        // Long enough to be still sounding at the checks made 0.2 s after a press, and short
        // enough to be over by 0.7 s.
        tone.seconds = 0.5f;
        auto* source = engine::GameObject::Create(id)->AddComponent<engine::AudioSource>(
            engine::AudioSourceSettings{.clip = engine::Synth::Tone(id, tone), .playOnAwake = false});
        return source;
    }
    void ReleaseSource(const engine::Ref<engine::AudioSource>& source) override {
        if (engine::AudioSource* s = source.Get()) {
            // The name is recorded first, because the object that carries it is destroyed on the
            // next line.
            released.push_back(s->GetGameObject()->GetName());
            engine::GameObject::Destroy(s->GetGameObject());
        }
    }
    void SetMusicLevel(float) override {}
    void SetSFXLevel(float) override {}
};

class ButtonsTest : public ::testing::Test {
protected:
    engine::testing::TestApp t;
    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    std::shared_ptr<FakeAudio> audio = std::make_shared<FakeAudio>();

    ButtonsTest() { container->Bind<Services::Audio::IAudioService>().FromInstance(audio); }

    struct Toggle {
        ToggleButton* toggle;
        engine::Button* button;
        engine::Image* image;
    };
    Toggle MakeToggle(SwitchVariants type) {
        // Inactive until the sprites, colours, sounds and injected service are all in place.
        engine::GameObject* go = engine::GameObject::Create("Toggle", nullptr, false);
        auto* image = go->AddComponent<engine::Image>();
        auto* button = go->AddComponent<engine::Button>();
        auto* toggle = go->AddComponent<ToggleButton>();
        toggle->SetSpriteTarget(image);
        toggle->SetType(type);
        // Two different sprites, on first and off second, so that a test can tell which one is
        // shown.
        toggle->SetSprites(engine::UiSprites::Circle(8), engine::UiSprites::Circle(10));
        toggle->SetColors(Palette::Fill, Palette::Disabled);
        toggle->SetSounds(true, "on", "off");
        engine::InjectGameObject(*container, go);
        go->SetActive(true);
        return {toggle, button, image};
    }
    static bool Playing(const char* name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        // A missing object counts as not playing, so a sound that was never requested gives false,
        // not a crash.
        return go && go->GetComponent<engine::AudioSource>()->IsPlaying();
    }
};

TEST_F(ButtonsTest, AnUnavailableToggleIgnoresClicksEntirely) {
    Toggle t1 = MakeToggle(SwitchVariants::Sprite);
    int calls = 0;
    t1.toggle->AddListener(Utils::Events::Listener<bool>([&](bool) { ++calls; }));
    // Switching availability off has to block the state, the listener, the sound and the sprite
    // alike. The sprite is still null because MakeToggle puts none on the image itself.
    t1.toggle->SetAvailability(false);
    t1.button->Press();
    EXPECT_FALSE(t1.toggle->IsOn());
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(Playing("on"));
    EXPECT_EQ(t1.image->GetSprite(), nullptr) << "no visuals change";

    // The same press now goes through, which shows that the earlier silence came from the
    // availability and not from missing wiring.
    t1.toggle->SetAvailability(true);
    t1.button->Press();
    EXPECT_TRUE(t1.toggle->IsOn());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Playing("on"));
    EXPECT_EQ(t1.image->GetSprite(), engine::UiSprites::Circle(8));
}

TEST_F(ButtonsTest, AListenerSettingTheStateBackWinsAndTheStatusFollowsIt) {
    Toggle t1 = MakeToggle(SwitchVariants::Color);
    ToggleButton* toggle = t1.toggle;
    // Sets the state from inside the notification of the press itself. The sound and colour must
    // follow the final state, off, and not the one the press asked for.
    toggle->AddListener(Utils::Events::Listener<bool>([toggle](bool) { toggle->SetState(false); }));
    t1.button->Press();
    // Time for the colour to settle, yet less than the 0.5 s tone, so the "off" sound can still be
    // heard playing.
    t.Seconds(0.2f);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(Playing("on"));
    EXPECT_TRUE(Playing("off"));
    EXPECT_NEAR(t1.image->GetColor().r, Palette::Disabled.r, 1e-3f);
    // With the listener gone the next press stays on, so nothing of the forced state is left
    // behind.
    toggle->RemoveListeners();
    t1.button->Press();
    t.Seconds(0.2f);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_NEAR(t1.image->GetColor().g, Palette::Fill.g, 1e-3f);
}

TEST_F(ButtonsTest, AFadingButtonShownRightAfterAHideEndsVisible) {
    engine::GameObject* go = engine::GameObject::Create("Fading");
    go->AddComponent<engine::Button>();
    auto* fading = go->AddComponent<FadingButton>();
    fading->Hide(0.2f).Forget();
    // The hide is halfway when the show begins. By the check 0.5 s later both durations are over,
    // so a hide that still finished and switched the object off would be caught.
    t.Seconds(0.1f);
    fading->Show(0.2f).Forget();
    t.Seconds(0.5f);
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_NEAR(go->GetComponent<engine::CanvasGroup>()->GetAlpha(), 1, 1e-3f);
    fading->Hide(0.2f).Forget();
    t.Seconds(0.5f);
    EXPECT_FALSE(go->ActiveSelf()) << "a hide that ends switches it off";
}

TEST_F(ButtonsTest, ADropdownToggledMidDropRisesFromWhereItIs) {
    engine::GameObject* listObject = engine::GameObject::Create("List", nullptr, false);
    auto* list = listObject->AddComponent<DropdownList>();
    auto* item = engine::GameObject::Create("Item", listObject->GetTransform())->AddComponent<DropdownItem>();
    // Drops from y 0 to y -300 in 0.4 s.
    item->Setup(0, -300, 0.4f, 0);
    list->AddItem(item);
    engine::GameObject* buttonObject = engine::GameObject::Create("Drop");
    auto* image = buttonObject->AddComponent<engine::Image>();
    auto* button = buttonObject->AddComponent<engine::Button>();
    auto open = engine::UiSprites::Circle(12), closed = engine::UiSprites::Circle(14);
    image->SetSprite(closed);
    buttonObject->AddComponent<DropButton>()->Setup(open, closed, list);

    button->Press();
    EXPECT_TRUE(listObject->ActiveSelf());
    EXPECT_EQ(image->GetSprite(), open);
    t.Seconds(0.2f);
    const float midway = item->GetTransform()->GetLocalPosition().y;
    // Loose bounds, 20 units from either end: they prove that the item is on its way without
    // fixing the shape of its easing.
    EXPECT_LT(midway, -20);
    EXPECT_GT(midway, -280);
    button->Press();
    EXPECT_EQ(image->GetSprite(), closed);
    // One frame is enough to see the direction. Had the drop gone on, or the rise begun from the
    // bottom at -300, the item would not be above its midway position.
    t.Frame();
    EXPECT_GT(item->GetTransform()->GetLocalPosition().y, midway) << "rising at once, from where it was";
    t.Seconds(0.5f);
    // Closing has to bring the item back to the top and then switch the list object off.
    EXPECT_NEAR(item->GetTransform()->GetLocalPosition().y, 0, 1e-3f);
    EXPECT_FALSE(listObject->ActiveSelf());
}

TEST_F(ButtonsTest, APointerDownButtonFiresOnceAtTouchDownAndAButtonSoundWithoutSourcePlaysNothing) {
    engine::GameObject* go = engine::GameObject::Create("Down", nullptr, false);
    go->AddComponent<engine::Image>();
    auto* button = go->AddComponent<PointerDownButton>();
    auto* sound = go->AddComponent<ButtonSound>();
    sound->SetSourceId("unknown");
    engine::InjectGameObject(*container, go);
    go->SetActive(true);
    // Lets the components start, so that the null source checked below is the answer to a request
    // and not one still to be made.
    t.Frame();
    int fired = 0;
    button->OnClick().Add([&] { ++fired; });
    engine::PointerEventData data;
    button->OnPointerDown(data);
    EXPECT_EQ(fired, 1);
    // The release and the click that follow a touch must not fire again: the press was already
    // counted at touch down.
    button->OnPointerUp(data);
    button->OnPointerClick(data);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(sound->ClickSource(), nullptr);
    button->SetInteractable(false);
    button->OnPointerDown(data);
    EXPECT_EQ(fired, 2) << "it does not ask whether it is interactable";
}

TEST_F(ButtonsTest, AClickSoundStillPlayingIsReleasedOnceItHasEnded) {
    engine::GameObject* go = engine::GameObject::Create("Clicky", nullptr, false);
    auto* button = go->AddComponent<engine::Button>();
    go->AddComponent<ButtonSound>()->SetSourceId("click");
    engine::InjectGameObject(*container, go);
    go->SetActive(true);
    t.Frame();
    button->Press();
    EXPECT_TRUE(Playing("click"));
    // Destroyed just after the press, with the 0.5 s tone still sounding. At 0.2 s the source must
    // not have been released; at 0.7 s the 500 ms wait is over and it has been, once.
    engine::GameObject::Destroy(go);
    t.Seconds(0.2f);
    EXPECT_TRUE(audio->released.empty());
    t.Seconds(0.5f);
    EXPECT_EQ(audio->released, std::vector<std::string>{"click"});
}

}  // namespace
}  // namespace UI::Kit::Buttons
