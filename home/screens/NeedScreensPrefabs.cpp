/*
 * Describes how each need screen is built and returns the descriptions as a list of templates; the
 * objects themselves are created only when a template's prefab function runs. Every screen starts
 * from the same frame: a stretched root, a safe area inside it and a banner with icon, title and
 * hint. Plain screens get only that, cleaning and washing add a close button, and the mood and
 * hygiene menus have builders of their own for their extra controls. The screen component always
 * goes on the outer root, after the children it is handed or looks up have been made.
 */
#include "home/screens/NeedScreensPrefabs.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprites.h"
#include "home/screens/EnergyScreen.h"
#include "home/screens/mood/MiniGamesButton.h"
#include "home/screens/mood/MoodScreen.h"
#include "home/screens/mood/SquishingButton.h"
#include "home/screens/SatietyScreen.h"
#include "home/screens/hygiene/CleaningScreen.h"
#include "home/screens/hygiene/DoorShelf.h"
#include "home/screens/hygiene/HygieneScreen.h"
#include "home/screens/hygiene/WashingScreen.h"
#include "home/screens/squishing/SquishingScreen.h"
#include "ui/kit/layout/SafeAreaView.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"

namespace UI::Scenes::Quorbeline::Screens {
namespace {

using Kit::Style::KitBuilders;
using Kit::Style::Metrics;
using Kit::Style::Palette;

// Between the header's shortcut row and the pet's head.
constexpr float kBannerTop = -470;
// With its top 470 below the safe area's upper edge, the banner covers the band from 470 to 620.
constexpr float kBannerHeight = 150;
// Above the tab bar, under the pet's chin; opened, its doors reach the screen's sides.
constexpr float kShelfBottom = 230;
// The tools' offsets and the doors are laid out against this size. Each door takes half the width,
// 260, so a change here means checking the tool positions in HygieneMenu too.
constexpr engine::Vector2 kCabinetSize{520, 310};
constexpr float kToolSize = 124;

// What differs between the banners. The texts are bare pointers that are read only when the prefab
// is built, so they have to outlive the template; the string literals used here do.
struct NeedLook {
    char32_t emoji;
    const char* title;
    const char* hint;
    engine::Color plate;
};

// Returns the safe area and not the root, because that is where the content goes. Callers reach
// the root again through the parent, so nothing may be put between the two.
engine::RectTransform* Root(const char* name, engine::Transform* parent) {
    engine::RectTransform* root = engine::RectTransform::Create(name, parent);
    root->Stretch();
    engine::RectTransform* safe = engine::RectTransform::Create("SafeArea", root->GetTransform());
    safe->Stretch();
    safe->GetGameObject()->AddComponent<Kit::Layout::SafeAreaView>()->Setup(
        {});
    return safe;
}

// A card under the header naming the context, with what the player does in it.
engine::Image* Banner(engine::Transform* parent, const NeedLook& look) {
    engine::Image* card = KitBuilders::Card("Banner", parent, {860, kBannerHeight}, Palette::Surface);
    KitBuilders::Place(card->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, kBannerTop},
                       {860, kBannerHeight});
    // The banner only informs, so card and plate let touches through to whatever lies behind them.
    card->SetRaycastTarget(false);
    engine::Image* plate = KitBuilders::Card("Plate", card->GetTransform(), {110, 110}, look.plate);
    // A round sprite with the plate's own size of 110 turns the square card into a disc.
    plate->SetSprite(engine::UiSprites::Circle(110));
    plate->SetRaycastTarget(false);
    KitBuilders::Place(plate->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {22, 0}, {110, 110});
    KitBuilders::EmojiImage("Icon", plate->GetTransform(), look.emoji, 76);
    engine::Text* title = KitBuilders::Label("Title", card->GetTransform(), look.title, Metrics::HeadingSize,
                                             Palette::Ink, engine::TextAnchor::MiddleLeft);
    // The anchors span the card's width, so the -190 is taken off it: 860 - 190 = 670, running
    // from 160 to 830 and leaving 30 free on the right. The plate ends at 22 + 110 = 132, so the
    // text starts 28 after it. The pivot at the bottom makes the title grow upwards from just
    // below the middle.
    KitBuilders::Place(title->GetRectTransform(), {0, 0.5f}, {1, 0.5f}, {0, 0}, {160, -4}, {-190, 64});
    engine::Text* hint = KitBuilders::Label("Hint", card->GetTransform(), look.hint, Metrics::CaptionSize,
                                            Palette::Muted, engine::TextAnchor::MiddleLeft);
    // Shares the title's line at -4 but has its pivot at the top, so the hint hangs below that
    // line while the title stands on it.
    KitBuilders::Place(hint->GetRectTransform(), {0, 0.5f}, {1, 0.5f}, {0, 1}, {160, -4}, {-190, 54});
    return card;
}

// Template for a screen that needs nothing beyond the banner. The lambda copies name and look,
// because it runs long after this function has returned and its parameters are gone.
template <class TScreen>
Navigation::ScreenTemplate Need(const char* name, NeedLook look) {
    return Navigation::ScreenTemplate::Of<TScreen>(engine::Prefab{name, [name, look](engine::Transform* parent) {
        engine::RectTransform* safe = Root(name, parent);
        Banner(safe->GetTransform(), look);
        engine::GameObject* root = safe->GetTransform()->GetParent()->GetGameObject();
        // Added once the safe area exists, because a screen may look for it by name when it wakes,
        // as SatietyScreen does. Renaming that child would break the lookup.
        root->AddComponent<TScreen>();
        return root;
    }});
}

// Like Need, for screens opened from the hygiene menu. TScreen must offer SetCloseButton, or the
// template won't compile.
template <class TScreen>
Navigation::ScreenTemplate SubContext(const char* name, NeedLook look) {
    return Navigation::ScreenTemplate::Of<TScreen>(engine::Prefab{name, [name, look](engine::Transform* parent) {
        engine::RectTransform* safe = Root(name, parent);
        engine::Image* banner = Banner(safe->GetTransform(), look);
        // Back to the hygiene menu.
        engine::Button* close = KitBuilders::EmojiIconButton("CloseButton", banner->GetTransform(), U'\u2716',
                                                             Palette::Track);
        // Sits 20 in from the banner's right edge. At 110 high in a card of 150 it also has 20
        // above and below.
        KitBuilders::Place(close->GetComponent<engine::RectTransform>(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f},
                           {-20, 0}, {110, 110});
        engine::GameObject* root = safe->GetTransform()->GetParent()->GetGameObject();
        root->AddComponent<TScreen>()->SetCloseButton(close);
        return root;
    }});
}

// Positions are measured from the middle of the shelf. The locked flag changes only the looks,
// with a padlock and a greyed icon; the button isn't disabled here, so what a press does is up to
// the screen that receives it.
engine::Button* Tool(const char* name, engine::Transform* shelf, char32_t emoji, engine::Vector2 position,
                     engine::Color plate, bool locked) {
    engine::Button* button = KitBuilders::EmojiIconButton(name, shelf, emoji, plate);
    KitBuilders::Place(button->GetComponent<engine::RectTransform>(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                       position, {kToolSize, kToolSize});
    if (locked) {
        engine::Image* lock = KitBuilders::EmojiImage("Lock", button->GetTransform(), U'\U0001F512', 52);
        // The padlock is centred 16 in from the lower right corner. Half its size is 26, so it
        // sticks out 10 beyond the button on both sides.
        KitBuilders::Place(lock->GetRectTransform(), {1, 0}, {1, 0}, {0.5f, 0.5f}, {-16, 16}, {52, 52});
        // Relies on the kit naming the button's picture "Icon". If there is no such child, the
        // tool keeps its normal colour and only the padlock marks it.
        if (auto* icon = button->GetTransform()->Find("Icon"))
            if (auto* image = icon->GetGameObject()->GetComponent<engine::Image>()) image->SetColor(Palette::Disabled);
    }
    return button;
}

// A door over one half of the cabinet, hinged on its outer edge.
Hygiene::Companents::DoorShelf* Door(const char* name, engine::Transform* cabinet, bool right) {
    engine::RectTransform* hinge = engine::RectTransform::Create(name, cabinet);
    // The same number serves as anchor and pivot, so the hinge lies exactly on the cabinet's outer
    // edge, 0 for the left door and 1 for the right, and the door extends inwards from there.
    const float x = right ? 1.0f : 0.0f;
    KitBuilders::Place(hinge, {x, 0}, {x, 1}, {x, 0.5f}, {0, 0}, {0, 0});
    // Both anchors have the same x, so this width is absolute: 520 / 2 = 260. Vertically they span
    // the cabinet, so 0 means its full height.
    hinge->SetSizeDelta({kCabinetSize.x / 2, 0});
    engine::Image* door = KitBuilders::Card("GenericDoor", hinge->GetTransform(), kCabinetSize, Palette::BadgeCool);
    // Stretching replaces the size passed to Card: the door fills the hinge less 8 on each side,
    // which gives 244 by 294.
    door->GetRectTransform()->Stretch(8, 8, 8, 8);
    engine::Image* knob = KitBuilders::Card("Knob", door->GetTransform(), {24, 80}, Palette::Muted);
    // Puts the knob 40 in from the edge where the two doors meet, so it is on the left of the
    // right door and on the right of the left one.
    KitBuilders::Place(knob->GetRectTransform(), {right ? 0.0f : 1.0f, 0.5f}, {right ? 0.0f : 1.0f, 0.5f},
                       {0.5f, 0.5f}, {right ? 40.0f : -40.0f, 0}, {24, 80});
    // The first run's door is short: it hides the lower tool and leaves the upper one, the one the
    // tutorial teaches, in reach.
    engine::Image* tutor = KitBuilders::Card("ShortTutorDoor", hinge->GetTransform(), kCabinetSize, Palette::BadgeWarm);
    // Anchored to the lower half of 155, the door is 143 high and reaches from 8 to 151. The lower
    // tool, centred at 155 - 72 = 83 and 124 high, ends at 145 and is covered. The upper one
    // starts at 227 - 62 = 165 and stays free. Larger tools or other row offsets would upset this.
    KitBuilders::Place(tutor->GetRectTransform(), {0, 0}, {1, 0.5f}, {0.5f, 0}, {0, 8}, {-16, -12});
    // Starts hidden, leaving the full door as the one seen until something switches them.
    tutor->GetGameObject()->SetActive(false);
    auto* shelf = hinge->GetGameObject()->AddComponent<Hygiene::Companents::DoorShelf>();
    shelf->SetDoors(door->GetGameObject(), tutor->GetGameObject());
    return shelf;
}

// Across from the pet tab's wardrobe shortcut.
constexpr float kLeftPanelTop = -320;
// Over the squeezing coin bar, clear of the pet's chin.
constexpr float kSquishingButtonBottom = 380;

// Built separately from Need because the screen has to be handed its mini-games button.
Navigation::ScreenTemplate MoodMenu() {
    using Mood::MoodScreen;
    return Navigation::ScreenTemplate::Of<MoodScreen>(engine::Prefab{"MoodScreen", [](engine::Transform* parent) {
        engine::RectTransform* safe = Root("MoodScreen", parent);
        Banner(safe->GetTransform(), {U'\U0001F60A', "Mood", "Squeeze and stretch your pet", Palette::BadgeWarm});
        engine::Button* games = KitBuilders::EmojiIconButton("MiniGamesButton", safe->GetTransform(), U'\U0001F3AE',
                                                             Palette::Surface);
        // The pivot is in the button's middle, so half its size is added to the margin to keep the
        // visible gap to the screen's side at exactly one margin.
        KitBuilders::Place(games->GetComponent<engine::RectTransform>(), {0, 1}, {0, 1}, {0.5f, 0.5f},
                           {Metrics::Margin + Metrics::IconButton / 2, kLeftPanelTop},
                           {Metrics::IconButton, Metrics::IconButton});
        games->GetGameObject()->AddComponent<Mood::Components::MiniGamesButton>();
        engine::Button* squishing = KitBuilders::EmojiIconButton("SquishingButton", safe->GetTransform(),
                                                                 U'\u270B', Palette::BadgeWarm);
        // Mirrors that on the right, and vertically the half size makes the button's lower edge,
        // not its middle, sit at kSquishingButtonBottom.
        KitBuilders::Place(squishing->GetComponent<engine::RectTransform>(), {1, 0}, {1, 0}, {0.5f, 0.5f},
                           {-Metrics::Margin - Metrics::IconButton / 2, kSquishingButtonBottom + Metrics::IconButton / 2},
                           {Metrics::IconButton, Metrics::IconButton});
        squishing->GetGameObject()->AddComponent<Mood::Components::SquishingButton>();
        engine::GameObject* root = safe->GetTransform()->GetParent()->GetGameObject();
        // The pet tab's shortcut already opens the wardrobe: the panel here holds the mini-games alone.
        root->AddComponent<MoodScreen>()->SetLeftPanelButtons(nullptr, games);
        return root;
    }});
}

Navigation::ScreenTemplate HygieneMenu() {
    using Hygiene::HygieneScreen;
    return Navigation::ScreenTemplate::Of<HygieneScreen>(engine::Prefab{"HygieneScreen", [](engine::Transform* parent) {
        engine::RectTransform* safe = Root("HygieneScreen", parent);
        Banner(safe->GetTransform(), {U'\U0001F6C1', "Hygiene", "Pick a tool to clean up your pet", Palette::BadgeCool});
        engine::Image* cabinet = KitBuilders::Card("Cabinet", safe->GetTransform(), kCabinetSize, Palette::Surface);
        KitBuilders::Place(cabinet->GetRectTransform(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, kShelfBottom},
                           kCabinetSize);
        engine::Transform* inside = cabinet->GetTransform();
        // Two columns at 120 either side of the middle put one pair of tools behind each door. The
        // upper row holds the usable tools, and the lower row the locked ones that the short door
        // can cover.
        engine::Button* washing = Tool("WashingButton", inside, U'\U0001F9FC', {-120, 72}, Palette::BadgeCool, false);
        engine::Button* toothbrush = Tool("ToothbrushButton", inside, U'\U0001FAA5', {-120, -72}, Palette::Track, true);
        engine::Button* aidKit = Tool("AidKitButton", inside, U'\U0001FA79', {120, -72}, Palette::Track, true);
        engine::Button* cleaning = Tool("CleaningButton", inside, U'\U0001F9F9', {120, 72}, Palette::BadgeWarm, false);
        // The doors are made after the tools, because later siblings are drawn on top and the
        // doors have to cover them.
        auto* left = Door("DoorShelfLeft", inside, false);
        auto* right = Door("DoorShelfRight", inside, true);
        engine::GameObject* root = safe->GetTransform()->GetParent()->GetGameObject();
        // The right door comes before the left one. Both have the same type, so the compiler
        // wouldn't notice a swap. Only the two unlocked tools are paired with a context;
        // toothbrush and aid kit are passed on their own.
        root->AddComponent<HygieneScreen>()->SetParts(
            right, left, toothbrush, aidKit,
            {{HygieneScreen::HygieneContextType::Washing, engine::Ref<engine::Button>(washing)},
             {HygieneScreen::HygieneContextType::Cleaning, engine::Ref<engine::Button>(cleaning)}});
        return root;
    }});
}

}  // namespace

// Each call makes a new list and builds no objects. A new need screen has to be added here to be
// part of it.
std::vector<Navigation::ScreenTemplate> NeedScreensPrefabs::Templates() {
    return {
        MoodMenu(),
        Need<SquishingScreen::SquishingScreen>("SquishingScreen", {U'\u270B', "Squeeze", "Hold and stretch your pet to earn coins",
                                                                    Palette::BadgeWarm}),
        Need<Feeding::SatietyScreen>("SatietyScreen", {U'\U0001F354', "Satiety", "Your pet is hungry for a snack",
                                                       Palette::Sparkle}),
        Need<EnergyScreen>("EnergyScreen", {U'\u26A1', "Energy", "A nap brings your pet's energy back",
                                            Palette::BadgeCool}),
        HygieneMenu(),
        SubContext<Cleaning::CleaningScreen>("CleaningScreen", {U'\U0001F9F9', "Cleaning",
                                                                 "Pick the junk off your pet", Palette::BadgeWarm}),
        SubContext<Washing::WashingScreen>("WashingScreen", {U'\U0001F9FC', "Washing", "Soap your pet, then rinse",
                                                             Palette::BadgeCool}),
    };
}

}  // namespace UI::Scenes::Quorbeline::Screens
