// The viewer's full map redraw, headless: the grid, the dimmed grid planets,
// 2,025 planets in their owner colours and 500 fleet marks, drawn from the
// tables in memory as the map window draws them when ships are on, with and
// without the map vectors. The goals are at most 2 ms a redraw, and 1 ms with
// the vectors on. After the table the program prints the processor time of
// each redraw and its ratio to filling the whole screen once in the same run
// (the cheapest full-frame operation of the library), and exits 1 when a goal
// is missed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kit/graph.h"
#include "kit/headless_display.h"
#include "quindar/map.h"
#include "quindar/vectors.h"
#include "quindar/viewer.h"

namespace {

using quindar::Viewer;

// A viewer with the graphics started and every table full: a planet in every
// cell, owners of every kind, 500 fleets spread over the map.
std::unique_ptr<Viewer> FullViewer(kit::HeadlessDisplay& display) {
    auto v = std::make_unique<Viewer>(display);
    int driver = kit::kVga;
    int mode = kit::kVgaHi;
    v->graph.InitGraph(driver, mode, "");
    for (int e = 1; e <= 25; ++e) {
        v->empires[e].name.Set("Empire");
        v->empires[e].status.Set(e % 2 ? "ENEMY" : "Neutral");
    }
    v->empire_count = 25;
    int entry = 0;
    for (int x = 1; x <= 45; ++x) {
        for (int y = 1; y <= 45; ++y) {
            v->grid.Cell(x, y) = 1;
            quindar::PlanetEntry& p = v->planets[++entry];
            p.x = static_cast<uint8_t>(x);
            p.y = static_cast<uint8_t>(y);
            const uint8_t owners[] = {0, 100, 101, 26, 3, 4};
            p.owner = owners[entry % 6];
            p.record_number = static_cast<uint16_t>(entry);
        }
    }
    v->planet_count = static_cast<uint16_t>(entry);
    for (int e = 1; e <= quindar::kShipEntries; ++e) {
        quindar::ShipEntry& s = v->ships[e];
        s.kind = quindar::kKindFleet;
        s.x = static_cast<uint8_t>(1 + (e * 7) % 45);
        s.y = static_cast<uint8_t>(1 + (e * 13) % 45);
        s.record_index = static_cast<uint16_t>(e - 1);
        v->fleet_records[e].x = s.x;
        v->fleet_records[e].y = s.y;
        // Every fleet under way, most of them across a good part of the map.
        v->fleet_records[e].target_x = static_cast<uint8_t>(1 + (e * 11) % 45);
        v->fleet_records[e].target_y = static_cast<uint8_t>(1 + (e * 5) % 45);
    }
    return v;
}

void MapRedraw(benchmark::State& state) {
    kit::HeadlessDisplay display;
    auto v = FullViewer(display);
    for (auto _ : state) {
        quindar::DrawGrid(v->canvas());
        quindar::DrawKnownPlanets(v->canvas(), *v, v->who_is);
        quindar::DrawFleetsAndStarbases(v->canvas(), *v, v->who_is);
        benchmark::DoNotOptimize(v->graph.frame().At(100, 100));
    }
}

// The same redraw with the map vectors switched on: a line for every moving
// fleet over the finished map.
void MapRedrawWithVectors(benchmark::State& state) {
    kit::HeadlessDisplay display;
    auto v = FullViewer(display);
    v->vectors_on = true;
    for (auto _ : state) {
        quindar::DrawGrid(v->canvas());
        quindar::DrawKnownPlanets(v->canvas(), *v, v->who_is);
        quindar::DrawFleetsAndStarbases(v->canvas(), *v, v->who_is);
        quindar::MapVectors(*v, false);
        benchmark::DoNotOptimize(v->graph.frame().At(100, 100));
    }
}

void ScreenFill(benchmark::State& state) {
    kit::HeadlessDisplay display;
    kit::Graph g(display);
    int driver = kit::kVga;
    int mode = kit::kVgaHi;
    g.InitGraph(driver, mode, "");
    int colour = 0;
    for (auto _ : state) {
        g.SetFillStyle(kit::kSolidFill, colour = (colour + 1) % 16);
        g.Bar(0, 0, 639, 479);
        benchmark::DoNotOptimize(g.frame().At(100, 100));
    }
}

BENCHMARK(ScreenFill)->Unit(benchmark::kMicrosecond);
BENCHMARK(MapRedraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(MapRedrawWithVectors)->Unit(benchmark::kMicrosecond);

}  // namespace

// Keeps the processor time of each benchmark (in its unit, microseconds)
// while printing the usual table. Processor time, because the machine is
// shared: the wall-clock time grows with the load of other programs.
class Collecting : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) times_us[run.benchmark_name()] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times_us;
};

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Collecting reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto fill = reporter.times_us.find("ScreenFill");
    if (fill == reporter.times_us.end()) return 0;
    // The plain redraw must stay within 2 ms, the one with vectors within 1 ms.
    struct Goal {
        const char* name;
        const char* label;
        double limit_ms;
    };
    const Goal goals[] = {{"MapRedraw", "map redraw", 2.0},
                          {"MapRedrawWithVectors", "map redraw with vectors", 1.0}};
    bool all_met = true;
    for (const Goal& goal : goals) {
        const auto redraw = reporter.times_us.find(goal.name);
        if (redraw == reporter.times_us.end()) continue;
        const double ms = redraw->second / 1000.0;
        const bool met = ms <= goal.limit_ms;
        std::printf("%s: %.3f ms, %.1f x a screen fill; goal at most %.0f ms: %s\n", goal.label, ms,
                    redraw->second / fill->second, goal.limit_ms, met ? "met" : "NOT met");
        all_met = all_met && met;
    }
    return all_met ? 0 : 1;
}
