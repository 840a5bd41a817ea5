/*
 * Runs Lattor once on a capture built from the input, in a headless console. It aborts through
 * Broken unless the run ends either with a written map or with a reported error, each with its
 * matching transcript line and files.
 */
#include "fuzz/lattor/fuzz_entry.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/dos_files.h"
#include "common/durable_file.h"
#include "conkit/headless.h"
#include "fuzz/work_dir.h"
#include "lattor/program.h"

namespace lattor::fuzz {

namespace {

[[noreturn]] void Broken(const char* what) {
    std::fprintf(stderr, "lattor fuzz: %s\n", what);
    std::abort();
}

}  // namespace

void RunOne(const uint8_t* data, std::size_t size) {
    const fuzz_support::WorkDir work("lattor");
    // Only bit 0 of byte 0 picks the mode; its other bits are ignored.
    const bool colour = size > 0 && (data[0] & 1);
    {
        // The inner scope closes the file before the run reads it; inputs of one byte or none
        // leave it empty.
        std::ofstream f("fuzz.cap", std::ios::binary | std::ios::trunc);
        if (size > 1)
            f.write(reinterpret_cast<const char*>(data + 1),
                    static_cast<std::streamsize>(size - 1));
    }

    conkit::HeadlessOptions options;
    if (!colour) options = {conkit::kModeMono, conkit::kEquipmentMono80};
    conkit::HeadlessConsole con(options);
    // One space is queued; a colour run must consume it and a mono run must leave it, as the check
    // on pending keys requires.
    con.headless().PushKey(' ');
    const std::vector<std::string> params = {"fuzz.cap"};
    const RunEnd end = RunLattor(con, params);

    const auto lines = con.headless().TranscriptLines();
    // Mono lines must match exactly, while colour lines may carry more after the text.
    const auto has = [&](const std::string& s) {
        for (const auto& l : lines)
            if (l == s || (colour && l.starts_with(s))) return true;
        return false;
    };
    if (con.headless().PendingKeys() != (colour ? 0u : 1u))
        Broken("key wait does not match the mode");
    if (end == RunEnd::kMapWritten) {
        if (!has("Ok.")) Broken("map written without Ok.");
        std::vector<uint8_t> grid;
        // The grid must be exactly 2025 bytes, each of them 0 or 1.
        if (ec::ReadFileBytes("Planets.pos", grid) != ec::IoError::kNone || grid.size() != 2025)
            Broken("grid file missing or of the wrong size");
        for (uint8_t b : grid)
            if (b > 1) Broken("grid cell other than 0 or 1");
    } else if (end == RunEnd::kMapError) {
        if (!has("error!")) Broken("failed run without error!");
        if (std::filesystem::exists("Planets.pos")) Broken("failed run wrote a grid");
    } else {
        Broken("run ended neither with Ok. nor error!");
    }
    // Checked after either outcome, so neither may leave the temporary name that TempNameFor gives
    // for the position file.
    if (std::filesystem::exists(ec::TempNameFor(kPositionFileName)))
        Broken("temporary grid file left behind");
}

}  // namespace lattor::fuzz
