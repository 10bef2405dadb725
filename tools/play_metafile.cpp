// Plays metafiles as the picture loader does, and tells for each how long it took and what came of it. With
// an output folder, it also writes what each shows as a PNG of the same name.
//
// Usage: play_metafile FILE... [--png FOLDER]

#include "formats/picture_loader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace {

const char* nameOf(formats::LoadError error)
{
    switch (error) {
    case formats::LoadError::none:
        return "shown";
    case formats::LoadError::tooLarge:
        return "refused as too large";
    case formats::LoadError::damaged:
        return "refused as damaged";
    case formats::LoadError::outOfMemory:
        return "out of memory";
    default:
        return "refused";
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Text needs a font database, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QStringList files = QCoreApplication::arguments().mid(1);
    QString folder;
    if (const qsizetype option = files.indexOf("--png"); option >= 0 && option + 1 < files.size()) {
        folder = files[option + 1];
        files.remove(option, 2);
    }

    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: cannot be read\n", qPrintable(path));
            return 1;
        }
        const QByteArray bytes = file.readAll();
        QElapsedTimer timer;
        timer.start();
        const formats::LoadResult result = formats::decodePicture(bytes);
        const qint64 milliseconds = timer.elapsed();
        std::printf("%s: %s in %lld ms, %d x %d\n", qPrintable(QFileInfo(path).fileName()),
                    nameOf(result.error), milliseconds, result.picture.width(), result.picture.height());
        if (!folder.isEmpty() && !result.picture.isNull())
            result.picture.save(folder + '/' + QFileInfo(path).completeBaseName() + ".png");
    }
    return 0;
}
