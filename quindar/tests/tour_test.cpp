// The tour of every screen: run headless on the fixture data, it writes one
// PNG per screen, in order, each showing something new.
#include "quindar/tour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fixture_data.h"
#include "kit/png.h"

namespace quindar::testing {
namespace {

// Uses the full fixture data, so every screen can be reached.
TEST(Tour, WritesEveryScreenAsAPicture) {
    TempWorkDir dir;
    WriteFixtureData();
    // WriteTour is given a directory that already exists, so the test creates it first.
    std::filesystem::create_directory("tour");
    ASSERT_EQ(WriteTour("tour"), 0);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("tour")) {
        names.push_back(entry.path().filename().string());
    }
    // directory_iterator gives no fixed order. Sorting puts the names in screen order because of
    // their two-digit prefixes.
    std::sort(names.begin(), names.end());
    const std::vector<std::string> expected = {
        "01-start.png",
        "02-status.png",
        "03-sort-menu.png",
        "04-empire-list.png",
        "05-about.png",
        "06-legend.png",
        "07-map-window.png",
        "08-planet-summary.png",
        "09-planet-readout.png",
        "10-fleets-and-starbases.png",
        "11-vectors.png",
        "12-fleet-panel.png",
        "13-zoom-picking.png",
        "14-zoom.png",
        "15-zoom-fleet-panel.png",
        "16-zoom-planet-readout.png",
        "17-zoom-vectors.png",
        "18-zoom-panned-north.png",
        "19-who-is-menu.png",
        "20-who-is-add-owner.png",
        "21-who-is-list.png",
        "22-who-is-highlighted.png",
    };
    // The whole list is compared, so a missing file or an extra file both fail.
    EXPECT_EQ(names, expected);
    // Each picture differs from the one before it.
    std::optional<kit::RgbImage> previous;
    for (const std::string& name : names) {
        std::string error;
        std::optional<kit::RgbImage> image = kit::ReadPng("tour/" + name, error);
        ASSERT_TRUE(image) << name << ": " << error;
        // Every picture is the full 640 by 480 screen.
        EXPECT_EQ(image->width, 640);
        EXPECT_EQ(image->height, 480);
        if (previous) {
            EXPECT_FALSE(image->pixels == previous->pixels)
                << name << " shows the same as the picture before";
        }
        // previous holds only the last picture, so each picture is compared only with the one just
        // before it.
        previous = std::move(image);
    }
}

// With no planet and no fleet, 17 pictures are written. The numbers follow the pictures that are
// actually written: the highlighted who-is screen is 17 here instead of 22.
TEST(Tour, LeavesOutScreensWithoutAPlanetOrAFleet) {
    TempWorkDir dir;
    // The temporary stream creates an empty file and closes it at the end of the statement.
    std::ofstream("Imperi.Dat");  // game data, but no planet and no fleet
    std::filesystem::create_directory("tour");
    ASSERT_EQ(WriteTour("tour"), 0);
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("tour"))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names.size(), 17u);
    EXPECT_TRUE(names.count("07-map-window.png"));
    EXPECT_FALSE(names.count("08-planet-summary.png"));
    EXPECT_TRUE(names.count("17-who-is-highlighted.png"));
}

}  // namespace
}  // namespace quindar::testing
