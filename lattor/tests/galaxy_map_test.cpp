// The galaxy map reader over lines: header detection, map sizes, strip
// columns, the row-label substring rule and the end of the map.
#include "lattor/galaxy_map.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace lattor {
namespace {

const std::string kHeader(kMapHeaderLine);  // as the reader knows it

// A row line with the label in positions 1-2 and a '*' in each given cell
// (1-based within the strip).
std::string Row(int label, std::set<int> cells, int width = 18) {
    std::string s = (label < 10 ? " " : "") + std::to_string(label) + "|";
    for (int c = 1; c <= width; ++c) s += cells.count(c) ? " * |" : "   |";
    return s;
}

// A line with '*' at the given 1-based positions and the label somewhere.
std::string Marks(const std::string& label, std::vector<int> positions) {
    std::string s(80, ' ');
    s.replace(0, label.size(), label);
    for (int p : positions) s[p - 1] = '*';
    return s;
}

struct FedRun {
    ScanStep step = ScanStep::kNextLine;
    std::size_t lines_used = 0;
    std::vector<PlanetMark> planets;
    MapScanState state;
};

// Feeds lines until the reader stops or the lines run out.
FedRun Feed(const std::vector<std::string>& lines) {
    FedRun run;
    ResetScan(run.state);
    for (const auto& line : lines) {
        LineEvents ev;
        run.step = ScanLine(run.state, line, ev);
        ++run.lines_used;
        run.planets.insert(run.planets.end(), ev.planets.begin(), ev.planets.end());
        if (run.step != ScanStep::kNextLine) return run;
    }
    run.step = ScanEnd(run.state);
    return run;
}

std::set<std::pair<int, int>> SetCells(const ec::PositionGrid& g) {
    std::set<std::pair<int, int>> out;
    for (int x = 1; x <= 45; ++x)
        for (int y = 1; y <= 45; ++y) {
            EXPECT_LE(g.Cell(x, y), 1) << x << "," << y;
            if (g.Cell(x, y)) out.insert({x, y});
        }
    return out;
}

TEST(GalaxyMapTest, HeaderIsExactly75Characters) {
    EXPECT_EQ(kMapHeaderLine.size(), 75u);
    EXPECT_EQ(kMapHeaderLine.substr(0, 7), " -|---|");
    EXPECT_EQ(kMapHeaderLine.back(), '|');
}

struct SizeCase {
    const char* name;
    std::string line;
    ScanStep step;  // after this first line
    int map_size;
};

TEST(GalaxyMapTest, MapSizeLine) {
    const std::vector<SizeCase> cases = {
        {"45", "45|   |", ScanStep::kNextLine, 45},
        {"36", "36| * |", ScanStep::kNextLine, 36},
        {"27", "27", ScanStep::kNextLine, 27},
        {"18", "18 anything", ScanStep::kNextLine, 18},
        {"30 is no size", "30|   |", ScanStep::kFail, 0},
        {"single digit", "4", ScanStep::kFail, 0},
        {"blank first", " 45|", ScanStep::kFail, 0},
        {"empty line", "", ScanStep::kFail, 0},
        {"letters", "ab|", ScanStep::kFail, 0},
        {"digit then blank", "4 5", ScanStep::kFail, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MapScanState st;
        ResetScan(st);
        LineEvents ev;
        ASSERT_EQ(ScanLine(st, kHeader, ev), ScanStep::kNextLine);
        EXPECT_EQ(ScanLine(st, c.line, ev), c.step);
        EXPECT_EQ(st.map_size, c.map_size);
        EXPECT_EQ(ev.size_detected, c.map_size != 0);
    }
}

TEST(GalaxyMapTest, SizeLineIsAlsoTheFirstRow) {
    FedRun r = Feed({kHeader, Row(45, {1, 18})});
    EXPECT_EQ(r.step, ScanStep::kFinish);  // end of lines after the header
    EXPECT_EQ((std::vector<PlanetMark>{{1, 45}, {18, 45}}), r.planets);
    EXPECT_EQ(r.state.row_label, 44);
}

TEST(GalaxyMapTest, HeaderAsLastLineGivesEmptyGrid) {
    FedRun r = Feed({"Some session text 45", kHeader});
    EXPECT_EQ(r.step, ScanStep::kFinish);
    EXPECT_TRUE(SetCells(r.state.grid).empty());
}

TEST(GalaxyMapTest, NoHeaderFails) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"45| * |", "text"},
        {kHeader + " "},                          // trailing blank
        {kHeader.substr(0, kHeader.size() - 4)},  // 17 cells
        {" " + kHeader},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        auto lines = cases[i];
        lines.push_back(Row(45, {1}));
        FedRun r = Feed(lines);
        EXPECT_EQ(r.step, ScanStep::kFail);
        EXPECT_FALSE(r.state.header_found);
        EXPECT_TRUE(SetCells(r.state.grid).empty());
    }
}

struct ColumnCase {
    const char* name;
    int strip;  // 1, 2 or 3
    int pos;
    int x;  // expected X, 0 = not stored
};

TEST(GalaxyMapTest, StripColumns) {
    const std::vector<ColumnCase> cases = {
        {"strip 1 pos 5", 1, 5, 1},
        {"strip 1 pos 8", 1, 8, 1},
        {"strip 1 pos 9", 1, 9, 2},
        {"strip 1 pos 73", 1, 73, 18},
        {"strip 1 pos 4 left of map", 1, 4, 0},
        {"strip 1 pos 1 left of map", 1, 1, 0},
        {"strip 2 pos 5", 2, 5, 19},
        {"strip 2 pos 8", 2, 8, 19},
        {"strip 2 pos 9", 2, 9, 20},
        {"strip 2 pos 73", 2, 73, 36},
        {"strip 2 pos 4", 2, 4, 18},
        {"strip 3 pos 37", 3, 37, 45},
        {"strip 3 pos 40", 3, 40, 45},
        {"strip 3 pos 41 right of map", 3, 41, 0},
        {"strip 3 pos 255 right of map", 3, 255, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A size-18 map: full empty strips before the wanted one, then its
        // row 18, then the marked line as its row 17.
        std::vector<std::string> lines = {kHeader};
        for (int s = 1; s < c.strip; ++s)
            for (int y = 18; y >= 1; --y) lines.push_back(Row(y, {}));
        lines.push_back(Row(18, {}));
        std::string line(255, ' ');
        line.replace(c.pos <= 5 ? 250 : 0, 2, "17");
        line[c.pos - 1] = '*';
        lines.push_back(line);
        FedRun r = Feed(lines);
        auto cells = SetCells(r.state.grid);
        if (c.x == 0) {
            EXPECT_TRUE(cells.empty());
            EXPECT_TRUE(r.planets.empty());
        } else {
            EXPECT_EQ(cells, (std::set<std::pair<int, int>>{{c.x, 17}}));
        }
    }
}

TEST(GalaxyMapTest, RowLabelIsASubstringOfTheWholeLine) {
    // Waiting for row 18 (size 18): a line carrying "18" anywhere is row 18.
    // Lines without the awaited label are passed over even when they look
    // exactly like a map row.
    FedRun r = Feed({
        kHeader, Row(18, {}), Row(16, {3}),           // skipped: row 17 awaited
        Marks("no label here", {9}),                  // skipped
        Marks("  xx 17 yy", {5, 13, 61}),             // row 17, three planets
        Row(15, {}) + " 16",                          // row 16 (label at the end)
        Marks("ignored", {}), Marks("x 2150", {17}),  // contains "15": row 15
    });
    EXPECT_EQ(r.step, ScanStep::kFinish);
    EXPECT_EQ(SetCells(r.state.grid),
              (std::set<std::pair<int, int>>{{1, 17}, {3, 17}, {15, 17}, {4, 15}}));
    EXPECT_EQ(r.state.row_label, 14);
}

TEST(GalaxyMapTest, WaitingForRowOneTakesAnyLineWithADigitOne) {
    std::vector<std::string> lines = {kHeader};
    for (int y = 18; y >= 2; --y) lines.push_back(Row(y, {}));
    lines.push_back(Marks("Turn 1 of the game", {21}));
    FedRun r = Feed(lines);
    EXPECT_EQ(SetCells(r.state.grid), (std::set<std::pair<int, int>>{{5, 1}}));
    EXPECT_EQ(r.state.strip_base, 19);
    EXPECT_EQ(r.state.row_label, 18);
}

TEST(GalaxyMapTest, RepeatedHeaderLinesAreSkipped) {
    FedRun r = Feed({kHeader, Row(18, {2}), kHeader, kHeader, Row(17, {3})});
    EXPECT_EQ(SetCells(r.state.grid), (std::set<std::pair<int, int>>{{2, 18}, {3, 17}}));
    EXPECT_EQ(r.state.map_size, 18);
}

TEST(GalaxyMapTest, FullMapEndsAfterRowOneOfTheThirdStrip) {
    std::vector<std::string> lines = {"before", kHeader};
    for (int s = 0; s < 3; ++s)
        for (int y = 45; y >= 1; --y) lines.push_back(Row(y, {1 + (y % 9)}, s == 2 ? 9 : 18));
    const std::size_t map_end = lines.size();
    lines.push_back(Row(45, {5}));  // would be a planet if it were read
    FedRun r = Feed(lines);
    EXPECT_EQ(r.step, ScanStep::kFinish);
    EXPECT_EQ(r.lines_used, map_end);
    EXPECT_EQ(SetCells(r.state.grid).size(), 3u * 45u);
    EXPECT_EQ(r.state.grid.Cell(37 + 45 % 9, 45), 1);
    EXPECT_EQ(r.state.grid.Cell(1 + 1, 1), 1);
}

TEST(GalaxyMapTest, SmallMapLinesWithTopLabelBecomeAFurtherStrip) {
    std::vector<std::string> lines = {kHeader};
    for (int y = 18; y >= 1; --y) lines.push_back(Row(y, {}));
    lines.push_back(Marks("Next turn 18", {13}));  // row 18 of strip 2: X 21
    lines.push_back(Marks("then 17", {5}));        // row 17 of strip 2: X 19
    FedRun r = Feed(lines);
    EXPECT_EQ(r.step, ScanStep::kFinish);
    EXPECT_EQ(SetCells(r.state.grid), (std::set<std::pair<int, int>>{{21, 18}, {19, 17}}));
}

TEST(GalaxyMapTest, OnlyFirst255CharactersCount) {
    std::string line = Row(18, {1});
    line.resize(300, ' ');
    line[260] = '*';
    FedRun r = Feed({kHeader, line});
    EXPECT_EQ(SetCells(r.state.grid), (std::set<std::pair<int, int>>{{1, 18}}));
}

// ---- the later version's frame ----

const std::string kLaterHeader(kLaterMapHeaderLine);

// A later-frame row line: label right-aligned in columns 1-2, a blank, the
// bar in column 4, 18 cells with the mark in column 4k+2 of cell k, a bar
// and the label again.
std::string LaterRow(int label, std::set<int> cells, int width = 18) {
    std::string s = (label < 10 ? " " : "") + std::to_string(label) + " |";
    for (int c = 1; c <= width; ++c) s += cells.count(c) ? " *  " : "    ";
    s.back() = '|';
    return s + (label < 10 ? "  " : " ") + std::to_string(label);
}

// The number line above and below a strip: each column number ends under
// the centre of its cell.
std::string NumberLine(int first, int width = 18) {
    std::string s = "  ";
    for (int x = first; x < first + width; ++x) {
        const std::string n = std::to_string(x);
        s += std::string(4 - n.size(), ' ') + n;
    }
    return s + "  ";
}

const std::string kLaterSeparator = [] {
    std::string s = "  -|";
    for (int i = 0; i < 18; ++i) s += "- -|";
    return s + "-";
}();

TEST(GalaxyMapTest, LaterHeaderIs77CharactersAndStartsTheMap) {
    EXPECT_EQ(kLaterMapHeaderLine.size(), 77u);
    EXPECT_EQ(kLaterMapHeaderLine.substr(0, 8), "  -|---|");
    EXPECT_EQ(kLaterMapHeaderLine.substr(72), "---|-");
    const FedRun later = Feed({NumberLine(1), kLaterHeader, LaterRow(18, {1, 18})});
    EXPECT_TRUE(later.state.strict_rows);
    EXPECT_EQ(later.state.map_size, 18);
    EXPECT_EQ((std::vector<PlanetMark>{{1, 18}, {18, 18}}), later.planets);
    const FedRun earlier = Feed({kHeader, Row(18, {})});
    EXPECT_FALSE(earlier.state.strict_rows);
    // Not the later header: a blank more or less, a trailing blank.
    for (const std::string& near :
         {kLaterHeader.substr(1), " " + kLaterHeader, kLaterHeader + " "}) {
        EXPECT_FALSE(Feed({near, LaterRow(18, {})}).state.header_found) << near;
    }
}

struct StrictRowCase {
    const char* name;
    std::string line;
    bool is_row_27;
};

TEST(GalaxyMapTest, LaterFrameRowTest) {
    MapScanState st;
    st.strict_rows = true;
    const std::vector<StrictRowCase> cases = {
        {"row line", LaterRow(27, {3}), true},
        {"label and bar only", "27 |", true},
        {"label left-padded", "27 |   *", true},
        {"number line holding 27", NumberLine(19), false},
        {"separator line", kLaterSeparator, false},
        {"label but no bar in column 4", "27  |", false},
        {"bar in column 3 (earlier row form)", Row(27, {}), false},
        {"label elsewhere", "x27 |", false},
        {"other row", LaterRow(26, {}), false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsRowLine(st, c.line, 27), c.is_row_27) << c.name;
    }
    EXPECT_TRUE(IsRowLine(st, LaterRow(1, {}), 1));
    EXPECT_FALSE(IsRowLine(st, NumberLine(1), 1));
    st.strict_rows = false;
    EXPECT_TRUE(IsRowLine(st, NumberLine(19), 27));  // the earlier substring test
}

TEST(GalaxyMapTest, LaterFrameMarksGiveTheSameColumns) {
    // The mark of cell k stands in column 4k+2, one further right than in
    // the earlier frame, and falls into the same cell.
    for (int k = 1; k <= 18; ++k) EXPECT_EQ(ColumnOfMark(19, 4 * k + 2), 18 + k) << k;
}

// A whole 45 x 45 map in the later frame: number lines above and below each
// strip, separator lines between the rows. Under the substring test the
// number line above the third strip ("37 ... 45") would be taken as row 45.
TEST(GalaxyMapTest, LaterFrameNumberLinesAreNoRows) {
    std::set<std::pair<int, int>> planets;
    std::vector<std::string> lines = {"Galaxy map", ""};
    for (int first : {1, 19, 37}) {
        const int width = first == 37 ? 9 : 18;
        lines.push_back(NumberLine(first, width));
        lines.push_back(first == 1 ? kLaterHeader : kLaterSeparator);
        for (int y = 45; y >= 1; --y) {
            std::set<int> cells;
            const int k = 1 + (y * 7 + first) % width;
            cells.insert(k);
            planets.insert({first + k - 1, y});
            lines.push_back(LaterRow(y, cells, width));
            if (y > 1) lines.push_back(kLaterSeparator);
        }
        lines.push_back(kLaterHeader);
        lines.push_back(NumberLine(first, width));
    }
    lines.push_back("45 turns to go");
    FedRun r = Feed(lines);
    EXPECT_EQ(r.step, ScanStep::kFinish);
    EXPECT_EQ(SetCells(r.state.grid), planets);
    EXPECT_EQ(r.lines_used, lines.size() - 3);  // ends after row 1 of the third strip
}

}  // namespace
}  // namespace lattor
