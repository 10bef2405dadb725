// Opening a 12-megapixel JPEG and a 32 x 32 icon, in this process and through the decoder process, side by
// side: the decoder process keeps the windows safe from any file, and must cost next to nothing for that.

#include "formats/bounded_decoding.h"
#include "formats/icon_writer.h"
#include "formats/picture_loader.h"
#include "harness.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

namespace {

QString written(const QString& name, const QByteArray& bytes)
{
    const QString path = QDir::temp().filePath("lumquist-bench-" + name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("Cannot write %s", qPrintable(path));
    return path;
}

const QString& photoFile()
{
    static const QString path = [] {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        bench::photo().save(&buffer, "JPG", 90);
        return written("photo.jpg", bytes);
    }();
    return path;
}

const QString& iconFile()
{
    static const QString path =
        written("icon.ico", formats::encodeIcon(bench::photo().copy(0, 0, 32, 32), 24));
    return path;
}

void open(benchmark::State& state, formats::LoadResult (*load)(const QString&, QColor), const QString& path)
{
    // The first open starts the decoder process; the figure is for every open after it.
    load(path, Qt::white);
    for (auto _ : state) {
        const formats::LoadResult loaded = load(path, Qt::white);
        if (!loaded)
            state.SkipWithError("The picture was not read.");
        benchmark::DoNotOptimize(loaded.picture.constBits());
    }
}

const bool registered = [] {
    bench::add("open_photo_in_process",
               [](benchmark::State& state) { open(state, formats::loadPicture, photoFile()); });
    bench::add("open_photo_apart",
               [](benchmark::State& state) { open(state, formats::loadPictureApart, photoFile()); });
    bench::add(
        "open_icon_in_process",
        [](benchmark::State& state) { open(state, formats::loadPicture, iconFile()); }, 200);
    bench::add(
        "open_icon_apart",
        [](benchmark::State& state) { open(state, formats::loadPictureApart, iconFile()); }, 200);
    return true;
}();

} // namespace
