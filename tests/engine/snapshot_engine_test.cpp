#include <cstdlib>
#include <string>

#include "engine/playback.h"
#include "skin/image_files.h"
#include "tests/engine/engine_fixture.h"
#include "video/snapshot_files.h"

namespace brisk {
namespace {

using test::EngineTest;
using test::waitFor;

// A still pattern of three flat areas: red top left, blue top right, green below.
std::string makePatternClip(const std::string& folder) {
    const std::string path = folder + "pattern.avi";
    const std::string cmd =
        "ffmpeg -nostdin -v error -y -f lavfi -i color=c=red:s=320x240:r=25:d=60 -vf "
        "'drawbox=x=160:y=0:w=160:h=120:color=blue:t=fill,"
        "drawbox=x=0:y=120:w=320:h=120:color=lime:t=fill' -c:v mpeg4 -q:v 2 '" +
        path + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    return path;
}

bool near(const uint8_t* p, int r, int g, int b) {
    return std::abs(p[0] - r) < 40 && std::abs(p[1] - g) < 40 && std::abs(p[2] - b) < 40;
}

TEST_F(EngineTest, TheEnginesShotHoldsTheFramePlaying) {
    const std::string clip = makePatternClip(dir.path());
    startPlayer(Engine::Real);
    setPlaylist({clip});
    playIndex(*ctx, 0);
    ASSERT_TRUE(waitMediaBegan());
    ASSERT_TRUE(waitFor([&] { return ctx->playback.positionValue >= 1; }, 30000));

    screenshot(*ctx);
    const std::string shot = ctx->system.programFolder + engineShotName(1);
    ImageLoad picture;
    ASSERT_TRUE(waitFor(
        [&] {
            picture = loadPng(shot);
            return picture.ok();
        },
        30000))
        << picture.error;
    ASSERT_EQ(picture.bitmap.width(), 320);
    ASSERT_EQ(picture.bitmap.height(), 240);
    const struct {
        int x, y, r, g, b;
    } areas[] = {{40, 30, 255, 0, 0},   {280, 30, 0, 0, 255},  {40, 200, 0, 255, 0},
                 {280, 200, 0, 255, 0}, {150, 110, 255, 0, 0}, {170, 110, 0, 0, 255}};
    for (const auto& a : areas) {
        const uint8_t* p = picture.bitmap.row(a.y) + a.x * 3;
        EXPECT_TRUE(near(p, a.r, a.g, a.b))
            << a.x << "," << a.y << ": " << int(p[0]) << " " << int(p[1]) << " " << int(p[2]);
    }
}

}  // namespace
}  // namespace brisk
