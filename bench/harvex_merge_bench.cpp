// The planet merge: captured planets into a database, in memory and over
// the files as a run does it (up to the sizes of bench/converters.sh), and
// the durable copy a run makes of the database as its backup.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "common/durable_file.h"
#include "conkit/headless.h"
#include "harvex/merge.h"
#include "harvex/run_state.h"

namespace {

// Databases larger than the 45 x 45 galaxy repeat coordinates; the index
// must then still find the first record with them.
ec::PlanetRecord Planet(int i, int own_flag) {
    ec::PlanetRecord p;
    p.x = static_cast<uint8_t>(1 + i % 45);
    p.y = static_cast<uint8_t>(1 + (i / 45) % 45);
    p.own_flag = static_cast<uint8_t>(own_flag);
    p.name.Set("Planet " + std::to_string(i));
    p.status.Set("Developing");
    return p;
}

std::vector<ec::PlanetRecord> Database(int n) {
    std::vector<ec::PlanetRecord> db;
    for (int i = 0; i < n; ++i) db.push_back(Planet(i * 7, i % 3 == 0 ? 1 : 0));
    return db;
}

std::vector<ec::PlanetRecord> Captured(int n) {
    std::vector<ec::PlanetRecord> captured;
    for (int i = 0; i < n; ++i) captured.push_back(Planet(i * 11 + 3, 1));
    return captured;
}

void BM_MergeInMemory(benchmark::State& state) {
    const auto base = Database(static_cast<int>(state.range(0)));
    const auto captured = Captured(static_cast<int>(state.range(1)));
    for (auto _ : state) {
        auto db = base;
        auto lost = harvex::MergePlanets(captured, db, true);
        benchmark::DoNotOptimize(lost.data());
    }
    state.SetItemsProcessed(state.iterations() * (state.range(0) + state.range(1)));
}
BENCHMARK(BM_MergeInMemory)->Args({10000, 2000})->Args({20000, 4000})->Args({40000, 8000});

// A fresh temporary folder made the current one for a benchmark, left and
// removed with everything in it at the end.
class BenchFolder {
  public:
    BenchFolder() : old_dir_(std::filesystem::current_path()) {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "harvex_bench_XXXXXX").string();
        if (mkdtemp(tmpl.data()) == nullptr) return;
        path_ = tmpl;
        std::filesystem::current_path(path_);
    }
    ~BenchFolder() {
        if (path_.empty()) return;
        std::filesystem::current_path(old_dir_);
        std::filesystem::remove_all(path_);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    bool Made() const { return !path_.empty(); }

  private:
    std::filesystem::path old_dir_;
    std::filesystem::path path_;
};

void WriteRecords(const std::string& name, const std::vector<ec::PlanetRecord>& records) {
    std::vector<uint8_t> bytes(records.size() * ec::PlanetRecord::kSize);
    for (std::size_t i = 0; i < records.size(); ++i) {
        ec::Encode(records[i], std::span<uint8_t>(bytes).subspan(i * ec::PlanetRecord::kSize,
                                                                 ec::PlanetRecord::kSize));
    }
    std::ofstream(name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// The whole update over real files: read both files, merge, write the
// merged database durably, put it in place.
void BM_UpdatePlanetDatabase(benchmark::State& state) {
    const BenchFolder folder;
    if (!folder.Made()) {
        state.SkipWithError("no temporary directory");
        return;
    }
    const auto db = Database(static_cast<int>(state.range(0)));
    const auto captured = Captured(static_cast<int>(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        WriteRecords("Planets.dat", db);
        conkit::HeadlessConsole con(
            conkit::HeadlessOptions{conkit::kModeMono, conkit::kEquipmentMono80});
        harvex::RunState run;
        run.console = &con;
        (void)run.new_planets.CreateUnnamed("Planets.Dat");
        for (const ec::PlanetRecord& planet : captured) (void)run.new_planets.Write(planet);
        state.ResumeTiming();
        ec::DurableWriter out(harvex::kDatabaseFile);
        bool changed = false;
        if (harvex::MergePlanetDatabase(run, out, changed)) (void)out.Commit();
    }
}
BENCHMARK(BM_UpdatePlanetDatabase)
    ->Args({10000, 2000})
    ->Args({100000, 20000})
    ->Args({200000, 40000})
    ->Unit(benchmark::kMillisecond);

// The backup of a database of range(0) records: copied, pushed to the disk
// and renamed into place.
void BM_CopyFileDurably(benchmark::State& state) {
    const BenchFolder folder;
    if (!folder.Made()) {
        state.SkipWithError("no temporary directory");
        return;
    }
    WriteRecords("Planets.dat", Database(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        const ec::FileResult r = ec::CopyFileDurably("Planets.dat", "Planets.bak");
        if (!r.Ok()) state.SkipWithError(r.Place().c_str());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0) *
                            static_cast<int64_t>(ec::PlanetRecord::kSize));
}
BENCHMARK(BM_CopyFileDurably)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace
