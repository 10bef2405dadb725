// Build tool: draws one SVG source of art/ as a picture file.

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

namespace {

// A blue becomes its warm twin: copper where it is dark, gold where it is light. Other colours stay.
QColor warmTwin(const QColor& colour)
{
    constexpr int firstBlueHue = 185; // Past the teal petal of the logo, which is the same in both themes.
    constexpr int lastBlueHue = 250;
    const int hue = colour.hslHue();
    if (hue < firstBlueHue || hue > lastBlueHue)
        return colour;
    const float lightness = colour.lightnessF();
    const float warmHue = 16 + 30 * lightness;
    return QColor::fromHslF(warmHue / 360, colour.hslSaturationF() * 0.85F,
                            lightness + (1 - lightness) * 0.08F);
}

QByteArray inGold(const QByteArray& source)
{
    QString svg = QString::fromUtf8(source);
    for (const auto& match : QRegularExpression("#[0-9a-fA-F]{6}\\b").globalMatch(QString(svg)))
        svg.replace(match.capturedStart(), match.capturedLength(), warmTwin(QColor(match.captured())).name());
    return svg.toUtf8();
}

int fail(const QString& path, const char* reason)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(path), reason);
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    qputenv("LC_ALL", "C.UTF-8");
    const QGuiApplication application(argc, argv);

    const QCommandLineOption scale("scale", "Pixels to one unit of the drawing.", "factor", "1");
    const QCommandLineOption gold("gold", "Turn the blues into the colours of the Gold theme.");
    const QCommandLineOption format("format", "The file format, where the name does not tell it.", "format");
    QCommandLineParser parser;
    parser.addOptions({scale, gold, format});
    parser.addPositionalArgument("source", "The SVG file.");
    parser.addPositionalArgument("output", "The picture file.");
    parser.process(application);
    if (parser.positionalArguments().size() != 2)
        parser.showHelp(EXIT_FAILURE);

    QFile source(parser.positionalArguments().front());
    if (!source.open(QIODevice::ReadOnly))
        return fail(source.fileName(), "cannot be read");
    QSvgRenderer drawing(parser.isSet(gold) ? inGold(source.readAll()) : source.readAll());
    if (!drawing.isValid())
        return fail(source.fileName(), "is not valid SVG");

    const QFileInfo output(parser.positionalArguments().back());
    const QByteArray type = (parser.isSet(format) ? parser.value(format) : output.suffix()).toLatin1();

    QImage picture(drawing.defaultSize() * parser.value(scale).toDouble(),
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(type == "png" ? Qt::transparent : Qt::white);
    QPainter painter(&picture);
    drawing.render(&painter);
    painter.end();

    const int quality = type == "jpg" ? 96 : -1;
    if (!output.dir().mkpath(".") || !picture.save(output.filePath(), type.constData(), quality))
        return fail(output.filePath(), "cannot be written");
    return EXIT_SUCCESS;
}
