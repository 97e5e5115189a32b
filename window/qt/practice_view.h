#pragma once

// The learning window's practice: the learner converts the text by hand,
// or reads its form back. The learner's column stands in this program's
// column's place and the actions in the textbook's; each key and button
// goes to PracticeSession, and what it answers is drawn on the step stage
// and said. The box 结果 keeps the keys it types with; Enter in it grades.

#include "words/tabs/practice_tab.h"
#include "window/qt/placed_tab.h"

#include <QObject>

#include <memory>
#include <vector>

class Announcer;
class QPushButton;
class QWidget;
struct PracticeControls;
struct StepStage;

class PracticeView : public QObject, public PracticeTab<PlacedTab> {
    Q_OBJECT

public:
    PracticeView(QWidget *window, StepStage &stage, Announcer &announcer, LearningFrame &frame);
    ~PracticeView() override;

    // The choices and the actions (the conversion's, then reading back's),
    // which stand above the walk's moves in the window's tab order, and
    // 换一题, which comes after them.
    std::vector<QWidget *> choicesAndActions() const;
    QWidget *newProblem() const;

    void enter(std::u16string_view text) override;
    void leave() override;
    void converted(std::u16string_view text) override;
    void layOut(const Placer &place, const QFont &font, const QFont &bold) override;

private:
    void show(const PracticeShown &shown) override;
    void focusResult() override;

    StepStage &stage;
    Announcer &announcer;
    std::unique_ptr<PracticeControls> controls;
};
