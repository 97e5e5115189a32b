/*
 * Reads a pressed character as one of the quiz's actions; that action can then be turned into the
 * tab it opens, with none for an action that opens no tab.
 */
#include "words/quiz/quiz_keys.h"

#include "words/captions.h"

#include <utility>

QuizKey quizKey(char16_t key)
{
    const char16_t asked = keys::upper(key);
    // Option1 to Option4 must stay consecutive in QuizKey: a key two past firstOption leaves
    // option at 2, and the cast gives Option3.
    for (int option = 0; option < 4; ++option)
        if (asked == keys::firstOption + option || asked == keys::firstOptionNumber + option)
            return static_cast<QuizKey>(static_cast<int>(QuizKey::Option1) + option);
    constexpr std::pair<char16_t, QuizKey> letters[] = {
        {keys::nextQuestion, QuizKey::Next}, {keys::quizSet, QuizKey::SetBox}, {keys::walk, QuizKey::Walk},
        {keys::practise, QuizKey::Practise}, {keys::quiz, QuizKey::Quiz}, {keys::copySheet, QuizKey::CopySheet},
    };
    for (const auto &[letter, quizzed] : letters)
        if (asked == letter)
            return quizzed;
    return QuizKey::None;
}

std::optional<LearningTabId> quizTabKey(QuizKey key)
{
    switch (key) {
    case QuizKey::Walk: return LearningTabId::Walk;
    case QuizKey::Practise: return LearningTabId::Practice;
    case QuizKey::Quiz: return LearningTabId::Quiz;
    default: return std::nullopt;
    }
}
