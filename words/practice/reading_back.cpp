#include "words/practice/practice_session.h"

#include "words/captions.h"
#include "words/u16text.h"
#include "words/walk_layout.h"

// Reading the practised text's form back, as a mode of the practice.

// A made-up problem's form whole on one line at the default size: in the
// heading, "读回 " and "（教科书算法的后缀式）", thirteen characters at the
// font's size, and the form and a space at half of it; on the text's row,
// all but the character read on one side of its box.
static_assert(layout::walk::practice::readingHeading.width >= (13 * 2 + longestProblem + 1) * layout::fontPoints * 10);
static_assert(layout::walk::text.width / 2 - layout::walk::text.height >=
              (longestProblem - 1) * layout::fontPoints * 10);

PracticeShown PracticeSession::readBack()
{
    endTargeting();
    // A text whose form cannot be read back stays practised as it was; with
    // no text there is nothing to keep, and 换一题 then makes up a problem
    // to read back.
    if (!readsBack && !practisedText.empty()) {
        if (const std::optional<std::u16string> why = readingRefusal()) {
            lastShown.note = *why;
            lastShown.announcement = *why;
            return lastShown;
        }
    }
    readsBack = true;
    return start(practisedText);
}

PracticeMethod PracticeSession::readingMethod() const
{
    return finishedBy.value_or(PracticeMethod::Program);
}

const Practice &PracticeSession::readingSource()
{
    const PracticeMethod method = readingMethod();
    if (method == chosen)
        return *current;
    if (!readFrom)
        readFrom.emplace(practisedText, method);
    return *readFrom;
}

std::optional<std::u16string> PracticeSession::readingRefusal()
{
    const Practice &source = readingSource();
    if (!source.refusal().empty())
        return std::u16string(readingPracticeRefusal) + source.refusal().substr(practiceRefusal.size());
    return ReadingPractice::refusal(practiceMethodName(source.method()), source.form());
}

std::u16string PracticeSession::readingHeading()
{
    // The form whole up to a made-up problem's; a longer one cut as the
    // walk cuts a long entry: its end after "…".
    const Practice &source = readingSource();
    std::u16string heading = u"读回";
    if (source.refusal().empty()) {
        const std::u16string &form = source.form();
        const std::size_t shown = form.size() > longestProblem ? walkWritingCut.characters : form.size();
        heading += u" " + (form.size() > shown ? u"…" + form.substr(form.size() - shown) : form);
    }
    return heading + u"（" + std::u16string(practiceMethodName(source.method())) + u"的后缀式）";
}

PracticeShown PracticeSession::startReading()
{
    const std::optional<std::u16string> why = readingRefusal();
    readBackNow.reset();
    if (!why)
        readBackNow.emplace(practiceMethodName(readingMethod()), readingSource().form());
    PracticeFeedback opening;
    opening.note = why.value_or(u"");
    opening.announcement = std::u16string(captions::practice) + u"，" + readingHeading() + u"。" +
                           (why ? *why : readBackNow->prompt(true));
    return showReading(opening);
}

std::optional<PracticeShown> PracticeSession::enter(std::u16string_view typed)
{
    if (!readBackNow || readBackNow->finished())
        return std::nullopt;
    return graded(readBackNow->enter(typed));
}

PracticeShown PracticeSession::graded(const ReadingStepGrade &grade)
{
    PracticeFeedback feedback;
    feedback.note = grade.note;
    if (grade.refused) {
        feedback.announcement = grade.note;
        PracticeShown shown = showReading(feedback);
        // At an operand the box is emptied, and the focus goes to 入栈.
        shown.entryKept = !grade.pushWanted;
        lastShown = shown;
        return shown;
    }
    feedback.changed = true;
    feedback.announcement = stepNumber(readBackNow->step()) + grade.note + u"。" + readBackNow->prompt(true);
    recordRightSteps(readBackNow->rightSteps());
    return showReading(feedback);
}

PracticeShown PracticeSession::showReading(const PracticeFeedback &feedback)
{
    PracticeShown s;
    s.method = chosen;
    s.reading = true;
    s.heading = readingHeading();
    s.note = feedback.note;
    s.announcement = feedback.announcement;
    if (!readBackNow) {
        s.text = walkTextAround(practisedText, 0, walkContext);
        s.position = std::u16string(captions::practice);
        lastShown = s;
        return s;
    }
    const ReadingPractice &r = *readBackNow;
    // The form on the text's row, over both columns, whole up to a
    // made-up problem's; a longer one cut as the walk cuts each form. Once
    // it is read, the heading alone names it.
    if (!r.finished())
        s.text =
            walkTextAround(r.form(), r.step(), r.form().size() > longestProblem ? walkFormContext : longestProblem);
    s.position = r.position();
    s.acting = !r.finished();
    s.learnerShown = true;
    s.learner.row.action = r.finished() ? std::u16string() : r.prompt();
    s.learner.stack = r.stack();
    if (r.finished()) {
        // What the form means under the stack, as the walk's reading ends;
        // in the note the last step's grade, then the count, the meaning
        // and the first wrong step.
        const std::vector<std::u16string> summary = r.summary(walkWritingCut);
        s.learner.output = summary[1];
        s.note = summaryNote(feedback.changed ? feedback.note : u"", summary, 3);
        if (feedback.changed)
            s.announcement = summaryHeard(r.stepCount(), feedback.note, r.summary());
    }
    lastShown = s;
    return s;
}
