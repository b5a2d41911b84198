/*
 * Checks the order of the title cycle without showing it: a recording subclass logs the steps and
 * menu visits DemoLoop asks for, and the log is compared as one string. Quitting becomes an
 * exception that Run catches. Separate tests cover the limit on the cycle length and the counting
 * of demo files.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/frontend/menu_wrapper.h"
#include "tests/support/scratch_dir.h"

namespace {

struct TQuit {};

// The cycle with its steps and the menu replaced by a record: step calls
// listed in KeyedCalls end with a key, and the menu answers from MenuAnswers
// (1: quit).
class TRecordingWrapper : public TMenuWrapper {
 public:
  bool RunCycleStep(uint8_t step) override {
    Log.push_back(std::to_string(step));
    // Calls are counted from 1, whatever the step number: with {2}, the second step run ends with
    // a key.
    return KeyedCalls.count(++StepCalls) != 0;
  }
  int32_t RunMenu() override {
    Log.push_back("menu");
    // Running out of answers means quit, so a case still ends after its last listed answer.
    const int32_t answer = MenuAnswers.empty() ? 1 : MenuAnswers.front();
    if (!MenuAnswers.empty()) MenuAnswers.erase(MenuAnswers.begin());
    return answer;
  }
  [[noreturn]] void QuitGame() override { throw TQuit{}; }

  std::string Run(uint8_t skipFirst) {
    try {
      DemoLoop(skipFirst);
    } catch (const TQuit&) {
    }
    std::string out;
    for (const std::string& s : Log) out += (out.empty() ? "" : " ") + s;
    return out;
  }

  std::vector<std::string> Log;
  std::set<int> KeyedCalls;
  std::vector<int32_t> MenuAnswers;
  int StepCalls = 0;
};

}  // namespace

// In the third case, call 4 runs step 3 and its key opens the menu. Answer 0 resumes at step 4,
// the last of five, so call 6 is step 0; its key opens the menu again, which now quits.
TEST(DemoLoop, StepsFollowEachOtherAndAKeyOpensTheMenuThenTheNextStep) {
  struct Case {
    const char* what;
    uint8_t skipFirst;
    int32_t demos;
    std::set<int> keyed;
    std::vector<int32_t> answers;
    std::string expected;
  } cases[] = {
      {"skip-intro: the menu first, then the title picture", 1, 0, {2}, {0}, "menu 1 2 menu"},
      {"no demos: five steps, then the title intro again", 0, 0, {7}, {}, "0 1 2 3 4 0 1 menu"},
      {"a key during step 3 continues with step 4", 0, 0, {4, 6}, {0}, "0 1 2 3 menu 4 0 menu"},
      {"two numbered demos: seven steps", 0, 2, {9}, {}, "0 1 2 3 4 5 6 0 1 menu"},
  };
  for (const Case& c : cases) {
    TRecordingWrapper w;
    w.DemoFileCount = c.demos;
    w.KeyedCalls = c.keyed;
    w.MenuAnswers = c.answers;
    EXPECT_EQ(w.Run(c.skipFirst), c.expected) << c.what;
  }
}

TEST(DemoLoop, TheCycleLengthFitsAByteWhateverTheDemoCount) {
  TMenuWrapper w;
  // Five steps plus one per demo: 3 gives 8 and 250 gives 255, where the length stays for 251 and
  // 400.
  for (auto [demos, length] : {std::pair{0, 5}, {3, 8}, {250, 255}, {251, 255}, {400, 255}}) {
    w.DemoFileCount = demos;
    EXPECT_EQ(w.CycleLength(), length) << demos;
  }
}

TEST(DemoLoop, NumberedDemosCountUpToTheFirstGap) {
  TScratchDir dir(true);
  EXPECT_EQ(CountDemoFiles(), 0);
  dir.Write("Data/Demos/demo0.dmo", "x");
  dir.Write("Data/Demos/demo2.dmo", "x");
  // demo2 does not count until demo1 fills the gap.
  EXPECT_EQ(CountDemoFiles(), 1);
  dir.Write("Data/Demos/demo1.dmo", "x");
  EXPECT_EQ(CountDemoFiles(), 3);
}
