// PNG snapshots and the golden-image check.
#include "kit/png.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "graph_fixture.h"
#include "kit/testing/golden.h"

namespace kit {
namespace {

namespace fs = std::filesystem;

// Each test gets its own empty directory under the temp path, named by process id and test name,
// so runs side by side never share files.
class PngTest : public GraphTest {
  protected:
    void SetUp() override {
        GraphTest::SetUp();
        dir = fs::temp_directory_path() /
              ("kit_png_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    // UPDATE_GOLDEN is cleared even when a test stopped partway, so no later test writes goldens
    // by mistake.
    void TearDown() override {
        unsetenv("UPDATE_GOLDEN");
        fs::remove_all(dir);
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }

    fs::path dir;
};

TEST_F(PngTest, WrittenFrameReadsBackInItsColours) {
    Busy();
    // Palette entry 13 is changed so the PNG has to follow the palette as set, not the default
    // one.
    g.SetPalette(13, 45);
    std::string error;
    ASSERT_TRUE(WritePng(Path("frame.png"), g.frame(), g.GetPalette(), error)) << error;
    std::optional<RgbImage> image = ReadPng(Path("frame.png"), error);
    ASSERT_TRUE(image) << error;
    // The read image must equal what FrameImage makes of the same frame and palette.
    EXPECT_TRUE(testing::SameImage(FrameImage(g.frame(), g.GetPalette()), *image));
    EXPECT_EQ(image->width, 640);
    EXPECT_EQ(image->height, 480);
}

TEST_F(PngTest, ReadingFailuresSayWhy) {
    std::string error;
    // ReadPng answers empty and says why in error: the path it could not open, or that the file is
    // not a PNG.
    EXPECT_FALSE(ReadPng(Path("missing.png"), error));
    EXPECT_EQ(error, "cannot open " + Path("missing.png"));
    FILE* f = std::fopen(Path("text.png").c_str(), "w");
    std::fputs("not a picture", f);
    std::fclose(f);
    EXPECT_FALSE(ReadPng(Path("text.png"), error));
    EXPECT_EQ(error, Path("text.png") + " is not a PNG file");
}

TEST_F(PngTest, GoldenMismatchNamesTheFirstPixelAndSavesTheActualImage) {
    // With UPDATE_GOLDEN=1 MatchesGolden writes card.png and passes; once it is unset, it
    // compares.
    setenv("UPDATE_GOLDEN", "1", 1);
    ASSERT_TRUE(testing::MatchesGolden(g.frame(), g.GetPalette(), Path("card.png")));
    unsetenv("UPDATE_GOLDEN");
    ASSERT_TRUE(fs::exists(Path("card.png")));
    EXPECT_TRUE(testing::MatchesGolden(g.frame(), g.GetPalette(), Path("card.png")));
    g.PutPixel(17, 3, 15);
    g.PutPixel(2, 9, 1);
    ::testing::AssertionResult result =
        testing::MatchesGolden(g.frame(), g.GetPalette(), Path("card.png"));
    EXPECT_FALSE(result);
    // Both changed pixels are counted; the message names (17, 3), white over black, and the actual
    // frame is saved as card.actual.png beside the golden.
    EXPECT_EQ(std::string(result.message()),
              "2 pixels differ; the first at (17, 3): expected #000000, actual #FFFFFF; actual "
              "image written to " +
                  Path("card.actual.png"));
    EXPECT_TRUE(fs::exists(Path("card.actual.png")));
}

}  // namespace
}  // namespace kit
