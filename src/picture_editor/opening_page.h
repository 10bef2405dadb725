// What the editor shows while no picture is open: the big open button and the introduction.
#pragma once

#include <QWidget>

class QAbstractButton;

namespace picture_editor {

class Captions;

/// It gives itself its place in the editor window.
class OpeningPage : public QWidget {
    Q_OBJECT

public:
    OpeningPage(const Captions& captions, QWidget* parent);

    /// Offers the picture chosen in the start guide, or goes back to offering any picture.
    void offerGuidedPicture(bool guided);

    /// Hides the page. The preferences button does not come back with it.
    void giveWayToPicture();

Q_SIGNALS:
    void openClicked();
    void preferencesClicked();

private:
    QAbstractButton* addOpenButton(const QString& name, const QString& picture);

    QAbstractButton* Run1;
    QAbstractButton* Run2;
    QAbstractButton* Command1;
};

} // namespace picture_editor
