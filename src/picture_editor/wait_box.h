// The box that is up while a picture loads.
#pragma once

#include <QWidget>

namespace picture_editor {

class FLoading : public QWidget {
public:
    FLoading(const QString& text, QWidget* editor);
};

} // namespace picture_editor
