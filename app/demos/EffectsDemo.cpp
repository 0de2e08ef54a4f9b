/*
 * Shows a simple stage through one camera that carries five screen effects, with a caption naming
 * the one in use. BuildEffectsDemo registers the shaders, builds the stage, adds the effects
 * switched off and hands them to EffectSwitcher. From then on the switcher owns the choice: its
 * Choose turns one effect on and the others off, at start-up and again whenever a number key is
 * pressed. The kChoices table joins setting names, captions and keys, and its indices are what the
 * functions pass around.
 */
#include "app/demos/EffectsDemo.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Settings.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/render/Render.h"
#include "engine/ui/Ui.h"
#include "ui/effects/BlackAndWhitePostRenderer.h"
#include "ui/effects/EffectShaders.h"
#include "ui/effects/FogFilter.h"
#include "ui/effects/SpeedLineFilter.h"
#include "ui/effects/VHSPostRenderer.h"
#include "ui/effects/VerticalFog.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"

namespace app {
namespace {

using namespace engine;
using namespace UI::Effects;
using UI::Kit::Style::KitBuilders;
using UI::Kit::Style::Metrics;
using UI::Kit::Style::Palette;

// One row of the menu. Choose and Update compare the setting text with string literals, so
// renaming a setting means changing those literals as well, or the row will switch no effect on.
struct Choice {
    const char* setting;
    const char* caption;
    KeyCode key;
};
// Row order matters: ChoiceIndex falls back to row 0, so an empty or unknown setting starts the
// tape rewind. The last row matches none of the comparisons in Choose, which is how it turns
// everything off.
constexpr std::array<Choice, 6> kChoices{{
    {"vhs", "Tape rewind", KeyCode::Alpha1},
    {"blackAndWhite", "Black and white", KeyCode::Alpha2},
    {"fog", "Fog", KeyCode::Alpha3},
    {"speedLines", "Speed lines", KeyCode::Alpha4},
    {"verticalFog", "Height fog", KeyCode::Alpha5},
    {"none", "No effect", KeyCode::Alpha6},
}};

// Turns one effect on at a time; the tape rewind plays over and over while it is the one.
class EffectSwitcher final : public Component {
public:
    // The effects and the caption are filled in by BuildEffectsDemo after the component is added.
    // Each is looked up through Get() and skipped when that gives null.
    Ref<VHSPostRenderer> vhs;
    Ref<BlackAndWhitePostRenderer> gray;
    Ref<FogFilter> fog;
    Ref<SpeedLineFilter> lines;
    Ref<VerticalFog> heightFog;
    Ref<Text> caption;

    // Visits all five effects on each call, not just the old and new ones, so it needs no record
    // of what was on before. The index must be below kChoices.size(); it is not checked here.
    void Choose(std::size_t index) {
        _chosen = index;
        if (Text* text = caption.Get()) text->SetText(kChoices[index].caption);
        const std::string name = kChoices[index].setting;
        if (VHSPostRenderer* v = vhs.Get()) {
            if (name == "vhs") {
                // The task is kept so that Update can tell when this run has finished and start
                // the next.
                _rewind = v->Play(2, 1, 0.5f);
            } else {
                v->Stop();
            }
        }
        if (BlackAndWhitePostRenderer* g = gray.Get()) {
            if (name == "blackAndWhite")
                g->On(1, 0.6f);
            else
                g->Off(0.3f);
        }
        if (FogFilter* f = fog.Get()) f->SetEnabled(name == "fog");
        if (SpeedLineFilter* l = lines.Get()) l->SetEnabled(name == "speedLines");
        if (VerticalFog* h = heightFog.Get()) h->SetEnabled(name == "verticalFog");
    }

    void Update() override {
        for (std::size_t i = 0; i < kChoices.size(); ++i)
            if (Input::GetKeyDown(kChoices[i].key)) Choose(i);
        const bool rewinding = std::string(kChoices[_chosen].setting) == "vhs";
        // Restarts the rewind when it has run out or when Space cuts it short. The chosen row is
        // tested first, so Space does nothing under the other effects, and a rewind that has ended
        // is not revived after switching away.
        if (rewinding && (Input::GetKeyDown(KeyCode::Space) || _rewind.IsCompleted()))
            if (VHSPostRenderer* v = vhs.Get()) _rewind = v->Play(2, 1, 0.5f);
    }

private:
    std::size_t _chosen = 0;
    Task<> _rewind;
};

// Each call makes its own material, so setting one object's colour leaves the others alone. The
// renderer is returned for callers that go on to scale the object.
MeshRenderer* AddMesh(const std::string& name, std::shared_ptr<Mesh> mesh, Color color, Vector3 at,
                      const char* shader = "Unlit/Color") {
    auto* go = GameObject::Create(name);
    go->GetTransform()->SetPosition(at);
    go->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto* renderer = go->AddComponent<MeshRenderer>();
    auto material = std::make_shared<Material>(shader);
    material->SetColor(color);
    renderer->SetSharedMaterial(material);
    return renderer;
}

void BuildStage() {
    // Colour bars behind, from the kit's own colours, so every effect has edges and hues to bend.
    const std::array<Color, 7> bars{Palette::Splash, Palette::CoinGold, Palette::Fill, Palette::PageBlobCool,
                                    Palette::Accent, Palette::Danger, Palette::Ink};
    // The bars stand at z 4, 13 units from the camera at z -9. A vertical field of 45 degrees
    // shows about 10.8 units of height there, which at 540:960 is 6.06 of width; 7 * 0.87 = 6.09
    // just covers it, and the bar height of 12 covers the rest.
    constexpr float kWidth = 0.87f;  // seven fill the phone's width at their distance
    // Subtracting 3 centres the row: bar 0 lies at x -2.61, bar 3 at 0 and bar 5, the Danger one,
    // at 1.74. The effects test samples that last position, so the order and the width are tied to
    // it.
    for (std::size_t i = 0; i < bars.size(); ++i)
        AddMesh("Bar", MeshGenerator::Quad(kWidth, 12), bars[i],
                {(static_cast<float>(i) - 3) * kWidth, 0.5f, 4});

    auto* lightGo = GameObject::Create("Sun");
    lightGo->GetTransform()->SetRotation(Quaternion::LookRotation(Vector3(0.5f, -0.6f, 0.7f)));
    lightGo->AddComponent<Light>()->SetIntensity(0.9f);
    RenderSettings::SetAmbientLight(Palette::Muted);

    MeshRenderer* body = AddMesh("Pet", MeshGenerator::Icosphere(1.1f, 4), Palette::PetSkin, {0, -1.1f, 0}, "Lit");
    body->GetTransform()->SetLocalScale({1.1f, 0.95f, 1});
    // The eyes mirror each other at x 0.38 either side, pushed to z -1 so that they face the
    // camera.
    for (float side : {-1.0f, 1.0f}) {
        MeshRenderer* eye =
            AddMesh("Eye", MeshGenerator::Sphere(0.5f, 16, 8), Palette::Ink, {side * 0.38f, -0.8f, -1.0f});
        eye->GetTransform()->SetLocalScale({0.18f, 0.26f, 0.14f});
    }
}

Text* BuildCaption() {
    Canvas* canvas =
        UiFactory::CreateCanvas("EffectsCanvas", 0, Metrics::ReferenceResolution, Metrics::ReferenceMatch);
    Image* card = KitBuilders::Card("CaptionCard", canvas->GetTransform(), {900, 220}, Palette::Surface);
    KitBuilders::Place(card->GetRectTransform(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 90}, {900, 220});
    Text* title = KitBuilders::Label("Effect", card->GetTransform(), "", Metrics::HeadingSize, Palette::Ink);
    title->GetRectTransform()->SetLayout({0, 1}, {1, 1}, {0, 90}, {0, -70});
    Text* hint = KitBuilders::Label("Hint", card->GetTransform(), "1-6 switch  \xC2\xB7  Space rewinds again",
                                    Metrics::CaptionSize, Palette::Muted);
    hint->GetRectTransform()->SetLayout({0, 0}, {1, 0}, {0, 70}, {0, 60});
    return title;
}

std::size_t ChoiceIndex(const std::string& setting) {
    for (std::size_t i = 0; i < kChoices.size(); ++i)
        if (setting == kChoices[i].setting) return i;
    return 0;
}

}  // namespace

// An effect passed in wins over the setting. The container may be null, in which case an empty
// name goes straight to the fallback row.
void BuildEffectsDemo(Container* container, std::string effect) {
    if (effect.empty() && container)
        if (auto settings = container->TryResolve<Settings>()) effect = settings->GetString("effectsDemo");
    // The materials below are made from these shaders' names, so registration has to come first.
    EffectShaders::EnsureRegistered();

    auto* camGo = GameObject::Create("Camera");
    camGo->SetTag("MainCamera");
    camGo->GetTransform()->SetPosition({0, 0.2f, -9});
    auto* camera = camGo->AddComponent<Camera>();
    camera->SetFieldOfView(45);
    camera->SetBackgroundColor(Palette::Page);
    BuildStage();

    auto* vhs = camGo->AddComponent<VHSPostRenderer>();
    // Each effect is switched off as it is added, leaving Choose to decide which one runs.
    vhs->SetEnabled(false);
    auto* gray = camGo->AddComponent<BlackAndWhitePostRenderer>();
    gray->Setup(nullptr, 0);
    gray->SetEnabled(false);
    auto* fog = camGo->AddComponent<FogFilter>();
    fog->material = std::make_shared<Material>(EffectShaders::Fog);
    // The pet is about 9 units from the camera and the bars 13, so a range of 8 to 14 takes in
    // both, with the bars much deeper in it.
    fog->material->SetFloat("_FogStart", 8);
    fog->material->SetFloat("_FogEnd", 14);
    fog->SetColor(Palette::Page, 0);
    fog->SetEnabled(false);
    auto* lines = camGo->AddComponent<SpeedLineFilter>();
    lines->material = std::make_shared<Material>(EffectShaders::SpeedLines);
    lines->SetColor(Palette::Surface);
    lines->SetEnabled(false);
    auto* heightFog = camGo->AddComponent<VerticalFog>();
    heightFog->material = std::make_shared<Material>(EffectShaders::VerticalFog);
    heightFog->material->SetColor("_FogColor", Palette::PageBlobCool);
    // These are world heights: the pet's body, centred at -1.1, reaches from about -2.1 to -0.1,
    // so the band covers most of it.
    heightFog->material->SetFloat("_FogBottom", -2.6f);
    heightFog->material->SetFloat("_FogTop", -0.4f);
    heightFog->SetEnabled(false);

    auto* switcher = camGo->AddComponent<EffectSwitcher>();
    switcher->vhs = vhs;
    switcher->gray = gray;
    switcher->fog = fog;
    switcher->lines = lines;
    switcher->heightFog = heightFog;
    // The caption has to be in place before Choose runs, because Choose writes the first text.
    switcher->caption = BuildCaption();
    switcher->Choose(ChoiceIndex(effect));
}

}  // namespace app
