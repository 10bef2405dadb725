// The selection's place and size in figures, as the sidebar and the Selection window show them.
#pragma once

#include <QWidget>

class QLabel;

namespace effects {
class EditState;
}

namespace picture_editor {

class Captions;

/// The label `Label4`, in this widget's font, with a marker before each pair of figures. It is empty while no
/// picture is open.
class SelectionReadout : public QWidget {
public:
    SelectionReadout(const effects::EditState& state, const Captions& captions, QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();

    const effects::EditState& state_;
    const Captions& captions_;
    QLabel* Label4;
    QWidget* placeMarker_;
    QWidget* sizeMarker_;
};

} // namespace picture_editor
