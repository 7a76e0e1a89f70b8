/*
 * Tracks tick changes in the association list of the preferences form. The event filter snapshots
 * the ticks on Show. List changes made while the form is visible, and the two bulk buttons, set
 * changed_. On Close with changed_ set, the filter compares the snapshot with the current ticks
 * and hands the differences to apply_.
 */
#include "prefs/association_ticks.h"

#include <QEvent>

#include "prefs/tform2.h"

namespace brisk {

AssociationTicks::AssociationTicks(TForm2& form, Apply apply)
    : QObject(&form), form_(form), apply_(std::move(apply)), remembered_(ticks()) {
    form.installEventFilter(this);
    connect(form.FileAss, &QListWidget::itemChanged, this, [this] {
        // Changes made to the list while the form is hidden do not mark it changed.
        if (form_.isVisible()) {
            changed_ = true;
        }
    });
    connect(form.Button2, &QPushButton::clicked, this, [this] { tickAll(true); });
    connect(form.Button3, &QPushButton::clicked, this, [this] { tickAll(false); });
}

std::vector<bool> AssociationTicks::ticks() const {
    std::vector<bool> ticks;
    for (int i = 0; i < form_.FileAss->count(); ++i) {
        ticks.push_back(form_.FileAss->item(i)->checkState() == Qt::Checked);
    }
    return ticks;
}

void AssociationTicks::tickAll(bool ticked) {
    for (int i = 0; i < form_.FileAss->count(); ++i) {
        form_.FileAss->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
    // The flag is set even when no tick actually flipped; the comparison on close decides what is
    // applied.
    changed_ = true;
}

bool AssociationTicks::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &form_ && event->type() == QEvent::Show) {
        remembered_ = ticks();
    } else if (watched == &form_ && event->type() == QEvent::Close && changed_) {
        changed_ = false;
        std::vector<TickChange> changes = changedTicks(remembered_, ticks());
        // What was applied is what the next close compares with, even when the window is
        // closed again without being shown.
        remembered_ = ticks();
        if (!changes.empty()) {
            apply_(changes);
        }
    }
    // The event is never consumed, so the form's own show and close handling still runs.
    return QObject::eventFilter(watched, event);
}

}  // namespace brisk
