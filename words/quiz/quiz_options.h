#pragma once

// A question's options as they are gathered: the right answer, then each
// wrong one with its mistake and where it shows, none twice and none the
// right one.

#include "words/quiz/quiz_question.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QuizOptions {
public:
    explicit QuizOptions(std::u16string right) : rightAnswer(std::move(right)) {}

    void add(std::optional<std::u16string> answer, QuizMistake mistake, std::optional<std::size_t> walkStep = {},
             std::u16string where = {})
    {
        if (!answer || answer->empty() || *answer == rightAnswer)
            return;
        for (const QuizOption &o : wrong)
            if (o.answer == *answer)
                return;
        wrong.push_back({std::move(*answer), mistake, walkStep, std::move(where)});
    }

    std::u16string rightAnswer;
    std::vector<QuizOption> wrong;
};
