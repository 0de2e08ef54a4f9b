// The UI kit on a canvas of 2,000 elements (400 rows of a background, an icon, a label and a value,
// laid out by nested layout groups): the layout pass, the draw-list build, and whole headless frames.
// Also the text path's choice: glyphs from the atlas versus rasterising each new string whole.
#include <cstdlib>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Ui.h"
#include "ui/kit/style/Palette.h"

namespace {

using namespace engine;

struct BigCanvas {
    Canvas* canvas = nullptr;
    Text* firstValue = nullptr;

    BigCanvas() {
        Shader::SetSourceDirectory(PET_ASSETS_DIR "/shaders");
        App::Current().Extension<Graphics>().UseNull(1080, 1920);
        canvas = UiFactory::CreateCanvas("Canvas", 0, {1080, 1920}, 0);
        RectTransform* list = UiFactory::CreateRect("List", canvas->GetTransform());
        list->SetAnchors({0, 1}, {1, 1});
        list->SetPivot({0.5f, 1});
        auto* column = list->GetGameObject()->AddComponent<VerticalLayoutGroup>();
        column->SetChildControlWidth(true);
        column->SetChildForceExpandHeight(false);
        column->SetSpacing(4);
        list->GetGameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
            ContentSizeFitter::FitMode::PreferredSize);
        for (int i = 0; i < 400; ++i) {
            Image* row = UiFactory::CreateImage("Row", list->GetTransform(), Color::White(),
                                                UiSprites::RoundedRect(16));
            row->GetRectTransform()->SetSizeDelta({0, 80});
            auto* h = row->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
            h->SetPadding({12, 12, 8, 8});
            h->SetSpacing(12);
            h->SetChildControlWidth(true);
            h->SetChildControlHeight(true);
            h->SetChildForceExpandWidth(false);
            Image* icon =
                UiFactory::CreateImage("Icon", row->GetTransform(), Color::Red(), UiSprites::Circle(64));
            icon->GetGameObject()->AddComponent<LayoutElement>()->SetPreferredWidth(64);
            Text* name = UiFactory::CreateText("Name", row->GetTransform(), "Item " + std::to_string(i), 32,
                                               Color::Black(), TextAnchor::MiddleLeft);
            name->GetGameObject()->AddComponent<LayoutElement>()->SetFlexibleWidth(1);
            Text* value = UiFactory::CreateText("Value", row->GetTransform(), TextFormat::Thousands(i * 1234),
                                                32, Color::Gray(), TextAnchor::MiddleRight);
            if (!firstValue) firstValue = value;
        }
        UiSystem::Current().UpdateCanvases();
        canvas->Batcher().Build(*canvas);
    }
};

void BM_UiLayout2000(benchmark::State& state) {
    testing::TestApp t;
    BigCanvas scene;
    for (auto _ : state) UiSystem::Current().UpdateCanvases();
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_UiLayout2000)->Unit(benchmark::kMicrosecond);

// Arg 0: nothing changed since the last build; 1: one label changes every build (its geometry rebuilt).
void BM_UiDrawList2000(benchmark::State& state) {
    testing::TestApp t;
    BigCanvas scene;
    int n = 0;
    for (auto _ : state) {
        if (state.range(0)) scene.firstValue->SetText(std::to_string(++n));
        scene.canvas->Batcher().Build(*scene.canvas);
        benchmark::DoNotOptimize(scene.canvas->Batcher().Positions().data());
    }
    state.SetItemsProcessed(state.iterations() * scene.canvas->Batcher().ElementCount());
    state.SetLabel(std::to_string(scene.canvas->Batcher().Batches().size()) + " batches, " +
                   std::to_string(scene.canvas->Batcher().Positions().size()) + " vertices");
}
BENCHMARK(BM_UiDrawList2000)->Arg(0)->Arg(1)->ArgName("changing")->Unit(benchmark::kMicrosecond);

// A whole frame: two canvas updates (late update and render), the draw list and the meshes handed to
// the backend. Arg 0: the null renderer; 1: GL ES offscreen (software rasterised here), waiting for the
// GPU at the end of each frame.
void BM_UiFrame2000(benchmark::State& state) {
    testing::TestApp t;
    BigCanvas scene;
    auto& g = t.app().Extension<Graphics>();
    if (state.range(0) && !g.UseOffscreen(1080, 1920)) {
        state.SkipWithError("no offscreen GL ES");
        return;
    }
    t.Frame();
    for (auto _ : state) {
        t.Frame();
        g.Backend().Finish();
    }
}
BENCHMARK(BM_UiFrame2000)->Arg(0)->Arg(1)->ArgName("gl")->Unit(benchmark::kMicrosecond);

// New strings (counters ticking) through the glyph atlas, laid out and meshed...
void BM_TextNewStringAtlas(benchmark::State& state) {
    testing::TestApp t;
    App::Current().Extension<Graphics>().UseNull(1080, 1920);
    Canvas* canvas = UiFactory::CreateCanvas("Canvas", 0, {1080, 1920}, 0);
    Text* text = UiFactory::CreateText("Counter", canvas->GetTransform(), "", 40, Color::Black());
    int n = 0;
    for (auto _ : state) {
        text->SetText("Coins " + TextFormat::Thousands(++n * 7));
        benchmark::DoNotOptimize(&text->GetGeometry({-200, -30, 400, 60}, 1));
    }
}
BENCHMARK(BM_TextNewStringAtlas)->Unit(benchmark::kMicrosecond);

// ...against rasterising each new string into its own texture.
void BM_TextNewStringRaster(benchmark::State& state) {
    auto font = Font::Default();
    int n = 0;
    for (auto _ : state) {
        auto raster = font->Rasterize("Coins " + TextFormat::Thousands(++n * 7), 40);
        benchmark::DoNotOptimize(raster.image.get());
    }
}
BENCHMARK(BM_TextNewStringRaster)->Unit(benchmark::kMicrosecond);

// A frame of a 540x960 offscreen canvas (a page and a card) with and without a full-width blurred sheet
// over it, on the software GL renderer: the sheet's cost is one downsampled copy and two blur passes.
void BM_BackdropBlurFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Shader::SetSourceDirectory(PET_ASSETS_DIR "/shaders");
    testing::TestApp t;
    std::string error;
    if (!App::Current().Extension<Graphics>().UseOffscreen(540, 960, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Canvas* canvas = UiFactory::CreateCanvas("Canvas", 0, {1080, 1920}, 0.5f);
    UiFactory::CreateImage("Page", canvas->GetTransform(), UI::Kit::Style::Palette::Page)
        ->GetRectTransform()
        ->Stretch();
    UiFactory::CreateImage("Card", canvas->GetTransform(), UI::Kit::Style::Palette::Surface,
                           UiSprites::RoundedRect(32))
        ->GetRectTransform()
        ->SetSizeDelta({900, 900});
    if (state.range(0)) {
        Image* sheet = UiFactory::CreateImage("Sheet", canvas->GetTransform(),
                                              UI::Kit::Style::Palette::Surface, UiSprites::RoundedRect(48));
        sheet->GetRectTransform()->Stretch(60, 60, 60, 1200);
        auto material = std::make_shared<Material>(Canvas::BlurShaderName);
        material->SetFloat("_Size", static_cast<float>(state.range(1)));
        sheet->SetMaterial(material);
    }
    t.Frames(2);
    Graphics& g = App::Current().Extension<Graphics>();
    for (auto _ : state) {
        t.Frame();
        g.Backend().Finish();  // the GPU's share of the frame, not just the calls
    }
}
BENCHMARK(BM_BackdropBlurFrame)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 24})
    ->ArgNames({"blur", "size"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
