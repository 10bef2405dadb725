#include "address_tool/page_scripts.h"

#include <QFile>
#include <QJSEngine>
#include <QRegularExpression>

namespace address_tool {
namespace {

constexpr std::pair<const char*, const char*> characterReferences[] = {
    {"&quot;", "\""}, {"&apos;", "'"}, {"&#39;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};

struct PageScripts {
    QStringList blocks;
    QString bodyOnload;
};

QRegularExpression markup(const QString& pattern)
{
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::DotMatchesEverythingOption);
}

/// Pages hide a script from browsers that have none by wrapping it in "<!--" and "-->".
QString unwrapped(QString script)
{
    return script.remove(markup(R"(^\s*<!--[^\n]*)")).remove(markup(R"(-->\s*$)"));
}

QString onloadOf(const QString& attributes)
{
    const auto match = markup(R"re(\bonload\s*=\s*(?|"([^"]*)"|'([^']*)'|(\S+)))re").match(attributes);
    QString script = match.captured(1);
    for (const auto& [reference, character] : characterReferences)
        script.replace(reference, character);
    return script;
}

PageScripts scriptsOf(const QString& page)
{
    // Comments are matched so that what stands inside them is passed over.
    const QRegularExpression elements = markup(R"(<!--.*?-->|<script\b[^>]*>(?<script>.*?)</script\s*>|)"
                                               R"(<body\b(?<body>(?:"[^"]*"|'[^']*'|[^>"'])*+)>)");
    PageScripts scripts;
    for (const QRegularExpressionMatch& element : elements.globalMatch(page)) {
        if (element.hasCaptured("script"))
            scripts.blocks << unwrapped(element.captured("script"));
        else if (element.hasCaptured("body"))
            scripts.bodyOnload = onloadOf(element.captured("body"));
    }
    return scripts;
}

QString environmentSource()
{
    QFile file(":/address_tool/page_environment.js");
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

class StatusBar : public QObject {
    Q_OBJECT

Q_SIGNALS:
    void changed(const QString& text);
};

} // namespace

void runPageScripts(const QString& page, const StatusHandler& onStatus)
{
    StatusBar statusBar;
    QObject::connect(&statusBar, &StatusBar::changed, onStatus);
    QJSEngine::setObjectOwnership(&statusBar, QJSEngine::CppOwnership);

    QJSEngine engine;
    const QJSValue reportStatus = engine.newQObject(&statusBar).property("changed");
    const QJSValue finishLoading =
        engine.evaluate(environmentSource()).call({engine.globalObject(), reportStatus});

    const PageScripts scripts = scriptsOf(page);
    for (const QString& block : scripts.blocks)
        engine.evaluate(block);
    finishLoading.call({scripts.bodyOnload});
}

} // namespace address_tool

#include "page_scripts.moc"
