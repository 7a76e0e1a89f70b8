/*
 * Adapts the main window's Timers and the preferences' SaveFolder box to the snapshot view, and
 * connects the capture options window (TForm3) to the snapshot operations. The window's Edit box
 * and SaveFolder are kept in step: Edit is filled from SaveFolder on every show, and written back
 * on browse, on capture and on close. Capture sets ctx.snapshot.format from the radio group's
 * checked id, then takes the snapshot and closes the window. Closing dispatches Command::Play when
 * playback is playing and paused. openFolder goes through ctx.snapshotView, which wireSnapshots
 * installs before making any connection.
 */
#include "app/main_snapshot_view.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include "app/dispatcher.h"
#include "app/tform1.h"
#include "app/windows.h"
#include "context/context.h"
#include "prefs/tform2.h"
#include "video/snapshots.h"
#include "video/tform3.h"

namespace brisk {

void MainSnapshotView::startPolling(int intervalMs) {
    windows_.form1->Timers->start(intervalMs);
}

void MainSnapshotView::stopPolling() {
    windows_.form1->Timers->stop();
}

std::string MainSnapshotView::saveFolder() {
    return windows_.form2->SaveFolder->text().toStdString();
}

namespace {

void openFolder(AppContext& ctx) {
    // The folder is the preferences' save box text from the installed view, passed through
    // snapshotFolderOrDefault; a failed open is reported with that same folder text.
    const std::string folder = snapshotFolderOrDefault(ctx.snapshotView->saveFolder());
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(folder)))) {
        ctx.report("The folder \"" + folder + "\" could not be opened.");
    }
}

}  // namespace

void wireSnapshots(AppContext& ctx, Windows& w) {
    ctx.snapshotView = std::make_unique<MainSnapshotView>(w);
    TForm3& f = *w.form3;
    // Every lambda holds ctx, w or f by reference, so all of them must outlive these connections.
    QObject::connect(w.form1->Timers, &QTimer::timeout, [&ctx] { snapshotTick(ctx); });
    // On every show the window moves to the screen's top-left corner and reloads the folder, so a
    // change made in the preferences while it was hidden appears here.
    QObject::connect(&f, &TForm3::shown, [&f, &w] {
        f.move(0, 0);
        f.Edit->setText(w.form2->SaveFolder->text());
    });
    QObject::connect(f.Button1, &QPushButton::clicked, [&f, &w] {
        const QString chosen = QFileDialog::getExistingDirectory(
            &f, QStringLiteral("Select a Folder"), f.Edit->text());
        if (!chosen.isEmpty()) {
            f.Edit->setText(chosen);
        }
        // SaveFolder is written even when the dialog is cancelled; it then gets the unchanged Edit
        // text.
        w.form2->SaveFolder->setText(f.Edit->text());
    });
    QObject::connect(f.Button2, &QPushButton::clicked, [&ctx] { openFolder(ctx); });
    QObject::connect(f.Button3, &QPushButton::clicked, [&ctx, &f, &w] {
        // Written before takeSnapshot, so anything that reads the view's saveFolder() during the
        // capture sees this window's folder.
        w.form2->SaveFolder->setText(f.Edit->text());
        // The checked button's id is cast straight to SnapshotFormat, so the group's ids must
        // match that enum's values.
        ctx.snapshot.format = static_cast<SnapshotFormat>(f.RadioGroupItems->checkedId());
        takeSnapshot(ctx);
        f.close();
        if (f.CheckBox->isChecked()) {
            openFolder(ctx);
        }
    });
    QObject::connect(f.Button4, &QPushButton::clicked, [&ctx, &f, &w] {
        dispatchCommand(ctx, w, Command::Play);
        f.close();
    });
    QObject::connect(&f, &TForm3::closed, [&ctx, &f, &w] {
        // Any folder typed in Edit is kept even when the window is closed without capturing.
        w.form2->SaveFolder->setText(f.Edit->text());
        if (ctx.playback.playing && ctx.playback.paused) {
            dispatchCommand(ctx, w, Command::Play);
        }
    });
}

}  // namespace brisk
