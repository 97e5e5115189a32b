#pragma once

// A practice step taken by its actions' keys, for the practice's tests:
// S 输出, R 入栈, C 出栈, Q 弃去.

#include "words/practice/practice.h"

#include <gtest/gtest.h>

#include <string_view>

inline void doStep(Practice &practice, std::string_view keys)
{
    for (char key : keys) {
        const PracticeAction action = key == 'S'   ? PracticeAction::Output
                                      : key == 'R' ? PracticeAction::Push
                                      : key == 'C' ? PracticeAction::Pop
                                                   : PracticeAction::Discard;
        ASSERT_TRUE(practice.act(action).changed) << "action " << key << " at step " << practice.step();
    }
}
