#pragma once

// The learning window's tabs, in the order their buttons stand.
enum class LearningTabId { Walk, Practice, Quiz };
