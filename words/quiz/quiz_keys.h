#pragma once

#include "words/learning_tab_id.h"

#include <optional>

// A key pressed anywhere in the quiz, and what it asks for. Z, L and K
// switch the walk's window between walking, practising and the quiz; G
// goes to the box 题组; P copies the set on paper (复制试卷), a question
// waiting or not.
enum class QuizKey { None, Option1, Option2, Option3, Option4, Next, SetBox, Walk, Practise, Quiz, CopySheet };
QuizKey quizKey(char16_t key);
// The tab a key opens from the quiz, if it is a tab's.
std::optional<LearningTabId> quizTabKey(QuizKey key);
