#pragma once

// The window's own words and the names its controls are known by.

#include <string_view>

namespace captions {

inline constexpr std::u16string_view window = u"Form1";

// The two methods by name, as every heading, column and sentence names
// them.
inline constexpr std::u16string_view programMethod = u"本程序";
inline constexpr std::u16string_view textbookMethod = u"教科书算法";
inline constexpr std::u16string_view convertButton = u"转换";
// The boxes' captions are drawn in the background picture; screen readers
// get them as the boxes' accessible names.
inline constexpr std::u16string_view inputBox = u"中缀表达式";
inline constexpr std::u16string_view outputBox = u"后缀表达式";
// Where no picture draws them (the page laid out for a phone), the same
// captions are text.
inline constexpr std::u16string_view inputCaption = u"中缀表达式：";
inline constexpr std::u16string_view outputCaption = u"后缀表达式：";

// TH's context menu: after the box's own entries, the two step tables.
inline constexpr std::u16string_view copyProgramSteps = u"复制步骤表（本程序）(&B)";
inline constexpr std::u16string_view copyTextbookSteps = u"复制步骤表（教科书算法）(&J)";
inline constexpr std::u16string_view walkSteps = u"逐步演示(&Z)";
inline constexpr std::u16string_view practise = u"练习(&L)";
inline constexpr std::u16string_view takeQuiz = u"测验(&K)";

// The walk through the last conversion's steps: its name, its buttons, and
// the headings of its two columns.
inline constexpr std::u16string_view walk = u"逐步演示";
inline constexpr std::u16string_view previousStep = u"上一步";
inline constexpr std::u16string_view nextStep = u"下一步";
inline constexpr std::u16string_view play = u"播放";
inline constexpr std::u16string_view pause = u"暂停";
inline constexpr std::u16string_view closeWalk = u"关闭";
inline constexpr std::u16string_view programColumn = programMethod;
inline constexpr std::u16string_view textbookColumn = textbookMethod;
inline constexpr std::u16string_view stackHeading = u"运算符栈";
inline constexpr std::u16string_view stackTop = u"← 栈顶";
inline constexpr std::u16string_view operandStackHeading = u"运算数栈";
inline constexpr std::u16string_view partingMark = u"▲ 分歧";
inline constexpr std::u16string_view readingMark = u"▲ 读回";
// The step shown, copied as a picture for a slide (also Ctrl+C).
inline constexpr std::u16string_view copyPicture = u"复制图片";
inline constexpr std::u16string_view copiedPicture = u"图片已复制";

// The practice, in the walk's window: its tab beside the walk's, the method
// practised, the learner's actions (each with its key), and a new problem.
inline constexpr std::u16string_view practice = u"练习";
inline constexpr std::u16string_view practiseTextbook = u"教科书算法(&J)";
inline constexpr std::u16string_view practiseProgram = u"本程序(&B)";
inline constexpr std::u16string_view outputAction = u"输出 (S)";
inline constexpr std::u16string_view pushAction = u"入栈 (R)";
inline constexpr std::u16string_view popAction = u"出栈 (C)";
inline constexpr std::u16string_view discardAction = u"弃去 (Q)";
// Backspace by its Chinese name: the Windows program's Song face has no
// glyph for a key's symbol.
inline constexpr std::u16string_view undoAction = u"撤销 (退格)";
inline constexpr std::u16string_view newProblem = u"换一题 (H)";
// Reading the form back: its choice, the box the learner writes an
// operator's entry in, its caption with its key, and the button that
// grades it (as Enter in the box does).
inline constexpr std::u16string_view practiseReading = u"读回(&D)";
inline constexpr std::u16string_view resultBox = u"结果";
inline constexpr std::u16string_view resultCaption = u"结果 (E)";
inline constexpr std::u16string_view computeAction = u"计算";

// The quiz, the walk's third tab: the next question, and the set's result
// and link copied for a class.
inline constexpr std::u16string_view quiz = u"测验";
// The box that shows the set's number and takes another one.
inline constexpr std::u16string_view quizSet = u"题组";
inline constexpr std::u16string_view nextQuestion = u"下一题";
inline constexpr std::u16string_view copyResult = u"复制成绩";
inline constexpr std::u16string_view copyLink = u"复制链接";
inline constexpr std::u16string_view copiedResult = u"成绩已复制";
inline constexpr std::u16string_view copiedLink = u"链接已复制";
// The set on paper, its ten questions and, once the set is done, its key.
inline constexpr std::u16string_view copySheet = u"复制试卷";
inline constexpr std::u16string_view copiedSheet = u"试卷已复制";

// The page's row under Form1 that opens the walk's window on each tab, and
// why the walk cannot open before a conversion; last in it, the link to
// the learners' guide, a page of its own beside this one.
inline constexpr std::u16string_view learning = u"学习";
inline constexpr std::u16string_view walkNeedsConversion = u"逐步演示：先输入一个式子并转换";
inline constexpr std::u16string_view guide = u"使用说明";

// The box's own entries, where the toolkit does not supply them in Chinese
// (a Windows EDIT control's menu cannot be extended, so it is rebuilt).
inline constexpr std::u16string_view undo = u"撤销(&U)";
inline constexpr std::u16string_view cut = u"剪切(&T)";
inline constexpr std::u16string_view copy = u"复制(&C)";
inline constexpr std::u16string_view paste = u"粘贴(&P)";
inline constexpr std::u16string_view remove = u"删除(&D)";
inline constexpr std::u16string_view selectAll = u"全选(&A)";

// The page's one line where the browser cannot run WebAssembly, and so
// nothing else of the window.
inline constexpr std::u16string_view noWebAssembly = u"这个浏览器不能运行 WebAssembly（或已将其关闭），本页无法转换。";

// The key a caption shows: the letter after '&' ("练习(&L)"), or the one
// in parentheses at its end ("输出 (S)"); 0 where it shows none.
constexpr char16_t keyOf(std::u16string_view caption)
{
    const std::size_t amp = caption.find(u'&');
    if (amp != std::u16string_view::npos && amp + 1 < caption.size())
        return caption[amp + 1];
    const std::size_t n = caption.size();
    return n >= 3 && caption[n - 1] == u')' && caption[n - 3] == u'(' ? caption[n - 2] : 0;
}

} // namespace captions

// The learning window's keys, each written once: the tabs' letters and the
// practice's as its captions show them, and the quiz's, whose controls
// show none. The key functions (practiceKey, quizKey) and the page's
// aria-keyshortcuts read them here.
namespace keys {

inline constexpr char16_t walk = captions::keyOf(captions::walkSteps);
inline constexpr char16_t practise = captions::keyOf(captions::practise);
inline constexpr char16_t quiz = captions::keyOf(captions::takeQuiz);
inline constexpr char16_t output = captions::keyOf(captions::outputAction);
inline constexpr char16_t push = captions::keyOf(captions::pushAction);
inline constexpr char16_t pop = captions::keyOf(captions::popAction);
inline constexpr char16_t discard = captions::keyOf(captions::discardAction);
inline constexpr char16_t newProblem = captions::keyOf(captions::newProblem);
inline constexpr char16_t textbook = captions::keyOf(captions::practiseTextbook);
inline constexpr char16_t program = captions::keyOf(captions::practiseProgram);
inline constexpr char16_t readBack = captions::keyOf(captions::practiseReading);
inline constexpr char16_t result = captions::keyOf(captions::resultCaption);
// Backspace, and Ctrl with undo's letter, as in a text box.
inline constexpr char16_t undo = u'\b';
inline constexpr char16_t controlUndo = u'Z';
// The quiz's options by their letters (as each option begins, A to D) and
// by their numbers, the next question, and the box 题组.
inline constexpr char16_t firstOption = u'A';
inline constexpr char16_t firstOptionNumber = u'1';
inline constexpr char16_t nextQuestion = u'N';
inline constexpr char16_t quizSet = u'G';
// The quiz's 复制试卷.
inline constexpr char16_t copySheet = u'P';

// A letter whichever its case; any other key as it is.
constexpr char16_t upper(char16_t key)
{
    return key >= u'a' && key <= u'z' ? static_cast<char16_t>(key - u'a' + u'A') : key;
}

static_assert(walk != 0 && practise != 0 && quiz != 0 && output != 0 && push != 0 && pop != 0 && discard != 0 &&
                  newProblem != 0 && textbook != 0 && program != 0 && readBack != 0 && result != 0,
              "every key's caption shows its key");

} // namespace keys
