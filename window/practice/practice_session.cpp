/*
 * Turns the learner's keys and actions into moves on one current practice, and each outcome into
 * the record a window draws. start replaces the current practice, and choose goes through it, so
 * another method begins the same text afresh. act, undo and next hand the practice's feedback to
 * show, which builds the record and keeps a copy as the last one shown. These three dereference
 * the current practice, so one must have been started first; answer checks that for its callers.
 */
#include "window/practice/practice_session.h"

#include "window/captions.h"
#include "window/explain/step_table.h"
#include "window/u16text.h"

PracticeKey practiceKey(char16_t key, bool control)
{
    // With Control held only Z counts, so Ctrl+C is not taken for Pop. Without it, Z asks for the
    // walk and Backspace takes a step back.
    if (control)
        return key == u'z' || key == u'Z' ? PracticeKey::Undo : PracticeKey::None;
    switch (key) {
    case u's':
    case u'S': return PracticeKey::Output;
    case u'r':
    case u'R': return PracticeKey::Push;
    case u'c':
    case u'C': return PracticeKey::Pop;
    case u'q':
    case u'Q': return PracticeKey::Discard;
    case u'h':
    case u'H': return PracticeKey::NewProblem;
    case u'j':
    case u'J': return PracticeKey::Textbook;
    case u'b':
    case u'B': return PracticeKey::Program;
    case u'z':
    case u'Z': return PracticeKey::Walk;
    case u'l':
    case u'L': return PracticeKey::Practise;
    case u'\b': return PracticeKey::Undo;
    default: return PracticeKey::None;
    }
}

PracticeKey practiceActionKey(char16_t key, bool control)
{
    const PracticeKey asked = practiceKey(key, control);
    return asked == PracticeKey::Walk || asked == PracticeKey::Practise ? PracticeKey::None : asked;
}

PracticeSession::PracticeSession(std::uint32_t seed) : problems(seed) {}

PracticeShown PracticeSession::start(std::u16string_view text)
{
    // Steps done right count towards harder problems once, whatever comes
    // after them.
    practisedText = text;
    current.emplace(practisedText, chosen);
    rightRecorded = 0;
    // What the first step asks stands in the learner's column; the note
    // says only why a text is not practised.
    PracticeFeedback opening;
    opening.note = current->refusal();
    opening.announcement = std::u16string(captions::practice) + u"，" + std::u16string(practiceMethodName(chosen)) +
                           u"。" + current->prompt();
    return show(opening);
}

PracticeShown PracticeSession::choose(PracticeMethod method)
{
    chosen = method;
    return start(practisedText);
}

PracticeShown PracticeSession::act(PracticeAction action)
{
    return show(current->act(action));
}

PracticeShown PracticeSession::undo()
{
    return show(current->undo());
}

PracticeShown PracticeSession::next()
{
    PracticeShown shown = show(current->next());
    // Read after current->next() has run, and only the growth is passed on: with 2 steps recorded
    // and 3 now right, 1 is added. start sets the mark back to 0 because a new practice counts
    // from its own beginning.
    problems.recordRightSteps(current->rightSteps() - rightRecorded);
    rightRecorded = current->rightSteps();
    return shown;
}

std::optional<PracticeShown> PracticeSession::answer(PracticeKey key)
{
    // Handled ahead of the check below because choose builds a practice itself, while the other
    // keys need one that exists.
    if (key == PracticeKey::Textbook || key == PracticeKey::Program)
        return choose(key == PracticeKey::Textbook ? PracticeMethod::Textbook : PracticeMethod::Program);
    if (!current)
        return std::nullopt;
    switch (key) {
    case PracticeKey::Output: return act(PracticeAction::Output);
    case PracticeKey::Push: return act(PracticeAction::Push);
    case PracticeKey::Pop: return act(PracticeAction::Pop);
    case PracticeKey::Discard: return act(PracticeAction::Discard);
    case PracticeKey::Undo: return undo();
    case PracticeKey::Next: return next();
    default: return std::nullopt;
    }
}

std::u16string PracticeSession::newProblem()
{
    return problems.next();
}

PracticeShown PracticeSession::show(const PracticeFeedback &feedback)
{
    const Practice &p = *current;
    PracticeShown s;
    s.method = chosen;
    s.heading = std::u16string(captions::practice) + u"：" + std::u16string(practiceMethodName(chosen));
    s.position = p.refusal().empty() ? p.position() : std::u16string(captions::practice);
    s.acting = p.refusal().empty() && !p.finished();
    if (p.refusal().empty()) {
        s.text = p.text();
        s.learner.row.action = p.finished() ? std::u16string() : p.prompt();
        s.learner.stack = walkStackOf(lastCharacters(p.stack()));
        s.learner.output = walkOutputLine(lastCharacters(p.output()));
    } else {
        // A refused text leaves the learner's column empty and is shown from its beginning, with
        // the reason in the note.
        s.text = walkTextAround(practisedText, 0, walkContext);
    }
    s.note = feedback.note;
    s.announcement = feedback.announcement;
    if (p.finished()) {
        const StepWalk walk(practisedText);
        s.ending = walk.step(walk.conversionStepCount());
        const std::vector<std::u16string> summary = p.summary();
        // Once finished, the summary takes the place of the feedback's note. Its first entry is
        // read unconditionally, so it must not be empty; the entries after it are the wrong steps.
        s.note = summary.front();
        // As many wrong steps as the note holds whole; all are heard.
        constexpr std::size_t shownMistakes = 1;
        for (std::size_t i = 1; i < summary.size() && i <= shownMistakes; ++i)
            s.note += u"；" + summary[i];
        // With 4 entries, the first and one wrong step are already in the note, so this adds that
        // 4 - 1 - 1 = 2 more were wrong.
        if (summary.size() > shownMistakes + 1)
            s.note += u"；另有 " + decimal(static_cast<std::int64_t>(summary.size() - 1 - shownMistakes)) + u" 步不对";
        // Keeps the feedback's first sentence, up to and including its 。, and puts the whole
        // summary after it. Without a 。, find gives npos, npos + 1 wraps to 0, and the summary is
        // heard alone.
        if (feedback.changed)
            s.announcement =
                feedback.announcement.substr(0, feedback.announcement.find(u'。') + 1) + joined(summary, u"。");
    }
    lastShown = s;
    return s;
}
