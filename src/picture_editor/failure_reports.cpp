#include "picture_editor/failure_reports.h"

#include "formats/load_result.h"
#include "platform/message_box.h"
#include "shell/session.h"

namespace picture_editor {
namespace {

void report(QWidget* parent, const shell::Session& session, const QString& text)
{
    platform::messageBox(parent, text, QMessageBox::Critical, session.lgT[shell::Text::editorTitle]);
}

} // namespace

void reportFailedLoad(QWidget* parent, const shell::Session& session, const QString& path,
                      formats::LoadError error)
{
    const formats::Reason reason = formats::describe(error);
    report(parent, session,
           session.pick("Cannot open \"%1\".\n\n%2", "无法打开“%1”。\n\n%2")
               .arg(platform::pathInMessage(path), session.pick(reason.english, reason.chinese)));
}

void reportFailedWrite(QWidget* parent, const shell::Session& session, const QString& path,
                       const QString& reason)
{
    report(parent, session,
           session.pick("Cannot save \"%1\".\n\n%2", "无法保存“%1”。\n\n%2")
               .arg(platform::pathInMessage(path), reason));
}

void reportAbandonedEffect(QWidget* parent, const shell::Session& session)
{
    report(parent, session,
           session.pick("There is not enough memory for this effect. The picture is unchanged.",
                        "内存不足，无法应用该效果。图片未被更改。"));
}

} // namespace picture_editor
