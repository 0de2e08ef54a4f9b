/*
 * Builds the level-up screen as a tree of UI objects and registers a named opener that shows it.
 * The prefab's factory makes a stretched root that carries the LevelUpScreen component, then the
 * backdrop and the card with its contents, and last hands the component the button, bar and level
 * label through SetParts. The opener pushes the same screen onto the root stack with a context
 * that describes the experience bar's rectangle, here the bar prefab's own size.
 */
#include "progression/levelup/LevelUpScreenPrefab.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/Openers.h"
#include "foundation/navigation/StackNavigator.h"
#include "progression/experience/ExperienceBar.h"
#include "progression/experience/ExperienceBarPrefab.h"
#include "progression/levelup/LevelUpScreen.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"

namespace UI::Root::ScreensNavigator::Screens::LevelUp {
namespace {

using engine::RectTransform;
using Kit::Style::KitBuilders;
using Kit::Style::Metrics;
using Kit::Style::Palette;

constexpr engine::Vector2 kCardSize{840, 980};

// Gives the context a position of 0, 0 and the bar's natural size, since no bar on another screen
// is there to be measured. Nothing is awaited, so the task ends as soon as the push has been made,
// not when the screen closes.
engine::Task<> OpenLevelUp(engine::Container& project) {
    project.Resolve<Navigation::StackNavigator>(Navigation::NavigatorsIds::RootScreens)
        ->Push<LevelUpScreen>(LevelUpScreen::GetContextDecorator(
            {0, 0, Components::Experience::ExperienceBarPrefab::Size.x,
             Components::Experience::ExperienceBarPrefab::Size.y}));
    co_return;
}
// A namespace-scope object: its constructor runs during static initialization, so the opener is
// registered without any call from other code.
const Navigation::Openers::Registration levelUpOpener{"level-up", "the level-up screen and its rewards button",
                                                      &OpenLevelUp};

}  // namespace

engine::Prefab LevelUpScreenPrefab() {
    return {"LevelUpScreen", [](engine::Transform* parent) {
                RectTransform* root = RectTransform::Create("LevelUpScreen", parent);
                root->Stretch();
                auto* screen = root->GetGameObject()->AddComponent<LevelUpScreen>();
                // Catches every touch: only the card's button leads on.
                engine::Image* backdrop =
                    engine::UiFactory::CreateImage("Backdrop", root->GetTransform(), Palette::Backdrop);
                backdrop->GetRectTransform()->Stretch();

                engine::Image* card = KitBuilders::Card("Card", root->GetTransform(), kCardSize, Palette::Surface);
                engine::Transform* c = card->GetTransform();
                engine::Text* title = KitBuilders::Title("Title", c, "Level up!", Palette::AccentDeep);
                KitBuilders::Place(title->GetRectTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -Metrics::Margin}, {0, 100});
                engine::Image* star = KitBuilders::EmojiImage("Star", c, U'\u2B50', 300);
                // Hangs from the card's top centre: starting 190 down and 300 tall, it ends at
                // 490, which leaves 20 before the hint at 510. Changing one of these offsets means
                // checking its neighbours.
                KitBuilders::Place(star->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -190}, {300, 300});
                // A child of the star, so it moves with it. The text starts empty because the
                // level is not known while the prefab is built; the label goes to the screen
                // through SetParts.
                engine::Text* level = KitBuilders::Label("Level", star->GetTransform(), "", Metrics::TitleSize,
                                                         Palette::Ink);
                level->GetRectTransform()->Stretch(0, 0, 0, 30);
                engine::Text* hint = KitBuilders::Label("Hint", c, "New rewards are waiting for you.",
                                                        Metrics::BodySize, Palette::Muted);
                KitBuilders::Place(hint->GetRectTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -510}, {0, 60});

                auto* bar = Components::Experience::ExperienceBarPrefab::Build(c, false);
                auto* barRect = bar->GetGameObject()->GetComponent<RectTransform>();
                // The pivot is the bar's middle, unlike the top pivots above, so -640 places its
                // centre and a later change of size spreads evenly around that point.
                KitBuilders::Place(barRect, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -640},
                                   Components::Experience::ExperienceBarPrefab::Size);

                engine::Button* button = KitBuilders::PrimaryButton("RewardsButton", c, "\U0001F381 Get rewards");
                KitBuilders::Place(button->GetGameObject()->GetComponent<RectTransform>(), {0.5f, 0}, {0.5f, 0},
                                   {0.5f, 0}, {0, Metrics::Margin}, {560, Metrics::ButtonHeight});
                // Comes last because the parts must exist first. The pointers are plain ones to
                // objects under this root, which the screen does not own.
                screen->SetParts(button, barRect, level);
                return root->GetGameObject();
            }};
}

}  // namespace UI::Root::ScreensNavigator::Screens::LevelUp
