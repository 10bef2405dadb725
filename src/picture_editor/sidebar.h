// The four boxes on the editor's left: history, picture information, selection and quick operations.
#pragma once

#include <QWidget>

class QLabel;

namespace effects {
class EditState;
}

namespace picture_editor {

class Captions;

/// Its coordinates are the editor window's.
class Sidebar : public QWidget {
    Q_OBJECT

public:
    Sidebar(effects::EditState& state, const Captions& captions, bool goldFrames, QWidget* parent);

    /// Shows the file name and the size of the picture, or nothing when none is open.
    void showPictureInfo(const QString& fileName);

Q_SIGNALS:
    /// A quick label asks for the menu or menu item of that name; a menu is to open at that place on the
    /// screen.
    void operationChosen(const QString& menuItem, QPoint place);

private:
    void addBoxes(bool goldFrames);
    void addOperations();

    effects::EditState& state_;
    const Captions& captions_;
    QLabel* Label1 = nullptr;
};

} // namespace picture_editor
