// Makes the tool buttons from their table and keeps the ring on the chosen one.

#include "icon_editor/window/tool_box.h"

#include "controls/layout.h"
#include "icon_editor/tools/workbench.h"
#include "icon_editor/window/canvas_view.h"
#include "platform/artwork.h"

#include <QPainter>
#include <QToolButton>

namespace icon_editor {
namespace {

struct ToolButton {
    ToolKind kind;
    const char* name;
    const char* tip;
    const char* picture;
    Pointer pointer = Pointer::picPencil;
};

constexpr ToolButton toolButtons[] = {
    {ToolKind::pencil, "cmdPaint", "Pixel Paint", "pencil"},
    {ToolKind::eraser, "cmdErase", "Eraser", "eraser", Pointer::picEraser},
    {ToolKind::line, "cmdLine", "Line", "line"},
    {ToolKind::flood, "cmdFlood", "Flood", "flood", Pointer::picFlood},
    {ToolKind::ellipse, "cmdCircleDraw", "Ellipse", "ellipse"},
    {ToolKind::filledEllipse, "cmdFillCircleDraw", "Filled Ellipse", "filled_ellipse"},
    {ToolKind::rectangle, "cmdRect", "Rectangle", "rectangle"},
    {ToolKind::filledRectangle, "cmdFillBox", "Filled Rectangle", "filled_rectangle"},
    {ToolKind::text, "cmdText", "Text", "text", Pointer::picA},
    {ToolKind::region, "cmdRegion", "Select Region & Clipboard Functions", "region"},
};

constexpr int columns = 2;
constexpr QSize buttonSize(30, 36);
constexpr QSize pictureSize(22, 22);
constexpr QSize pitch(33, 42);
constexpr int ringWidth = 2;
constexpr QColor ringColour(255, 192, 128);

class Ring : public QWidget {
public:
    using QWidget::QWidget;

private:
    void paintEvent(QPaintEvent*) override
    {
        constexpr int radius = 4;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ringColour, ringWidth));
        painter.drawRoundedRect(rect().adjusted(1, 1, -1, -1), radius, radius);
    }
};

} // namespace

void addToolBox(QWidget* form, QPoint corner, Workbench& bench, CanvasView& view)
{
    auto* shSel = controls::place<Ring>(form, "shSel", {});
    QObject::connect(&bench, &Workbench::toolsReset, shSel,
                     [shSel, &bench] { shSel->setVisible(bench.tool() != ToolKind::none); });

    for (int index = 0; const ToolButton& tool : toolButtons) {
        const QPoint offset(index % columns * pitch.width(), index / columns * pitch.height());
        ++index;
        auto* button = controls::place<QToolButton>(form, tool.name, {corner + offset, buttonSize});
        button->setIcon(platform::artworkIcon(QString("icon_editor/tool_") + tool.picture));
        button->setIconSize(pictureSize);
        button->setToolTip(tool.tip);
        button->setAccessibleName(tool.tip);

        QObject::connect(button, &QToolButton::clicked, &bench, [&bench, &view, &tool] {
            bench.choose(tool.kind);
            view.setFocus();
        });
        QObject::connect(&bench, &Workbench::toolsReset, button, [button, shSel, &bench, &view, &tool] {
            const bool chosen = bench.tool() == tool.kind;
            // The ring alone is too thin to be seen beside a light button.
            QPalette colours;
            if (chosen)
                colours.setColor(QPalette::Button, ringColour);
            button->setPalette(colours);
            if (!chosen)
                return;
            shSel->setGeometry(button->geometry() + (QMargins() + ringWidth));
            view.setPointer(tool.pointer);
        });
    }
}

} // namespace icon_editor
