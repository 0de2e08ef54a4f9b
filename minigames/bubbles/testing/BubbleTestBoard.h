#pragma once
// A bubble board in a test, without a session: the stepped app, a camera of known size, the layout, the
// real bubble templates and pool, and a Level on them. Boards are written as text, one line per play row
// from the top: K Black, B Blue, N Brown, G Green, O Orange, P Pink, U Purple, R Red, W White, Y Yellow,
// '.' empty. Odd board rows (the first play row is board row 1) sit half a cell to the right.
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>


#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/HexGridLayout.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestApp.h"
#include "minigames/bubbles/BubblesArt.h"
#include "minigames/bubbles/BubblesScene.h"
#include "minigames/bubbles/Level.h"
#include "minigames/bubbles/LevelItem.h"
#include "foundation/utils/pools/MonoDespawner.h"
#include "foundation/utils/pools/MonoSpawner.h"

namespace Game::MiniGames::ZuzazuZoziz::Testing {

inline constexpr std::string_view kLetters = "KBNGOPURWY";

// A 5 x 4 board whose bottom row of three Reds bursts and lets a Green fall beside two more: two bursts.
inline constexpr const char* kCascadeBoard = R"(KBNOP
                                                UWYKB
                                                NOGPU
                                                RRRGG)";
// A 5 x 4 board without a line.
inline constexpr const char* kCalmBoard = R"(KBNOP
                                             UWYKB
                                             NOGPU
                                             RWYGK)";

inline char Letter(BubbleType type) { return kLetters[static_cast<std::size_t>(type)]; }
inline BubbleType FromLetter(char c) { return static_cast<BubbleType>(kLetters.find(c)); }

class BubbleTestBoard {
public:
    static constexpr float kCameraSize = 8;
    static constexpr float kAspect = 0.5625f;

    explicit BubbleTestBoard(int columns = 7, int rows = 10, std::uint64_t seed = 1234) : app(seed) {
        app.app().Extension<engine::AssetCatalog>().SetRoot(PET_ASSETS_DIR);
        auto* cameraObject = engine::GameObject::Create("TestCamera");
        cameraObject->GetTransform()->SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(kCameraSize);
        camera->SetAspect(kAspect);
        layout = engine::GameObject::Create("TestGrid")->AddComponent<engine::HexGridLayout>();
        poolParent = engine::GameObject::Create("TestBubbles");
        container = std::make_shared<engine::Container>();
        container->Bind<engine::HexGridLayout>().FromWeak(engine::Ref<engine::HexGridLayout>(layout).Weak());
        container->Start();
        const auto root = app.app().Extension<engine::AssetCatalog>().Root();
        art = BubblesArt::Shared(root);
        looks = BubbleAccessibleLevelItemsConfig::Load(root);
        pool = std::make_shared<LevelItemsPool>(
            std::make_shared<LevelItemCreator>(MakeBubbleTemplates(art, looks), poolParent->GetTransform(), container),
            std::make_shared<Utils::Pools::MonoSpawner<LevelItem>>(),
            std::make_shared<Utils::Pools::MonoDespawner<LevelItem>>(), std::vector<engine::Ref<LevelItem>>{}, 0,
            std::vector<LevelItemObjectParams>{});
        config.levelSize = {columns, rows};
        level = std::make_shared<Level>(config, layout, *camera, pool);
        level->AddEventListener(Utils::Events::Listener<LevelSlotsMatchEvent>(
            this, [this](const LevelSlotsMatchEvent& e) { matches.push_back(e.MatchedSlots.size()); }));
        level->AddEventListener(
            Utils::Events::Listener<LevelSlotSwapEvent>(this, [this](const LevelSlotSwapEvent&) { ++swaps; }));
        level->AddEventListener(
            Utils::Events::Listener<LevelSlotFillEvent>(this, [this](const LevelSlotFillEvent&) { ++fills; }));
    }
    ~BubbleTestBoard() {
        level.reset();
        container->Dispose();
    }

    // Play rows from the top; a shorter text leaves the rows below it as they were.
    void Load(std::string_view text) {
        std::istringstream in{std::string(text)};
        std::string line;
        int row = 0;
        while (std::getline(in, line)) {
            std::string cells;
            for (char c : line)
                if (c == '.' || kLetters.find(c) != std::string_view::npos) cells += c;
            if (cells.empty()) continue;
            for (int column = 0; column < static_cast<int>(cells.size()); ++column) Put(row, column, cells[column]);
            ++row;
        }
    }
    // Board row `playRow + 1`.
    void Put(int playRow, int column, char c) {
        LevelGridSlot* slot = level->GridPlayZone().At(playRow, column);
        if (slot->Item()) {
            pool->Return(slot->item);
            slot->item = {};
        }
        if (c == '.') return;
        engine::Ref<LevelItem> item = pool->SpawnOf(FromLetter(c));
        slot->item = item;
        item->MoveTo(level->Grid().GetSlotWorldPos(*slot), false, 0).Forget();
    }
    // The play zone as text, one line per row.
    std::string Text() {
        std::string out;
        for (int row = 0; row < level->GridPlayZone().Rows(); ++row) {
            for (int column = 0; column < level->GridPlayZone().Columns(); ++column) {
                const LevelItem* item = level->GridPlayZone().At(row, column)->Item();
                out += item ? Letter(item->Type) : '.';
            }
            out += '\n';
        }
        return out;
    }
    LevelGridSlot* Play(int column, int boardRow) { return level->Grid().At(boardRow, column); }
    LevelItem* ItemAt(int column, int boardRow) { return Play(column, boardRow)->Item(); }

    // Runs the level's states until it idles (or gives up after `seconds`).
    bool RunUntilIdle(double seconds = 30) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !level->IsIn<LevelIdleState>(); ++i) app.Frame();
        return level->IsIn<LevelIdleState>();
    }
    void Check() { level->SetState(std::make_unique<LevelCheckState>()); }

    engine::testing::TestApp app;
    engine::Camera* camera = nullptr;
    engine::HexGridLayout* layout = nullptr;
    engine::GameObject* poolParent = nullptr;
    std::shared_ptr<engine::Container> container;
    std::shared_ptr<const BubblesArt> art;
    BubbleAccessibleLevelItemsConfig looks;
    std::shared_ptr<LevelItemsPool> pool;
    BubbleGameConfig config;
    std::shared_ptr<Level> level;
    std::vector<std::size_t> matches;
    int swaps = 0;
    int fills = 0;
};

}  // namespace Game::MiniGames::ZuzazuZoziz::Testing
