#include "engine/core/waits.h"
#include "framework/jobs/job_processor.h"
#include "support/engine_test.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace Engine;
using namespace Quenwick::Core::Jobs;
using testing::ElementsAre;

namespace {

/// Reports one value, waits a frame, and fails if that value is not a number.
struct Errand : Job {
    Errand(float weight, float report) : Report(report) { SetLoadProgressWeight(weight); }

    Task<> OnExecute() override {
        if (std::isnan(Report))
            throw std::runtime_error("lost");
        SetProgress(Report);
        co_await NextFrame();
    }
    void OnReset() override {}

    float Report;
};

struct Bar : Object, IJobProgressInfo {
    void OnProgressChange(float progress) override { Seen.push_back(progress); }
    std::vector<float> Seen;
};

class JobProcessorTest : public Testing::EngineTest {
protected:
    std::shared_ptr<Errand> Add(float weight, float report) {
        const auto errand = std::make_shared<Errand>(weight, report);
        m_Queue->push_back(errand);
        return errand;
    }

    std::shared_ptr<JobProcessor> m_Processor = std::make_shared<JobProcessor>();
    std::shared_ptr<JobQueue> m_Queue = std::make_shared<JobQueue>();
    Bar m_Bar;
};

TEST_F(JobProcessorTest, ProgressIsClampedAndWeighted) {
    Add(1, 1.7f);
    Add(1, -0.2f);
    Add(2, 0.5f);
    m_Processor->SetProgressInfo(&m_Bar);
    const Task<> run = m_Processor->Execute(m_Queue);
    const auto latecomer = Add(1, 0);
    Await(run);

    m_Processor->SetProgress(0);
    EXPECT_THAT(m_Bar.Seen, ElementsAre(0, 0, 0.25f, 0.25f, 0.25f, 0.25f, 0.5f, 0.5f, 0.75f, 1));
    EXPECT_THAT(*m_Queue, ElementsAre(latecomer));
}

TEST_F(JobProcessorTest, AFailureEndsTheRunAndLeavesTheRestQueued) {
    const auto first = Add(1, 0);
    const auto broken = Add(1, std::nanf(""));
    const auto last = Add(1, 0);

    EXPECT_THROW(Await(m_Processor->Execute(m_Queue)), std::runtime_error);
    EXPECT_TRUE(first->IsDone());
    EXPECT_FALSE(broken->IsDone());
    EXPECT_THAT(*m_Queue, ElementsAre(last));
}

} // namespace
