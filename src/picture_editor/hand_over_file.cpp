#include "picture_editor/hand_over_file.h"

#include "platform/folders.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace picture_editor {
namespace {

/// Far more than the longest path that the system can open. A larger file holds no picture to open.
constexpr qint64 largestHandOver = 64 * 1024;

QByteArray handedOverBytes()
{
    QFile file(handOverFile());
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.read(largestHandOver + 1);
    return bytes.size() > largestHandOver ? QByteArray() : bytes;
}

} // namespace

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
    const QString text = QFile::decodeName(handedOverBytes());
    QFile::remove(handOverFile());

    static const QRegularExpression field(R"re("(?<quoted>(?:[^"]++|"")*+)"|[^,\s][^,\r\n]*)re");
    std::optional<QString> path;
    for (const QRegularExpressionMatch& match : field.globalMatch(text))
        path =
            match.hasCaptured("quoted") ? match.captured("quoted").replace("\"\"", "\"") : match.captured();
    return path;
}

} // namespace picture_editor
