// The address tool's window, which waits for the maker's page to name the server.
#pragma once

#include <QTimer>
#include <QWidget>

#include <chrono>

class QLabel;

namespace address_tool {

class Browser;

struct Timing {
    std::chrono::milliseconds reload = std::chrono::seconds(10);
    std::chrono::milliseconds failure = std::chrono::seconds(60);
};

/// It stores the first address that it learns, or gives up, tells the user which, and closes.
class Form1 : public QWidget {
    Q_OBJECT

public:
    /// The program is the tool's own file.
    explicit Form1(const QString& program, const Timing& timing = {});

private:
    void showNextFrame();
    void readStatusText(const QString& text);
    void store(const QString& address);
    void giveUp();
    void stopWaiting();

    QLabel* animation_;
    Browser* browser_;
    QTimer animationTimer_;
    QTimer failureTimer_;
    QTimer reloadTimer_;
    int Num = 0;
};

} // namespace address_tool
