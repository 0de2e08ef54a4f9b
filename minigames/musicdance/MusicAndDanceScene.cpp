/*
 * Builds the whole scene in code from one JSON file of values: camera and light, background show,
 * dance floor with its dancers, board and music tracks. The colours, sprites and values are loaded
 * once into a shared, constant record, which the note and target templates keep alive for as long
 * as they exist. Notes, targets, companions and tracks are not built here but handed over as
 * templates, each a name and a function that builds a copy under a given parent. The finished
 * board, floor and tracks go to the game's installer, which connects them to the logic. The scene
 * registers itself by name when the program starts.
 */
#include "minigames/musicdance/MusicAndDanceScene.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "care/prefab/QuorbelineBody.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EmojiSprite.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/UiSprites.h"
#include "foundation/app/tutorial/TutorialInstallers.h"
#include "foundation/bootstrap/scene/EventSystemInstaller.h"
#include "foundation/engine/screen/CameraAdjuster.h"
#include "minigames/framework/widgets/MinigameProgressBar.h"
#include "minigames/musicdance/Behaviours/ComboText.h"
#include "minigames/musicdance/Behaviours/MusicSwitch.h"
#include "minigames/musicdance/Behaviours/MusicAndDanceCompanionController.h"
#include "minigames/musicdance/Behaviours/SceneEffects.h"
#include "minigames/musicdance/Items/NoteItem.h"
#include "minigames/musicdance/Items/NoteTarget.h"
#include "minigames/musicdance/Items/Pool/NoteItemsPool.h"
#include "minigames/musicdance/Audio/AudioSyncer.h"
#include "minigames/musicdance/MusicAndDanceInstaller.h"
#include "minigames/musicdance/MusicAndDanceUI.h"
#include "ui/components/healthbar/HealthBar.h"
#include "ui/kit/style/KitArt.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"

namespace Game::MiniGames::MusicAndDance {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Items::NoteParams;
using Items::NoteParamToSprite;
using nlohmann::json;
using UI::Kit::Style::KitBuilders;
using UI::Kit::Style::Metrics;
using UI::Kit::Style::Palette;

// Below the root screens (10): the header and the modals stay over the board.
constexpr int kBoardSortingOrder = 5;

// Expects red, green, blue and alpha in that order; a list with fewer than four entries throws.
Color ColorOf(const json& j) {
    return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>(), j.at(3).get<float>()};
}
Vector3 PointOf(const json& j) {
    return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>()};
}

std::filesystem::path AssetsRoot() {
    engine::App* app = engine::App::TryCurrent();
    // The catalog belongs to the running app, so the scene cannot be built before one exists.
    if (!app) throw std::logic_error("the music-and-dance scene needs a running app");
    return app->Extension<engine::AssetCatalog>().Root();
}

json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    // A missing or malformed file throws, and the scene's builder does not catch it: without the
    // values there is nothing to build from.
    if (!in) throw std::runtime_error("cannot open " + path.string());
    return json::parse(in);
}

// The floor's tiles change colour on a steady beat.
class FloorGlow final : public engine::Component {
public:
    // Takes over both lists and colours the tiles at once, so they do not wait a whole beat for
    // their first colour. The beat is at least 0.05 seconds long, which also covers a zero or
    // negative setting.
    void Setup(std::vector<engine::Ref<engine::MeshRenderer>> tiles, std::vector<Color> colours,
               float seconds) {
        _tiles = std::move(tiles);
        _colours = std::move(colours);
        _seconds = seconds > 0.05f ? seconds : 0.05f;
        Apply();
    }
    void Update() override {
        _elapsed += engine::Time::DeltaTime();
        if (_elapsed < _seconds) return;
        // The time left over is dropped and a long frame moves the pattern by one step, never by
        // several at once.
        _elapsed = 0;
        ++_phase;
        Apply();
    }

private:
    void Apply() {
        // An empty palette would make the remainder below divide by zero.
        if (_colours.empty()) return;
        // Neighbouring tiles lie two colours apart, every seventh tile shifts the pattern by one
        // more, and the phase moves all of them along. With five colours at phase 0, tiles 0, 1
        // and 7 take colours 0, 2 and 0 (14 + 1 = 15); at phase 1 they take 1, 3 and 1.
        for (std::size_t i = 0; i < _tiles.size(); ++i)
            if (engine::MeshRenderer* tile = _tiles[i].Get())
                tile->GetMaterial()->SetColor(
                    _colours[(i * 2 + static_cast<std::size_t>(_phase) + i / 7) % _colours.size()]);
    }
    std::vector<engine::Ref<engine::MeshRenderer>> _tiles;
    std::vector<Color> _colours;
    float _seconds = 0.5f;
    float _elapsed = 0;
    int _phase = 0;
};

// A number sign as a bold pixel digit (5 by 7 cells), white on clear, for tinting.
std::shared_ptr<engine::Sprite> DigitSprite(int digit) {
    // The index is one less than the number drawn: 0 gives the sign for one and 2 the sign for
    // three. It is not checked, so callers have to stay within 0 to 2.
    static constexpr const char* kGlyphs[3][7] = {
        {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},
        {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"},
        {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}};
    constexpr int kCell = 16;
    // Eight cells of 16 pixels make a 128-pixel square, which leaves a margin around the 5 by 7
    // glyph.
    constexpr int kSize = 8 * kCell;
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize);
    // The clear pixels are white too, so where the sprite's edges are smoothed they do not blend
    // towards black.
    std::vector<Color> pixels(static_cast<std::size_t>(kSize * kSize), Color(1, 1, 1, 0));
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col) {
            if (kGlyphs[digit][row][col] != '#') continue;
            for (int y = 0; y < kCell; ++y)
                for (int x = 0; x < kCell; ++x) {
                    // The extra cell and a half centres the glyph: its columns fill pixels 24 to
                    // 103, leaving 24 free on both sides, and its rows fill 8 to 119, leaving 8
                    // above and below.
                    const int px = (col + 1) * kCell + x + kCell / 2;
                    // Rows run from the top of the glyph; the texture's rows from its bottom.
                    const int py = kSize - 1 - ((row + 0) * kCell + y + kCell / 2);
                    pixels[static_cast<std::size_t>(py * kSize + px)] = Color::White();
                }
        }
    texture->SetPixels(pixels);
    texture->Apply();
    return engine::Sprite::Create(std::move(texture));
}

// What the builders below share: the parsed values, the look of each mark, and the sprites used in
// several places. It is filled once by MakeArt and then passed on as constant.
struct Art {
    json values;
    std::vector<NoteParamToSprite> marks;
    NoteParamToSprite white{NoteParams::One, nullptr};
    Items::NoteTargetBurstColours burst;
    std::shared_ptr<engine::Sprite> disc;
    std::shared_ptr<engine::Sprite> tile;
    std::shared_ptr<engine::Sprite> sparkle;
};

// Loads the values and makes the shared sprites. A colour or key missing from the file throws
// here, before any scene object has been created.
Art MakeArt(const std::filesystem::path& root) {
    Art art;
    art.values = ReadJson(root / std::string(kMusicAndDanceValuesPath));
    const json& marks = art.values.at("marks");
    art.disc = engine::UiSprites::Circle(128);
    art.tile = engine::UiSprites::RoundedRect(40);
    art.sparkle = UI::Kit::Style::KitArt::Sparkle(64);
    const NoteParams colours[] = {NoteParams::Blue, NoteParams::Purple, NoteParams::Green};
    // A colour mark is a plain tile tinted with the entry stored under the mark's own name, so the
    // keys in the file have to match what ToString returns.
    for (NoteParams c : colours)
        art.marks.push_back({c, art.tile, ColorOf(marks.at(std::string(Items::ToString(c))))});
    // The cast relies on One, Two and Three being the first three values of the enum, in the same
    // order as the digit glyphs.
    for (int i = 0; i < 3; ++i)
        art.marks.push_back({static_cast<NoteParams>(i), DigitSprite(i), ColorOf(marks.at("sign"))});
    art.white = {NoteParams::One, art.tile, ColorOf(marks.at("white"))};
    const json& burst = art.values.at("burst");
    // These are filled by position, so blue, purple, green, white has to stay the order of the
    // fields.
    art.burst = {ColorOf(burst.at("blue")), ColorOf(burst.at("purple")), ColorOf(burst.at("green")),
                 ColorOf(burst.at("white"))};
    return art;
}

// Both anchors are the same point and the pivot is the centre, so `at` is the distance from that
// point of the parent to the middle of the new rectangle.
engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 at,
                            Vector2 size) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    KitBuilders::Place(rect, anchor, anchor, {0.5f, 0.5f}, at, size);
    return rect;
}

// Pictures ignore touches unless asked otherwise, so that decorations do not catch taps meant for
// what lies under them. The sprite may be null for a picture that gets its sprite later, as the
// signs and the stars do.
engine::Image* Picture(const std::string& name, engine::Transform* parent,
                       std::shared_ptr<engine::Sprite> sprite, Color color, Vector2 size,
                       bool raycast = false) {
    engine::Image* image = engine::UiFactory::CreateImage(name, parent, color);
    image->SetSprite(std::move(sprite));
    image->SetRaycastTarget(raycast);
    KitBuilders::Place(image->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    return image;
}

// A burst of canvas particles, stopped until played.
engine::ParticleSystem* Burst(const std::string& name, engine::Transform* parent, const Art& art, Color color,
                              int count, float speed, float size, float lifetime) {
    // The arguments give upper limits: lifetime and size vary from 60 to 100 percent of theirs and
    // speed from 50 to 100 percent. A lifetime of 0.6 gives particles that live 0.36 to 0.6
    // seconds.
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    KitBuilders::Place(rect, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto* system = rect->GetGameObject()->AddComponent<engine::ParticleSystem>();
    auto& main = system->Main();
    main.playOnAwake = false;
    main.loop = false;
    main.duration = 0.3f;
    main.startLifetime = engine::MinMaxCurve(lifetime * 0.6f, lifetime);
    main.startSpeed = engine::MinMaxCurve(speed * 0.5f, speed);
    main.startSize = engine::MinMaxCurve(size * 0.6f, size);
    main.startColor = engine::MinMaxGradient(color);
    auto& emission = system->Emission();
    // Nothing is emitted over time; all the particles come from the one burst at time 0.
    emission.rateOverTime = 0;
    emission.bursts = {{0, count, 1, 0.01f}};
    system->Shape().shapeType = engine::ParticleSystemShapeType::Sphere;
    system->Shape().radius = 20;
    system->SizeOverLifetime().enabled = true;
    system->SizeOverLifetime().start = 1;
    system->SizeOverLifetime().end = 0.2f;
    auto* particles = rect->GetGameObject()->AddComponent<engine::UiParticles>();
    particles->SetSprite(art.sparkle);
    system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    return system;
}

// The returned template holds its own share of the art, since copies are made long after the
// builder has returned.
engine::Prefab NoteTemplate(std::shared_ptr<const Art> art) {
    return engine::Prefab{"NoteItem", [art](engine::Transform* parent) {
                              const float size = art->values.at("noteSize").get<float>();
                              engine::RectTransform* root = engine::RectTransform::Create("NoteItem", parent);
                              // Anchored to the parent's top left corner with the pivot in the
                              // middle, so a note's position is that of its centre, counted from
                              // that corner.
                              KitBuilders::Place(root, {0, 1}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {size, size});
                              // The pictures hang under this child, which the note receives as a
                              // transform of its own; scaling it leaves the root's position and
                              // size alone.
                              engine::RectTransform* pulse =
                                  engine::RectTransform::Create("Pulse", root->GetTransform());
                              pulse->Stretch();
                              // The tile is the one picture of a note that accepts touches; the
                              // disc and the sign on it let them through.
                              Picture("Tile", pulse->GetTransform(), art->tile,
                                      ColorOf(art->values.at("noteTile")), {size, size}, true);
                              engine::Image* colour = Picture("Colour", pulse->GetTransform(), art->disc,
                                                              Color::White(), {size * 0.62f, size * 0.62f});
                              engine::Image* sign = Picture("Sign", pulse->GetTransform(), nullptr,
                                                            Color::White(), {size * 0.44f, size * 0.44f});
                              auto* note = root->GetGameObject()->AddComponent<Items::NoteItem>();
                              // The colour shows as a disc on the tile, the number on it.
                              std::vector<NoteParamToSprite> rows = art->marks;
                              // The rows are this note's own copy. The shared ones keep the tile
                              // sprite, because targets show a colour as a full tile, not as a
                              // disc.
                              for (auto& row : rows)
                                  if (Items::IsColour(row.noteParam)) row.sprite = art->disc;
                              note->Setup(std::move(rows), colour, sign, pulse->GetTransform());
                              return root->GetGameObject();
                          }};
}

// Builds a target as a colour tile with a smaller sign on it and a particle burst. Unlike a note
// it has no picture that takes touches.
engine::Prefab TargetTemplate(std::shared_ptr<const Art> art) {
    return engine::Prefab{
        "NoteTarget", [art](engine::Transform* parent) {
            const float size = art->values.at("targetSize").get<float>();
            engine::RectTransform* root = engine::RectTransform::Create("NoteTarget", parent);
            KitBuilders::Place(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {size, size});
            engine::Image* colour =
                Picture("Colour", root->GetTransform(), art->tile, Color::White(), {size, size});
            engine::Image* sign =
                Picture("Sign", root->GetTransform(), nullptr, Color::White(), {size * 0.6f, size * 0.6f});
            // Built white; the tints for the marks are passed to the target separately, in the
            // burst colours.
            engine::ParticleSystem* burst =
                Burst("Burst", root->GetTransform(), *art, Color::White(), 26, 520, 46, 0.6f);
            auto* target = root->GetGameObject()->AddComponent<Items::NoteTarget>();
            target->Setup(art->marks, art->white, colour, sign, burst, art->burst);
            return root->GetGameObject();
        }};
}

// Places a row of hearts at the top left and gives the icons to the health bar together with the
// two sprites it works with, a red heart and a white one.
UI::Components::HealthBar::HealthBar* AddLives(engine::Transform* parent) {
    engine::RectTransform* row = Rect("Lives", parent, {0, 1}, {Metrics::Margin + 130, -330}, {260, 90});
    auto* group = row->GetGameObject()->AddComponent<engine::CanvasGroup>();
    std::vector<engine::Image*> icons;
    for (int i = 0; i < UI::Components::HealthBar::HealthBar::MaxHealth; ++i) {
        engine::Image* icon =
            KitBuilders::EmojiImage("Life" + std::to_string(i), row->GetTransform(), U'\u2764', 72);
        // The offsets centre a row of three, at -86, 0 and 86; with another MaxHealth the row
        // would no longer be centred.
        KitBuilders::Place(icon->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                           {(i - 1) * 86.0f, 0}, {72, 72});
        icons.push_back(icon);
    }
    auto* lives = row->GetGameObject()->AddComponent<UI::Components::HealthBar::HealthBar>();
    lives->Setup(engine::UiSprites::Emoji(U'\u2764', 72), engine::UiSprites::Emoji(U'\U0001F90D', 72), icons,
                 group);
    return lives;
}

// Builds the level bar from a back plate, a fill, a level number at either end and two stars on
// the plate, then hands the parts to the progress component.
MinigameProgressBar* AddProgressBar(engine::Transform* parent, const Art& art) {
    const Vector2 size{560, 44};
    engine::RectTransform* bar = Rect("ProgressBar", parent, {0.5f, 1}, {0, -440}, {size.x + 200, 90});
    engine::Image* back = Picture("Back", bar->GetTransform(), engine::UiSprites::RoundedRect(22),
                                  ColorOf(art.values.at("barBack")), size);
    engine::RectTransform* fillPivot = engine::RectTransform::Create("Fill", back->GetTransform());
    // The pivot is at the left end, so scaling this object horizontally makes the fill grow from
    // left to right instead of from the middle.
    KitBuilders::Place(fillPivot, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, size);
    engine::Image* fill = Picture("FillImage", fillPivot->GetTransform(), engine::UiSprites::RoundedRect(22),
                                  ColorOf(art.values.at("barFill")), size);
    // The picture follows its parent's rectangle, so the parent alone decides how much of the fill
    // shows.
    fill->GetRectTransform()->Stretch();
    auto level = [&](const char* name, float x, const char* text) {
        engine::Text* t = KitBuilders::Label(name, bar->GetTransform(), text, Metrics::HeadingSize,
                                             ColorOf(art.values.at("scoreColor")));
        KitBuilders::Place(t->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {90, 80});
        return t;
    };
    // The numbers sit 335 units from the middle, 55 beyond the ends of the 560-wide plate. At 90
    // wide they end at 380, exactly the edge of the 760-wide bar.
    engine::Text* cur = level("CurrentLevel", -size.x / 2 - 55, "1");
    engine::Text* next = level("NextLevel", size.x / 2 + 55, "2");
    auto star = [&](const char* name, float share) {
        engine::Image* s = Picture(name, back->GetTransform(), nullptr, Color::White(), {70, 70});
        // A star is anchored at a share of the plate's width: 0.3 puts it 168 units from the left
        // end and 0.6 puts it at 336.
        KitBuilders::Place(s->GetRectTransform(), {share, 0.5f}, {share, 0.5f}, {0.5f, 0.5f}, {0, 0},
                           {70, 70});
        return s;
    };
    engine::Image* first = star("FirstStar", 0.3f);
    engine::Image* second = star("SecondStar", 0.6f);
    // Its parts are set before it wakes, as an editor would have them.
    const bool wasActive = bar->GetGameObject()->ActiveSelf();
    bar->GetGameObject()->SetActive(false);
    auto* progress = bar->GetGameObject()->AddComponent<MinigameProgressBar>();
    progress->levelSize = 10;
    progress->filler = engine::Ref<engine::Transform>(fillPivot->GetTransform());
    progress->curLvlTxt = engine::Ref<engine::Text>(cur);
    progress->nextLvlTxt = engine::Ref<engine::Text>(next);
    progress->firstStar = engine::Ref<engine::Image>(first);
    progress->secondStar = engine::Ref<engine::Image>(second);
    progress->active = engine::UiSprites::Emoji(U'\u2B50', 72);
    progress->inactive = engine::EmojiSprite::Create("\u2B50", ColorOf(art.values.at("starOff")));
    // Puts back the state found before, so a bar that was created inactive would not be switched
    // on here.
    bar->GetGameObject()->SetActive(wasActive);
    return progress;
}

// Builds the praise shown over the board. The text starts empty, and the words come from the
// values file, so the list can change without touching the code.
Behaviours::ComboText* AddComboText(engine::Transform* parent, const Art& art) {
    engine::RectTransform* rect = Rect("ComboText", parent, {0.5f, 0.5f}, {0, 250}, {900, 200});
    engine::Text* text =
        KitBuilders::Title("Praise", rect->GetTransform(), "", ColorOf(art.values.at("praiseColor")));
    text->GetRectTransform()->Stretch();
    engine::ParticleSystem* burst = Burst("PraiseBurst", rect->GetTransform(), art,
                                          ColorOf(art.values.at("praiseColor")), 30, 700, 50, 0.7f);
    std::vector<std::string> words;
    for (const auto& w : art.values.at("praise")) words.push_back(w.get<std::string>());
    auto* combo = rect->GetGameObject()->AddComponent<Behaviours::ComboText>();
    combo->Setup(text, burst, std::move(words));
    return combo;
}

// Builds the canvas with everything the player touches or reads, gives the parts to the board
// component, and installs the note pool. The pool goes into the container here because it needs
// the canvas and the pool's parent, which exist only inside this function.
MusicAndDanceUI* AddBoard(engine::SceneBuildContext& context, engine::Camera* camera,
                          const std::shared_ptr<const Art>& art) {
    const json& v = art->values;
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas(
        "MusicAndDanceBoard", kBoardSortingOrder, Metrics::ReferenceResolution, Metrics::ReferenceMatch);
    // The scene's own camera draws the canvas at planeDistance, so the board shares one view with
    // the floor and the show. This is why the camera has to be created first.
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(v.at("planeDistance").get<float>());
    engine::Transform* board = canvas->GetTransform();

    engine::RectTransform* slots = engine::RectTransform::Create("Targets", board);
    slots->Stretch();
    std::vector<engine::Transform*> slotList;
    const float slotY = v.at("targetSlotsY").get<float>();
    const float targetSize = v.at("targetSize").get<float>();
    // The file decides how many slots there are: one for each x entry. They are anchored to the
    // bottom centre, so x counts from the middle of the screen and slotY from its lower edge.
    for (std::size_t i = 0; i < v.at("targetSlotsX").size(); ++i) {
        const float x = v.at("targetSlotsX").at(i).get<float>();
        engine::RectTransform* slot = Rect("Slot" + std::to_string(i), slots->GetTransform(), {0.5f, 0},
                                           {x, slotY}, {targetSize, targetSize});
        Picture("Plate", slot->GetTransform(), engine::UiSprites::Circle(128), ColorOf(v.at("targetPlate")),
                {targetSize * 1.3f, targetSize * 1.3f});
        slotList.push_back(slot->GetTransform());
    }

    engine::RectTransform* notes = engine::RectTransform::Create("Notes", board);
    // The anchors span the full width of the top edge and the width offset is 0, so the strip is
    // always as wide as the board. Notes are anchored to its top left corner, which makes their x
    // run from the left edge of the screen.
    KitBuilders::Place(notes, {0, 1}, {1, 1}, {0.5f, 1}, {0, v.at("notesTop").get<float>()}, {0, 10});
    // A separate parent for the pool's notes, so they are kept apart from the strip the notes in
    // play belong to.
    engine::RectTransform* pool = engine::RectTransform::Create("NotesPool", board);
    pool->Stretch();

    engine::Text* score = KitBuilders::Title("Score", board, "0", ColorOf(v.at("scoreColor")));
    // The score, the lives, the close button and the music switch share the height of -330 and
    // form one row; the progress bar lies 110 units lower.
    KitBuilders::Place(score->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -330}, {400, 140});
    UI::Components::HealthBar::HealthBar* lives = AddLives(board);
    MinigameProgressBar* progress = AddProgressBar(board, *art);
    engine::Button* close = KitBuilders::EmojiIconButton("CloseButton", board, U'\u2716', Palette::Surface);
    KitBuilders::Place(close->GetComponent<engine::RectTransform>(), {1, 1}, {1, 1}, {0.5f, 0.5f},
                       {-Metrics::Margin - 75, -330}, {150, 150});
    // The game's music switch, left of ✖: 🎵 while on, 🔇 while off.
    engine::Button* music = KitBuilders::EmojiIconButton("MusicSwitch", board, U'\U0001F3B5', Palette::Surface);
    // The close button's centre is one margin and 75 from the right edge. Another 75 to its left
    // side, one more margin and 75 to this button's centre give two margins and 225, so the gap
    // between them equals the margin.
    KitBuilders::Place(music->GetComponent<engine::RectTransform>(), {1, 1}, {1, 1}, {0.5f, 0.5f},
                       {-2 * Metrics::Margin - 225, -330}, {150, 150});
    engine::Image* musicOff = KitBuilders::EmojiImage("Off", music->GetTransform(), U'\U0001F507', Metrics::IconButton * 0.62f);
    // The button's own picture is found by the child name "Icon" and used without a check, so this
    // depends on the builder keeping that name. The crossed-out speaker lies on the same button as
    // the second picture.
    music->GetGameObject()->AddComponent<Behaviours::MusicSwitch>()->Setup(
        music->GetTransform()->Find("Icon")->GetGameObject(), musicOff->GetGameObject());
    Behaviours::ComboText* combo = AddComboText(board, *art);
    engine::ParticleSystem* wave =
        Burst("ClearWave", slots->GetTransform(), *art, Color::White(), 60, 1400, 60, 0.8f);
    wave->GetTransform()->SetLocalPosition({0, -700, 0});
    engine::ParticleSystem* blink =
        Burst("DiscoBlink", board, *art, ColorOf(v.at("praiseColor")), 14, 320, 36, 0.3f);

    auto* ui = canvas->GetGameObject()->AddComponent<MusicAndDanceUI>();
    // The board is handed all its scene parts in one record, after they have been built.
    MusicAndDanceUI::SceneValues values;
    values.noteItemsContainer = notes;
    values.noteItemTemplate = NoteTemplate(art);
    values.noteTargetTemplate = TargetTemplate(art);
    values.noteItemTargetContainers = slotList;
    values.healthBar = lives;
    values.closeButton = close;
    values.notesSortedText = score;
    values.progressBar = progress;
    values.bubble = combo;
    values.cleareWave = wave;
    values.discoBlink = blink;
    ui->Setup(values);
    // The pool gets the same note template as the board, and the file says how many notes it makes
    // ahead of time.
    context.container.Install(Items::Pool::NotesPoolInstaller(
        values.noteItemTemplate, pool->GetTransform(), canvas, v.at("notesPreInstantiated").get<int>()));
    return ui;
}

// The body is loaded once per assets folder and then reused by all the dancers and by later visits
// to the scene. If loading throws, the cache stays as it was and the next call tries again.
std::shared_ptr<const Game::Care::QuorbelineBody> SharedBody(const std::filesystem::path& root) {
    static std::shared_ptr<const Game::Care::QuorbelineBody> body;
    static std::filesystem::path from;
    // The folder is compared as well, so a changed assets root does not go on using the body from
    // the old one.
    if (!body || from != root) {
        body = Game::Care::QuorbelineBody::Load(root);
        from = root;
    }
    return body;
}

// Cached like the body, but only a graph that was read successfully counts: after a failure the
// next build reads the file again. Callers have to expect null, which leaves the dancers without
// animation.
std::shared_ptr<const engine::AnimatorController> DancerGraph(const std::filesystem::path& root) {
    static std::shared_ptr<const engine::AnimatorController> graph;
    static std::filesystem::path from;
    const auto path = root / std::string(kDancerAnimatorPath);
    if (graph && from == path) return graph;
    std::ifstream in(path);
    // The stream is not tested by itself; a file that did not open reaches the parser as empty
    // text.
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    graph = engine::AnimatorController::Parse(text.str(), &error);
    from = path;
    if (!graph) engine::Log::Error("music and dance: the dancers stand still: {}: {}", path.string(), error);
    return graph;
}

// The pet's generated body without its soft body or face rig: the skinned body and eyes on the bones, in
// `colour`, standing on its feet at the object's origin, `height` units tall.
GameObject* BuildDancer(const std::string& name,
                        const std::shared_ptr<const Game::Care::QuorbelineBody>& body,
                        const std::shared_ptr<const engine::AnimatorController>& graph, Color colour,
                        float height, engine::Transform* parent, bool featured, float multiplier) {
    // The root carries the size, the facing and the controller, while the model under it carries
    // the animator, the bones and the meshes. Moving the root therefore places the dancer by its
    // feet.
    GameObject* root = GameObject::Create(name, parent);
    const engine::Bounds bounds = body->meshes.at("Body")->GetBounds();
    // The scale brings the mesh to the wanted height: a body 2 units tall asked to be 3 gets 1.5.
    // A mesh without height keeps its size instead of dividing by zero.
    const float scale = bounds.Size().y > 0 ? height / bounds.Size().y : 1.0f;
    root->GetTransform()->SetLocalScale({scale, scale, scale});
    // Half a turn about the vertical points the model's +z towards -z, the side the camera stands
    // on.
    root->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 180, 0));
    GameObject* model = GameObject::Create("Model", root->GetTransform());
    // Shifts the middle of the mesh's lower side to the root's origin. A mesh whose lowest point
    // is at 0.2 is moved down by 0.2, in units from before the root's scale.
    model->GetTransform()->SetLocalPosition({-bounds.center.x, -bounds.Min().y, -bounds.center.z});
    auto* animator = model->AddComponent<engine::Animator>();
    GameObject* rig = GameObject::Create("Rig", model->GetTransform());
    std::vector<engine::Transform*> bones;
    std::map<std::string, engine::Transform*> byName;
    // Parents have to come before their children in the list: a parent is looked up among the
    // bones already made, and a later one would throw. A negative parent hangs the bone on the rig
    // itself.
    for (const auto& bone : body->bones) {
        engine::Transform* boneParent =
            bone.parent >= 0 ? bones.at(static_cast<std::size_t>(bone.parent)) : rig->GetTransform();
        GameObject* go = GameObject::Create(bone.name, boneParent);
        // Bone positions are in the pet's own space, which is the model's.
        const Vector3 parentAt = bone.parent >= 0
                                     ? body->bones.at(static_cast<std::size_t>(bone.parent)).position
                                     : Vector3::Zero();
        // The difference of two positions is the right local offset because the bones are created
        // without rotation or scale of their own. A parent at height 1 and a bone at 1.5 give a
        // local height of 0.5.
        go->GetTransform()->SetLocalPosition(bone.position - parentAt);
        // Kept in the body's order, since a skinned mesh refers to its bones by index.
        bones.push_back(go->GetTransform());
        byName[bone.name] = go->GetTransform();
    }
    // Each dancer tints its own copy of the material; setting the colour on the shared one would
    // recolour all the dancers and the cached body.
    auto bodyMaterial = std::make_shared<engine::Material>(*body->materials.at("Body"));
    bodyMaterial->SetColor("_Color", colour);
    GameObject* bodyObject = GameObject::Create("Body", model->GetTransform());
    auto* renderer = bodyObject->AddComponent<engine::SkinnedMeshRenderer>();
    renderer->SetSharedMesh(body->meshes.at("Body"));
    renderer->SetBones(bones);
    // The first bone serves as the root, so the body needs at least one.
    renderer->SetRootBone(bones.front());
    renderer->SetSharedMaterial(bodyMaterial);
    // An eye is hung on the bone named in its part, so it follows the head or whatever that bone
    // moves. A part or bone that is missing throws, and AddFloor catches it.
    for (const char* eye : {"EyeL", "EyeR"}) {
        const auto& part = body->parts.at(eye);
        GameObject* pivot = GameObject::Create(eye, byName.at(part.bone));
        pivot->GetTransform()->SetLocalPosition(part.position);
        pivot->GetTransform()->SetLocalRotation(part.rotation);
        GameObject* mesh = GameObject::Create("Mesh", pivot->GetTransform());
        auto* r = mesh->AddComponent<engine::SkinnedMeshRenderer>();
        r->SetSharedMesh(body->meshes.at("Eye"));
        r->SetSharedMaterial(body->materials.at("Eye"));
    }
    // Without a graph the dancer is still built and placed, only without animation.
    if (graph) animator->SetController(graph);
    auto* controller = root->AddComponent<Behaviours::MusicAndDanceCompanionController>();
    // Both flags get the same value here: true for the pet, false for the companions.
    controller->Setup(featured, featured, multiplier);
    return root;
}

// Builds the tiles, then the places to stand and to enter, then the dancers. Floor positions keep
// the order of the file, because the last one has a special role.
MusicAndDanceFloor AddFloor(const std::filesystem::path& root, const Art& art) {
    const json& floorValues = art.values.at("floor");
    GameObject* floor = GameObject::Create("DanceFloor");
    std::vector<Color> colours;
    for (const auto& c : floorValues.at("tiles")) colours.push_back(ColorOf(c));
    const int columns = floorValues.at("columns").get<int>();
    const int rows = floorValues.at("rows").get<int>();
    const float size = floorValues.at("tileSize").get<float>();
    const Vector3 centre = PointOf(floorValues.at("centre"));
    GameObject* grid = GameObject::Create("Tiles", floor->GetTransform());
    grid->GetTransform()->SetPosition(centre);
    // The tilt is set on the parent, so the tiles can be laid out flat in its own x and y and lean
    // together.
    grid->GetTransform()->SetRotation(engine::Quaternion::Euler(floorValues.at("tilt").get<float>(), 0, 0));
    // One mesh is shared by all tiles. It covers 92 percent of a cell, so the rest shows as a gap
    // between neighbours.
    auto quad = engine::MeshGenerator::Quad(size * 0.92f, size * 0.92f);
    std::vector<engine::Ref<engine::MeshRenderer>> tiles;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            GameObject* tile = GameObject::Create("Tile", grid->GetTransform());
            // Subtracting half of one less than the count centres the grid: five columns run from
            // -2 to 2 cells, four from -1.5 to 1.5.
            tile->GetTransform()->SetLocalPosition(
                {(c - (columns - 1) / 2.0f) * size, (r - (rows - 1) / 2.0f) * size, 0});
            tile->AddComponent<engine::MeshFilter>()->SetSharedMesh(quad);
            auto* renderer = tile->AddComponent<engine::MeshRenderer>();
            // Each tile needs a material of its own, since FloorGlow gives the tiles different
            // colours.
            renderer->SetSharedMaterial(std::make_shared<engine::Material>("Unlit/Color"));
            tiles.emplace_back(renderer);
        }
    floor->AddComponent<FloorGlow>()->Setup(std::move(tiles), std::move(colours),
                                            floorValues.at("blinkSeconds").get<float>());

    const json& d = art.values.at("dancers");
    MusicAndDanceFloor out;
    for (const auto& p : d.at("floorPositions")) {
        GameObject* go = GameObject::Create("FloorPosition", floor->GetTransform());
        go->GetTransform()->SetPosition(PointOf(p));
        out.floorPositions.emplace_back(go->GetTransform());
    }
    for (const auto& p : d.at("spawnPoints")) {
        GameObject* go = GameObject::Create("SpawnPoint", floor->GetTransform());
        go->GetTransform()->SetPosition(PointOf(p));
        out.spawnPoints.emplace_back(go->GetTransform());
    }
    const float height = d.at("height").get<float>();
    const float multiplier = d.at("featuredMultiplier").get<float>();
    // A body that cannot be loaded costs the dancers but not the game. The places filled in above
    // stay, the pet stays empty, and the list of companions holds whatever was added before the
    // failure.
    try {
        Game::Care::QuorbelineBody::RegisterShader();
        auto body = SharedBody(root);
        auto graph = DancerGraph(root);
        GameObject* pet = BuildDancer("PetDancer", body, graph, ColorOf(d.at("pet")), height,
                                      floor->GetTransform(), true, multiplier);
        // The pet starts on the featured spot, so the file has to list at least one floor
        // position.
        pet->GetTransform()->SetPosition(out.floorPositions.back()->GetPosition());
        out.pet = pet->GetComponent<Behaviours::MusicAndDanceCompanionController>();
        const float companionHeight = height * d.at("companionScale").get<float>();
        int index = 0;
        for (const auto& c : d.at("companions")) {
            const Color colour = ColorOf(c);
            const std::string name = "Companion" + std::to_string(index++);
            // A companion is not built yet. The template keeps the shared body and graph alive and
            // builds the dancer when a copy is asked for, so waiting companions cost no scene
            // objects.
            out.companions.push_back(engine::Prefab{
                name, [body, graph, colour, companionHeight, multiplier, name](engine::Transform* parent) {
                    return BuildDancer(name, body, graph, colour, companionHeight, parent, false, multiplier);
                }});
        }
    } catch (const std::exception& e) {
        engine::Log::Error(
            "music and dance: the floor has no dancers, the pet's body could not be loaded: {}", e.what());
    }
    return out;
}

// A vertical gradient, top to bottom, as a sprite of one unit's width.
std::shared_ptr<engine::Sprite> GradientSprite(Color top, Color bottom) {
    // The gradient only changes vertically, so a few columns are enough, while 256 rows keep the
    // steps between colours small.
    constexpr int kWidth = 8;
    constexpr int kHeight = 256;
    auto texture = std::make_shared<engine::Texture2D>(kWidth, kHeight);
    std::vector<Color> pixels(static_cast<std::size_t>(kWidth * kHeight));
    for (int y = 0; y < kHeight; ++y) {
        // Dividing by one less than the height lets both ends reach their exact colour: row 0 is
        // the bottom colour and row 255 the top one. The result is opaque whatever alpha the two
        // colours have.
        const float t = static_cast<float>(y) / (kHeight - 1);  // 0 at the bottom row
        const Color c(bottom.r + (top.r - bottom.r) * t, bottom.g + (top.g - bottom.g) * t,
                      bottom.b + (top.b - bottom.b) * t, 1);
        for (int x = 0; x < kWidth; ++x) pixels[static_cast<std::size_t>(y * kWidth + x)] = c;
    }
    texture->SetPixels(pixels);
    texture->Apply();
    // Eight pixels per unit make the 8 by 256 texture 1 unit wide and 32 tall, the size AddShow's
    // scale counts on.
    return engine::Sprite::Create(std::move(texture), static_cast<float>(kWidth));
}

// Mirror tiles in greys and blues between dark grout, eight by eight.
std::shared_ptr<engine::Texture2D> MirrorTiles(const json& values) {
    constexpr int kTiles = 8;
    constexpr int kTile = 16;
    constexpr int kSize = kTiles * kTile;
    // A generator of its own with a seed from the file gives the same ball at each visit and takes
    // nothing from the app's shared random sequence.
    engine::Random random(values.at("seed").get<int>());
    const Color grout = ColorOf(values.at("grout"));
    const Color light = ColorOf(values.at("light"));
    const Color dark = ColorOf(values.at("dark"));
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize);
    std::vector<Color> pixels(static_cast<std::size_t>(kSize * kSize), grout);
    for (int ty = 0; ty < kTiles; ++ty)
        for (int tx = 0; tx < kTiles; ++tx) {
            // One draw per tile picks a shade between dark, at 0, and light, at 1.
            const float t = random.Value();
            const Color c(dark.r + (light.r - dark.r) * t, dark.g + (light.g - dark.g) * t,
                          dark.b + (light.b - dark.b) * t, 1);
            // Pixels 2 to 14 of each 16 are painted. The grout left over is two pixels on one side
            // and one on the other, which makes a joint of three between neighbouring tiles.
            for (int y = 2; y < kTile - 1; ++y)
                for (int x = 2; x < kTile - 1; ++x)
                    pixels[static_cast<std::size_t>((ty * kTile + y) * kSize + tx * kTile + x)] = c;
        }
    texture->SetPixels(pixels);
    texture->Apply();
    return texture;
}

// The icosphere with every face its own, each showing one mirror tile: a flat-faceted ball.
std::shared_ptr<engine::Mesh> FacetedBall(float radius, int subdivisions) {
    // In the round mesh, faces share vertices, and a shared vertex can hold only one texture
    // coordinate and one normal. Giving each face three vertices of its own lets it show its own
    // tile and have a flat normal.
    const auto round = engine::MeshGenerator::Icosphere(radius, subdivisions);
    const auto& vertices = round->GetVertices();
    const std::vector<int> triangles = round->GetTriangles();
    std::vector<Vector3> flat;
    std::vector<Vector2> uv;
    std::vector<int> indices;
    constexpr float kTile = 1.0f / 8.0f;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const std::size_t face = i / 3;
        // Faces are dealt over the 8 by 8 tiles row by row: face 10 gets column 2 of row 1, so u
        // is 0.25 and v 0.125. After 64 faces the count starts again at the first tile.
        const float u = static_cast<float>(face % 8) * kTile;
        const float v = static_cast<float>((face / 8) % 8) * kTile;
        // The corners stay 20 percent inside the tile, about 3 of its 16 pixels, so the grout does
        // not show on the face.
        const Vector2 corners[3] = {{u + kTile * 0.2f, v + kTile * 0.2f},
                                    {u + kTile * 0.8f, v + kTile * 0.2f},
                                    {u + kTile * 0.5f, v + kTile * 0.8f}};
        for (int k = 0; k < 3; ++k) {
            // The index is taken before the vertex is added, so it is the position that vertex is
            // about to get.
            indices.push_back(static_cast<int>(flat.size()));
            flat.push_back(vertices[static_cast<std::size_t>(triangles[i + static_cast<std::size_t>(k)])]);
            uv.push_back(corners[k]);
        }
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(std::move(flat));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(indices));
    // Normals and bounds are worked out from the vertices and triangles, so both have to be set
    // before this.
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

// Small four-pointed glints scattered on clear, repeating sideways.
std::shared_ptr<engine::Texture2D> SparkleTexture(const json& values) {
    constexpr int kWidth = 256;
    constexpr int kHeight = 128;
    // Seeded from the file, so the glints lie in the same places each time and the shared random
    // sequence is left alone.
    engine::Random random(values.at("seed").get<int>());
    const Color glint = ColorOf(values.at("colour"));
    auto texture = std::make_shared<engine::Texture2D>(kWidth, kHeight);
    // The clear pixels already have the glint's colour with alpha 0, so soft edges fade out
    // without a dark rim.
    std::vector<Color> pixels(static_cast<std::size_t>(kWidth * kHeight),
                              Color(glint.r, glint.g, glint.b, 0));
    const int count = values.at("count").get<int>();
    for (int n = 0; n < count; ++n) {
        const int cx = random.Range(0, kWidth);
        const int cy = random.Range(4, kHeight - 4);
        const int arm = random.Range(2, 6);
        // Draws a cross whose arms fade outwards: with an arm of 3 the alpha falls from full to
        // 75, 50 and 25 percent of the colour's own.
        for (int d = -arm; d <= arm; ++d) {
            const float a = glint.a * (1.0f - static_cast<float>(std::abs(d)) / static_cast<float>(arm + 1));
            for (const auto& [x, y] : {std::pair{cx + d, cy}, std::pair{cx, cy + d}}) {
                // A glint that runs over the left or right edge goes on at the opposite one, so
                // the texture can repeat sideways without a seam. Adding the width first keeps the
                // remainder from being negative.
                const int wx = (x + kWidth) % kWidth;
                // Upwards and downwards it does not repeat. A centre at row 4 with an arm of 5
                // reaches row -1, and that pixel is skipped.
                if (y < 0 || y >= kHeight) continue;
                Color& p = pixels[static_cast<std::size_t>(y * kWidth + wx)];
                // Where glints cross, the brighter alpha wins, so a faint arm does not dim the
                // centre of another glint.
                p.a = std::max(p.a, a);
            }
        }
    }
    texture->SetPixels(pixels);
    texture->SetWrapMode(engine::TextureWrapMode::Repeat);
    texture->Apply();
    return texture;
}

// Builds the scenery that takes no part in the rules: the changing background, a band of glints
// and the mirror ball. What moves them are the behaviours added here, which get their speeds from
// the file where they have any.
void AddShow(const Art& art) {
    const json& show = art.values.at("show");
    GameObject* root = GameObject::Create("Show");
    // The background: two pictures filling the view far behind the floor, the next over the current.
    const json& background = show.at("background");
    // Each entry is a pair of colours, top then bottom. At least one is needed, because the first
    // is shown at the start.
    std::vector<std::shared_ptr<engine::Sprite>> pictures;
    for (const auto& pair : background.at("gradients"))
        pictures.push_back(GradientSprite(ColorOf(pair.at(0)), ColorOf(pair.at(1))));
    auto picture = [&](const char* name, float z, int order) {
        GameObject* go = GameObject::Create(name, root->GetTransform());
        go->GetTransform()->SetPosition({0, 0, z});
        // A picture is one unit by 32: stretched over more than the widest view.
        go->GetTransform()->SetLocalScale({12, 18.0f / 32.0f, 1});
        auto* sprite = go->AddComponent<engine::SpriteRenderer>();
        sprite->SetSortingOrder(order);
        return sprite;
    };
    engine::SpriteRenderer* current = picture("BackgroundCurrent", 40, 0);
    // The next picture lies slightly nearer and is drawn later, so raising its alpha from 0 covers
    // the current one. With a single gradient both show the same picture.
    engine::SpriteRenderer* next = picture("BackgroundNext", 39.9f, 1);
    current->SetSprite(pictures.front());
    next->SetSprite(pictures.size() > 1 ? pictures[1] : pictures.front());
    next->SetColor(Color(1, 1, 1, 0));
    root->AddComponent<Behaviours::BackgroundGradient>()->Setup(pictures, current, next,
                                                                background.at("changeSpeed").get<int>(),
                                                                background.at("changeDelay").get<int>());

    const json& sparkles = show.at("sparkles");
    GameObject* band = GameObject::Create("Sparkles", root->GetTransform());
    band->GetTransform()->SetPosition(PointOf(sparkles.at("at")));
    band->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::MeshGenerator::Quad(
        sparkles.at("size").at(0).get<float>(), sparkles.at("size").at(1).get<float>()));
    auto sparkleMaterial = std::make_shared<engine::Material>("Unlit/Transparent");
    sparkleMaterial->SetMainTexture(SparkleTexture(sparkles));
    band->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(sparkleMaterial);
    band->AddComponent<Behaviours::Sparkles>()->Setup(sparkles.at("speed").get<float>());

    const json& ball = show.at("discoBall");
    GameObject* disco = GameObject::Create("DiscoBall", root->GetTransform());
    disco->GetTransform()->SetPosition(PointOf(ball.at("at")));
    // The ball's material is unlit, so its facets stand out by their different mirror tiles, not
    // by shading.
    disco->AddComponent<engine::MeshFilter>()->SetSharedMesh(FacetedBall(ball.at("radius").get<float>(), 1));
    auto mirror = std::make_shared<engine::Material>("Unlit/Texture");
    mirror->SetMainTexture(MirrorTiles(ball));
    disco->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(mirror);
    disco->AddComponent<Behaviours::DiscoBall>();
}

// The camera is orthographic, so distance does not change how large things look, and depth serves
// only to decide what covers what.
engine::Camera* AddCamera(const Art& art) {
    GameObject* go = GameObject::Create("MusicAndDanceCamera");
    go->SetTag("MainCamera");
    go->GetTransform()->SetPosition({0, 0, -20});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    const float size = art.values.at("cameraSize").get<float>();
    camera->SetOrthographicSize(size);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(ColorOf(art.values.at("background")));
    camera->SetNearClipPlane(0.3f);
    // Seen from z -20, this reaches z 40, where the farther background picture stands; anything
    // placed deeper would be cut off.
    camera->SetFarClipPlane(60);
    // The adjuster starts from the same size as the camera, so the two have to be changed
    // together.
    go->AddComponent<::Services::Screen::CameraAdjuster>(size);
    GameObject* sun = GameObject::Create("Light");
    sun->GetTransform()->SetRotation(engine::Quaternion::LookRotation({0.3f, -0.5f, 0.8f}));
    auto* light = sun->AddComponent<engine::Light>();
    light->SetIntensity(1.0f);
    engine::RenderSettings::SetAmbientLight(Color(0.5f, 0.45f, 0.6f));
    return camera;
}

// The track templates: an audio source carrying the beat detector, tuned to the track's kick.
MusicAndDanceMusic MusicTracks(const std::filesystem::path& root, const Art& art) {
    MusicAndDanceMusic music;
    for (const json& track : art.values.at("music").at("tracks")) {
        const std::string clip = track.at("clip").get<std::string>();
        // The sound is loaded once, here, and shared by all copies of the track. A missing file
        // drops just that track, and if none is left the player logs a warning and the game runs
        // without music.
        auto loaded = engine::AudioClip::LoadWav(root / "audio" / (clip + ".wav"));
        if (!loaded) {
            engine::Log::Warning("music and dance: {}.wav is missing, that track is left out", clip);
            continue;
        }
        // A track may leave these out: it then plays at full volume with a bias of 20 and a time
        // step of 0.3.
        const float volume = track.value("volume", 1.0f);
        const float bias = track.value("bias", 20.0f);
        const float timeStep = track.value("timeStep", 0.3f);
        music.tracks.push_back({clip, [=](engine::Transform* parent) {
                                    GameObject* go = GameObject::Create(clip, parent);
                                    // The source does not start by itself, because the player
                                    // first routes it into the mixer group and scales its volume
                                    // to the current fade.
                                    go->AddComponent<engine::AudioSource>(engine::AudioSourceSettings{
                                        .clip = loaded, .volume = volume, .playOnAwake = false});
                                    go->AddComponent<Audio::AudioSpectrum>();
                                    go->AddComponent<Audio::AudioSyncerDance>()->Setup(bias, timeStep);
                                    return go;
                                }});
    }
    return music;
}

}  // namespace

// The order matters: the art comes first because everything reads it, the camera before the board
// because the canvas draws through it, and the board and floor before the installer that receives
// them. The tutorial's installers run last, when the game's own bindings are in place.
void BuildMusicAndDanceScene(engine::SceneBuildContext& context) {
    const std::filesystem::path root = AssetsRoot();
    auto art = std::make_shared<const Art>(MakeArt(root));
    engine::Camera* camera = AddCamera(*art);
    AddShow(*art);
    MusicAndDanceFloor floor = AddFloor(root, *art);
    MusicAndDanceUI* board = AddBoard(context, camera, art);
    ::Services::Bootstrap::EventSystemInstaller::CreateIn(context.container);
    // The floor is moved into the installer and is empty from here on; the board is passed as a
    // plain pointer and stays with the scene.
    context.container.Install(MusicAndDanceInstaller(board, std::move(floor), MusicTracks(root, *art)));
    ::Services::Tutorial::TutorialInstallers::RunForScene(kMusicAndDanceSceneName, context.container);
}

void RegisterMusicAndDanceScene() {
    engine::SceneRegistry::Register(std::string(kMusicAndDanceSceneName), &BuildMusicAndDanceScene);
}

namespace {
// Initializing this constant registers the scene before main runs, so the registry has to be
// usable that early. The constant's value has no other use.
const bool registered = [] {
    RegisterMusicAndDanceScene();
    return true;
}();
}  // namespace

}  // namespace Game::MiniGames::MusicAndDance
