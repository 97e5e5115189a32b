#pragma once

// The practice as a tab of the learning window, the same in every window:
// its letter, its keys and moves, each answered by PracticeSession and
// drawn by the window's view (show), which owns the controls. Base is the
// window's own kind of tab.

#include "words/tabs/learning_tab.h"
#include "words/practice/practice_session.h"

#include <cstdint>
#include <optional>
#include <string_view>

template <class Base> class PracticeTab : public Base {
public:
    const PracticeSession &session() const { return practice; }

    bool opensBy(char16_t key) const override { return practiceKey(key, false) == PracticeKey::Practise; }
    // → grades the step; the walk's other moves do nothing here.
    void move(WalkMove how) override
    {
        if (how == WalkMove::Next)
            route(PracticeKey::Next);
    }
    // The actions' keys; the tabs' letters are the window's.
    bool keyPressed(char16_t key, bool control) override
    {
        const PracticeKey asked = practiceActionKey(key, control);
        if (asked != PracticeKey::None)
            route(asked);
        return asked != PracticeKey::None;
    }

protected:
    PracticeTab(LearningFrame &owner, std::uint32_t seed) : frame(owner), practice(seed) {}

    // A key's or a button's request: a new problem for Form1 to convert as
    // if typed, the box 结果 to type in, or an action answered and drawn.
    void route(PracticeKey key)
    {
        if (key == PracticeKey::NewProblem)
            frame.convertProblem(practice.newProblem());
        else if (key == PracticeKey::Result)
            focusResultWhileReading();
        else if (const std::optional<PracticeShown> shown = practice.answer(key))
            show(*shown);
    }
    // 计算, or Enter in the box: the box's text graded while reading back.
    void enterResult(std::u16string_view typed)
    {
        if (const std::optional<PracticeShown> shown = practice.enter(typed))
            show(*shown);
    }
    virtual void show(const PracticeShown &shown) = 0;
    // E: the focus in the box, where a step of reading back waits for it.
    void focusResultWhileReading()
    {
        if (practice.shown().reading && practice.shown().acting)
            focusResult();
    }
    virtual void focusResult() = 0;

    LearningFrame &frame;
    PracticeSession practice;
};
