#include "ui/modals/ModalPrefabs.h"

#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "ui/modals/ModalLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/kit/buttons/ToggleButton.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"
#include "ui/modals/IOSTrackApplicationModal.h"
#include "ui/modals/NetworkModalPrefab.h"
#include "ui/modals/QuitModal.h"
#include "ui/modals/SettingsModal.h"

namespace UI::Modals {
namespace {

engine::Prefab QuitModalPrefab() {
    return {"QuitModal", [](engine::Transform* parent) {
                ModalLook look;
                look.title = "Leave the game?";
                look.body = "Your progress in this round will be lost.";
                look.hero = U'\U0001F6AA';
                look.cardSize = {860, 820};
                ModalLayout layout = ModalLayout::Build<QuitModal>("QuitModal", parent, look);
                auto* modal = layout.Root()->GetComponent<QuitModal>();
                modal->_yesButton = layout.PrimaryButton("YesButton", "Leave", 1);
                modal->_closeButtons.emplace_back(layout.SecondaryButton("StayButton", "Keep playing"));
                return layout.Root();
            }};
}

using UI::Kit::Style::KitBuilders;
using UI::Kit::Style::Metrics;
using UI::Kit::Style::Palette;

// A row of the settings card: an emoji, a label, and the switch at the right.
UI::Kit::Buttons::ToggleButton* SwitchRow(engine::Transform* card, const std::string& name, char32_t emoji,
                                          const std::string& label, float y) {
    engine::Image* row = KitBuilders::Card(name + "Row", card, {720, 150}, Palette::Well);
    KitBuilders::Place(row->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, y}, {720, 150});
    row->SetRaycastTarget(false);
    engine::Image* icon = KitBuilders::EmojiImage("Icon", row->GetTransform(), emoji, 84);
    KitBuilders::Place(icon->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {90, 0}, {84, 84});
    icon->SetRaycastTarget(false);
    engine::Text* text = KitBuilders::Label("Label", row->GetTransform(), label, Metrics::HeadingSize, Palette::Ink,
                                            engine::TextAnchor::MiddleLeft);
    KitBuilders::Place(text->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {160, 0}, {320, 100});
    text->SetRaycastTarget(false);
    UI::Kit::Buttons::ToggleButton* toggle = KitBuilders::Switch(name, row->GetTransform(), true);
    KitBuilders::Place(toggle->GetGameObject()->GetComponent<engine::RectTransform>(), {1, 0.5f}, {1, 0.5f},
                       {0.5f, 0.5f}, {-130, 0}, {180, 96});
    return toggle;
}

engine::Prefab SettingsModalPrefab() {
    return {"SettingsModal", [](engine::Transform* parent) {
                ModalLook look;
                look.title = "Settings";
                look.hero = U'\u2699';
                look.cardSize = {860, 820};
                ModalLayout layout = ModalLayout::Build<SettingsModal>("SettingsModal", parent, look);
                auto* modal = layout.Root()->GetComponent<SettingsModal>();
                modal->_toggleMusicButton = SwitchRow(layout.Card(), "MusicToggle", U'\U0001F3B5', "Music", -350);
                modal->_toggleFXButton = SwitchRow(layout.Card(), "SoundsToggle", U'\U0001F50A', "Sounds", -520);
                layout.BodyText()->GetGameObject()->SetActive(false);
                // The title doubles as the hidden button that opens the advertising debug menu.
                engine::Text* title = layout.Card()->Find("Title")->GetGameObject()->GetComponent<engine::Text>();
                title->SetRaycastTarget(true);
                modal->_headerButton = title->GetGameObject()->AddComponent<engine::Button>();
                modal->_headerButton.Get()->SetTargetGraphic(title);
                modal->_closeButtons.emplace_back(layout.PrimaryButton("DoneButton", "Done"));
                return layout.Root();
            }};
}

engine::Prefab TrackingModalPrefab() {
    return {"IOSTrackApplicationModal", [](engine::Transform* parent) {
                ModalLook look;
                look.title = "Stay in the loop";
                look.body = "Allow tracking so the ads you see fit you better. You can change this at any time.";
                look.hero = U'\U0001F6E1';
                look.cardSize = {860, 900};
                ModalLayout layout =
                    ModalLayout::Build<IOSTrackApplicationModal>("IOSTrackApplicationModal", parent, look);
                auto* modal = layout.Root()->GetComponent<IOSTrackApplicationModal>();
                modal->_allowButton = layout.PrimaryButton("AllowButton", "Allow", 1);
                modal->_closeButton = layout.SecondaryButton("NotNowButton", "Not now");
                modal->_closeButtons.push_back(modal->_allowButton);
                modal->_closeButtons.push_back(modal->_closeButton);
                return layout.Root();
            }};
}

}  // namespace

std::vector<Navigation::ScreenTemplate> ModalTemplates() {
    return {Navigation::ScreenTemplate::Of<QuitModal>(QuitModalPrefab()),
            Navigation::ScreenTemplate::Of<SettingsModal>(SettingsModalPrefab()),
            Navigation::ScreenTemplate::Of<IOSTrackApplicationModal>(TrackingModalPrefab()),
            Navigation::ScreenTemplate::Of<NetworkModal>(NetworkModalPrefab())};
}

}  // namespace UI::Modals
