/*
 * Drives the main window's media library panel for the library code: it sizes the canvas and its
 * scroll bar, paints a loading overlay, and reports copy progress in the loading window. The
 * wiring function hands the view to the library, gives the canvas its band painter, and routes
 * presses, pointer moves, wheel turns and scroll bar changes back into the library.
 */
#include "app/main_library_view.h"

#include <QImage>
#include <QLabel>
#include <QPainter>

#include "app/small_windows.h"
#include "app/tform1.h"
#include "app/windows.h"
#include "context/context.h"
#include "library/library_layout.h"
#include "library/library_ops.h"
#include "library/library_paint.h"
#include "windows/media_info.h"
#include "windows/tform6.h"

namespace brisk {

namespace {

int scrollWidth(const TForm1& form) {
    return form.MLScroll->sizeHint().width();
}

}  // namespace

// The canvas is the panel minus the scroll bar's preferred width, kept even while the bar is
// hidden.
int MainLibraryView::canvasWidth() {
    const TForm1& form = *windows_.form1;
    return form.edtMLibrary->width() - scrollWidth(form);
}

void MainLibraryView::showCanvas(int height) {
    TForm1& form = *windows_.form1;
    const int panelWidth = form.edtMLibrary->width();
    const int panelHeight = form.edtMLibrary->height();
    const int bar = scrollWidth(form);
    form.MLScroll->setGeometry(panelWidth - bar, 0, bar, panelHeight);
    form.MLImage->setGeometry(0, 0, panelWidth - bar, panelHeight);
    // The scroll range is how far the content exceeds the panel: content 900 high in a 600 panel
    // gives a maximum of 300 and a page step of 600.
    const int range = height - panelHeight;
    // Content that fits hides the bar and resets it to the top, so the canvas offset falls back to
    // 0.
    if (range < 1) {
        form.MLScroll->hide();
        form.MLScroll->setValue(0);
    } else {
        form.MLScroll->setMaximum(range);
        form.MLScroll->setPageStep(panelHeight);
        form.MLScroll->setSingleStep(kTilePitchY / 4);
        form.MLScroll->show();
    }
    form.MLImage->setOffset(form.MLScroll->isVisible() ? form.MLScroll->value() : 0);
    form.MLImage->update();
}

void MainLibraryView::repaintCanvas(int left, int top, int width, int height) {
    windows_.form1->MLImage->repaintCanvas(QRect(left, top, width, height));
}

void MainLibraryView::showLoadingOverlay(bool shown) {
    TForm1& form = *windows_.form1;
    if (!shown) {
        form.MLLoading->hide();
        return;
    }
    // The overlay covers the whole panel, so the bar is hidden beneath it.
    form.MLScroll->hide();
    const QSize size = form.edtMLibrary->size();
    form.MLLoading->setGeometry(QRect(QPoint(0, 0), size));
    QImage overlay(size, QImage::Format_RGB32);
    QPainter p(&overlay);
    paintLoadingOverlay(p, ctx_.libraryLook, size.width(), size.height());
    p.end();
    form.MLLoading->setPixmap(QPixmap::fromImage(overlay));
    form.MLLoading->show();
    form.MLLoading->raise();
    // Repaints at once rather than waiting for the event loop, so the overlay is seen even while
    // loading keeps that loop busy.
    form.MLLoading->repaint();
}

void MainLibraryView::showCopyProgress(int percent) {
    TForm6& loading = *windows_.form6;
    loading.Label1->setText(QStringLiteral("Loading ... %1%").arg(percent));
    // The notice is shown only on the first progress report; later reports just update the
    // percentage.
    if (!loading.isVisible()) {
        showLoadingNotice(ctx_, windows_);
    }
}

void MainLibraryView::hideCopyProgress() {
    windows_.form6->hide();
    // Restores the label without a percentage for the next time the window appears.
    windows_.form6->Label1->setText(QStringLiteral("Loading ..."));
}

void MainLibraryView::showMediaInformation(int index) {
    showMediaInfo(ctx_, index, false);
}

void wireLibrary(AppContext& ctx, Windows& w) {
    initLibrary(ctx, std::make_unique<MainLibraryView>(ctx, w));
    TForm1& form = *w.form1;
    // The painter and handlers hold the context by reference, so it must outlive the form.
    form.MLImage->setPainter([&ctx](QPainter& p, const QRect& band) {
        paintLibraryBand(p, ctx.library, ctx.libraryLook, band);
    });
    QObject::connect(form.MLImage, &LibraryCanvas::pressed,
                     [&ctx](int x, int y) { onLibraryPressed(ctx, x, y); });
    QObject::connect(form.MLImage, &LibraryCanvas::pointerMoved,
                     [&ctx](int x, int y) { onLibraryPointerMoved(ctx, x, y); });
    QObject::connect(form.MLScroll, &QScrollBar::valueChanged, form.MLImage,
                     &LibraryCanvas::setOffset);
    QObject::connect(form.MLImage, &LibraryCanvas::wheelTurned, [&form](int notches) {
        if (form.MLScroll->isVisible()) {
            // Each notch moves half a tile pitch, upward for positive notches; the scroll bar
            // keeps the value within its range, and its change signal moves the canvas.
            form.MLScroll->setValue(form.MLScroll->value() - notches * kTilePitchY / 2);
        }
    });
    // The running copy ends with the windows it reports to.
    QObject::connect(w.form6, &QObject::destroyed, [&ctx] { stopLibraryCopies(ctx); });
    // Sort buttons and their tooltips, by object name.
    const struct {
        const char* button;
        const char* hint;
    } hints[] = {{"Image25", "Sort by Genre"},           {"Image26", "Sort by Album"},
                 {"Image27", "Sort by Artist / Author"}, {"Image28", "Sort by Year"},
                 {"Image29", "Sort by Title"},           {"Image30", "Sort by Duration"},
                 {"Image46", "Sort by Rating"}};
    for (const auto& h : hints) {
        // A button missing from the form is skipped.
        if (QWidget* button = form.findChild<QWidget*>(h.button)) {
            button->setToolTip(QString::fromLatin1(h.hint));
        }
    }
}

}  // namespace brisk
