// Which tab of the learning window is open, and where the text, the
// conversions and the keys go: the same in every window.

#include "words/tabs/learning_tabs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A tab that writes down what it is asked, opened by its letter, taking
// one key of its own, and showing any text or only one that is not empty.
class RecordingTab : public LearningTab {
public:
    RecordingTab(std::string tabName, char16_t tabLetter, char16_t ownKey, bool textNeeded,
                 std::vector<std::string> &calls)
        : name(std::move(tabName)), letter(tabLetter), own(ownKey), needsText(textNeeded), log(calls)
    {
    }

    bool opensBy(char16_t key) const override { return key == letter; }
    bool opensOn(std::u16string_view text) const override { return !needsText || !text.empty(); }
    void enter(std::u16string_view text) override { record("enter", text); }
    void leave() override { record("leave"); }
    void converted(std::u16string_view text) override { record("converted", text); }
    void move(WalkMove) override { record("move"); }
    bool keyPressed(char16_t key, bool) override
    {
        if (key != own)
            return false;
        record("key");
        return true;
    }
    void moveTo(std::size_t step) override { record("moveTo " + std::to_string(step)); }
    bool holdsWindow() const override { return holding; }
    void keptOpen() override { record("kept open"); }

    bool holding = false;

private:
    void record(const std::string &what, std::u16string_view text = {})
    {
        log.push_back(name + " " + what + (text.empty() ? "" : " " + std::string(text.begin(), text.end())));
    }

    std::string name;
    char16_t letter, own;
    bool needsText;
    std::vector<std::string> &log;
};

class LearningTabsTest : public ::testing::Test {
protected:
    LearningTabsTest() : tabs([this](LearningTabId open) { selected.push_back(open); })
    {
        tabs.add(walk);
        tabs.add(practice);
        tabs.add(quiz);
        calls.clear();
        selected.clear();
    }

    std::vector<std::string> calls;
    std::vector<LearningTabId> selected;
    RecordingTab walk{"walk", u'z', u'x', true, calls};
    RecordingTab practice{"practice", u'l', u's', false, calls};
    RecordingTab quiz{"quiz", u'k', u'a', false, calls};
    LearningTabs tabs;
};

TEST(LearningTabs, EachTabAddedIsHiddenUntilItOpens)
{
    std::vector<std::string> calls;
    RecordingTab walk{"walk", u'z', u'x', true, calls};
    RecordingTab quiz{"quiz", u'k', u'a', false, calls};
    std::vector<LearningTabId> selected;
    LearningTabs tabs([&](LearningTabId open) { selected.push_back(open); });
    tabs.add(walk);
    tabs.add(quiz);
    EXPECT_EQ(calls, (std::vector<std::string>{"walk leave", "quiz leave"}));
    EXPECT_EQ(tabs.current(), LearningTabId::Walk);
    EXPECT_EQ(selected.back(), LearningTabId::Walk);
}

TEST_F(LearningTabsTest, OpensATabOnlyOnATextItCanShowAndTheOneBeforeLeaves)
{
    EXPECT_FALSE(tabs.open(LearningTabId::Walk, u""));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(tabs.open(LearningTabId::Practice, u""));
    EXPECT_TRUE(tabs.open(LearningTabId::Quiz, u"a+b"));
    EXPECT_EQ(calls, (std::vector<std::string>{"walk leave", "practice enter", "practice leave", "quiz enter a+b"}));
    EXPECT_EQ(selected, (std::vector<LearningTabId>{LearningTabId::Practice, LearningTabId::Quiz}));
    EXPECT_EQ(tabs.text(), u"a+b");
    // Opened again, the open tab starts again without leaving.
    calls.clear();
    EXPECT_TRUE(tabs.open(LearningTabId::Quiz, u"a*b"));
    EXPECT_EQ(calls, (std::vector<std::string>{"quiz enter a*b"}));
}

TEST_F(LearningTabsTest, ARequestKeepsTheOpenTabWhereItIsTheOneAskedForOrTheOtherCannotShowTheText)
{
    tabs.open(LearningTabId::Practice, u"");
    calls.clear();
    selected.clear();
    tabs.request(LearningTabId::Practice);
    tabs.request(LearningTabId::Walk, 4);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(tabs.current(), LearningTabId::Practice);
    // The buttons are told again: a click may have pressed the wrong one in.
    EXPECT_EQ(selected, (std::vector<LearningTabId>{LearningTabId::Practice, LearningTabId::Practice}));
}

TEST_F(LearningTabsTest, ARequestOpensTheTabOnTheWindowsTextAtTheStepAsked)
{
    tabs.open(LearningTabId::Quiz, u"a-b");
    calls.clear();
    tabs.request(LearningTabId::Walk, 4);
    tabs.request(LearningTabId::Practice);
    EXPECT_EQ(calls, (std::vector<std::string>{"quiz leave", "walk enter a-b", "walk moveTo 4", "walk leave",
                                               "practice enter a-b"}));
}

TEST_F(LearningTabsTest, AConversionGoesToTheOpenTabOrHidesTheWindowWhereItCannotShowIt)
{
    tabs.open(LearningTabId::Walk, u"a");
    calls.clear();
    EXPECT_TRUE(tabs.converted(u"b*c"));
    EXPECT_FALSE(tabs.converted(u""));
    EXPECT_EQ(calls, (std::vector<std::string>{"walk converted b*c"}));
    // What the window is about is the last conversion, shown or not.
    EXPECT_EQ(tabs.text(), u"");
}

TEST_F(LearningTabsTest, AKeyGoesToTheOpenTabFirstThenWithoutCtrlToTheTabsLetters)
{
    tabs.open(LearningTabId::Practice, u"a+b");
    calls.clear();
    EXPECT_TRUE(tabs.keyPressed(u's', false));
    EXPECT_FALSE(tabs.keyPressed(u'x', false)) << "another tab's own key";
    EXPECT_FALSE(tabs.keyPressed(u'k', true)) << "a tab's letter with Ctrl";
    EXPECT_TRUE(tabs.keyPressed(u'k', false));
    EXPECT_EQ(calls, (std::vector<std::string>{"practice key", "practice leave", "quiz enter a+b"}));
    EXPECT_EQ(tabs.current(), LearningTabId::Quiz);
}

// A question waiting keeps the quiz: every other tab asked for, by a
// button, a letter, a tab's request or Form1 (the window closed too), shows
// the quiz again saying why; the quiz itself opens again as it would.
TEST_F(LearningTabsTest, ATabHoldingTheWindowKeepsItWhateverAsksForAnother)
{
    tabs.open(LearningTabId::Quiz, u"a-b");
    quiz.holding = true;
    calls.clear();
    selected.clear();
    tabs.request(LearningTabId::Walk, 4);
    EXPECT_TRUE(tabs.keyPressed(u'l', false));
    EXPECT_TRUE(tabs.open(LearningTabId::Practice, u"c*d"));
    EXPECT_TRUE(tabs.open(LearningTabId::Walk, u"")) << "shown though the walk has nothing to show";
    EXPECT_EQ(calls, (std::vector<std::string>(4, "quiz kept open")));
    EXPECT_EQ(selected, (std::vector<LearningTabId>(4, LearningTabId::Quiz)));
    EXPECT_EQ(tabs.current(), LearningTabId::Quiz);
    calls.clear();
    tabs.open(LearningTabId::Quiz, u"e");
    EXPECT_EQ(calls, (std::vector<std::string>{"quiz enter e"}));
    // Let go, the others open again.
    quiz.holding = false;
    calls.clear();
    tabs.request(LearningTabId::Walk, 4);
    EXPECT_EQ(calls, (std::vector<std::string>{"quiz leave", "walk enter e", "walk moveTo 4"}));
}

} // namespace
