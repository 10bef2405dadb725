#include "picture_editor/history_strip.h"

#include "controls/layout.h"
#include "effects/engine/edit_state.h"

#include <QAbstractButton>
#include <QPainter>

namespace picture_editor {
namespace {

constexpr int side = 49;
constexpr int pitch = 53;

/// Averaging a few samples for each pixel looks as good as averaging them all, and does not grow with the
/// photo.
QPixmap miniature(const QImage& picture, QSize size)
{
    constexpr int samplesAcross = 4;
    const QImage samples = picture.scaled(picture.size().boundedTo(size * samplesAcross));
    return QPixmap::fromImage(samples.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

class HistoryStrip::Thumbnail : public QAbstractButton {
public:
    explicit Thumbnail(QWidget* parent) : QAbstractButton(parent)
    {
        setAttribute(Qt::WA_Hover);
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
    }

    /// Without a picture it is an empty, disabled slot.
    void setPicture(const QPixmap& picture)
    {
        picture_ = picture;
        setEnabled(!picture_.isNull());
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        constexpr QColor emptySlot(0, 0, 0, 10);
        constexpr QColor outline(0, 0, 0, 40);
        const bool pointed = isEnabled() && underMouse();

        QPainter painter(this);
        painter.fillRect(rect(), emptySlot);
        painter.drawPixmap(rect(), picture_);
        painter.setPen(pointed ? QPen(palette().highlight(), 4) : QPen(outline, 2));
        painter.drawRect(rect());
    }

private:
    QPixmap picture_;
};

HistoryStrip::HistoryStrip(effects::EditState& state, QWidget* parent) : QWidget(parent), state_(state)
{
    for (int slot = 0; slot < effects::EditState::undoSlots; ++slot) {
        Image1.push_back(controls::place<Thumbnail>(this, controls::indexed("Image1", slot),
                                                    {slot * pitch, 0, side, side}));
        connect(Image1.back(), &QAbstractButton::clicked, this, [this, slot] {
            for (int step = 0; step <= slot; ++step)
                state_.UndoLastEffect();
        });
    }
    setFixedSize(childrenRect().size());
    connect(&state_, &effects::EditState::historyChanged, this, &HistoryStrip::RefreshUndoHistory);
    RefreshUndoHistory();
}

// A step moves the snapshots along by one, so all miniatures but the newest are already there.
void HistoryStrip::RefreshUndoHistory()
{
    QHash<qint64, QPixmap> current;
    for (int slot = 0; slot < effects::EditState::undoSlots; ++slot) {
        QPixmap picture;
        if (slot < state_.UndoDepth()) {
            const QImage& snapshot = state_.UndoPictures()[slot];
            picture = miniatures_.value(snapshot.cacheKey());
            if (picture.isNull())
                picture = miniature(snapshot, QSize(side, side) * devicePixelRatio());
            current.insert(snapshot.cacheKey(), picture);
        }
        Image1[slot]->setPicture(picture);
    }
    miniatures_ = std::move(current);
}

} // namespace picture_editor
