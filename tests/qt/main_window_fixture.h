/*
 * Declares the single test class that Qt Test runs: it finds the private slots through the
 * meta-object and calls them by name. A slot ending in _data fills a table, and the slot of the
 * same name without the ending runs once for each row. The window is rebuilt for each of those
 * runs, so no test may count on text, focus or open windows left by another. Tests usually begin
 * with convert or one of the open helpers, then check the controls or the window they got back.
 */
#pragma once

// The Qt window's tests share this one fixture: a fresh Form1, shown, for
// each test, with its four controls found by name. Each behaviour's tests
// are in the file named after it (the comments below name them).

#include "window/qt/main_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <memory>

// A forward declaration is enough, since the class is used here only through pointers; a test that
// calls its members includes learning_window.h itself.
class LearningWindow;

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first test, unlike init and cleanup, which surround each test and each
    // data row.
    void initTestCase();
    void init();
    void cleanup();

    // conversion_test.cpp
    void convertsWithTheButton_data();
    // Fetches its columns by name and type, so a column changed in the _data slot must be changed
    // here as well.
    void convertsWithTheButton();
    void repeatedClicksDoNotAccumulate();
    void aClickAfterAnErrorRemovesTheMessage();
    void undoBringsBackTheClearedInput();
    void enterInTheInputBoxConverts();
    void inputTooLongIsReported();
    void outputCanBeSelectedAndCopiedButNotTyped();
    void pastedHostileTextIsInvalidUnitByUnit_data();
    void pastedHostileTextIsInvalidUnitByUnit();
    void pasteLongerThanTheBoxIsCutAtItsLimit();
    void thousandsOfOpenParensReportStackFull();
    void thousandsOfClicksStayCorrectAndResponsive();
    void startsWithFocusInTheInputAndTabsInOrder();

    // layout_test.cpp
    void controlsSitWhereTheyAreDrawn_data();
    void controlsSitWhereTheyAreDrawn();
    void resizingMovesNothing();
    void backgroundIsDrawnAtItsOwnSize();
    void captionsAndMessageUseAChineseSongFace();
    void messageIsRedOnTheBackground();

    // explanation_test.cpp
    void tooltipsExplainTheConversion_data();
    void tooltipsExplainTheConversion();
    void thsMenuIsNamedBeforeTheFirstConversion();
    void longConversionsShowBothEndsOfTheSteps();
    void comparesWithTheTextbookMethod_data();
    void comparesWithTheTextbookMethod();
    void tooltipStandsInTheWayOfNothing_data();
    void tooltipStandsInTheWayOfNothing();

    // copy_test.cpp
    void outputMenuCopiesAStepTable_data();
    void outputMenuCopiesAStepTable();
    void outputMenuOffersNothingToCopyWithoutAConversion();
    void outputMenuKeepsTheBoxsOwnEntriesInChinese();
    void walkCopiesTheStepAsAPicture_data();
    void walkCopiesTheStepAsAPicture();

    // screen_reader_test.cpp
    void boxesHaveAccessibleNames();
    void screenReadersHearEveryOutcome();
    void screenReadersHearWhatAnUndoBroughtBack();
    void screenReadersMeetEachControlAsWhatItIs();

    // walk_test.cpp
    void walkOpensFromTheMenuWithTheFocusInIt();
    void walkMovesByKeysButtonsAndTheTimeline_data();
    void walkMovesByKeysButtonsAndTheTimeline();
    void walkPlaysAStepAtATimeAndPauses();
    void walkClosesWithEscAndGivesTheFocusBackToTH();
    void walkFollowsANewConversionFromItsFirstStep();
    void walkSitsBesideTheWindowClearOfItsControls();
    void walkKeysStillWorkWhenNextReachesTheLastStep();
    void walkGrowsWithItsWindow();
    void walkSentencesAreWholeAtEveryStep_data();
    void walkSentencesAreWholeAtEveryStep();

    // practice_test.cpp
    void practiceOpensFromTheMenuWithTheFocusInIt();
    void practiceGradesEachStepDoneByKeys_data();
    void practiceGradesEachStepDoneByKeys();
    void practiceNamesAMistakeMadeAtEachChance();
    void practiceRefusesWhatCannotBeDoneAndChangesNothing();
    void practiceNewProblemIsTypedIntoTZAndUndone();
    void practiceSwitchesWithTheWalkAndClosesToTH();

    // reading_back_test.cpp
    void readingBackGradesEachStepDoneByKeys_data();
    void readingBackGradesEachStepDoneByKeys();
    void readingBackBoxKeepsItsKeysAndRefusesWhatItCannotTake();
    void readingBackShowsAMadeUpProblemsFormWhole();

    // quiz_test.cpp
    void quizOpensFromTheMenuOnTheConvertedText();
    void quizGradesChoicesByKeysThroughASet();
    void quizAsksAboutANewConversionAndOpensTheWalkWhereTheMistakeShows();
    void quizSetBoxChoosesASetByItsNumber();
    void quizKeepsItsPlaceWhenLeftAndComeBackTo_data();
    void quizKeepsItsPlaceWhenLeftAndComeBackTo();
    void quizWaitingQuestionKeepsTheWindow_data();
    void quizWaitingQuestionKeepsTheWindow();

    // quiz_copy_test.cpp
    void quizCopiesTheSetOnPaperWithItsKeyOnceTheSetIsDone_data();
    void quizCopiesTheSetOnPaperWithItsKeyOnceTheSetIsDone();
    void quizCopiesTheResultAsASpreadsheetsRow();

    // reading_and_trees_test.cpp
    void walkReadsBothFormsBackAfterTheConversion();
    void walkDrawsBothTreesAtTheLastStep_data();
    void walkDrawsBothTreesAtTheLastStep();

private:
    // The helpers stand outside the private slots so that Qt Test does not run them as tests. This
    // one replaces whatever TZ holds, then clicks Crun.
    void convert(const QString &input);
    // Gives the first action with that object name, or null if there is none. Matching on the
    // object name keeps the lookup free of the Chinese captions and their shortcut letters.
    QAction *menuAction(QMenu &menu, const QString &name);
    // Null when the menu entry is absent or disabled, so callers check the result first. It does
    // not wait for the window to become active.
    LearningWindow *openWalk(const QString &input);
    // Waits until the window is exposed and active before returning it, because the practice tests
    // send keys to whichever widget has the focus. A timeout gives null.
    LearningWindow *openPractice(const QString &input);
    LearningWindow *openQuiz(const QString &input);

    // The sole owner of the window under test; resetting it destroys the child controls too, so
    // the four pointers below must not be used between cleanup and the next init.
    std::unique_ptr<Form1> window;
    QLineEdit *TZ = nullptr;
    QLineEdit *TH = nullptr;
    QPushButton *Crun = nullptr;
    QLabel *message = nullptr;
};
