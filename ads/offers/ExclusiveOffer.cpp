/*
 * Builds an offer card, fills it with one item's name and picture, and passes a press of its
 * button on to listeners. Template lays out the widgets and hands them to the component,
 * CreateFromTemplate instantiates a layout in a child container, and Inject and Start connect the
 * picture provider and the button. SetConfig shows the name at once, while ShowPreview brings the
 * picture later. Both the picture and the button depend on _config: it decides whether a loaded
 * sprite is still wanted, and it is what listeners receive.
 */
#include "ads/offers/ExclusiveOffer.h"

#include <exception>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/ObjectInjection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"

namespace Services::Offers {

using UI::Kit::Style::KitBuilders;
using UI::Kit::Style::Metrics;
using UI::Kit::Style::Palette;

ExclusiveOffer* ExclusiveOffer::CreateFromTemplate(const engine::Prefab& viewTemplate, engine::Container& container,
                                                   engine::Transform* parent) {
    auto child = container.CreateSubContainer();
    engine::InstantiateOptions options;
    options.parent = parent;
    engine::GameObject* root = engine::InstantiatePrefab(*child, viewTemplate, options);
    auto* view = root ? root->GetComponent<ExclusiveOffer>() : nullptr;
    // Covers a null root as well as a root without the component; in the second case the object is
    // destroyed so that it does not stay under the parent.
    if (!view) {
        engine::Log::Error("ExclusiveOffer: the template \"{}\" made no offer card", viewTemplate.name);
        if (root) engine::GameObject::Destroy(root);
        return nullptr;
    }
    // The local hold on the child container ends at return and Inject keeps only a weak reference,
    // so the card takes ownership here.
    view->_ownContainer = std::move(child);
    return view;
}

engine::Prefab ExclusiveOffer::Template() {
    return {"ExclusiveOffer", [](engine::Transform* parent) {
                engine::Image* card = KitBuilders::Card("ExclusiveOffer", parent, {600, 760}, Palette::Surface);
                auto* view = card->GetGameObject()->AddComponent<ExclusiveOffer>();
                // The icon keeps the hidden colour until ShowPreview has a sprite to put in it.
                engine::Image* icon = KitBuilders::Card("Icon", card->GetTransform(), {360, 360}, Palette::EmojiHidden);
                KitBuilders::Place(icon->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -50}, {360, 360});
                icon->SetPreserveAspect(true);
                icon->SetRaycastTarget(false);
                view->_itemIcon = icon;
                engine::Text* name = KitBuilders::Label("Name", card->GetTransform(), "", Metrics::HeadingSize, Palette::Ink);
                KitBuilders::Place(name->GetRectTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -440}, {-60, 80});
                name->SetRaycastTarget(false);
                view->_customizationName = name;
                engine::Button* action = KitBuilders::PrimaryButton("ActionButton", card->GetTransform(), "Get it");
                KitBuilders::Place(action->GetComponent<engine::RectTransform>(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0},
                                   {0, 50}, {480, Metrics::ButtonHeight});
                view->_actionButton = action;
                return card->GetGameObject();
            }};
}

void ExclusiveOffer::Inject(engine::Injector& in) {
    _diContainer = in.GetContainer().weak_from_this();
    // Pictures are optional: on failure _spritesContainer stays null, ShowPreview returns early,
    // and the card still has its name and button.
    try {
        _spritesContainer = in.GetContainer().Instantiate<SpritesProvider>();
    } catch (const std::exception& e) {
        engine::Log::Warning("ExclusiveOffer: no pictures to load: {}", e.what());
    }
}

void ExclusiveOffer::Start() {
    if (engine::Button* button = _actionButton.Get()) _click = button->OnClick().Add([this] { HandleOfferAcceptation(); });
}

void ExclusiveOffer::OnDestroy() {
    // The handler captures this, so it must not outlive the card; the button may already be gone,
    // hence the check.
    if (engine::Button* button = _actionButton.Get()) button->OnClick().Remove(_click);
    _click = 0;
    if (_spritesContainer) _spritesContainer->ReleaseContainers();
}

void ExclusiveOffer::SetConfig(ConfigPtr config) {
    _config = std::move(config);
    if (engine::Text* name = _customizationName.Get()) name->SetText(_config ? _config->FullName() : std::string());
    ShowPreview(this, _config).Forget();
}

// Static and given a Ref because the card can be destroyed during the load. Config is held by
// value, so it stays alive across the wait and can be compared by pointer afterwards.
engine::Task<> ExclusiveOffer::ShowPreview(engine::Ref<ExclusiveOffer> self, ConfigPtr config) {
    ExclusiveOffer* view = self.Get();
    if (!view || !config || !config->PreviewSpriteReference() || !view->_spritesContainer) co_return;
    // A share of its own keeps the provider alive until the load ends, even if the card goes
    // first.
    std::shared_ptr<SpritesProvider> provider = view->_spritesContainer;
    auto loaded = co_await provider->GetContainer(config->PreviewSpriteReference());
    view = self.Get();
    // A later SetConfig wins over a slower earlier picture.
    if (!view || !loaded || view->_config != config) co_return;
    if (engine::Image* icon = view->_itemIcon.Get()) {
        icon->SetSprite(loaded->Asset());
        icon->SetColor(Palette::EmojiShown);
    }
}

void ExclusiveOffer::HandleOfferAcceptation() {
    _onOfferAccepted.Invoke(_config);
}

}  // namespace Services::Offers
