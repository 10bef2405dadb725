// A user who works whatever is in front of them at random.
#pragma once

#include <QPoint>
#include <QStringList>

#include <random>

class QDialog;
class QFileDialog;
class QMenu;
class QWidget;

namespace support {

class RandomUser {
public:
    /// File dialogs are answered with one of `files`, or with a new name in the home folder.
    RandomUser(unsigned seed, QStringList files) : random_(seed), files_(std::move(files)) {}

    /// Does one thing. If that opens a modal dialog, the call returns only when further steps have closed it.
    void step();

    bool oneIn(int times) { return below(times) == 0; }

    template <class List>
    auto anyOf(const List& list)
    {
        return list[below(int(list.size()))];
    }

private:
    int below(int limit) { return int(random_() % unsigned(limit)); }
    QPoint pointIn(const QWidget& control);

    void workPopup(QWidget& popup);
    void workDialog(QDialog& dialog);
    void workFileDialog(QFileDialog& dialog);
    void workWindow(QWidget& window);
    void chooseFrom(const QWidget& menu);
    void workControl(QWidget& control);
    void drag(QWidget& control);
    void pressKey(QWidget& control);

    std::mt19937 random_;
    QStringList files_;
};

} // namespace support
