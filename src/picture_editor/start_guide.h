// The start guide, in which the user picks the picture to begin with.
#pragma once

#include <QDialog>

class QLineEdit;

namespace controls {
class Image;
}

namespace shell {
struct Session;
}

namespace picture_editor {

class ShadowedLabel;

/// It is accepted once the chosen path is in the hand-over file.
class SProject : public QDialog {
    Q_OBJECT

public:
    SProject(const shell::Session& session, QWidget* editor);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void addTitle();
    void addChoice();
    void addSkipBox();
    void cutToShape(const QPixmap& skin);

    void browse();
    void showThumbnail(const QImage& picture);
    void finish();

    const shell::Session& session_;
    QLineEdit* Text1 = nullptr;
    QWidget* finishButton_ = nullptr;
    QWidget* thumbnailFrame_ = nullptr;
    controls::Image* thumbnail_ = nullptr;
    ShadowedLabel* sizeText_ = nullptr;
};

} // namespace picture_editor
