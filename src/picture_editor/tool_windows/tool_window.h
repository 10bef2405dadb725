// The frame that the editor's floating tool windows share.
#pragma once

#include "shell/text_table.h"

#include <QWidget>

namespace controls {
class Image;
}

namespace picture_editor {

class Captions;

/// Borderless, above other windows, and at first by the screen's right edge. Its title bar drags it,
/// collapses it and holds the menu button.
class ToolWindow : public QWidget {
    Q_OBJECT

public:
    struct Design {
        const char* name;
        shell::Text title;
        int top;    ///< In twips from the top of the screen.
        int height; ///< In twips, while expanded.
    };

    ToolWindow(const Design& design, const Captions& captions, QWidget* editor);

Q_SIGNALS:
    /// The tool menu is to open at this place on the screen.
    void menuRequested(QPoint place);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addBorders();
    void addTitleBar(shell::Text title, const Captions& captions);
    void setExpanded(bool expanded);

    int expandedHeight_;
    bool Expanded = true;
    controls::Image* arrow_ = nullptr;
};

} // namespace picture_editor
