#pragma once

// What the page's views of the practice and the quiz are sent, as each
// tab's bindings write it; the quiz's answers name the set and the result
// of the learning window's own quiz.

#include "words/practice/practice_screen.h"
#include "words/practice/practice_session.h"
#include "words/quiz/quiz_screen.h"
#include "words/quiz/quiz_session.h"

#include <string_view>

std::string_view practiceAnswer(const PracticeShown &shown, const PracticeScreen &screen);
std::string_view quizAnswer(const QuizShown &shown, const QuizScreen &screen);
const QuizSession &pageQuiz();
