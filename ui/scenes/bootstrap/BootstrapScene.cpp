#include "ui/scenes/bootstrap/BootstrapScene.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/di/ObjectInjection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/scenes/bootstrap/BootstrapErrorView.h"
#include "ui/scenes/bootstrap/SplashScreenProgressBar.h"

namespace UI::Scenes::Bootstrap {
namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

// Reference layout units: the scaler fits 1080 by 1920 to the screen.
constexpr float kBarWidth = 720;
constexpr float kBarHeight = 56;

RectTransform* Box(const char* name, engine::Transform* parent, Vector2 anchor, Vector2 position,
                   Vector2 size) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

engine::Image* AddImage(RectTransform* rect, Color color) {
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

engine::Text* AddText(RectTransform* rect, const char* text, int size, Color color) {
    auto* label = rect->GetGameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    return label;
}

}  // namespace

engine::GameObject* BuildBootstrapScene(engine::Container& container) {
    engine::GameObject* root = engine::GameObject::Create("BootstrapCanvas", nullptr, false);
    RectTransform::Ensure(root);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->SetScaleMode(engine::CanvasScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(0.5f);

    RectTransform* background = RectTransform::Create("Background", root->GetTransform());
    background->Stretch();
    AddImage(background, Color(0.98f, 0.86f, 0.78f));

    AddText(Box("Title", root->GetTransform(), {0.5f, 0.5f}, {0, 260}, {1000, 200}), "Pet", 150,
            Color(0.45f, 0.3f, 0.55f));

    RectTransform* progress =
        Box("Progress", root->GetTransform(), {0.5f, 0.5f}, {0, -520}, {kBarWidth, 160});
    RectTransform* track =
        Box("Track", progress->GetTransform(), {0.5f, 0.5f}, {0, 30}, {kBarWidth, kBarHeight});
    AddImage(track, Color(1, 1, 1, 0.75f));
    RectTransform* fillRect = RectTransform::Create("Fill", track->GetTransform());
    fillRect->Stretch(6, 6, 6, 6);
    engine::Image* fill = AddImage(fillRect, Color(0.55f, 0.78f, 0.98f));
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    fill->SetFillOrigin(0);
    engine::Text* percent =
        AddText(Box("Percent", progress->GetTransform(), {0.5f, 0.5f}, {0, -45}, {kBarWidth, 70}), "", 48,
                Color(0.45f, 0.3f, 0.55f));
    progress->GetGameObject()->AddComponent<SplashScreenProgressBar>()->SetUp(fill, percent);

    engine::Text* message = AddText(Box("Error", root->GetTransform(), {0.5f, 0.5f}, {0, -480}, {960, 360}),
                                    "", 44, Color(0.6f, 0.15f, 0.2f));
    root->AddComponent<BootstrapErrorView>()->SetUp(progress->GetGameObject(), message);

    engine::InjectGameObject(container, root);
    root->SetActive(true);
    return root;
}

}  // namespace UI::Scenes::Bootstrap
