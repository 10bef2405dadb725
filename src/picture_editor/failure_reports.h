// Telling the user what went wrong, and why.
#pragma once

class QString;
class QWidget;

namespace formats {
enum class LoadError;
}

namespace shell {
struct Session;
}

namespace picture_editor {

void reportFailedLoad(QWidget* parent, const shell::Session& session, const QString& path,
                      formats::LoadError error);
void reportFailedWrite(QWidget* parent, const shell::Session& session, const QString& path,
                       const QString& reason);
void reportAbandonedEffect(QWidget* parent, const shell::Session& session);

} // namespace picture_editor
