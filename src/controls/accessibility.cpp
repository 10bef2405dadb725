#include "controls/accessibility.h"

#include "controls/progress_bar.h"
#include "controls/radio_button.h"

#include <QAccessibleWidget>
#include <QRegularExpression>

namespace controls {
namespace {

class AccessibleOption : public QAccessibleWidget {
public:
    explicit AccessibleOption(XpRadioButton& option)
        : QAccessibleWidget(&option, QAccessible::RadioButton), option_(option)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        const QString given = QAccessibleWidget::text(kind);
        if (kind != QAccessible::Name || !given.isEmpty())
            return given;
        return option_.text().replace(QRegularExpression("&(.)"), "\\1");
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = option_.isChecked();
        return state;
    }

    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << toggleAction(); }

    void doAction(const QString& name) override
    {
        if (name == toggleAction())
            option_.click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    XpRadioButton& option_;
};

QAccessibleInterface* interfaceFor(const QString&, QObject* object)
{
    if (auto* option = qobject_cast<XpRadioButton*>(object))
        return new AccessibleOption(*option);
    if (auto* bar = qobject_cast<Xp_ProgressBar*>(object))
        return new QAccessibleWidget(bar, QAccessible::ProgressBar);
    return nullptr;
}

} // namespace

void installAccessibleRoles()
{
    QAccessible::installFactory(interfaceFor);
}

} // namespace controls
