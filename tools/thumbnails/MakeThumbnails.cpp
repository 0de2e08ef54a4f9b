// Renders each game's tile picture from its own scene and writes it as assets/minigames/thumbnails/<id>.png:
//   make-thumbnails <pet binary> <repo root> <output folder>
// Each entry of tools/thumbnails/Thumbnails.json runs the game offscreen, seeded, through its touch script,
// and keeps a square of the last frame, shrunk by averaging. With --compare <folder> it writes nothing
// and exits 1 when a picture there differs from the one it renders by more than the renderer's noise.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/testing/TutorialSave.h"
#include "engine/data/KeyValueStore.h"
#include "engine/render/Texture2D.h"

namespace {

namespace fs = std::filesystem;

// One game's row of the table. id names both the game to open and the picture, and input is a path
// relative to the repo root, empty when the game needs no touches.
struct Entry {
    std::string id;
    std::string input;
    int frames = 300;
    // The square's top left corner and its side, in pixels of the frame.
    int x = 0, y = 0, side = 540;
};

// Wraps a string in single quotes so the shell takes it as one word, spaces and all. A quote
// inside closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The frame's square (y from the top), each output pixel the mean of the pixels it covers.
std::shared_ptr<engine::Texture2D> Cut(const engine::Texture2D& frame, const Entry& e, int size) {
    auto out = std::make_shared<engine::Texture2D>(size, size);
    // Frame pixels per output pixel: a side of 540 at size 270 gives 2, so each output pixel
    // averages 4.
    const float step = static_cast<float>(e.side) / static_cast<float>(size);
    for (int oy = 0; oy < size; ++oy)
        for (int ox = 0; ox < size; ++ox) {
            engine::Color sum(0, 0, 0, 0);
            int n = 0;
            // The end of one range is the start of the next, by the same formula, so no pixel is
            // skipped or counted twice. With a step of 1.5 the first output column covers frame
            // column 0 and the second covers 1 and 2.
            const int x0 = e.x + static_cast<int>(std::floor(ox * step)), x1 = e.x + static_cast<int>(std::floor((ox + 1) * step));
            const int y0 = e.y + static_cast<int>(std::floor(oy * step)), y1 = e.y + static_cast<int>(std::floor((oy + 1) * step));
            // When the square is smaller than the output, a range can be empty; the max keeps at
            // least one pixel in it, so n is never 0 in the division below.
            for (int y = y0; y < std::max(y1, y0 + 1); ++y)
                for (int x = x0; x < std::max(x1, x0 + 1); ++x) {
                    // Rows in the texture count from the bottom, so y is flipped: y of 0 reads row
                    // Height() - 1. The clamp repeats the edge pixels where the square reaches
                    // past the frame.
                    const int fx = std::clamp(x, 0, frame.Width() - 1), fy = std::clamp(frame.Height() - 1 - y, 0, frame.Height() - 1);
                    const engine::Color c = frame.GetPixel(fx, fy);
                    sum = engine::Color(sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a);
                    ++n;
                }
            // Flipped back to rows from the bottom. Alpha is set to 1, so the tile is opaque
            // whatever the frame held.
            out->SetPixel(ox, size - 1 - oy, engine::Color(sum.r / n, sum.g / n, sum.b / n, 1));
        }
    out->Apply();
    return out;
}

// The mean difference per channel, or 1 when the sizes differ.
float Difference(const engine::Texture2D& a, const engine::Texture2D& b) {
    // Returning here also keeps the loop below from reading b outside its bounds. The value of 1
    // is far above the limit main allows, so a changed size is reported as a difference.
    if (a.Width() != b.Width() || a.Height() != b.Height()) return 1;
    double total = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const engine::Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            // Alpha is left out, since Cut gives every pixel the same one.
            total += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        }
    // Being a mean over the whole picture, it hides small local changes: with channels from 0 to
    // 1, one pixel in a hundred going from black to white gives 0.01.
    return static_cast<float>(total / (3.0 * a.Width() * a.Height()));
}

}  // namespace

// Returns 2 for wrong arguments or a table that does not parse, 1 when at least one game failed or
// differed, and 0 otherwise. A failed game is counted and the loop goes on, so one run reports
// them all.
int main(int argc, char** argv) {
    if (argc != 4 && argc != 6) {
        std::fprintf(stderr, "usage: make-thumbnails <pet binary> <repo root> <output folder> [--compare <folder>]\n");
        return 2;
    }
    const fs::path pet = argv[1], root = argv[2], output = argv[3];
    const bool compare = argc == 6 && std::string(argv[4]) == "--compare";
    const fs::path shipped = compare ? fs::path(argv[5]) : fs::path();
    nlohmann::json table;
    try {
        // A file that cannot be opened leaves the parser without input, so it throws too and ends
        // in the same message.
        std::ifstream in(root / "tools" / "thumbnails" / "Thumbnails.json");
        table = nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make-thumbnails: tools/thumbnails/Thumbnails.json: %s\n", e.what());
        return 2;
    }
    // The output side in pixels, shared by all the games so that the tiles match.
    const int size = table.value("size", 270);
    fs::create_directories(output);
    int failures = 0;
    for (const auto& j : table.at("games")) {
        Entry e;
        e.id = j.at("id").get<std::string>();
        // input and frames may be left out of a row; id and square are required, as at throws when
        // a key is missing.
        e.input = j.value("input", std::string());
        e.frames = j.value("frames", 300);
        const auto square = j.at("square");
        e.x = square.at(0).get<int>();
        e.y = square.at(1).get<int>();
        e.side = square.at(2).get<int>();
        // The game's id and the process id are both in the name, so two runs at the same time do
        // not share a folder.
        const fs::path scratch = fs::temp_directory_path() / ("make-thumbnails-" + e.id + "-" + std::to_string(::getpid()));
        // Process ids come round again, so a folder left by an earlier run is cleared; old save
        // data would change the picture.
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        const fs::path frame = scratch / "frame.png";
        {
            // A player past the first run: the games' own first-run hints stay out of the picture.
            fs::create_directories(scratch / "data");
            // The store has to be written before the game starts, and kv goes out of scope at the
            // end of this block, ahead of the run that uses the same folder.
            auto kv = engine::KeyValueStore::Open(scratch / "data" / "pet.db");
            app::Testing::StoreTutorialDone(kv);
        }
        // The offscreen and dummy drivers let the game run without a display or sound card. The
        // fixed seed and frame count make it reach the same scene each time, which the comparison
        // relies on.
        std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy PET_SETTING_AUDIO_DEVICE=null " +
                              Quote(pet.string()) + " --open " + Quote("game:" + e.id) + " --seed 7 --frames " +
                              std::to_string(e.frames) + " --screenshot " + Quote(frame.string()) + " --data-dir " +
                              Quote((scratch / "data").string());
        if (!e.input.empty()) command += " --input " + Quote((root / e.input).string());
        // The game's own output is dropped, so standard output carries just this tool's lines. To
        // see why a game fails, run the command without this part.
        command += " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        // The screenshot is read only after a run that ended with 0, so a picture from a failed
        // run is never used.
        auto shot = status == 0 ? engine::Texture2D::LoadFromFile(frame.string()) : nullptr;
        // The frame is in memory by now, so the folder can go before the check below, and failed
        // runs leave nothing behind either.
        fs::remove_all(scratch);
        if (!shot) {
            std::fprintf(stderr, "make-thumbnails: the %s run gave no frame (exit %d)\n", e.id.c_str(), status);
            ++failures;
            continue;
        }
        const auto picture = Cut(*shot, e, size);
        const fs::path name = e.id + ".png";
        if (compare) {
            auto known = engine::Texture2D::LoadFromFile((shipped / name).string());
            // A game without a picture in the folder counts as fully different, so a forgotten
            // thumbnail fails the comparison.
            const float diff = known ? Difference(*known, *picture) : 1;
            // The limit is a mean of 2 percent of the channel range, about 5 steps out of 255.
            if (diff > 0.02f) {
                std::printf("assets/minigames/thumbnails/%s differs from what make-thumbnails renders (%.3f); run: "
                            "make-thumbnails build/default/app/pet . assets/minigames/thumbnails\n",
                            name.c_str(), diff);
                ++failures;
            }
            // Leaves the loop body before the saving step, whether or not the pictures matched.
            continue;
        }
        if (!picture->SavePNG((output / name).string())) {
            std::fprintf(stderr, "make-thumbnails: cannot write %s\n", (output / name).c_str());
            ++failures;
            continue;
        }
        // Each picture written is listed by its path, on standard output, while errors go to
        // standard error.
        std::printf("%s\n", (output / name).c_str());
    }
    return failures == 0 ? 0 : 1;
}
