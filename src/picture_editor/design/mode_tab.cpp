#include "picture_editor/design/mode_tab.h"

#include "controls/image.h"
#include "controls/layout.h"
#include "picture_editor/design/card.h"
#include "platform/artwork.h"
#include "platform/fonts.h"
#include "platform/twips.h"

#include <QPainter>

namespace picture_editor {
namespace {

using controls::ImageButton;
using controls::place;
using platform::artwork;

constexpr QRect tabArea = platform::twips(0, 0, 270, 1905);

} // namespace

/// Text that runs downwards: Chinese with its characters upright, anything else turned on its side.
class ModeTab::Caption : public QWidget {
public:
    explicit Caption(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFont(platform::tahoma());
    }

    void setText(const QString& text)
    {
        text_ = text;
        update();
    }

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (!text_.isEmpty() && text_.front().script() == QChar::Script_Han) {
            painter.drawText(rect(), Qt::AlignCenter | Qt::TextWrapAnywhere, text_);
        } else {
            painter.translate(width(), 0);
            painter.rotate(90);
            painter.drawText(rect().transposed(), Qt::AlignCenter, text_);
        }
    }

    QString text_;
};

ModeTab::ModeTab(const QString& name, QPoint corner, QWidget* parent) : QWidget(parent)
{
    setGeometry(tabArea.translated(corner));
    auto* button =
        place<ImageButton>(this, name + '1', tabArea, artwork("design/tab"),
                           ImageButton::Face{name + '2', artwork("design/tab_pointed")}, ImageButton::Face{});
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &ImageButton::clicked, this, &ModeTab::chosen);
    button_ = button;
    current_ = place<controls::Image>(this, name + '3', tabArea, artwork("design/tab_current"));
    caption_ = place<Caption>(this, {}, tabArea);
}

void ModeTab::setText(const QString& text)
{
    caption_->setText(text);
    button_->setAccessibleName(text);
}

void ModeTab::setCurrent(bool current)
{
    current_->setVisible(current);
    button_->setEnabled(!current);
    controls::setTextColour(*caption_, current ? Qt::white : cardInk);
}

} // namespace picture_editor
