// Work done side by side, results in order: a later piece that finishes first waits for
// the earlier ones, results known at once keep their place, and a piece that throws gives
// a failed result without stopping the others.
#include "lha/ordered_work.h"

#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <string>
#include <vector>

namespace zuv::lha {
namespace {

// Runs OrderedWork with pieces that block, spin or throw and checks the order of what comes out.
// The sink made by collect() appends a result's line and kind to one Collected, so index i in both
// vectors belongs to the same result. That object is written through a reference, so it is
// declared before the OrderedWork that uses it, and the tests read it after finish().
struct Collected {
    std::vector<std::string> lines;
    std::vector<WorkResult::Kind> kinds;
};

OrderedWork::Sink collect(Collected& c)
{
    return [&c](const WorkResult& r) {
        c.lines.push_back(r.line);
        c.kinds.push_back(r.kind);
    };
}

TEST(OrderedWork, ALaterPieceThatFinishesFirstWaitsItsTurn)
{
    Collected c;
    std::promise<void> third_ran;
    std::shared_future<void> ran = third_ran.get_future().share();
    {
        // The first piece blocks until the third has run, so at least two threads are needed here;
        // a lone thread that took the first piece would wait without end.
        OrderedWork work(3, collect(c));
        work.add_work([ran] {
            ran.wait();  // finishes only after the third piece has run
            return WorkResult{WorkResult::done, "first"};
        });
        work.add_result({WorkResult::skipped, "known at once"});
        work.add_work([] { return WorkResult{WorkResult::done, "second"}; });
        work.add_work([&third_ran] {
            third_ran.set_value();
            return WorkResult{WorkResult::failed, "third"};
        });
        work.finish();
    }
    EXPECT_EQ(c.lines, (std::vector<std::string>{"first", "known at once", "second", "third"}));
    EXPECT_EQ(c.kinds, (std::vector<WorkResult::Kind>{WorkResult::done, WorkResult::skipped, WorkResult::done,
                                                      WorkResult::failed}));
}

TEST(OrderedWork, ManyPiecesKeepTheirOrderWhateverTheThreadCount)
{
    for (unsigned threads : {1u, 2u, 7u}) {
        SCOPED_TRACE(threads);
        Collected c;
        OrderedWork work(threads, collect(c));
        std::vector<std::string> want;
        for (int i = 0; i < 200; ++i) {
            want.push_back(std::to_string(i));
            // Results 0, 10, 20 up to 190 are known at once, mixed in among 180 pieces that have
            // to run.
            if (i % 10 == 0)
                work.add_result({WorkResult::skipped, want.back()});
            else
                work.add_work([i] {
                    // Without volatile the compiler could drop the loop and with it the difference
                    // in running time: piece 1 spins 199000 times, piece 199 spins 1000 times.
                    volatile unsigned spin = 0;
                    for (int k = 0; k < (200 - i) * 1000; ++k)
                        spin = spin + 1;  // earlier pieces take longer
                    return WorkResult{WorkResult::done, std::to_string(i)};
                });
        }
        work.finish();
        EXPECT_EQ(c.lines, want);
    }
}

TEST(OrderedWork, APieceThatThrowsGivesAFailedResult)
{
    for (unsigned threads : {1u, 4u}) {
        SCOPED_TRACE(threads);
        Collected c;
        OrderedWork work(threads, collect(c));
        // The return type is spelled out because a lambda that just throws would be deduced to
        // return void.
        work.add_work([]() -> WorkResult { throw std::runtime_error("no memory"); });
        work.add_work([] { return WorkResult{WorkResult::done, "after"}; });
        work.finish();
        // Stops the test here when a result is missing, since the indexing below would then run
        // past the end.
        ASSERT_EQ(c.lines.size(), 2u);
        EXPECT_EQ(c.kinds[0], WorkResult::failed);
        EXPECT_EQ(c.lines[0], "内部エラー: no memory");
        EXPECT_EQ(c.lines[1], "after");
    }
}

}  // namespace
}  // namespace zuv::lha
