// The player's planets are marked lost only after a complete planet
// listing: a capture cut anywhere in its listing, or a listing the player
// cut short at a page prompt, marks nothing lost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harvex/flow.h"
#include "harvex/page_prompts.h"
#include "harvex_test_support.h"

namespace harvex {
namespace {

class ListingCuts : public testing::TempDirTest {};

const std::string kRule(60, '-');
const std::string kPrompt = "More? [Y]es, <N>o, <NS> (non-stop) -> ";

std::vector<std::string> Report(const std::string& name, int x, int y) {
    char location[16];
    std::snprintf(location, sizeof location, "(%2d,%2d)", x, y);
    return {
        Line({{1, "Planet Name       :"}, {21, name}, {42, "Present Production  :"}, {64, " 50"}}),
        Line({{1, "Location          :"},
              {21, location},
              {42, "Potential Production:"},
              {64, " 60"}}),
        "Surface Forces:   12 armies",
        "                   3 ground batteries",
        "Efficiency:       90.0%",
        "Status: Active"};
}

// The empire list and profile, then the listing of the player's planets
// Arden, Brill and Corvo, with a page prompt answered `answer` after the
// first report, and the fleet list's question after the listing.
std::vector<std::string> Session(const std::string& answer) {
    std::vector<std::string> lines = {"Empire Name              ID     Planets",
                                      kRule,
                                      Pad("Tester", 24) + "TE",
                                      kRule,
                                      "      Empire Name: Tester",
                                      "",
                                      kRule,
                                      "Listing planets by current production:",
                                      ""};
    const auto add = [&](const std::vector<std::string>& more) {
        lines.insert(lines.end(), more.begin(), more.end());
    };
    add(Report("Arden", 3, 4));
    add({"", kPrompt + answer});
    add(Report("Brill", 5, 6));
    add({"", kRule});
    add(Report("Corvo", 7, 8));
    add({"", "General Command (?=help): F"});
    return lines;
}

// The player's three planets and Dorn, which the listing does not hold.
std::vector<ec::PlanetRecord> Database() {
    return {PlanetAt(3, 4, 1, 0, "Arden"), PlanetAt(5, 6, 1, 0, "Brill"),
            PlanetAt(7, 8, 1, 0, "Corvo"), PlanetAt(9, 9, 1, 0, "Dorn")};
}

// Runs Harvex on `lines` over the database; the "Lost" lines it printed and
// the names of the planets Planets.dat then holds as lost.
std::pair<std::vector<std::string>, std::vector<std::string>> RunOn(
    const std::vector<std::string>& lines) {
    WriteBytes("Planets.dat", Bytes(Database()));
    WriteBytes("game.cap", testing::CaptureBytes(lines));
    testing::Session s;
    // A cut in the empire list stops the run with a capture error: what
    // matters here is what it leaves.
    RunHarvex(s.state, {"game.cap"});
    s.state.new_planets.Close();
    std::vector<std::string> lost_in_file;
    const std::vector<uint8_t> bytes = FileBytes("Planets.dat");
    for (std::size_t at = 0; at + ec::PlanetRecord::kSize <= bytes.size();
         at += ec::PlanetRecord::kSize) {
        ec::PlanetRecord planet;
        ec::Decode(std::span(bytes).subspan(at, ec::PlanetRecord::kSize), planet);
        if (planet.owner == ec::kOwnerLost) lost_in_file.push_back(planet.name.Str());
    }
    return {LinesStartingWith(s, "Lost "), lost_in_file};
}

TEST_F(ListingCuts, NoPlanetIsLostAtAnyCutOfTheListing) {
    const std::vector<std::string> full = Session("Y");
    for (std::size_t cut = 0; cut < full.size(); ++cut) {
        SCOPED_TRACE("cut after line " + std::to_string(cut));
        const auto [printed, in_file] =
            RunOn(std::vector<std::string>(full.begin(), full.begin() + cut));
        EXPECT_TRUE(printed.empty());
        EXPECT_TRUE(in_file.empty());
    }
    // The whole capture: Dorn, which the complete listing does not hold.
    const auto [printed, in_file] = RunOn(full);
    EXPECT_EQ(printed, std::vector<std::string>{"Lost Dorn"});
    EXPECT_EQ(in_file, std::vector<std::string>{"Dorn"});
}

// A page prompt answered No ends the listing the game shows: what it shows is
// read, nothing is lost. Non-stop, Yes and an N taken back are no No.
TEST_F(ListingCuts, AListingDeclinedAtAPagePromptLosesNothing) {
    struct Case {
        std::string answer;
        bool declined;
    };
    const Case cases[] = {
        {"n", true},  {"N", true}, {"  no", true}, {"NS", false},     {"ns", false},
        {"Y", false}, {"", false}, {"y\bn", true}, {"n\x7fY", false}, {"\x7fN", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("answer \"" + c.answer + "\"");
        EXPECT_EQ(AnsweredNo(kPrompt + c.answer), c.declined);
        const auto [printed, in_file] = RunOn(Session(c.answer));
        EXPECT_EQ(printed.empty(), c.declined);
        EXPECT_EQ(in_file.empty(), c.declined);
    }
    // Each report of a declined listing is still read.
    const auto [printed, in_file] = RunOn(Session("n"));
    EXPECT_TRUE(printed.empty());
    EXPECT_EQ(FileBytes("Planets.dat").size(), 4 * ec::PlanetRecord::kSize);
}

}  // namespace
}  // namespace harvex
