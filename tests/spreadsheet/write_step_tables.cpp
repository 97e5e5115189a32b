// Writes the copied step tables of a text, by either method, as the
// clipboard gets them: NAME-program.html and .txt, NAME-textbook.html and
// .txt in a folder. For checking how a spreadsheet imports them.
//   write_step_tables FOLDER NAME TEXT   (TEXT in ASCII)

#include "words/explain/step_table_copy.h"
#include "words/u16text.h"

#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::cerr << "usage: write_step_tables FOLDER NAME TEXT\n";
        return 2;
    }
    const std::string text = argv[3];
    std::u16string text16;
    for (const char c : text) {
        if (static_cast<unsigned char>(c) > 0x7F) {
            std::cerr << "write_step_tables: TEXT must be ASCII\n";
            return 2;
        }
        text16 += static_cast<char16_t>(c);
    }
    const std::string base = std::string(argv[1]) + "/" + argv[2];
    for (const auto &[method, suffix] :
         {std::pair{StepMethod::Program, "-program"}, std::pair{StepMethod::Textbook, "-textbook"}}) {
        const StepTableCopy copy = copyStepTable(text16, method, LineEnd::Lf);
        std::ofstream(base + suffix + ".html", std::ios::binary) << htmlDocument(copy.html);
        std::ofstream(base + suffix + ".txt", std::ios::binary) << toUtf8(copy.plainText);
    }
    return 0;
}
