// The skinned option button.
#pragma once

#include "controls/skinned_button.h"

namespace controls {

class SkinPainter;

/// Checking it, by mouse, keyboard or setChecked(), clears the others of its group in the same container.
class XpRadioButton : public SkinnedButton {
    Q_OBJECT
    Q_PROPERTY(bool Group READ group WRITE setGroup)
    Q_PROPERTY(bool Value READ isChecked WRITE setValue)
    Q_PROPERTY(QColor BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(QColor ForeColor READ foreColor WRITE setForeColor)

public:
    explicit XpRadioButton(const QString& caption, QWidget* parent = nullptr);
    explicit XpRadioButton(QWidget* parent = nullptr);

    /// Which of a container's two groups it belongs to.
    bool group() const { return group_; }
    void setGroup(bool group) { group_ = group; }

    /// Checks or clears this button and leaves the others as they are.
    void setValue(bool value);

    /// Until it is given a background, that of its container shows.
    QColor backColor() const;
    void setBackColor(const QColor& colour);

    QColor foreColor() const;
    void setForeColor(const QColor& colour);

    QSize sizeHint() const override;

Q_SIGNALS:
    /// Space was pressed on it. To learn of every choice, use `toggled`.
    void Click();

protected:
    SavedProperties savedProperties() const override;

    void nextCheckState() override { setChecked(true); }
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void clearOthers();
    void drawOption(SkinPainter& painter) const;

    bool group_ = false;
    bool clearsOthers_ = true;
};

} // namespace controls
