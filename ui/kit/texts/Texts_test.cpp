/*
 * Runs the localized captions and the one-line fit on real engine objects in a test app. The
 * fixture supplies one key in two languages through a container, and the caption tests assemble an
 * inactive object, inject it, activate it and run a frame, the order the components rely on. The
 * last test measures real labels, so it checks relations between sizes and widths and not exact
 * sizes in between.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/ObjectInjection.h"
#include "engine/platform/Localization.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/kit/texts/FitText.h"
#include "ui/kit/texts/PButton.h"
#include "ui/kit/texts/PButtonLocalization.h"
#include "ui/kit/texts/PText.h"
#include "ui/kit/texts/PTextLocalization.h"

namespace UI::Kit::Texts {
namespace {

class TextsTest : public ::testing::Test {
protected:
    engine::testing::TestApp t;
    std::shared_ptr<engine::Localization> localization =
        std::make_shared<engine::Localization>(::testing::TempDir() + "no-tables", "en");
    engine::Container container;

    TextsTest() {
        // Just this key exists, so a test can use another one to reach the fallback.
        localization->SetText("kit.play", "en", "Play {who}");
        localization->SetText("kit.play", "fr", "Jouer {who}");
        container.Bind<engine::ILocalization>().FromInstance(localization);
    }

    engine::Text* AddCopy(engine::GameObject* parent, const char* name) {
        return engine::GameObject::Create(name, parent->GetTransform())->AddComponent<engine::Text>();
    }
};

TEST_F(TextsTest, ALanguageSwitchUpdatesEveryCopy) {
    // Stays inactive until the key, token and localization are in place, so the first update
    // already has them all.
    engine::GameObject* go = engine::GameObject::Create("Caption", nullptr, false);
    go->AddComponent<engine::Button>();
    auto* proxy = go->AddComponent<PButton>();
    engine::Text* face = AddCopy(go, "Face");
    engine::Text* shadow = AddCopy(go, "Shadow");
    proxy->AddText(face);
    proxy->AddText(shadow);
    auto* localized = go->AddComponent<PButtonLocalization>();
    localized->SetKey("kit.play");
    localized->SetToken("who", "now");
    engine::InjectGameObject(container, go);
    go->SetActive(true);
    // Gives Start its turn, which subscribes to language changes and makes the first update.
    t.Frame();
    // SetButton was not called, so Awake found the button on the object.
    EXPECT_NE(proxy->ButtonComponent(), nullptr);
    EXPECT_EQ(face->GetText(), "Play now");
    EXPECT_EQ(shadow->GetText(), "Play now");
    // No frame follows, because the language callback refreshes within this call.
    localization->SetCurrentLanguage("fr");
    EXPECT_EQ(face->GetText(), "Jouer now");
    EXPECT_EQ(shadow->GetText(), "Jouer now");
}

TEST_F(TextsTest, AMissingKeyShowsTheFallbackWithOneWarningPerUpdate) {
    engine::Log::Capture log;
    engine::GameObject* go = engine::GameObject::Create("Label", nullptr, false);
    auto* proxy = go->AddComponent<PText>();
    engine::Text* face = AddCopy(go, "Face");
    proxy->AddText(face);
    proxy->SetText("Tap to play");  // the scene's string, the fallback when none is set
    auto* localized = go->AddComponent<PTextLocalization>();
    localized->SetKey("kit.missing");
    engine::InjectGameObject(container, go);
    go->SetActive(true);
    t.Frame();
    EXPECT_EQ(face->GetText(), "Tap to play");
    // SetKey ran before Start and so made no update; the one warning comes from Start's own
    // refresh.
    EXPECT_EQ(log.Count("warning"), 1) << log.All();
    // The key is missing in French too, so this second update warns again.
    localization->SetCurrentLanguage("fr");
    EXPECT_EQ(log.Count("warning"), 2);
    // A key that exists replaces the fallback at once and adds no warning.
    localized->SetKey("kit.play");
    EXPECT_EQ(face->GetText(), "Jouer {who}") << "a token with no value stays as written";
    EXPECT_EQ(log.Count("warning"), 2);
}

TEST_F(TextsTest, AProxyWithNoCopiesKeepsItsString) {
    engine::GameObject* go = engine::GameObject::Create("Empty");
    auto* proxy = go->AddComponent<PText>();
    proxy->SetText("kept");
    EXPECT_EQ(proxy->Text(), "kept");
}

TEST_F(TextsTest, FittingOnOneLineShrinksOnlyWhatIsTooWideAndNeverBelowTheSmallest) {
    struct Case {
        const char* text;
        bool keepsLargest;
        bool atSmallest;
    };
    // One text for each outcome: fits at 40, fits somewhere between, and is still not fitted when
    // the size reaches 28.
    for (const Case& c : {Case{"Melt 1 jelly", true, false}, Case{"Score 30 in Plank Bridge", false, false},
                          Case{"Score thirty in Plank Bridge and then the music and dance game too", false, true}}) {
        SCOPED_TRACE(c.text);
        engine::Text* label = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
        label->GetRectTransform()->SetSizeDelta({440, 110});
        label->SetFontSize(12);  // whatever it had: the fit starts from the largest
        label->SetText(c.text);
        FitOnOneLine(*label, 40, 28);
        const int size = label->GetFontSize();
        EXPECT_EQ(size == 40, c.keepsLargest);
        EXPECT_EQ(size == 28, c.atSmallest);
        EXPECT_GE(size, 28);
        // At the smallest size the text may still be wider than the rect, so the width is checked
        // only for the others.
        if (!c.atSmallest) {
            EXPECT_LE(label->Measure(-1).x, 440);
            // The largest size that fits: one point more would not.
            if (size < 40) {
                label->SetFontSize(size + 1);
                EXPECT_GT(label->Measure(-1).x, 440);
            }
        }
    }
}

}  // namespace
}  // namespace UI::Kit::Texts
