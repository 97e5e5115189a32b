#pragma once

// Form1 is the program's only window. Pressing Crun (or Enter in TZ) empties
// TH and message, hands TZ's text to convertAction, and applies what it
// returns: the output in TH, the message, if any, in message, and TZ
// emptied (undoably) after an invalid character. TH's tooltip then lists
// the steps that produced the output and compares them with the textbook
// method, and message's tooltip says what went wrong and where; screen
// readers get the same as accessible descriptions.
// The captions of the two boxes are part of the background picture.

#include <QPixmap>
#include <QWidget>

struct Explanation;
class QLabel;
class QLineEdit;
class QPushButton;

class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void convert();
    static void attachExplanation(const Explanation &explanation, QWidget *control);

    QPixmap background;
    QLineEdit *TZ;
    QLineEdit *TH;
    QPushButton *Crun;
    QLabel *message;
};
