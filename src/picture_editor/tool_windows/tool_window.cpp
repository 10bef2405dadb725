#include "picture_editor/tool_windows/tool_window.h"

#include "controls/image.h"
#include "controls/label.h"
#include "controls/layout.h"
#include "picture_editor/captions.h"
#include "platform/artwork.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "platform/windows.h"

#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

namespace picture_editor {
namespace {

using controls::Image;
using controls::place;
using platform::artwork;
using platform::twips;

constexpr QRect titleBar = twips(0, 0, 4065, 330);
constexpr int screenMargin = twips(200);
constexpr int border = twips(45);
constexpr QColor backColour(245, 250, 255);

/// A link that is underlined only while the pointer rests on it.
class Title : public controls::Link {
public:
    explicit Title(QWidget* parent) : Link({}, parent)
    {
        setAlignment(Qt::AlignCenter);
        setFocusPolicy(Qt::NoFocus);
        setFont(platform::tahoma(9.75, QFont::Bold));
        controls::setTextColour(*this, Qt::white);
        connect(this, &Link::clicked, this, [this] { setUnderlined(false); });
    }

private:
    void enterEvent(QEnterEvent*) override { setUnderlined(true); }
    void leaveEvent(QEvent*) override { setUnderlined(false); }

    void setUnderlined(bool on)
    {
        QFont face = font();
        face.setUnderline(on);
        setFont(face);
    }
};

} // namespace

ToolWindow::ToolWindow(const Design& design, const Captions& captions, QWidget* editor)
    : QWidget(editor, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      expandedHeight_(twips(design.height))
{
    setObjectName(design.name);
    setAttribute(Qt::WA_ShowWithoutActivating);
    controls::setBackColour(*this, backColour);
    addBorders();
    addTitleBar(design.title, captions);
    setExpanded(true);

    const QRect desktop = editor->screen()->geometry();
    move(desktop.topLeft() + QPoint(desktop.width() - width() - screenMargin, twips(design.top)));
}

// A modal dialog keeps the user from moving this window, so it must not lie over the dialog's buttons.
bool ToolWindow::event(QEvent* event)
{
    const bool blocked = event->type() == QEvent::WindowBlocked;
    if ((blocked || event->type() == QEvent::WindowUnblocked) && windowHandle())
        windowHandle()->setFlag(Qt::WindowStaysOnTopHint, !blocked);
    return QWidget::event(event);
}

// Watches the title bar.
bool ToolWindow::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        platform::DragForm(*this, *static_cast<QMouseEvent*>(event));
    return false;
}

void ToolWindow::addBorders()
{
    const int width = titleBar.width();
    place<Image>(this, "Image8", {0, 0, border, expandedHeight_}, artwork("picture_editor/line-left"));
    place<Image>(this, "Image10", {width - border, 0, border, expandedHeight_},
                 artwork("picture_editor/line-right"));
    place<Image>(this, "Image11", {0, expandedHeight_ - border, width, border},
                 artwork("picture_editor/line-under"));
}

void ToolWindow::addTitleBar(shell::Text title, const Captions& captions)
{
    const auto toggle = [this] { setExpanded(!Expanded); };

    auto* bar = place<Image>(this, "Image2", titleBar, artwork("picture_editor/line-top"));
    bar->setCursor(Qt::SizeAllCursor);
    bar->installEventFilter(this);
    connect(bar, &Image::doubleClicked, this, toggle);

    auto* label = captions.bind(place<Title>(this, "Label3", twips(120, 30, 1440, 255)), title);
    connect(label, &controls::Link::clicked, this, toggle);
    captions.follow(this, [this, label] { setWindowTitle(label->text()); });

    arrow_ = place<Image>(this, "Image3", twips(120, 100, 135, 135));
    arrow_->setAttribute(Qt::WA_TransparentForMouseEvents);

    using Face = controls::ImageButton::Face;
    auto* button =
        place<controls::ImageButton>(this, "Image4", twips(3720, 60, 240, 210), artwork("design/menu_button"),
                                     Face{"IList2", artwork("design/menu_button_pointed")}, Face{});
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QAbstractButton::clicked, this,
            [this, button] { Q_EMIT menuRequested(button->mapToGlobal(QPoint(0, button->height()))); });
}

void ToolWindow::setExpanded(bool expanded)
{
    Expanded = expanded;
    arrow_->setPicture(artwork(expanded ? "design/arrow_expanded" : "design/arrow_collapsed"));
    setFixedSize(titleBar.width(), expanded ? expandedHeight_ : titleBar.height());
}

} // namespace picture_editor
