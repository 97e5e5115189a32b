#pragma once

// The learning window's walk through the last conversion's steps: the text
// with the character read marked, this program's operator stack, rule and
// output beside the textbook method's, the note where the methods part or
// the message's reason arises, and a timeline with buttons to move; past
// the conversion's last step, both postfix forms read back, each beside its
// operand stack. What it shows comes from StepWalk; it only draws the step
// it is on and routes the keys, the buttons, the timeline and the play
// timer to it. Every move is said through Form1's announcer.

#include "window/qt/placed_tab.h"
#include "words/walk/walk_screen.h"
#include "words/tabs/walk_tab.h"

#include <QFont>
#include <QObject>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class Announcer;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;
class QWidget;
struct StepStage;

class StepWalkView : public QObject, public WalkTab<PlacedTab> {
    Q_OBJECT

public:
    StepWalkView(QWidget *window, StepStage &stage, Announcer &announcer, LearningFrame &frame);
    ~StepWalkView() override;

    // A test's quicker beat in place of the words' interval.
    void setPlayInterval(int milliseconds);
    // The timeline and its buttons, in the window's tab order; 复制图片, on
    // the tabs' row.
    std::vector<QWidget *> moves() const;
    QWidget *copyPictureButton() const;

    void enter(std::u16string_view text) override;
    void leave() override;
    void converted(std::u16string_view text) override;
    void layOut(const Placer &place, const QFont &font, const QFont &bold) override;

private:
    // The walk through the text from step 1, quietly.
    void begin(std::u16string_view text);
    void followMove(bool moved) override;
    void copyPicture() override;
    // The screen as the walk stands, and what the step draws.
    void showScreen();
    void placeMarks();

    StepStage &stage;
    Announcer &announcer;
    LearningFrame &frame;
    Placer placed;
    std::unique_ptr<StepWalk> model;
    bool open = false;
    QSlider *timeline;
    QPushButton *previous;
    QPushButton *playButton;
    QLabel *partingMark;
    QLabel *readingMark;
    QPushButton *copyButton;
    QFont pictureFont;
    QTimer *player;
    std::optional<int> quickerBeat;
    // The walk's own controls, in the order of WalkScreenControl.
    std::array<QWidget *, Screen<WalkScreenControl>::size> table{};
};
