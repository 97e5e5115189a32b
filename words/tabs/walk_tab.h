#pragma once

// The walk as a tab of the learning window, the same in every window: its
// letter, the text it needs, and its moves taken by the cursor; the
// window's view draws each step and plays the timer (followMove). Base is
// the window's own kind of tab.

#include "words/tabs/learning_tab.h"
#include "words/practice/practice_session.h"
#include "words/walk/step_walk.h"

#include <cstddef>
#include <string_view>

template <class Base> class WalkTab : public Base {
public:
    std::size_t current() const { return cursor.current(); }
    bool playing() const { return cursor.playing(); }

    bool opensBy(char16_t key) const override { return practiceKey(key, false) == PracticeKey::Walk; }
    // There is no walk through nothing.
    bool opensOn(std::u16string_view text) const override { return !text.empty(); }
    void move(WalkMove how) override { followMove(cursor.move(how)); }
    // Ctrl+C, where no control takes it for a text of its own: the step
    // shown copied as a picture, as 复制图片 does.
    bool keyPressed(char16_t key, bool control) override
    {
        if (!control || (key != u'c' && key != u'C'))
            return false;
        copyPicture();
        return true;
    }
    void moveTo(std::size_t step) override { followMove(cursor.moveTo(step)); }
    void windowHidden() override
    {
        cursor.pause();
        followMove(false);
    }

protected:
    // After a move: the play timer and button as the cursor stands, and the
    // step drawn and said where it changed.
    virtual void followMove(bool moved) = 0;
    // The step shown on the clipboard as a picture (stepPicture), said as
    // every copy is.
    virtual void copyPicture() = 0;

    WalkCursor cursor;
};
