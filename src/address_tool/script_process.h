// A page's scripts run in a process of their own, where an endless or crashing one can do no harm.
#pragma once

#include <QProcess>

namespace address_tool {

/// The argument that makes the tool such a process.
inline constexpr char scriptProcessSwitch[] = "--run-page-scripts";

/// The main() of that process: it reads a page and prints each status text as one percent-encoded line.
int scriptProcessMain(int argc, char** argv);

class ScriptProcess : public QObject {
    Q_OBJECT

public:
    /// The program is the tool's own file.
    explicit ScriptProcess(const QString& program);
    ~ScriptProcess() override;

    /// Ends the scripts of the page before, if they still run.
    void run(const QByteArray& page);
    void stop();

Q_SIGNALS:
    void statusTextChanged(const QString& text);

private:
    void readStatusTexts();

    QProcess process_;
};

} // namespace address_tool
