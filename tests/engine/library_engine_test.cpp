#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include "library/library_layout.h"
#include "library/library_ops.h"
#include "library/library_paint.h"
#include "playlist/current_source.h"
#include "playlist/playlist_ops.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/mouse.h"

namespace brisk {
namespace {

using test::EngineTest;
using test::mediaFixtures;
using test::waitFor;

// Counts the paints of a control that cover a rectangle once a condition holds.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget* control, std::function<bool()> ready, std::function<QRect()> area)
        : ready_(std::move(ready)), area_(std::move(area)) {
        control->installEventFilter(this);
    }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && ready_() &&
            static_cast<QPaintEvent*>(e)->rect().contains(area_())) {
            ++paints;
        }
        return false;
    }

private:
    std::function<bool()> ready_;
    std::function<QRect()> area_;
};

TEST_F(EngineTest, LibraryItemsAreScannedRedrawnAndPlayedFromTheirTiles) {
    const auto& media = mediaFixtures();
    const std::string folder = dir.path() + "bin/library/";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(media.short1, folder + "a clip.avi");
    std::filesystem::copy_file(media.audio, folder + "b tone.mp3");
    startPlayer(Engine::Real);
    toggleView(*ctx, ViewLibrary);
    pressLibrarySort(*ctx, 25);  // by title, so the unscanned order stays
    ASSERT_EQ(ctx->library.items.size(), 2u);
    LibraryCanvas* canvas = windows.form1->MLImage;
    const LibraryItem& first = ctx->library.items[0];
    PaintWatch watch(
        canvas, [&] { return !first.info.lengthText.empty(); },
        [&] { return QRect(first.tileLeft, first.tileTop - canvas->offset(), 210, 99); });

    // Each item is scanned, and its tile painted again with what was learned.
    ASSERT_TRUE(waitFor(
        [&] {
            return !ctx->scanner.busy && ctx->scanner.queue.empty() &&
                   !ctx->library.items[1].info.lengthText.empty();
        },
        60000));
    EXPECT_EQ(first.info.path, "a clip.avi");
    EXPECT_EQ(first.info.videoWidth, 320);
    EXPECT_EQ(ctx->library.items[1].info.hasVideo, 0);
    ASSERT_TRUE(waitFor([&] { return watch.paints > 0; }));
    // What shows is the tile with its length.
    QImage expected(canvas->size(), QImage::Format_RGB32);
    {
        QPainter p(&expected);
        p.translate(0, -canvas->offset());
        paintLibraryBand(p, ctx->library, ctx->libraryLook,
                         QRect(0, canvas->offset(), canvas->width(), canvas->height()));
    }
    const QImage shown = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.copy(0, 0, 210, 99), expected.copy(0, 0, 210, 99));

    // A click on the tile plays it from the library.
    const test::PointerTarget target = test::pointerTarget(canvas, QPoint(120, 20));
    QTest::mouseClick(target.window, Qt::LeftButton, {}, target.at);
    ASSERT_TRUE(waitFor([&] { return ctx->playback.mediaBegan; }, 30000));
    EXPECT_EQ(ctx->library.current, 0);
    EXPECT_EQ(ctx->library.selected, 0);
    EXPECT_TRUE(first.selected);
    EXPECT_NE(ctx->playFile.text.find("a clip.avi"), std::string::npos) << ctx->playFile.text;
    EXPECT_EQ(ctx->playlist.current, -1);

    // The end of the item moves on inside the library, also while the video view shows it.
    ASSERT_TRUE(waitFor(
        [&] {
            return ctx->library.current == 1 && ctx->playback.playing &&
                   ctx->playFile.text.find("b tone.mp3") != std::string::npos;
        },
        30000));

    // Deleting the item that plays stops it; its file goes although it is open.
    deleteLibraryItem(*ctx, 1);
    EXPECT_FALSE(test::exists(folder + "b tone.mp3"));
    ASSERT_TRUE(waitFor([&] { return !ctx->playback.playing; }));
    EXPECT_EQ(ctx->library.current, 0);
    // The playlist view makes the playlist the list next acts on again.
    toggleView(*ctx, ViewPlaylist);
    EXPECT_EQ(currentSourceIndex(*ctx), ctx->playlist.current);
    EXPECT_EQ(ctx->library.items.size(), 1u);
}

}  // namespace
}  // namespace brisk
