/*
 * Draws the playlist as a list widget whose rows are painted by a custom delegate. The delegate
 * asks the box for its look on every paint, so setLook takes effect as soon as the viewport
 * repaints. Each row picks a kind (even, odd or selected) that indexes the colours, icons and
 * rating pieces. The mouse handlers let QListWidget update the selection first, then emit the row
 * under the pointer and the x position for the playlist actions to interpret.
 */
#include "playlist/playlist_box.h"

#include <QFont>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "skin/skin_state.h"

namespace brisk {

namespace {

// This limit counts UTF-16 code units, not characters.
constexpr int kTextChars = 40;

// Row kinds: 0 even, 1 odd, 2 selected. Used while no skin look is set.
const QColor kPlainFill[3] = {QColor(0, 0, 0), QColor(0x14, 0x14, 0x14), QColor(0x28, 0x44, 0x70)};
const QColor kPlainText[3] = {QColor(0xd0, 0xd0, 0xd0), QColor(0xd0, 0xd0, 0xd0),
                              QColor(0xff, 0xff, 0xff)};

QColor colourOf(const Rgb& c) {
    return QColor(c.r, c.g, c.b);
}

void drawPiece(QPainter* p, int x, int y, const Bitmap& piece) {
    if (!piece.empty()) {
        p->drawImage(QPoint(x, y), piece.view());
    }
}

QString firstChars(const QString& text) {
    int n = kTextChars;
    // If the 40th unit is the first half of a surrogate pair, the cut is made at 39 so the pair is
    // never split.
    if (text.size() > n && text.at(n - 1).isHighSurrogate()) {
        --n;
    }
    return text.left(n);
}

class RowDelegate : public QStyledItemDelegate {
public:
    explicit RowDelegate(PlaylistBox* box) : QStyledItemDelegate(box), box_(box) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return QSize(1, PlaylistBox::kRowHeight);
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // Selection overrides parity: unselected row 5 is kind 1, and any selected row is kind 2.
        const std::size_t kind =
            (option.state & QStyle::State_Selected) ? 2 : static_cast<std::size_t>(index.row() % 2);
        const PlaylistLook* look = box_->look();
        const int left = option.rect.left();
        const int top = option.rect.top();
        // With no look set, only the plain fill and text tables are used and no icons are drawn.
        p->fillRect(option.rect, look ? colourOf(look->fill[kind]) : kPlainFill[kind]);
        if (look) {
            int rating = index.data(PlaylistBox::RatingRole).toInt();
            // A rating outside the look's piece list, including a negative one, draws no rating
            // piece.
            if (rating >= 0 && rating < static_cast<int>(look->ratings[kind].size())) {
                drawPiece(p, left + 260, top + 3,
                          look->ratings[kind][static_cast<std::size_t>(rating)]);
            }
            const auto& icons = look->icons[kind];
            // The x offsets are fixed pixel positions within the row; they must agree with the
            // positions that the playlist's zone lookup maps x onto.
            drawPiece(p, left + 316, top + 3, icons[3]);  // information
            drawPiece(p, left + 336, top + 3, icons[2]);  // add to library
            drawPiece(p, left + 426, top + 3, icons[1]);  // remove
            drawPiece(p, left + 2, top + 3, icons[0]);    // play
        }
        p->setFont(option.font);
        p->setPen(look ? colourOf(look->text[kind]) : kPlainText[kind]);
        // The baseline sits one ascent below the row's top, so the text starts at the top edge of
        // the 16-pixel row.
        const int baseline = top + QFontMetrics(option.font).ascent();
        // Only the first kTextChars units of the title are drawn, leaving the columns from x 260
        // onward free for the rating, icons and length.
        p->drawText(QPoint(left + 20, baseline),
                    firstChars(index.data(Qt::DisplayRole).toString()));
        p->drawText(QPoint(left + 356, baseline), index.data(PlaylistBox::LengthRole).toString());
    }

private:
    PlaylistBox* box_;
};

}  // namespace

PlaylistBox::PlaylistBox(QWidget* parent) : QListWidget(parent) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    // The delegate is parented to the box, so it is deleted along with the box.
    setItemDelegate(new RowDelegate(this));
    setUniformItemSizes(true);
    setSpacing(0);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Tracking on the viewport delivers moves with no button held, which is what makes
    // pointerMoved fire while merely hovering.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
}

void PlaylistBox::setLook(const PlaylistLook* look) {
    look_ = look;
    viewport()->update();
}

int PlaylistBox::rowAt(const QPoint& pos) const {
    QListWidgetItem* item = itemAt(pos);
    return item ? row(item) : -1;
}

void PlaylistBox::mousePressEvent(QMouseEvent* e) {
    // The base handler runs first so that the selection has already changed when the signal's
    // receivers run.
    QListWidget::mousePressEvent(e);
    if (e->button() == Qt::LeftButton) {
        QPoint pos = e->position().toPoint();
        emit rowPressed(rowAt(pos), pos.x());
    }
    viewport()->update();
}

void PlaylistBox::mouseDoubleClickEvent(QMouseEvent* e) {
    // The second press of a double-click selects like a press; no edit, no item signal.
    QListWidget::mousePressEvent(e);
    if (e->button() == Qt::LeftButton) {
        QPoint pos = e->position().toPoint();
        emit rowDoubleClicked(rowAt(pos), pos.x());
    }
    viewport()->update();
}

void PlaylistBox::mouseMoveEvent(QMouseEvent* e) {
    // Unlike the press signals, this one is emitted for every move, whatever buttons are held.
    QListWidget::mouseMoveEvent(e);
    QPoint pos = e->position().toPoint();
    emit pointerMoved(rowAt(pos), pos.x());
}

}  // namespace brisk
