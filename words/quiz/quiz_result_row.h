#pragma once

// A set's result as one row of a spreadsheet (复制成绩), from what the
// result line is made of: cells that name themselves, "题组4242", "出题2",
// "按编号" or "自选", "对7/10", then one a question, "1对",
// "2错（同级不弹出）", "3跳过", "4未答". No cell holds a space, so that a
// row whose tabs a chat turned into spaces splits back into the same
// cells, and none reads as a number or a date.

#include "words/quiz/quiz_session.h"

#include <cstdint>
#include <string>
#include <vector>

struct QuizResultRow {
    std::vector<std::u16string> cells;
    // The cells separated by tabs, on one line.
    std::u16string plainText;
    // A whole HTML document in UTF-8: a one-row <table>, each cell text.
    std::string html;
    // The table without its document, for a clipboard that wraps a
    // fragment in its own (Windows' "HTML Format").
    std::string htmlFragment;
};

QuizResultRow quizResultRow(std::uint32_t set, bool chosenByNumber, const std::vector<QuizRecord> &records);
// The session's set as it went so far.
QuizResultRow quizResultRow(const QuizSession &session);
