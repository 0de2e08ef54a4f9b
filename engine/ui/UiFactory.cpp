/*
 * Assembles game objects with their UI components and returns the component a caller is most
 * likely to go on configuring. CreateRect is the common base: stretched rects, images and texts
 * start from it, and a button is an image with a text below it. Nothing is cached, so each call
 * makes new objects.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprites.h"

namespace engine {

Canvas* UiFactory::CreateCanvas(const std::string& name, int sortingOrder, Vector2 referenceResolution,
                                float match) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(5);  // "UI"
    go->AddComponent<RectTransform>();
    auto* canvas = go->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(referenceResolution);
    scaler->SetMatchWidthOrHeight(match);
    go->AddComponent<GraphicRaycaster>();
    // Places the canvas now instead of at the next UI update, so children built right after this
    // call have a placed root to work with.
    canvas->UpdatePlacement();
    return canvas;
}

EventSystem* UiFactory::CreateEventSystem() {
    return GameObject::Create("EventSystem")->AddComponent<EventSystem>();
}

RectTransform* UiFactory::CreateRect(const std::string& name, Transform* parent) {
    RectTransform* rt = RectTransform::Create(name, parent);
    // The layer is copied once, at creation; changing the parent's layer later doesn't reach this
    // object. Without a parent it gets the same layer as a canvas.
    rt->GetGameObject()->SetLayer(parent ? parent->GetGameObject()->GetLayer() : 5);
    return rt;
}

RectTransform* UiFactory::CreateStretched(const std::string& name, Transform* parent, float left,
                                          float bottom, float right, float top) {
    RectTransform* rt = CreateRect(name, parent);
    rt->Stretch(left, bottom, right, top);
    return rt;
}

Image* UiFactory::CreateImage(const std::string& name, Transform* parent, Color color,
                              std::shared_ptr<Sprite> sprite) {
    RectTransform* rt = CreateRect(name, parent);
    auto* image = rt->GetGameObject()->AddComponent<Image>();
    image->SetColor(color);
    if (sprite) {
        // Read before the pointer is moved into the image, as `sprite` is empty afterwards. A
        // sprite with a border is drawn sliced, so its corners keep their shape when the rect
        // grows; others keep the image's default type.
        const bool sliced = sprite->GetBorder() != Vector4::Zero();
        image->SetSprite(std::move(sprite));
        if (sliced) image->SetType(ImageType::Sliced);
    }
    return image;
}

Text* UiFactory::CreateText(const std::string& name, Transform* parent, const std::string& text, int fontSize,
                            Color color, TextAnchor alignment) {
    RectTransform* rt = CreateRect(name, parent);
    auto* label = rt->GetGameObject()->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(alignment);
    // Labels don't take pointer hits, so a click on a button's text reaches the button's image
    // behind it.
    label->SetRaycastTarget(false);
    return label;
}

Button* UiFactory::CreateButton(const std::string& name, Transform* parent, const std::string& label,
                                Color background, Color labelColor, int fontSize) {
    Image* image = CreateImage(name, parent, background, UiSprites::RoundedRect(24));
    GameObject* go = image->GetGameObject();
    // A starting size that callers can change; the label is stretched over the button and follows
    // it.
    go->GetComponent<RectTransform>()->SetSizeDelta({360, 120});
    auto* button = go->AddComponent<Button>();
    // The background image is the graphic the button's transition acts on.
    button->SetTargetGraphic(image);
    button->SetTransition(SelectableTransition::Scale);
    Text* text = CreateText("Label", go->GetTransform(), label, fontSize, labelColor);
    text->GetRectTransform()->Stretch();
    return button;
}

}  // namespace engine
