/*
 * Lays out one step of the walk as a flat list of drawing items in pixels. stepPicture takes what
 * is shown, and the wording, from the stage's controls, but takes stacks and trees from the step
 * itself. Places are given in twips; Drawing moves them to the picture's own origin, scales them
 * to the resolution and appends an item for each. The order of the calls is the order of painting,
 * so whatever must lie on top has to be added later.
 */
#include "words/walk/step_picture.h"

#include "words/captions.h"
#include "words/walk_layout.h"

#include <cmath>
#include <string_view>
#include <utility>

namespace {

namespace walk = layout::walk;

// What differs between the two columns: the left edge and the controls to read. Everything else is
// shared, so column draws either method from one of these.
struct ColumnParts {
    int left;
    StepStageControl heading, action, stack, trees, output, formBefore, formRead, formAfter;
};

constexpr ColumnParts programParts{walk::programColumn,
                                   StepStageControl::ProgramHeading,
                                   StepStageControl::ProgramAction,
                                   StepStageControl::ProgramStack,
                                   StepStageControl::ProgramTrees,
                                   StepStageControl::ProgramOutput,
                                   StepStageControl::ProgramFormBefore,
                                   StepStageControl::ProgramFormRead,
                                   StepStageControl::ProgramFormAfter};
constexpr ColumnParts textbookParts{walk::textbookColumn,
                                    StepStageControl::TextbookHeading,
                                    StepStageControl::TextbookAction,
                                    StepStageControl::TextbookStack,
                                    StepStageControl::TextbookTrees,
                                    StepStageControl::TextbookOutput,
                                    StepStageControl::TextbookFormBefore,
                                    StepStageControl::TextbookFormRead,
                                    StepStageControl::TextbookFormAfter};

// The items of one picture, each placed from the walk's twips.
class Drawing {
public:
    explicit Drawing(int dotsPerInch) : dpi(dotsPerInch) {}

    // For lengths and for places already measured from the picture's corner; at() takes off the
    // picture's origin first.
    int px(int twips) const { return layout::toPixels(twips, dpi); }
    // A place in the walk, in the picture's pixels; its right and bottom
    // edges rounded as its left and top are, so that neighbours meet.
    layout::Rect at(const layout::Rect &r) const
    {
        // Each edge is converted by itself and the size is the difference. Converting the width
        // alone could leave a one-pixel gap or overlap, while here a box's right edge and its
        // neighbour's left edge come from the same number.
        const int left = px(r.left - walk::picture.left);
        const int top = px(r.top - walk::picture.top);
        return {left, top, px(r.left + r.width - walk::picture.left) - left,
                px(r.top + r.height - walk::picture.top) - top};
    }
    // A stroke at least one pixel wide.
    int stroke(int twips) const { return px(twips) > 0 ? px(twips) : 1; }

    void text(const layout::Rect &place, std::u16string_view words, PictureAlign align = PictureAlign::Left,
              bool wrapped = false, PictureColour colour = pictureColours::ink, bool bold = false)
    {
        // Callers pass an empty view for a control that is hidden, and it adds no item.
        if (words.empty())
            return;
        PictureItem item;
        item.kind = PictureItem::Kind::Text;
        item.box = at(place);
        item.colour = colour;
        item.text = std::u16string(words);
        // A point is 1/72 inch, so a 9-point font would be 12 pixels high at 96 dots per inch and
        // 24 at 192.
        item.fontPixels = static_cast<int>(std::lround(layout::fontPoints * dpi / 72.0));
        item.bold = bold;
        item.wrapped = wrapped;
        item.align = align;
        items.push_back(std::move(item));
    }
    void shape(PictureItem::Kind kind, const layout::Rect &place, int strokeTwips, std::optional<PictureColour> fill)
    {
        PictureItem item;
        item.kind = kind;
        item.box = at(place);
        // The outline keeps the item's default colour, ink; without a fill only the outline is
        // drawn.
        item.stroke = stroke(strokeTwips);
        item.fill = fill;
        items.push_back(std::move(item));
    }
    void line(layout::Point from, layout::Point to)
    {
        // Each end goes through at() as an empty rectangle, so lines round just as the shapes they
        // join do. The size is signed: a line from x = 50 to x = 20 gets the width -30.
        const layout::Rect ends = at({from.x, from.y, 0, 0});
        const layout::Rect other = at({to.x, to.y, 0, 0});
        PictureItem item;
        item.kind = PictureItem::Kind::Line;
        item.box = {ends.left, ends.top, other.left - ends.left, other.top - ends.top};
        item.stroke = stroke(walk::thinStroke);
        items.push_back(std::move(item));
    }
    void dashedOutline(const layout::Rect &place)
    {
        // The kind stays the default, Box, and no fill is set, so what lies beneath the outline
        // still shows.
        PictureItem item;
        item.box = at(place);
        item.stroke = stroke(walk::outlineStroke);
        item.dashed = true;
        item.radius = px(walk::tree::outlineRadius);
        items.push_back(std::move(item));
    }

    int dpi;
    std::vector<PictureItem> items;
};

// A row of text with its character read marked by a box around it alone,
// as each window places the text's three parts.
void markedText(Drawing &d, const layout::Rect &row, std::u16string_view before, std::u16string_view read,
                std::u16string_view after, bool readShown)
{
    // The box read is two row heights wide, centred in the row. In a row 1000 wide and 100 high,
    // the text before ends at 400, the box spans 400 to 600 and the text after starts at 600.
    const int cell = row.height;
    // The inset is given for the height of the walk's main text row and scaled to this row's
    // height. Multiplying comes first because integer division would otherwise round the ratio
    // down, to 0 for a lower row.
    const int inset = cell * walk::readBoxInset / walk::text.height;
    // Aligned right so that its last character stands next to the box.
    d.text({row.left, row.top, row.width / 2 - cell, cell}, before, PictureAlign::Right);
    if (readShown) {
        const layout::Rect box{row.left + row.width / 2 - cell, row.top + inset, 2 * cell, cell - 2 * inset};
        d.shape(PictureItem::Kind::Box, box, walk::outlineStroke, std::nullopt);
        d.text(box, read, PictureAlign::Centre);
    }
    d.text({row.left + row.width / 2 + cell, row.top, row.width / 2 - cell, cell}, after);
}

// The stack's boxes upwards from the bottom of its place, the top one
// marked, with "← 栈顶" to its right.
void stackBoxes(Drawing &d, int columnLeft, const WalkStack &stack, bool operands)
{
    const int boxWidth = operands ? walk::reading::boxWidth : walk::boxWidth;
    // The first box is the stack's bottom and stands on the lower edge of the place; each turn
    // moves the edge up by one box height. An empty stack draws nothing, not even the label.
    int bottom = walk::stack.top + walk::stack.height;
    for (std::size_t i = 0; i < stack.boxes.size(); ++i) {
        const bool top = i + 1 == stack.boxes.size();
        const layout::Rect box{columnLeft + walk::stack.left, bottom - walk::boxHeight, boxWidth, walk::boxHeight};
        d.shape(PictureItem::Kind::Box, box, top ? walk::thickStroke : walk::thinStroke,
                top ? pictureColours::marked : pictureColours::paper);
        d.text(box, stack.boxes[i], PictureAlign::Centre, false, top ? pictureColours::markedInk : pictureColours::ink);
        if (top) {
            // The label gets what is left of the column to the right of the box.
            const int labelLeft = box.left + boxWidth + walk::gap;
            d.text({labelLeft, box.top, columnLeft + walk::columnWidth - labelLeft, box.height}, captions::stackTop);
        }
        bottom -= walk::boxHeight;
    }
}

// The trees in the stack's place, as each window draws them: lines under
// the shapes, the marked subtree's dashed outline, each shape's label.
void trees(Drawing &d, int columnLeft, const TreePicture &picture)
{
    // Tree coordinates count from the corner of the tree area, so lines, outline and shapes are
    // all moved by the same offset.
    const int left = columnLeft + walk::tree::area.left;
    const int top = walk::tree::area.top;
    const auto moved = [&](const layout::Rect &r) {
        return layout::Rect{left + r.left, top + r.top, r.width, r.height};
    };
    // Lines come first so that the filled shapes cover their ends; drawn later, they would run
    // across the nodes and their labels.
    for (const TreeLine &line : picture.lines)
        d.line({left + line.from.x, top + line.from.y}, {left + line.to.x, top + line.to.y});
    if (picture.outline)
        d.dashedOutline(moved(*picture.outline));
    for (const TreeShape &shape : picture.shapes) {
        const layout::Rect box = moved(shape.box);
        const int stroke = shape.marked ? walk::thickStroke : walk::thinStroke;
        const PictureColour fill = shape.marked ? pictureColours::marked : pictureColours::paper;
        switch (shape.kind) {
        case TreeShape::Kind::Node:
            d.shape(PictureItem::Kind::Ellipse, box, stroke, fill);
            d.text(box, shape.label, PictureAlign::Centre, false,
                   shape.marked ? pictureColours::markedInk : pictureColours::ink);
            break;
        case TreeShape::Kind::Cut: {
            // The box of a cut subtree holds the triangle and, beneath it, the label. The label
            // lies outside the fill, so it keeps the normal ink even when the triangle is marked.
            const int base = walk::tree::triangleHeight;
            d.shape(PictureItem::Kind::Triangle, {box.left, box.top, box.width, base}, stroke, fill);
            d.text({box.left, box.top + base, box.width, box.height - base}, shape.label, PictureAlign::Centre);
            break;
        }
        // A label alone, with no shape around it.
        case TreeShape::Kind::More: d.text(box, shape.label, PictureAlign::Centre); break;
        }
    }
}

void column(Drawing &d, const Screen<StepStageControl> &stage, const ColumnParts &parts, const WalkMethod *method,
            bool reading)
{
    // Only the left edge moves: both columns use the same places, given from a column's own edge.
    const auto inColumn = [&](const layout::Rect &r) {
        return layout::Rect{parts.left + r.left, r.top, r.width, r.height};
    };
    const auto shownText = [&](StepStageControl c) -> std::u16string_view {
        return stage[c].shown && stage[c].text ? std::u16string_view(*stage[c].text) : std::u16string_view();
    };
    // The parts before and after decide whether the row is drawn; the part read decides only
    // whether there is a box between them.
    if (stage[parts.formBefore].shown || stage[parts.formAfter].shown)
        markedText(d, inColumn(walk::reading::form), shownText(parts.formBefore), shownText(parts.formRead),
                   shownText(parts.formAfter), stage[parts.formRead].shown);
    d.text(inColumn(walk::heading), shownText(parts.heading), PictureAlign::Left, false, pictureColours::ink, true);
    d.text(inColumn(walk::action), shownText(parts.action), PictureAlign::Left, true);
    // The stage says whether a stack or tree is shown, but its content comes from the method, so
    // both are needed. With a null method the heading, action and output texts are still drawn.
    if (method && stage[parts.stack].shown)
        stackBoxes(d, parts.left, method->stack, reading);
    if (method && method->trees && stage[parts.trees].shown)
        trees(d, parts.left, *method->trees);
    d.text(inColumn(walk::output), shownText(parts.output), PictureAlign::Left, true);
}

} // namespace

StepPicture stepPicture(const Screen<StepStageControl> &stage, const WalkStep &step, int dotsPerInch)
{
    using Stage = StepStageControl;
    Drawing d(dotsPerInch);
    const auto shownText = [&](Stage c) -> std::u16string_view {
        return stage[c].shown && stage[c].text ? std::u16string_view(*stage[c].text) : std::u16string_view();
    };
    if (stage[Stage::Before].shown || stage[Stage::After].shown)
        markedText(d, walk::text, shownText(Stage::Before), shownText(Stage::Read), shownText(Stage::After),
                   stage[Stage::Read].shown);
    column(d, stage, programParts, &step.program, step.reading);
    // A step without a textbook method passes null, and its column then holds just the texts the
    // stage shows.
    column(d, stage, textbookParts, step.textbook ? &*step.textbook : nullptr, step.reading);
    d.text(walk::note, shownText(Stage::Note), PictureAlign::Left, true);
    // The size is converted as at() converts a right or bottom edge, so a place that reaches the
    // picture's edge ends exactly on it.
    return {d.px(walk::picture.width), d.px(walk::picture.height), std::move(d.items)};
}
