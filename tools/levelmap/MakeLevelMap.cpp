// Writes the level map's layout under the assets folder given:
//   make-level-map assets
// assets/levelmap/LevelMap.json: the 25 level points along a winding path over the water, the pet's
// standing point on each, the colours of the stones, the path, the islands and the water, the number
// colour, the current tab's scale, the islands with their breathing keys and the water's drift. The
// meshes are built from these numbers when the scene loads.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::ordered_json;

constexpr int kLevels = 25;
// Point 1 sits low on the screen at the camera's start (-15.5, looking at -9.75); the path climbs 1.2
// units a level, so from level 6 on the camera centres the player's stone.
constexpr double kFirstZ = -12.4;
constexpr double kStepZ = 1.2;
constexpr double kSwing = 1.15;
constexpr double kTurn = 0.55;

double Round(double v) { return std::round(v * 1000.0) / 1000.0; }

ordered_json Vec(double x, double y, double z) { return ordered_json::array({Round(x), Round(y), Round(z)}); }
ordered_json Rgb(double r, double g, double b) { return ordered_json::array({r, g, b}); }

ordered_json Key(double max, double duration, const char* ease, bool inverse, bool interval) {
    return {{"blendShapeMaxValue", max}, {"duration", duration}, {"easeType", ease}, {"inverseAnimation", inverse},
            {"loopInterval", interval}};
}

ordered_json Layout() {
    ordered_json points = ordered_json::array();
    ordered_json standing = ordered_json::array();
    for (int i = 0; i < kLevels; ++i) {
        const double z = kFirstZ + kStepZ * i;
        const double x = kSwing * std::sin(kTurn * i);
        points.push_back(Vec(x, 0, z));
        // On the stone's top, where the pet is placed.
        standing.push_back(Vec(x, 0.5, z + 0.05));
    }
    ordered_json islands = ordered_json::array();
    // Off the path's bends, alternating sides, so no island hides a stone.
    for (int i = 0; i < 9; ++i) {
        const double z = kFirstZ - 1.0 + i * 3.6;
        const double side = (i % 2 == 0) ? 1.0 : -1.0;
        const double x = side * (2.6 + 0.35 * std::cos(i * 1.7));
        const double radius = 0.9 + 0.25 * ((i * 7) % 3);
        islands.push_back({{"center", Vec(x, 0, z)},
                           {"radius", Round(radius)},
                           {"height", Round(0.35 + 0.1 * (i % 3))},
                           {"keys", ordered_json::array({Key(100, 2.4 + 0.3 * (i % 3), "InOutSine", i % 2 == 1, i % 3 == 0),
                                                         Key(60, 1.6, "InOutQuad", false, false)})}});
    }
    return {
        {"cameraSize", 4.6},
        {"cameraPitch", 45},
        {"background", Rgb(0.56, 0.82, 0.93)},
        {"points", points},
        {"levelMapTumboPoints", standing},
        {"pointRadius", 0.3},
        {"pointHeight", 0.5},
        {"tabRadius", 0.36},
        {"petHeight", 0.42},
        {"materials",
         {{"levelMapActivePoint", Rgb(1.0, 0.78, 0.3)},
          {"levelMapInactivePoint", Rgb(0.62, 0.68, 0.76)},
          {"path", Rgb(0.98, 0.95, 0.86)},
          {"sand", Rgb(0.96, 0.86, 0.6)},
          {"grass", Rgb(0.42, 0.76, 0.38)},
          {"water", Rgb(0.3, 0.66, 0.86)},
          {"waterLight", Rgb(0.52, 0.82, 0.95)}}},
        {"numberColor", Rgb(0.45, 0.26, 0.08)},
        {"levelMapTextColor", Rgb(0.3, 0.34, 0.42)},
        {"levelMapScaleFactor", 1.35},
        {"islands", islands},
        {"water", {{"size", ordered_json::array({30, 40})}, {"tiling", ordered_json::array({6, 8})},
                   {"offsetDirection", ordered_json::array({1, 0.35})}, {"offsetSpeed", 0.04}}},
    };
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-level-map <assets folder>\n");
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "levelmap";
    std::filesystem::create_directories(folder);
    std::ofstream out(folder / "LevelMap.json", std::ios::binary);
    out << Layout().dump(1) << "\n";
    if (!out) {
        std::fprintf(stderr, "make-level-map: could not write into %s\n", folder.string().c_str());
        return 1;
    }
    return 0;
}
