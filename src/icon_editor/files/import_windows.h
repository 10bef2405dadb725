// The two windows of an import: one to drag an area in, one to preview and take it.
#pragma once

#include "shell/child_window.h"

#include <QImage>

#include <optional>

class QAbstractButton;
class QRubberBand;
class QScrollArea;

namespace shell {
struct Session;
}

namespace icon_editor {

class PixelBox;

/// The whole picture, at its own size, in a viewport that scrolls.
class frmScroll : public shell::ChildWindow {
    Q_OBJECT

public:
    frmScroll(const shell::Session& session, const QImage& picture);

Q_SIGNALS:
    /// The area lies inside the picture and is at least 2 x 2 pixels.
    void areaChosen(const QRect& area);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void beginArea(QPoint pixel);
    void dragArea(QPoint pixel);
    void endArea(QPoint pixel);

    QScrollArea* picOuter;
    PixelBox* picInner;
    QRubberBand* shRect;
    std::optional<QPoint> areaPress_;
};

class frmSelect : public shell::ChildWindow {
    Q_OBJECT

public:
    explicit frmSelect(const shell::Session& session);

    void showPreviews(const QImage& inProportion, const QImage& filling);

Q_SIGNALS:
    void imported(const QImage& preview);

private:
    void importPreview(const shell::Session& session);

    QAbstractButton* OptRatio = nullptr;
    PixelBox* picRatio = nullptr;
    PixelBox* picFill = nullptr;
};

} // namespace icon_editor
