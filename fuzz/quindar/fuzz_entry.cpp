#include "fuzz/quindar/fuzz_entry.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "fuzz/work_dir.h"
#include "kit/headless_display.h"
#include "quindar/layout.h"
#include "quindar/map_geometry.h"
#include "quindar/startup.h"

namespace quindar::fuzz {
namespace {

namespace fs = std::filesystem;

// Bit i of the first byte puts file i in the folder; Contatti.Dat of any size
// and content included.
constexpr const char* kFiles[] = {kPositionFile, kProfileFile,  kEmpireFile, kPlanetFile,
                                  kFleetFile,    kStarbaseFile, kContactFile};

[[noreturn]] void Broken(const std::string& what) {
    std::fprintf(stderr, "quindar fuzz: %s\n", what.c_str());
    std::abort();
}

std::vector<uint8_t> ReadFile(const fs::path& name) {
    std::ifstream f(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

std::map<std::string, std::vector<uint8_t>> FolderImage() {
    std::map<std::string, std::vector<uint8_t>> image;
    for (const auto& e : fs::directory_iterator(".")) {
        image[e.path().filename().string()] = ReadFile(e.path());
    }
    return image;
}

// The screen point of a galaxy cell's centre.
std::pair<int, int> CellPoint(int x, int y) {
    return {kMapView.x1 + ColumnToX(x), kMapView.y1 + RowToY(y)};
}

std::pair<int, int> ButtonPoint(const Rect& face) {
    return {(face.x1 + face.x2) / 2, (face.y1 + face.y2) / 2};
}

// The walk: over the cells in the main menu, into the map window, over the
// cells with ships off and on, left and right clicks on a cell (and Exit of
// the planet panel the right click opens), out again,
// into the map window once more with ships on, and Quit. A quit event ends
// it should a screen still wait.
void PushWalk(kit::HeadlessDisplay& d, const std::vector<std::pair<int, int>>& cells,
              bool no_data_box) {
    auto move_over_cells = [&] {
        for (const auto& [x, y] : cells) {
            const auto [px, py] = CellPoint(x, y);
            d.Push(kit::InputEvent::Move(px, py));
        }
    };
    auto click = [&](const Rect& face, kit::MouseButton b = kit::MouseButton::kLeft) {
        const auto [x, y] = ButtonPoint(face);
        d.PushClick(x, y, b);
    };
    // A folder without data shows its box first; a click closes it.
    if (no_data_box) d.PushClick(300, 300);
    move_over_cells();
    click(MainButtonOf(MainButton::kView).face);
    move_over_cells();
    if (!cells.empty()) {
        const auto [px, py] = CellPoint(cells.front().first, cells.front().second);
        d.PushClick(px, py);
        d.PushClick(px, py, kit::MouseButton::kRight);
        // A right click on a planet opens its panel, which stays until its
        // Exit button: on the left half for a cell right of column 22.
        const bool panel_on_left = cells.front().first > 22;
        d.PushClick(panel_on_left ? 120 : 410, 210);
    }
    click(MapButtonOf(MapButton::kShips).face);
    move_over_cells();
    click(MapButtonOf(MapButton::kExit).face);
    click(MainButtonOf(MainButton::kView).face);
    click(MapButtonOf(MapButton::kShips).face);
    click(MapButtonOf(MapButton::kExit).face);
    click(MainButtonOf(MainButton::kQuit).face);
    d.Push(kit::InputEvent{});  // kQuit
}

}  // namespace

void RunOne(const uint8_t* data, std::size_t size) {
    const fuzz_support::WorkDir work("quindar");

    std::size_t at = 1;
    const uint8_t present = size > 0 ? data[0] : 0;
    std::map<std::string, std::size_t> sizes;
    for (int i = 0; i < 7; ++i) {
        if (!(present & (1 << i))) continue;
        std::size_t length = 0;
        if (at + 2 <= size) length = data[at] | (data[at + 1] << 8);
        at = std::min(at + 2, size);
        length = std::min(length, size - at);
        std::ofstream f(kFiles[i], std::ios::binary);
        f.write(reinterpret_cast<const char*>(data + at), static_cast<std::streamsize>(length));
        sizes[kFiles[i]] = length;
        at += length;
    }
    std::vector<std::pair<int, int>> cells = {{1, 1}, {10, 20}, {23, 23}, {45, 45}, {45, 1}};
    for (; at + 1 < size && cells.size() < 64; at += 2) {
        cells.push_back({data[at] % 45 + 1, data[at + 1] % 45 + 1});
    }
    const auto before = FolderImage();

    kit::HeadlessDisplay display;
    PushWalk(display, cells, (present & 0x7F) == 0);
    std::FILE* out = std::tmpfile();
    RunOptions options;
    options.out = out;
    int code = -1;
    try {
        code = RunQuindar(display, options);
    } catch (const kit::ScriptExhausted&) {
        Broken("the viewer waited for input after the walk ended");
    }
    std::string text;
    std::rewind(out);
    char buf[512];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, out)) > 0) text.append(buf, n);
    std::fclose(out);

    // A file too short for its one record stops the start.
    const bool short_grid = sizes.count(kPositionFile) && sizes[kPositionFile] < 2025;
    const bool short_profile = sizes.count(kProfileFile) && sizes[kProfileFile] < 187;
    if (short_grid || short_profile) {
        if (code != 100 || !text.starts_with("Runtime error 100 at read "))
            Broken("short file: exit " + std::to_string(code) + ", output " + text);
    } else if (code != 0 || !text.starts_with("Quindar 1.0\nEnded.....\n")) {
        Broken("exit " + std::to_string(code) + ", output " + text);
    } else if (display.Pending() == 0 || display.Pending() > 2) {
        // Quit ends the viewer on its press: its release and the closing
        // quit event are left.
        Broken("the walk did not end through Quit: " + std::to_string(display.Pending()) + " left");
    }
    const auto after = FolderImage();
    for (const auto& [name, bytes] : after) {
        if (name.ends_with(".new")) Broken("left behind: " + name);
        const auto old = before.find(name);
        if (old != before.end() && old->second != bytes) Broken("changed: " + name);
    }
}

}  // namespace quindar::fuzz
