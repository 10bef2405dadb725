#include "platform/application.h"

#include "platform/fonts.h"

#include <QLibraryInfo>
#include <QPalette>
#include <QProxyStyle>
#include <QTranslator>

namespace platform {
namespace {

constexpr char platformVariable[] = "QT_QPA_PLATFORM";
constexpr char x11First[] = "xcb;wayland";

/// Runs before QApplication's constructor, which is too late for these choices.
int& prepared(int& argc)
{
    if (qEnvironmentVariableIsEmpty(platformVariable) && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv(platformVariable, x11First);
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    return argc;
}

/// Many of the suite's colours are fixed, so a dark desktop palette would make them unreadable.
QPalette lightPalette()
{
    const QColor face(240, 242, 245);
    const QColor greyed(140, 146, 155);
    QPalette palette(face, face);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    palette.setColor(QPalette::Highlight, QColor(22, 115, 199));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, Qt::black);
        palette.setColor(QPalette::Disabled, role, greyed);
    }
    return palette;
}

/// Fusion, with dialog buttons that show their captions alone, as the skinned ones do.
class SuiteStyle : public QProxyStyle {
public:
    SuiteStyle() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* details) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, details);
    }
};

} // namespace

Application::Application(int& argc, char** argv, const QString& title) : QApplication(prepared(argc), argv)
{
    // The programs that we start make their own choice.
    if (qgetenv(platformVariable) == x11First)
        qunsetenv(platformVariable);

    setApplicationName(title);
    setStyle(new SuiteStyle);
    setPalette(lightPalette());
    substituteMissingFonts();
    setFont(tahoma());
}

void useChineseStandardTexts(bool chinese)
{
    // A translator uninstalls itself when it is deleted.
    delete qApp->findChild<QTranslator*>();
    // Dates, sizes and the names of file types follow.
    QLocale::setDefault(chinese ? QLocale(QLocale::Chinese, QLocale::China) : QLocale::system());
    if (!chinese)
        return;
    auto* translator = new QTranslator(qApp);
    if (translator->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

} // namespace platform
