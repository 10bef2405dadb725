// The example of a two-colour gradient.
#pragma once

#include <QFrame>

namespace effect_dialogs {

class Swatch;

/// Runs from the colour of one swatch to one step short of the other's, and follows their changes.
class GradientStrip : public QFrame {
public:
    GradientStrip(const Swatch* first, const Swatch* second, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawGradientSwatch();

    const Swatch* first_;
    const Swatch* second_;
};

} // namespace effect_dialogs
