#pragma once

// The learning window's tabs, in the order their buttons stand, in every
// window: the walk through the steps, the practice, the quiz.
enum class LearningTabId { Walk, Practice, Quiz };
