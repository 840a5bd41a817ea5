// Scripted runs of the viewer shared by a test suite: screen points inside a
// map cell or a zoom-window cell as text for a script line, and one run per
// suite with its shots.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "fixture_data.h"
#include "kit/frame.h"
#include "kit/testing/golden.h"
#include "viewer_run.h"

namespace quindar::testing {

// "X Y": a screen point inside map cell (x, y).
inline std::string MapPoint(int x, int y) {
    return std::to_string(86 + 12 * x) + " " + std::to_string(458 - 10 * y);
}
// "X Y": a screen point inside the zoom window's column and row k (1 to 7,
// row 1 at the bottom).
inline std::string ZoomPoint(int column, int row) {
    return std::to_string(155 + 42 * (column - 1) + 21) + " " +
           std::to_string(366 - 45 * (row - 1) - 22);
}

// Replaces every "{key}" in the script by its value.
inline std::string Fill(std::string script, const std::string& key, const std::string& value) {
    const std::string k = "{" + key + "}";
    for (std::size_t at = script.find(k); at != std::string::npos; at = script.find(k, at)) {
        script.replace(at, k.size(), value);
    }
    return script;
}

// The run's shot `name`; an empty frame and a test failure when there is none.
inline const kit::Frame& ShotOf(const RunResult& run, const std::string& name) {
    const auto it = run.shots.find(name);
    if (it != run.shots.end()) return it->second;
    ADD_FAILURE() << "no shot " << name;
    static const kit::Frame empty;
    return empty;
}

// Every shot of the run was taken with the pointer visible: each hide of the
// pointer was matched by a show.
inline void ExpectPointerShownAtEveryShot(const RunResult& run) {
    for (const auto& [name, visible] : run.pointer_visible) EXPECT_TRUE(visible) << name;
}

// A suite whose tests look at one run of the viewer: `Suite` gives
// `static void WriteData()` (the data files, written into a fresh folder)
// and `static std::string Script()`.
template <typename Suite>
class SharedRun : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        TempWorkDir dir;
        Suite::WriteData();
        run_ = new RunResult(RunViewerScript(Suite::Script()));
    }
    static void TearDownTestSuite() {
        delete run_;
        run_ = nullptr;
    }
    static const kit::Frame& Shot(const std::string& name) { return ShotOf(*run_, name); }
    // The run went through its whole script to Quit, with the pointer shown
    // at every shot.
    static void ExpectRanToQuit() {
        ASSERT_TRUE(run_->script_ok) << run_->error;
        EXPECT_EQ(run_->exit_code, 0);
        ExpectPointerShownAtEveryShot(*run_);
    }
    // The shot matches the golden image `file` of the viewer's golden folder.
    static ::testing::AssertionResult MatchesGolden(const std::string& shot,
                                                    const std::string& file) {
        return kit::testing::MatchesGolden(Shot(shot), run_->palette,
                                           std::string(QUINDAR_GOLDEN_DIR) + "/" + file);
    }
    static inline RunResult* run_ = nullptr;
};

}  // namespace quindar::testing
