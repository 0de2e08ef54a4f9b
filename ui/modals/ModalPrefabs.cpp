/*
 * Turns a look and a short lambda into a prefab for each small modal, and lists the prefabs as
 * screen templates. A prefab here is a name and a function, so no objects exist until that
 * function is called with a parent. The function lets ModalLayout build the common card with the
 * modal component on its root, then the lambda adds the modal's own controls and stores them in
 * its fields. Buttons added to `_closeButtons` follow the round one that ModalLayout has already
 * put there.
 */
#include "ui/modals/ModalPrefabs.h"

#include <string>
#include <utility>

#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/kit/buttons/ToggleButton.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"
#include "ui/modals/IOSTrackApplicationModal.h"
#include "ui/modals/ModalLayout.h"
#include "ui/modals/NetworkModalPrefab.h"
#include "ui/modals/NotEnoughEnergyModal.h"
#include "ui/modals/QuitModal.h"
#include "ui/modals/SettingsModal.h"
#include "ui/screens/microphone/MicrophoneRequestModal.h"
#include "ui/screens/microphone/MicrophoneTutorialModal.h"

namespace UI::Modals {
namespace {

using UI::Kit::Style::KitBuilders;
using UI::Kit::Style::Metrics;
using UI::Kit::Style::Palette;
using UI::Screens::Microphone::MicrophoneRequestModal;
using UI::Screens::Microphone::MicrophoneTutorialModal;

// Leaves `blurred` at its default of true, so the modals described through here get the blurred
// background.
ModalLook Look(std::string title, std::string body, char32_t hero, engine::Vector2 cardSize) {
    ModalLook look;
    look.title = std::move(title);
    look.body = std::move(body);
    look.hero = hero;
    look.cardSize = cardSize;
    return look;
}

// A modal of the shared layout; `addButtons(layout, modal)` puts the modal's own buttons on its card.
template <class TModal, class AddButtons>
engine::Prefab Template(std::string name, ModalLook look, AddButtons addButtons) {
    // Everything is captured by value, because the function is called after Template has returned.
    // `name` is copied, since it serves both as the prefab's name and as that of the root object,
    // while `look` has no second use and can be moved.
    return {name, [name, look = std::move(look), addButtons](engine::Transform* parent) {
                ModalLayout layout = ModalLayout::Build<TModal>(name, parent, look);
                // Build has just added a TModal to the root, which is why the result can be
                // dereferenced directly.
                addButtons(layout, *layout.Root()->template GetComponent<TModal>());
                return layout.Root();
            }};
}

engine::Prefab QuitModalPrefab() {
    return Template<QuitModal>(
        "QuitModal",
        Look("Leave the game?", "Your progress in this round will be lost.", U'\U0001F6AA', {860, 820}),
        [](const ModalLayout& layout, QuitModal& modal) {
            // Sits one row up, which leaves the lowest row to the other button. It goes into a
            // field of its own, while "Keep playing" joins the buttons that close the modal.
            modal._yesButton = layout.PrimaryButton("YesButton", "Leave", 1);
            modal._closeButtons.emplace_back(layout.SecondaryButton("StayButton", "Keep playing"));
        });
}

// A row of the settings card: an emoji, a label, and the switch at the right.
UI::Kit::Buttons::ToggleButton* SwitchRow(engine::Transform* card, const std::string& name, char32_t emoji,
                                          const std::string& label, float y) {
    engine::Image* row = KitBuilders::Card(name + "Row", card, {720, 150}, Palette::Well);
    // `y` is the row's centre counted from the card's top edge, hence negative. At a height of
    // 150, the rows at -350 and -520 cover -275 to -425 and -445 to -595, with 20 between them.
    KitBuilders::Place(row->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, y}, {720, 150});
    // The row, its icon and its label take no touches, which leaves the switch as the part to tap.
    row->SetRaycastTarget(false);
    engine::Image* icon = KitBuilders::EmojiImage("Icon", row->GetTransform(), emoji, 84);
    KitBuilders::Place(icon->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {90, 0}, {84, 84});
    icon->SetRaycastTarget(false);
    engine::Text* text = KitBuilders::Label("Label", row->GetTransform(), label, Metrics::HeadingSize, Palette::Ink,
                                            engine::TextAnchor::MiddleLeft);
    // Placed by its left edge, so texts of different length start at the same x. In the 720 wide
    // row the icon covers 48 to 132, the label 160 to 480 and the switch 500 to 680; a wider label
    // box would soon reach the switch.
    KitBuilders::Place(text->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {160, 0}, {320, 100});
    text->SetRaycastTarget(false);
    UI::Kit::Buttons::ToggleButton* toggle = KitBuilders::Switch(name, row->GetTransform(), true);
    KitBuilders::Place(toggle->GetGameObject()->GetComponent<engine::RectTransform>(), {1, 0.5f}, {1, 0.5f},
                       {0.5f, 0.5f}, {-130, 0}, {180, 96});
    return toggle;
}

engine::Prefab SettingsModalPrefab() {
    return Template<SettingsModal>(
        "SettingsModal", Look("Settings", "", U'\u2699', {860, 820}),
        [](const ModalLayout& layout, SettingsModal& modal) {
            modal._toggleMusicButton = SwitchRow(layout.Card(), "MusicToggle", U'\U0001F3B5', "Music", -350);
            modal._toggleFXButton = SwitchRow(layout.Card(), "SoundsToggle", U'\U0001F50A', "Sounds", -520);
            // Finish creates a body text in any case. Here it is empty and lies at -260 to -420,
            // where the first row is, so it is switched off.
            layout.BodyText()->GetGameObject()->SetActive(false);
            // The title doubles as the hidden button that opens the advertising debug menu.
            engine::Text* title = layout.Card()->Find("Title")->GetGameObject()->GetComponent<engine::Text>();
            // ModalLayout turns touches off for titles; without this line the button added below
            // would get no taps.
            title->SetRaycastTarget(true);
            modal._headerButton = title->GetGameObject()->AddComponent<engine::Button>();
            modal._headerButton.Get()->SetTargetGraphic(title);
            modal._closeButtons.emplace_back(layout.PrimaryButton("DoneButton", "Done"));
        });
}

engine::Prefab TrackingModalPrefab() {
    return Template<IOSTrackApplicationModal>(
        "IOSTrackApplicationModal",
        Look("Stay in the loop",
             "Allow tracking so the ads you see fit you better. You can change this at any time.", U'\U0001F6E1',
             {860, 900}),
        [](const ModalLayout& layout, IOSTrackApplicationModal& modal) {
            modal._allowButton = layout.PrimaryButton("AllowButton", "Allow", 1);
            modal._closeButton = layout.SecondaryButton("NotNowButton", "Not now");
            // Each answer is kept twice: in its own field and in the list of buttons that close
            // the modal.
            modal._closeButtons.push_back(modal._allowButton);
            modal._closeButtons.push_back(modal._closeButton);
        });
}

engine::Prefab NotEnoughEnergyModalPrefab() {
    return Template<NotEnoughEnergyModal>(
        "notEnoughtEnergyModal",
        Look("Too tired to play", "Your pet is worn out. Watch a short video to play anyway, or let it rest.",
             U'\U0001F634', {860, 900}),
        [](const ModalLayout& layout, NotEnoughEnergyModal& modal) {
            // Kept out of `_closeButtons`, unlike "Let it rest", so the modal can tell the wish
            // for a video from a plain close.
            modal._watchAdsButton = layout.PrimaryButton("WatchAdsButton", "\xE2\x96\xB6 Watch a video", 1);
            modal._closeButtons.emplace_back(layout.SecondaryButton("RestButton", "Let it rest"));
        });
}

engine::Prefab MicrophoneRequestModalPrefab() {
    return Template<MicrophoneRequestModal>(
        "MicrophoneRequestModal",
        Look("Let's talk!", "Allow the microphone and your pet will repeat what you say in its own funny voice.",
             U'\U0001F3A4', {860, 740}),
        [](const ModalLayout& layout, MicrophoneRequestModal& modal) {
            // Not added to `_closeButtons`, so the round button is the one this layout offers for
            // closing without allowing.
            modal._modalButton = layout.PrimaryButton("AllowButton", "Allow microphone");
        });
}

engine::Prefab MicrophoneTutorialModalPrefab() {
    return Template<MicrophoneTutorialModal>(
        "MicrophoneTutorialModal",
        Look("Say something!", "Speak close to your device, then listen: your pet repeats it.", U'\U0001F5E3',
             {860, 740}),
        [](const ModalLayout& layout, MicrophoneTutorialModal& modal) {
            // Does the same as the round close button, as the hint asks for no decision.
            modal._closeButtons.emplace_back(layout.PrimaryButton("GotItButton", "Got it"));
        });
}

}  // namespace

// The type given to `Of` has to be the component that the prefab puts on its root, so change the
// two together. Calling the prefab functions here builds no objects yet; that waits for a parent.
std::vector<Navigation::ScreenTemplate> ModalTemplates() {
    return {Navigation::ScreenTemplate::Of<QuitModal>(QuitModalPrefab()),
            Navigation::ScreenTemplate::Of<SettingsModal>(SettingsModalPrefab()),
            Navigation::ScreenTemplate::Of<IOSTrackApplicationModal>(TrackingModalPrefab()),
            Navigation::ScreenTemplate::Of<NetworkModal>(NetworkModalPrefab()),
            Navigation::ScreenTemplate::Of<NotEnoughEnergyModal>(NotEnoughEnergyModalPrefab()),
            Navigation::ScreenTemplate::Of<MicrophoneRequestModal>(MicrophoneRequestModalPrefab()),
            Navigation::ScreenTemplate::Of<MicrophoneTutorialModal>(MicrophoneTutorialModalPrefab())};
}

}  // namespace UI::Modals
