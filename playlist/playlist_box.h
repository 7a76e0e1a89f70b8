#pragma once

#include <QListWidget>

namespace brisk {

struct PlaylistLook;

// The playlist view: an owner-drawn list of the playlist's rows. Each row holds its text, the
// entry's length text and rating; clicks and moves are reported with the row under the pointer.
class PlaylistBox : public QListWidget {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 16;
    enum Role { LengthRole = Qt::UserRole + 1, RatingRole };

    explicit PlaylistBox(QWidget* parent = nullptr);

    // The skin's row pieces and colours; rows are drawn plain until it is set.
    void setLook(const PlaylistLook* look);
    const PlaylistLook* look() const { return look_; }

signals:
    // Row under the pointer, or -1; x in the viewport's coordinates. Left button only.
    void rowPressed(int row, int x);
    void rowDoubleClicked(int row, int x);
    void pointerMoved(int row, int x);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    int rowAt(const QPoint& pos) const;

    const PlaylistLook* look_ = nullptr;
};

}  // namespace brisk
