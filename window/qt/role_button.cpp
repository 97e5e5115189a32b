/*
 * Registers a factory with Qt that gives RoleButton and ChoiceGroup their own accessible
 * interfaces. The first of either to be constructed installs it, and each constructor then has the
 * factories asked again for its object. The button's interface reads caption and checked state
 * from the live button, so it holds no copy that could go stale.
 */
#include "window/qt/role_button.h"

#include "window/qt/accessible_interface.h"

#include <QAccessibleWidget>

namespace {

class RoleButtonInterface : public QAccessibleWidget {
public:
    explicit RoleButtonInterface(RoleButton *button) : QAccessibleWidget(button, button->accessibleRole()) {}

    QString text(QAccessible::Text t) const override
    {
        // The caption without its access key's "&", as Qt names a button.
        if (t == QAccessible::Name && button()->accessibleName().isEmpty()) {
            // Works on a copy of the caption. Each "&" is removed and the search goes on after the
            // character that followed it, so "&Walk" becomes "Walk" and "A && B" becomes "A & B".
            // A lone "&" at the very end stays.
            QString caption = button()->text();
            for (qsizetype at = caption.indexOf(u'&'); at >= 0 && at + 1 < caption.size();
                 at = caption.indexOf(u'&', at + 1))
                caption.remove(at, 1);
            return caption;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // A tab is reported as selected and any other role as checked; both come from isChecked().
        if (role() == QAccessible::PageTab) {
            s.selectable = true;
            s.selected = button()->isChecked();
        } else {
            s.checkable = true;
            s.checked = button()->isChecked();
        }
        return s;
    }

    // Press stands first in the list, ahead of the actions the base offers.
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    // click() acts as a mouse click does: it changes the checked state, emits clicked, and does
    // nothing on a disabled button.
    void doAction(const QString &name) override
    {
        if (name == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    // The cast holds because the constructor accepts only a RoleButton.
    RoleButton *button() const { return static_cast<RoleButton *>(widget()); }
};

QAccessibleInterface *roleButtonInterface(const QString &, QObject *object)
{
    if (auto *button = qobject_cast<RoleButton *>(object))
        return new RoleButtonInterface(button);
    if (auto *group = qobject_cast<ChoiceGroup *>(object))
        return new QAccessibleWidget(group, QAccessible::Grouping);
    // Null tells Qt that this factory does not handle the object, and it goes on to others.
    return nullptr;
}

void installFactory()
{
    // A function's static is initialised once, so later constructions do not install the factory
    // again. The comma gives the void call a value to initialise it with.
    static const bool installed = (QAccessible::installFactory(&roleButtonInterface), true);
    Q_UNUSED(installed);
}

} // namespace

RoleButton::RoleButton(const QString &text, QAccessible::Role accessible, QWidget *parent)
    : QPushButton(text, parent), role(accessible)
{
    installFactory();
    // While QPushButton's constructor runs, the object is not yet a RoleButton and the factory's
    // cast fails. Only from this body on can the factory recognise it.
    askFactoriesAgain(this, role);
    setCheckable(true);
    setAutoDefault(false);
}

ChoiceGroup::ChoiceGroup(const QString &name, QWidget *parent) : QWidget(parent)
{
    installFactory();
    askFactoriesAgain(this, QAccessible::Grouping);
    setAccessibleName(name);
}
