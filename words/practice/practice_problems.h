#pragma once

// Problems made up for the practice, as a teacher would set them: each is
// valid for both methods and converts whole, has 5 to 25 characters, uses
// both priorities and often parentheses, and on at least four in five of
// them the two methods' postfix forms differ, which is the lesson. The
// first few are short; they grow as the learner's steps come out right. No
// two in a row are the same.

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

inline constexpr std::size_t shortestProblem = 5;
inline constexpr std::size_t longestProblem = 25;

// What a problem must be like: its length, whether its operands are
// digits (else letters), and whether both methods' postfix forms must read
// back as one expression, with a value for digits.
struct ProblemShape {
    std::size_t shortest = shortestProblem;
    std::size_t longest = longestProblem;
    bool digits = false;
    bool readsBack = false;
};

// The same seed makes the same problems with every standard library.
class ProblemSource {
public:
    explicit ProblemSource(std::uint32_t seed);

    // The next problem, as long as the steps done right so far call for.
    std::u16string next();
    // The same for reading back: both forms read back whole, and more than
    // half of these problems are of digits.
    std::u16string nextToReadBack();
    // The next problem of that shape, within 5 to 25 characters.
    std::u16string next(const ProblemShape &shape);
    // A number below `bound`, from the same draws.
    std::size_t below(std::size_t bound);
    // Told of steps done right, in any practice: the problems grow with them.
    void recordRightSteps(std::size_t steps) { rightSteps += steps; }

    // The longest a problem may be now.
    std::size_t longestNow() const;

private:
    std::u16string candidate(std::size_t operands, bool digits);

    std::mt19937 random;
    std::u16string last;
    std::size_t rightSteps = 0;
};
