// The import of an area from a picture that is larger than the icon.
#pragma once

#include "icon_editor/files/import_area.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace shell {
class ChildWindow;
class Suite;
} // namespace shell

namespace icon_editor {

/// Nothing waits for an import: it is simply open, beside the editor, until the user ends it.
class PictureImport : public QObject {
    Q_OBJECT

public:
    using Receiver = std::function<void(const QImage&)>;
    using Abandoned = std::function<void()>;

    PictureImport(shell::Suite& suite, shell::ChildWindow& editor);

    /// Opens the two windows on a flattened picture, in place of any import that is still open. The receiver
    /// is called after Import has closed them. When the user closes either window instead, `abandoned` is
    /// called; when cancel() closes them, neither is.
    void start(const QImage& picture, ImportSource source, Receiver receiver, Abandoned abandoned = {});

    void cancel();

    /// Closes the windows as the user would, so that `abandoned` runs.
    void abandon();

private:
    void returnToEditor();

    shell::Suite& suite_;
    shell::ChildWindow& editor_;
    QList<QPointer<shell::ChildWindow>> windows_;
    Abandoned abandoned_;
};

} // namespace icon_editor
