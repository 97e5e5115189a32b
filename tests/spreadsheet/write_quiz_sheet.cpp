// Writes set 4242 on paper and a result's row as the clipboard gets them,
// for checking how LibreOffice reads them: sheet-key.html and
// sheet-withheld.html, sheet.txt, row-html.html and row-text.csv (the row's plain
// text), and what each must show, one a line: questions.txt (each
// question's first line), key.txt (each line of the key) and cells.txt.
//   write_quiz_sheet FOLDER

#include "words/quiz/quiz_result_row.h"
#include "words/quiz/quiz_sheet.h"
#include "words/u16text.h"

#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: write_quiz_sheet FOLDER\n";
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    constexpr std::uint32_t set = 4242;
    std::ofstream(folder + "sheet-key.html", std::ios::binary) << quizSheet(set, true, true, LineEnd::Lf).html;
    std::ofstream(folder + "sheet-withheld.html", std::ios::binary) << quizSheet(set, true, false, LineEnd::Lf).html;
    std::ofstream(folder + "sheet.txt", std::ios::binary) << toUtf8(quizSheet(set, true, true, LineEnd::Lf).plainText);
    std::ofstream questions(folder + "questions.txt", std::ios::binary), key(folder + "key.txt", std::ios::binary);
    const auto asked = numberedSet(set);
    for (std::size_t n = 0; n < asked.size(); ++n) {
        const std::u16string number = decimal(static_cast<std::int64_t>(n + 1)) + u". ";
        questions << toUtf8(number + asked[n].sentence) << '\n';
        key << toUtf8(number + optionLetter(asked[n].right) + u"；" + keyExplanation(asked[n])) << '\n';
    }

    // Every kind of cell: right, wrong by a named mistake, by two crossed
    // and by an answer next to the right one, skipped, and not answered.
    std::vector<QuizRecord> records(7);
    records[0].right = true;
    records[1].mistake = QuizMistake::EqualStays;
    records[2].skipped = true;
    records[3].mistake = QuizMistake::NearValue;
    records[4].mistake = QuizMistake::PopsOneParenUncounted;
    records[5].right = true;
    records[6].mistake = QuizMistake::OpenParenUncounted;
    const QuizResultRow row = quizResultRow(set, true, records);
    std::ofstream(folder + "row-html.html", std::ios::binary) << row.html;
    std::ofstream(folder + "row-text.csv", std::ios::binary) << toUtf8(row.plainText) << '\n';
    std::ofstream cells(folder + "cells.txt", std::ios::binary);
    for (const std::u16string &cell : row.cells)
        cells << toUtf8(cell) << '\n';
    return 0;
}
