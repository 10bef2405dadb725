// The strip along the editor's top: the start button, the toolbar and the update notice.
#pragma once

#include <QTimer>
#include <QWidget>

class QAction;
class QMenu;

namespace picture_editor {

class Captions;

class TopBar : public QWidget {
    Q_OBJECT

public:
    /// The toolbar's two buttons stand for the given menu items.
    TopBar(const Captions& captions, QMenu& startMenu, QAction& undo, QAction& noSelection, QWidget* parent);

Q_SIGNALS:
    void noticeClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void addStartButton(const Captions& captions, QMenu& startMenu);
    void addUpdateNotice(const Captions& captions);

    QWidget* TabBg;
    QTimer Timer3;
};

} // namespace picture_editor
