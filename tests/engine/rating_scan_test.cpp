#include <QDir>
#include <QLabel>
#include <QScreen>

#include "library/rating_records.h"
#include "library/tform11.h"
#include "playlist/playlist_box.h"
#include "playlist/playlist_ops.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/mouse.h"

namespace brisk {
namespace {

using test::EngineTest;
using test::mediaFixtures;
using test::waitFor;

// A real press and release at a point of a control, where the X server shows it.
void clickAt(const QWidget* control, QPoint at) {
    const test::PointerTarget target = test::pointerTarget(control, at);
    ASSERT_NE(target.window, nullptr);
    QTest::mouseClick(target.window, Qt::LeftButton, {}, target.at);
}

// Ratings saved in an earlier run reach the scanned entries; one more is given from the rate
// window, and sorting by rating follows them.
TEST_F(EngineTest, ScansTakeStoredRatingsAndTheRateWindowAddsOne) {
    const auto& media = mediaFixtures();
    std::string earlier = encodeRatingRecord(media.audio, 3);
    std::string damaged = encodeRatingRecord(media.short1, 1);
    damaged[256] = 77;  // a wild value from a damaged file
    test::writeText(savedFile("ratings.dat"), earlier + damaged);

    startPlayer(Engine::Real);
    for (const std::string& p : {media.audio, media.short1, media.short2}) {
        playlistAdd(*ctx, p);
    }
    refreshWithEditor(*ctx);
    toggleView(*ctx, ViewPlaylist);
    ASSERT_TRUE(waitPlaylistScanned());
    std::vector<int> ratings;
    for (const auto& e : ctx->playlist.entries) {
        ratings.push_back(e.rating);
    }
    EXPECT_EQ(ratings, (std::vector<int>{3, 5, 0}));

    TForm1& m = *windows.form1;
    clickAt(m.edtPlaylist->viewport(), QPoint(290, 2 * PlaylistBox::kRowHeight + 8));
    TForm11& rate = *windows.form11;
    ASSERT_TRUE(waitFor([&] { return rate.isVisible(); }));
    // On screen: the composed background inside, the rounded shape at the corners.
    test::moveOnto(rate.Image3, QPoint(140, 20));
    const QImage background = rate.Image->pixmap().toImage();
    QImage shot;
    EXPECT_TRUE(waitFor([&] {
        QCoreApplication::processEvents();
        shot =
            rate.screen()->grabWindow(0, rate.x(), rate.y(), rate.width(), rate.height()).toImage();
        return shot.pixelColor(140, 104) == background.pixelColor(140, 104) &&
               shot.pixelColor(0, 0) != background.pixelColor(0, 0);
    }));
    QDir().mkpath(BRISK_BUILD_DIR "/screenshots");
    shot.save(BRISK_BUILD_DIR "/screenshots/rate-window.png");
    clickAt(rate.Image3, QPoint(90, 20));  // 35 %: two stars
    ASSERT_TRUE(waitFor([&] { return !rate.isVisible(); }));
    EXPECT_EQ(test::readText(savedFile("ratings.dat")),
              earlier + damaged + encodeRatingRecord(media.short2, 2));
    EXPECT_EQ(ctx->playlist.entries[2].rating, 2);

    test::clickOn(m.findChild<QLabel*>("Image20"));  // sort by rating
    std::vector<std::string> paths;
    for (const auto& e : ctx->playlist.entries) {
        paths.push_back(e.path);
    }
    EXPECT_EQ(paths, (std::vector<std::string>{media.short2, media.audio, media.short1}));
}

}  // namespace
}  // namespace brisk
