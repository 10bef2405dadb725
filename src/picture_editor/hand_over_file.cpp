#include "picture_editor/hand_over_file.h"

#include "platform/folders.h"

#include <QFile>
#include <QRegularExpression>

namespace picture_editor {

QString handOverFile()
{
    return platform::userFile("Temp.ini");
}

platform::WriteResult handOver(QString path)
{
    return platform::writeWholeFile(handOverFile(),
                                    '"' + QFile::encodeName(path.replace("\"", "\"\"")) + "\"\r\n");
}

std::optional<QString> takeHandedOverPath()
{
    const QString text = QFile::decodeName(platform::readSettingsFile(handOverFile()));
    QFile::remove(handOverFile());

    static const QRegularExpression field(R"re("(?<quoted>(?:[^"]++|"")*+)"|[^,\s][^,\r\n]*)re");
    std::optional<QString> path;
    for (const QRegularExpressionMatch& match : field.globalMatch(text))
        path =
            match.hasCaptured("quoted") ? match.captured("quoted").replace("\"\"", "\"") : match.captured();
    return path;
}

} // namespace picture_editor
