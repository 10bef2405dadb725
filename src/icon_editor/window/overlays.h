// What lies over the expanded view: the sketch of a drag, and the marching frame.
#pragma once

#include "icon_editor/tools/tool.h"

#include <QTimer>
#include <QWidget>

namespace icon_editor {

/// Covers the view, and draws a sketch with a pen as wide as a cell.
class SketchLayer : public QWidget {
public:
    explicit SketchLayer(QWidget* parent);

    /// Hidden while there is no sketch.
    void setSketch(const std::optional<Sketch>& sketch);

private:
    void paintEvent(QPaintEvent* event) override;

    Sketch sketch_{};
};

/// A broken line that inverts the pixels along its own edge, and changes its pattern while it is shown.
class MarchingFrame : public QWidget {
public:
    explicit MarchingFrame(QWidget* parent);

private:
    void showEvent(QShowEvent*) override { Timer1.start(); }
    void hideEvent(QHideEvent*) override { Timer1.stop(); }
    void paintEvent(QPaintEvent* event) override;

    QTimer Timer1;
    bool dotted_ = true;
};

} // namespace icon_editor
