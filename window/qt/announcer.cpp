#include "window/qt/announcer.h"

#include "window/qt/accessible_interface.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class AnnouncerInterface : public QAccessibleWidget {
public:
    explicit AnnouncerInterface(Announcer *announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<const Announcer *>(widget())->sentence() : QString();
    }
};

QAccessibleInterface *announcerInterface(const QString &, QObject *object)
{
    auto *announcer = qobject_cast<Announcer *>(object);
    return announcer ? new AnnouncerInterface(announcer) : nullptr;
}

} // namespace

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    static const bool factoryInstalled = (QAccessible::installFactory(&announcerInterface), true);
    Q_UNUSED(factoryInstalled);
    // Qt makes interfaces only once something listens; until then there is
    // none to replace, and asking would load the accessibility plugins at
    // start for nobody.
    if (QAccessible::isActive())
        askFactoriesAgain(this, QAccessible::Notification);
    // Shown, but one pixel that draws nothing and takes no click or focus.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

void Announcer::announce(const QString &sentence)
{
    said = sentence;
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    hide();
    show();
}
