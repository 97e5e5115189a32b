#pragma once

// Where everything of the walk through the steps sits, in twips from its
// top-left corner at its default size, as the main window's layout is
// given; each window turns them into its own units, scaled by walkScale as
// the walk grows. Two columns side by side, this program's on the left and
// the textbook method's on the right, each read top to bottom: its heading,
// what the step did, its stack drawn as a column of boxes with the top
// marked, and the output so far. Above them the text with the character
// read marked (reading the forms back, each column's form in its place);
// below them the note, the timeline with its marks and the buttons. Every
// text is in the window's own font.

#include "words/layout.h"

#include <cstddef>

namespace layout::walk {

inline constexpr int width = 9600;
inline constexpr int height = 8640;

// Above everything, the tabs that switch between walking through the steps,
// practising them and the quiz; left of where the practice's methods stand.
inline constexpr Rect walkTab{240, 90, 1740, 420};
inline constexpr Rect practiceTab{2040, 90, 1160, 420};
inline constexpr Rect quizTab{3260, 90, 1160, 420};
// Each caption whole on its tab: "逐步演示(Z)", four characters at the
// font's size and three at half of it; "练习(L)" and "测验(K)", two and three.
static_assert(walkTab.width * 2 >= (4 * 2 + 3) * fontPoints * 20 + 2 * 120);
static_assert(quizTab.width * 2 >= (2 * 2 + 3) * fontPoints * 20 + 2 * 120);
static_assert(quizTab.left + quizTab.width + 120 <= 4540, "clear of the practice's choices");

inline constexpr Rect text{240, 570, 9120, 480};
// The character read is marked by a box around it alone, in the text's own
// face, size and colour; the box stays inside its row, clear of the heading
// under it.
inline constexpr int readBoxInset = 45;

// The columns' left edges; every column place below is from its left edge.
inline constexpr int programColumn = 240;
inline constexpr int textbookColumn = 5040;
inline constexpr int columnWidth = 4320;
inline constexpr Rect heading{0, 1080, 4320, 360};
inline constexpr Rect action{0, 1470, 4320, 1020};
// The stack's boxes are stacked upwards from the bottom of this place, each
// at least 1.6 times as tall as the font's line; the top one is marked to
// its right.
inline constexpr Rect stack{0, 2550, 4320, 2700};
inline constexpr int boxWidth = 720;
inline constexpr int boxHeight = 540;
inline constexpr int stackBoxes = stack.height / boxHeight;
// Every glyph whole in its box: 1.6 times the font's size, 20 twips a point.
static_assert(boxHeight * 10 >= 16 * fontPoints * 20);
// Three lines: a verdict on a form read back, its entry cut at the start
// (walkWritingCut), is whole in it.
inline constexpr Rect output{0, 5280, 4320, 1020};

// Three lines: both forms' verdicts read back are whole in it.
inline constexpr Rect note{240, 6330, 9120, 990};
inline constexpr Rect timeline{240, 7350, 9120, 420};
// Under the timeline, a mark at the step where the methods part: its
// arrow a little left of where the timeline's thumb stands at that step.
inline constexpr Rect partingMark{240, 7770, 9120, 330};
inline constexpr int partingMarkWidth = 1500;
inline constexpr int partingMarkArrow = 120;
// Beside it, a mark at the step where reading the forms back begins.
inline constexpr int readingMarkWidth = 1500;
inline constexpr Rect previous{240, 8130, 1260, 480};
inline constexpr Rect play{1620, 8130, 1260, 480};
inline constexpr Rect next{3000, 8130, 1260, 480};
inline constexpr Rect position{4380, 8130, 3660, 480};
inline constexpr Rect close{8160, 8130, 1200, 480};
// 复制图片, at the right end of the tabs' row, where the practice's and the
// quiz's own controls stand when they show: four characters whole on it.
inline constexpr Rect copyPicture{7860, 90, 1500, 420};
static_assert(copyPicture.width >= 4 * fontPoints * 20 + 2 * 120);
static_assert(copyPicture.left >= quizTab.left + quizTab.width + 120);
// The position whole at its longest, "转换 第 32768 / 32768 步": five
// characters at the font's size and thirteen at half of it.
static_assert(position.width * 2 >= (5 * 2 + 13) * fontPoints * 20);

// Practising the steps, in the same window: the method practised on the
// tabs' row; the learner's own column in this program's column's place,
// headed by the method; in the textbook's column's place the actions, each
// a large target with its key on it, then taking one back and a new
// problem. The note says each grade; the timeline and the moves but 下一步
// give way, and 下一步 grades the step.
namespace practice {
inline constexpr Rect textbookChoice{4540, 90, 1980, 420};
inline constexpr Rect programChoice{6580, 90, 1420, 420};
inline constexpr Rect readingChoice{8060, 90, 1300, 420};
inline constexpr Rect outputButton{5040, 1080, 2100, 840};
inline constexpr Rect pushButton{7260, 1080, 2100, 840};
inline constexpr Rect popButton{5040, 2040, 2100, 840};
inline constexpr Rect discardButton{7260, 2040, 2100, 840};
inline constexpr Rect undoButton{5040, 3000, 2100, 480};
// In the moves' row, where 上一步 and 播放 stand in the walk: there at the
// end too, when both columns show.
inline constexpr Rect newProblemButton{240, 8130, 2640, 480};
// The note takes the timeline's room too, which gives way here: the last
// step's grade and the summary below it are whole in it.
inline constexpr Rect note{240, 6330, 9120, 1740};
static_assert(note.top == walk::note.top && note.top + note.height <= newProblemButton.top);
// Each caption whole on its button: "教科书算法(J)", five characters at the
// font's size and three at half of it; "本程序(B)", three and three;
// "读回(D)", two and three.
static_assert(textbookChoice.width * 2 >= (5 * 2 + 3) * fontPoints * 20 + 2 * 120);
static_assert(programChoice.width * 2 >= (3 * 2 + 3) * fontPoints * 20 + 2 * 120);
static_assert(readingChoice.width * 2 >= (2 * 2 + 3) * fontPoints * 20 + 2 * 120);
static_assert(readingChoice.left + readingChoice.width <= 9360);

// Reading the form back: the heading over both columns, since it names the
// form and its method; in the textbook's column's place 入栈, then the box
// 结果 under its caption, as wide as the column, then 计算, each at least
// 44 pixels tall at 96 dots per inch.
inline constexpr Rect readingHeading{240, 1080, 9120, 360};
inline constexpr Rect readPushButton{5040, 1470, 2100, 840};
inline constexpr Rect resultCaption{5040, 2430, 4320, 360};
inline constexpr Rect resultBox{5040, 2820, 4320, 840};
inline constexpr Rect computeButton{5040, 3780, 2100, 840};
static_assert(resultBox.height >= 44 * 15 && computeButton.height >= 44 * 15 && readPushButton.height >= 44 * 15);
} // namespace practice

// The quiz, in the same window: the set's box where the practice's choices
// stand; the question in three lines over both columns; the four options,
// each a wide target a line and a half tall; the grade under them, four
// lines tall; then the next question and the result's copies. The
// position and the close button stay in the moves' row.
namespace quiz {
// The set: the box 题组 with its number at the row's right end, its caption
// to its left; five digits whole in it.
inline constexpr Rect setCaption{6720, 90, 1320, 420};
inline constexpr Rect setBox{8160, 90, 1200, 420};
static_assert(setBox.width >= 5 * fontPoints * 10 + 2 * 120);
inline constexpr Rect question{240, 570, 9120, 1440};
inline constexpr Rect firstOption{240, 2130, 9120, 720};
inline constexpr int optionStep = 840;
inline constexpr Rect note{240, 5490, 9120, 1440};
inline constexpr Rect nextButton{240, 7050, 1500, 480};
inline constexpr Rect copyResultButton{1860, 7050, 1740, 480};
// The page's alone: its address with the set's number.
inline constexpr Rect copyLinkButton{3720, 7050, 1740, 480};
// The teacher's 复制试卷 at the row's right end, under the options' right
// edge, clear of the page's 复制链接 so that every window has it in one
// place.
inline constexpr Rect copySheetButton{7620, 7050, 1740, 480};
static_assert(copySheetButton.left + copySheetButton.width == firstOption.left + firstOption.width);
static_assert(copySheetButton.left >= copyLinkButton.left + copyLinkButton.width);
inline constexpr Rect optionAt(int option)
{
    return {firstOption.left, firstOption.top + option * optionStep, firstOption.width, firstOption.height};
}
// An option's text this far inside its edge: the focus outline goes
// around the whole option, inside its border, and never through its
// letter.
inline constexpr int optionTextInset = 180;
static_assert(optionAt(3).top + optionAt(3).height <= note.top);
// An option at least 44 pixels tall at 96 dots per inch, as a finger needs.
static_assert(firstOption.height >= 44 * 15);
} // namespace quiz

// A step copied as a picture for a slide: the walk's drawing of it, from
// the text's row to the note, with the walk's left and right margins and
// as much room above and below; none of the tabs, the timeline or the
// buttons. Both sizes a whole number of pixels at 96 dots per inch, so
// that the picture at 192 is twice as large.
inline constexpr Rect picture{0, text.top - 240, width, note.top + note.height + 240 - (text.top - 240)};
static_assert(picture.width % 15 == 0 && picture.height % 15 == 0);

// Between the main window and the walk beside or below it.
inline constexpr int gap = 120;

// Playing, a step a second: the time between two beats of the play timer,
// in milliseconds.
inline constexpr int playInterval = 1000;

// The drawings' strokes, grown with the walk as every place is: a tree's
// lines and shapes; the dashed outline around the marked subtree; and the
// marked shape of a tree, or the stack's top box, three times as thick.
inline constexpr int thinStroke = 15;
inline constexpr int outlineStroke = 2 * thinStroke;
inline constexpr int thickStroke = 45;

// Reading the forms back: each column's form, with the character read
// marked, on the text's row; the operand stack's boxes as wide as an
// entry's reading needs.
namespace reading {
inline constexpr Rect form{0, 570, 4320, 480};
inline constexpr int boxWidth = 3000;
} // namespace reading

// At the walk's last step each column's stack gives its place to the trees
// of its form's entries: a node's circle holds one glyph whole, a level
// below the next; a subtree cut off is a triangle with its reading under
// it, which reaches into the level below. As many levels are drawn as fit,
// and as many of the top entries as fit side by side.
namespace tree {
inline constexpr Rect area = stack;
inline constexpr int nodeSize = 420;
inline constexpr int levelStep = 620;
inline constexpr int levels = 4;
inline constexpr int triangleHeight = 360;
inline constexpr int labelHeight = 360;
// The least room between two neighbours on a level, and between trees.
inline constexpr int gap = 120;
inline constexpr int treeGap = 360;
// The outline around the marked subtree, outside its shapes, its corners
// rounded.
inline constexpr int outlineMargin = 60;
inline constexpr int outlineRadius = 120;
// A triangle's label: its reading's first characters, then "…".
inline constexpr std::size_t labelCharacters = 4;
// A glyph whole in its circle: the square inside the circle as tall as the
// font's size, 20 twips a point; a complete tree of four levels as wide as
// a column.
static_assert(nodeSize * nodeSize >= 2 * (fontPoints * 20) * (fontPoints * 20));
static_assert(8 * nodeSize + 7 * gap <= area.width);
static_assert((levels - 1) * levelStep + triangleHeight + labelHeight + 2 * outlineMargin <= area.height);
static_assert(levelStep - nodeSize >= 180, "room for the lines between levels");
} // namespace tree

} // namespace layout::walk

namespace layout {

// How much the walk is drawn larger than its default size in a client
// area of the given size, both in the caller's pixels (the default size
// being width and height at the same resolution): as much as fits both
// ways, never smaller.
double walkScale(int areaWidth, int areaHeight, int defaultWidth, int defaultHeight);

// Where a window of the given size goes beside the main window: to its
// right, else below it, else to its left, else above it, the first that
// fits the screen whole; where none does, as close to the right as the
// screen allows. In one unit, any: the caller's pixels.
Point walkPlace(const Rect &mainWindow, int walkWidth, int walkHeight, const Rect &screen, int gapPixels);

// The left edges of the timeline's two marks, in the caller's pixels: each
// with its arrow (arrowPixels in from its left edge) under the thumb's
// centre at its step, kept within the row; the reading's mark, which comes
// later, moved right of the parting's where the two would meet. A mark
// without a centre is not shown and its edge means nothing.
struct TimelineMarks {
    int parting = 0;
    int reading = 0;
};
TimelineMarks timelineMarks(const int *partingCentre, int partingWidth, const int *readingCentre, int readingWidth,
                            int arrowPixels, int rowLeft, int rowRight);

} // namespace layout
