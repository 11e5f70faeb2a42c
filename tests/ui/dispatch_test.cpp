// Dispatch: posted events run in order after the current event has returned to the runtime, a posted event
// whose receiver is gone is dropped, and SetPointer lasts until the script returns.
#include "platform/ui/context.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/pointer.h"

namespace rt::ui {
namespace {

using ::testing::ElementsAre;

// Runs the event queue of a runtime context through one small object that has two plain events and
// one that carries a number. A test opens a ScopedRuntime, creates its objects in it, binds
// lambdas that write to locals and raises the outermost event. When that call returns, the posted
// events have run too, so the log or the trace can be compared at once. The last two tests need no
// object: they check that the clock and the current context change with the ScopedRuntime and come
// back when it ends.
class n_poster : public NonVisualObject {
  public:
    explicit n_poster(std::string name = "n_poster") : NonVisualObject(std::move(name)) {}
    Event<void()> ue_first{this, "ue_first"};
    Event<void()> ue_second{this, "ue_second"};
    Event<void(int32_t)> ue_value{this, "ue_value"};
};

TEST(DispatchTest, PostedEventsRunAfterTheCurrentEventInOrder) {
    ScopedRuntime runtime;
    auto p = Create<n_poster>();
    std::vector<std::string> log;
    p->ue_first.Bind([&] {
        log.push_back("first begins");
        // Posting through the event and posting by name feed the same queue: "value 7" is logged
        // before "second", in the order of the two calls.
        p->ue_value.Post(7);
        p->PostEvent("ue_second");
        log.push_back("first ends");
    });
    p->ue_second.Bind([&] {
        log.push_back("second");
        p->ue_value.Post(8);  // posted from a posted event: runs after it, still in the same settling
    });
    p->ue_value.Bind([&](int32_t v) { log.push_back("value " + std::to_string(v)); });
    p->ue_first();
    EXPECT_THAT(log, ElementsAre("first begins", "first ends", "value 7", "second", "value 8"));
    // Nothing is left over, not even the 8 that was posted while the queue was already being
    // emptied.
    EXPECT_EQ(runtime->posted_count(), 0u);
}

TEST(DispatchTest, NestedEventsDoNotRunPostedEventsEarly) {
    ScopedRuntime runtime;
    auto p = Create<n_poster>();
    std::vector<std::string> log;
    p->ue_first.Bind([&] {
        p->ue_value.Post(1);
        p->ue_second();  // a triggered event runs at once; the posted one waits for the outermost
        log.push_back("after trigger");
    });
    p->ue_second.Bind([&] { log.push_back("second"); });
    p->ue_value.Bind([&](int32_t v) { log.push_back("posted " + std::to_string(v)); });
    p->ue_first();
    EXPECT_THAT(log, ElementsAre("second", "after trigger", "posted 1"));
}

TEST(DispatchTest, AScriptRunAsOneDispatchRunsWhatItPostsAfterIt) {
    ScopedRuntime runtime;
    auto p = Create<n_poster>();
    std::vector<std::string> log;
    p->ue_value.Bind([&](int32_t v) { log.push_back("posted " + std::to_string(v)); });
    // Makes the lambda the outermost dispatch. Were ue_first the outermost, its return would let
    // the queue run and "posted 1" would come before "script ends".
    RunAsDispatch([&] {
        p->ue_value.Post(1);
        p->ue_first();  // its end is not the end of the dispatch
        log.push_back("script ends");
    });
    EXPECT_THAT(log, ElementsAre("script ends", "posted 1"));
}

TEST(DispatchTest, APostedEventWhoseReceiverIsGoneIsDropped) {
    ScopedRuntime runtime;
    auto keeper = Create<n_poster>("n_keeper");
    auto doomed = Create<n_poster>("n_doomed");
    bool ran = false;
    doomed->ue_second.Bind([&] { ran = true; });
    keeper->ue_first.Bind([&] {
        doomed->PostEvent("ue_second");
        // Gives up the last reference, so the object dies while its event still waits: a queued
        // event does not keep its receiver alive. In the trace below the destructor therefore
        // stands before the drop.
        doomed.reset();
    });
    keeper->ue_first();
    EXPECT_FALSE(ran);
    EXPECT_THAT(runtime->trace().Texts(),
                ElementsAre("n_keeper.constructor", "n_doomed.constructor", "n_keeper.ue_first",
                            "post n_doomed.ue_second", "n_doomed.destructor", "drop n_doomed.ue_second"));
}

TEST(DispatchTest, SetPointerLastsUntilTheScriptReturns) {
    ScopedRuntime runtime;
    auto p = Create<n_poster>();
    PointerShape inside = PointerShape::Arrow;
    p->ue_first.Bind([&] {
        // SetPointer answers with the shape that was shown before, here still the arrow.
        EXPECT_EQ(SetPointer(8), PointerShape::Arrow);
        // Has to be read inside the script, since the shape is the arrow again once ue_first
        // returns.
        inside = CurrentPointerShape();
    });
    p->ue_first();
    EXPECT_EQ(inside, PointerShape::HourGlass);
    EXPECT_EQ(CurrentPointerShape(), PointerShape::Arrow);
    EXPECT_EQ(PointerShapeFromName("sizenwse"), PointerShape::SizeNWSE);
    EXPECT_EQ(PointerShapeFromName("Nonsense!"), PointerShape::Arrow);
    RunAsDispatch([] { SetPointer(99); });  // an unknown number is the arrow
}

TEST(DispatchTest, TheContextsClockIsTheRuntimesWhileItIsCurrent) {
    // Taken before the runtime exists, so it comes from the clock that must be back after the
    // block.
    const Date real_today = Today();
    {
        ScopedRuntime runtime;
        runtime->SetClock(std::make_shared<FixedClock>(DateTime(*Date::Make(2031, 4, 5), Time())));
        EXPECT_EQ(Today(), *Date::Make(2031, 4, 5));
    }
    EXPECT_EQ(Today(), real_today) << "the previous clock is back";
}

TEST(DispatchTest, EachTestGetsAFreshContext) {
    Context* outer = &Runtime();
    {
        ScopedRuntime runtime;
        EXPECT_NE(&Runtime(), outer);
        EXPECT_EQ(&Runtime(), &runtime.get());
        // Leaves an entry in this context, so that the empty trace of the second one shows that
        // nothing is carried over.
        runtime->trace().Record({TraceKind::Action, "", "mark", {}});
    }
    EXPECT_EQ(&Runtime(), outer);
    ScopedRuntime second;
    EXPECT_TRUE(second->trace().entries().empty());
}

}  // namespace
}  // namespace rt::ui
