/*
 * Checks the order in which sequences and batches run their commands, how a failure comes out, and
 * how Command::Create fills a command's fields. A Step writes to the fixture's journal and can be
 * held at a gate or told to fail, and Await records in a Runner how the run ended. The tests count
 * on a task running at once up to its first open gate, and on TrySetResult resuming the waiter
 * before it returns.
 */
#include "contracts/home/commands/Command.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/CompletionSource.h"
#include "engine/di/Container.h"
#include "engine/di/DiError.h"
#include "engine/testing/TestApp.h"
#include "home/commands/CommandsBatch.h"
#include "home/commands/CommandsSequence.h"

namespace Utils::Commands {
namespace {

using Journal = std::vector<std::string>;

// Logs its start and end; waits for `gate` when one is set and fails when told to.
class Step final : public Command {
public:
    // Keeps only a reference to the journal, so the journal must outlive the step.
    Step(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    engine::Task<> Execute() override {
        journal_.push_back(name_ + " start");
        if (gate) co_await gate->GetTask();
        // Comes after the start entry and the gate, so a failed step leaves a start without an end
        // in the journal.
        if (fails) throw std::runtime_error(name_ + " failed");
        journal_.push_back(name_ + " end");
    }
    std::shared_ptr<engine::CompletionSource<>> gate;
    bool fails = false;

private:
    Journal& journal_;
    std::string name_;
};

// Await writes into the same Runner that holds its task, so the Runner must stay in place until
// the task has ended.
struct Runner {
    engine::Task<> task;
    bool done = false;
    std::string error;
};

// Turns a failure into text the test can compare. done is set in both cases, so success means done
// with an empty error.
engine::Task<> Await(Command& command, Runner& runner) {
    try {
        co_await command.Execute();
    } catch (const std::exception& e) {
        runner.error = e.what();
    }
    runner.done = true;
}

class CommandsTest : public ::testing::Test {
protected:
    // A gated step logs its start and then waits until the test completes its gate.
    std::shared_ptr<Step> MakeStep(const std::string& name, bool gated = false) {
        auto step = std::make_shared<Step>(journal, name);
        if (gated) step->gate = std::make_shared<engine::CompletionSource<>>();
        return step;
    }

    engine::testing::TestApp app;
    Journal journal;
};

TEST_F(CommandsTest, EmptyWrappersCompleteAtOnce) {
    CommandsBatch batch;
    CommandsSequence sequence;
    for (Command* command : std::vector<Command*>{&batch, &sequence}) {
        Runner runner;
        runner.task = Await(*command, runner);
        EXPECT_TRUE(runner.done);
        EXPECT_EQ(runner.error, "");
    }
}

TEST_F(CommandsTest, AddChainsOnTheSameWrapper) {
    CommandsSequence sequence;
    auto a = MakeStep("a");
    auto b = MakeStep("b");
    // Compares addresses: if Add returned a copy, the commands chained after the first would be
    // lost.
    EXPECT_EQ(&sequence.Add(a).Add(b), &sequence);
    Runner runner;
    runner.task = Await(sequence, runner);
    EXPECT_EQ(journal, (Journal{"a start", "a end", "b start", "b end"}));
    // Null is refused when it is added, not later when the sequence runs.
    EXPECT_THROW(sequence.Add(nullptr), std::invalid_argument);
}

TEST_F(CommandsTest, SequenceWaitsForEachAndStopsAtAFailure) {
    CommandsSequence sequence;
    auto first = MakeStep("first", true);
    auto second = MakeStep("second");
    second->fails = true;
    sequence.Add(first).Add(second).Add(MakeStep("third"));
    Runner runner;
    runner.task = Await(sequence, runner);
    // Only the first step has started, because the sequence is still waiting for its gate.
    EXPECT_EQ(journal, (Journal{"first start"}));
    first->gate->TrySetResult();
    EXPECT_TRUE(runner.done);
    EXPECT_EQ(runner.error, "second failed");
    EXPECT_EQ(journal, (Journal{"first start", "first end", "second start"})) << "third never starts";
}

TEST_F(CommandsTest, SequenceRunsACommandAddedWhileItRuns) {
    CommandsSequence sequence;
    auto first = MakeStep("first", true);
    sequence.Add(first);
    Runner runner;
    runner.task = Await(sequence, runner);
    // The sequence is waiting at position 0 of a list of one. This addition makes the size 2, so
    // the loop goes on to position 1 instead of ending.
    sequence.Add(MakeStep("late"));
    first->gate->TrySetResult();
    EXPECT_TRUE(runner.done);
    EXPECT_EQ(journal, (Journal{"first start", "first end", "late start", "late end"}));
}

TEST_F(CommandsTest, BatchStartsEveryCommandBeforeAnyFailureIsSeen) {
    CommandsBatch batch;
    auto slow = MakeStep("slow", true);
    auto failing = MakeStep("failing");
    failing->fails = true;
    batch.Add(slow).Add(failing).Add(MakeStep("last"));
    Runner runner;
    runner.task = Await(batch, runner);
    // The failing step comes before the last one, yet the last one runs to its end while the slow
    // one is still held.
    EXPECT_EQ(journal, (Journal{"slow start", "failing start", "last start", "last end"}));
    EXPECT_FALSE(runner.done) << "the batch waits for every command";
    slow->gate->TrySetResult();
    EXPECT_TRUE(runner.done);
    // The failure is reported only now, after the slow command has ended well.
    EXPECT_EQ(runner.error, "failing failed");
}

TEST_F(CommandsTest, TheSameCommandRunsAgainWhenExecutedAgain) {
    auto step = MakeStep("again");
    CommandsSequence sequence;
    // The list holds the same pointer twice, and each entry calls Execute again on that one
    // object.
    sequence.Add(step).Add(step);
    Runner runner;
    runner.task = Await(sequence, runner);
    EXPECT_EQ(journal, (Journal{"again start", "again end", "again start", "again end"}));
}

struct Target {
    int value = 0;
};
struct Label {
    std::string text;
};

// Takes an optional Target and Label: from extra arguments first, then the container.
class Configured final : public Command {
public:
    // TryResolve leaves a field as it was when there is nothing to fill it, so both fields are
    // optional.
    void Inject(engine::Injector& in) {
        in.TryResolve(target);
        in.TryResolve(label);
    }
    engine::Task<> Execute() override { co_return; }

    std::shared_ptr<Target> target;
    Label label{"default"};
};

TEST(CommandCreateTest, ExtraArgumentsFillFieldsByTypeBeforeBindings) {
    auto container = std::make_shared<engine::Container>();
    container->BindValue(Label{"bound"});

    auto plain = Command::Create<Configured>(*container);
    EXPECT_EQ(plain->target, nullptr) << "an optional field without a binding keeps its default";
    EXPECT_EQ(plain->label.text, "bound");

    auto target = std::make_shared<Target>(Target{7});
    // A Label is both bound and passed here, and the passed one must win.
    auto extra = Command::Create<Configured>(*container, target, Label{"extra"});
    EXPECT_EQ(extra->target, target);
    EXPECT_EQ(extra->label.text, "extra");

    // Configured has no field of type double, so 3.5 is left over and Create throws.
    EXPECT_THROW(Command::Create<Configured>(*container, 3.5), engine::DiError)
        << "an extra argument no field takes is a wiring error";
}

}  // namespace
}  // namespace Utils::Commands
