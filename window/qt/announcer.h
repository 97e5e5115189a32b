#pragma once

// A screen reader's voice for what changes away from the focus. Qt 6.4 has
// no announcement event, and Orca ignores a name change of a label that does
// not have the focus; what it does speak is an object of the notification
// role being shown. So the announcer is an invisible widget of that role:
// each sentence becomes its accessible name, and it is hidden and shown
// again, which says the sentence even when it is the same as the last one.

#include <QString>
#include <QWidget>

class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent);

    void announce(const QString &sentence);
    const QString &sentence() const { return said; }

private:
    QString said;
};
