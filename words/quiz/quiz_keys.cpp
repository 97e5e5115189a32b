#include "words/quiz/quiz_keys.h"

#include "words/captions.h"

QuizKey quizKey(char16_t key)
{
    if (key == keys::copySheet || key == keys::copySheet - u'A' + u'a')
        return QuizKey::CopySheet;
    switch (key) {
    case u'a':
    case u'A':
    case u'1': return QuizKey::Option1;
    case u'b':
    case u'B':
    case u'2': return QuizKey::Option2;
    case u'c':
    case u'C':
    case u'3': return QuizKey::Option3;
    case u'd':
    case u'D':
    case u'4': return QuizKey::Option4;
    case u'n':
    case u'N': return QuizKey::Next;
    case u'g':
    case u'G': return QuizKey::SetBox;
    case u'z':
    case u'Z': return QuizKey::Walk;
    case u'l':
    case u'L': return QuizKey::Practise;
    case u'k':
    case u'K': return QuizKey::Quiz;
    default: return QuizKey::None;
    }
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
