#pragma once

// Form1 is the program's only window. Pressing Crun (or Enter in TZ) reads
// the infix text from TZ, hands it to the engine's traceInfix (convertInfix's
// result together with the steps behind it), and shows the output in TH.
// An invalid character puts "输入错误！！" in message and empties TZ
// (undoably); a conversion that stopped early says why there.
// After each conversion TH's tooltip lists the steps that produced the
// output and compares them with the textbook method (compareWithTextbook),
// and message's tooltip says what went wrong and where.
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
