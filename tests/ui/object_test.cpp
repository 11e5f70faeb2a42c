// Objects: creation by class, constructor and destructor events, references that never dangle, events by
// name, and destruction from inside an object's own event.
#include "platform/ui/object.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/buttons.h"
#include "platform/ui/context.h"
#include "platform/ui/user_object.h"
#include "platform/ui/window.h"

namespace rt::ui {
namespace {

using ::testing::ElementsAre;

// Counts its constructor events and keeps a running sum, so the tests can tell from its data which
// scripts ran and with which arguments.
class n_counter : public NonVisualObject {
  public:
    n_counter() : NonVisualObject("n_counter") {
        // Binding here is early enough: Create raises the constructor event once the C++
        // constructor is done, so the script sees it and `constructed` becomes 1.
        constructor.Bind([this] { ++constructed; });
        ue_bump.Bind(this, &n_counter::ue_bump_script);
    }
    // Answers the new total and not the step, so the first typed call with 5 gives 5.
    long ue_bump_script(int32_t by) { return count += by; }

    Event<long(int32_t)> ue_bump{this, "ue_bump"};
    int constructed = 0;
    long count = 0;
};

// Writes down the order in which the constructor events of the box and its two buttons arrive.
class u_box : public UserObject {
  public:
    u_box() : UserObject("u_box") {
        cb_1 = &AddControl<CommandButton>("cb_1");
        cb_2 = &AddControl<CommandButton>("cb_2");
        for (CommandButton* b : {cb_1, cb_2}) {
            // `b` is captured by value, so each script keeps its own button after the loop
            // variable is gone.
            b->constructor.Bind([this, b] { order.push_back(b->Name()); });
        }
        constructor.Bind([this] { order.push_back("u_box"); });
    }
    CommandButton* cb_1;
    CommandButton* cb_2;
    std::vector<std::string> order;
};

// Has exactly one control of its own, the baseline for the tests that count Controls() after a
// user object was opened, closed or refused.
class w_host : public Window {
  public:
    w_host() : Window("w_host") { cb_close = &AddControl<CommandButton>("cb_close"); }
    CommandButton* cb_close;
};

TEST(ObjectTest, CreateRaisesConstructorAndLastHolderRaisesDestructor) {
    ScopedRuntime runtime;
    auto counter = Create<n_counter>();
    EXPECT_EQ(counter->constructed, 1);
    EXPECT_EQ(counter->TypeOf(), ObjectType::NonVisualObject);
    EXPECT_EQ(counter->ClassName(), "n_counter");
    EXPECT_EQ(counter->GetParent(), nullptr);

    // A Ref only watches. It does not keep the object alive, unlike the shared pointer copied on
    // the next line, so the object ends with the second reset.
    Ref<n_counter> observer = counter.get();
    auto second_holder = counter;
    counter.reset();
    EXPECT_TRUE(IsValid(observer)) << "a holder is left";
    second_holder.reset();
    EXPECT_FALSE(IsValid(observer));
    EXPECT_FALSE(IsNull(observer)) << "stale is not null";
    EXPECT_EQ(observer.get(), nullptr);
    EXPECT_THAT(runtime->trace().Texts(), ElementsAre("n_counter.constructor", "n_counter.destructor"));
}

// Covers the three states of a reference. IsValid and IsNull are both false for an unset one, so
// neither is the opposite of the other.
TEST(ObjectTest, ReferencesAreUnsetNullOrValid) {
    ScopedRuntime runtime;
    auto a = Create<n_counter>();
    auto b = Create<n_counter>();
    struct Case {
        const char* label;
        Ref<n_counter> ref;
        bool valid;
        bool null;
    };
    const Case cases[] = {
        {"unset", Ref<n_counter>(), false, false},
        {"null", Ref<n_counter>::Null(), false, true},
        {"refers", Ref<n_counter>(a.get()), true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(IsValid(c.ref), c.valid);
        EXPECT_EQ(IsNull(c.ref), c.null);
        EXPECT_EQ(c.ref == Ref<n_counter>(a.get()), c.valid) << "only a live reference compares equal";
    }
    // Two live references to different objects differ, and a null reference does not even equal
    // another null one.
    EXPECT_FALSE(Ref<n_counter>(a.get()) == Ref<n_counter>(b.get()));
    EXPECT_FALSE(Ref<n_counter>::Null() == Ref<n_counter>::Null());
    // Widening to the base class is implicit. The way back needs RefCast, which gives an invalid
    // reference when the object is not of the class asked for.
    Ref<Object> widened = Ref<n_counter>(a.get());
    EXPECT_TRUE(IsValid(RefCast<n_counter>(widened)));
    EXPECT_FALSE(IsValid(RefCast<Window>(widened)));
}

TEST(ObjectTest, ExplicitDestroyLeavesHoldersWithADestroyedObject) {
    ScopedRuntime runtime;
    auto counter = Create<n_counter>();
    Ref<n_counter> observer = counter.get();
    // Destroy ends the object at once although `counter` still holds it. The holder keeps the
    // memory, so IsDestroyed can be asked, but references to it go stale.
    Destroy(*counter);
    EXPECT_FALSE(IsValid(observer));
    EXPECT_TRUE(counter->IsDestroyed());
    // ue_bump has a script, so this -1 comes from the destruction and not from a missing event.
    EXPECT_EQ(counter->TriggerEvent("ue_bump"), -1) << "a destroyed object raises nothing";
    counter.reset();  // the destructor event is not raised twice
    EXPECT_THAT(runtime->trace().Only({"destructor"}), ElementsAre("n_counter.destructor"));
}

// Construction runs from the inside out, with the controls first and their box last. Destruction
// starts with the box and then takes the controls in the order they were added.
TEST(ObjectTest, ControlsAreConstructedBeforeTheirContainerAndDestroyedAfterIt) {
    ScopedRuntime runtime;
    // OpenUserObject creates the object from its class name, so the class must be registered
    // first.
    runtime->classes().Register<u_box>("u_box");
    Ref<w_host> w;
    ASSERT_EQ(Open(w), 1);
    Ref<u_box> box;
    ASSERT_EQ(w->OpenUserObject(box, "U_BOX", 40, 50), 1) << "class names ignore case";
    EXPECT_THAT(box->order, ElementsAre("cb_1", "cb_2", "u_box"));
    EXPECT_EQ(box->GetParent(), w.get());
    EXPECT_EQ(box->cb_1->GetParent(), box.get());
    EXPECT_EQ(box->Name(), "u_box");
    EXPECT_EQ(box->X, 40);
    EXPECT_EQ(box->Y, 50);
    EXPECT_EQ(w->Controls().back(), box.get()) << "opened user objects join the Control array";

    // Taken while the box still lives, to show that closing the box also ends the references to
    // the controls inside it.
    Ref<CommandButton> inner = box->cb_2;
    runtime->trace().Clear();
    EXPECT_EQ(w->CloseUserObject(box), 1);
    EXPECT_FALSE(IsValid(box));
    EXPECT_FALSE(IsValid(inner));
    EXPECT_THAT(runtime->trace().Only({"destructor"}),
                ElementsAre("u_box.destructor", "cb_1.destructor", "cb_2.destructor"));
    // The box has left the Control array, and the window's own button remains.
    EXPECT_EQ(w->Controls().size(), 1u);
    EXPECT_EQ(w->CloseUserObject(box), -1) << "closing twice";
}

TEST(ObjectTest, OpenUserObjectRefusesUnknownAndMismatchedClasses) {
    ScopedRuntime runtime;
    runtime->classes().Register<u_box>("u_box");
    runtime->classes().Register<n_counter>("n_counter");
    Ref<w_host> w;
    Open(w);
    struct Case {
        const char* label;
        const char* class_name;
    };
    // In each case the reference must end up unset, neither valid nor null. n_counter is
    // registered, so it is refused for its type and not for its name.
    for (const Case& c :
         {Case{"unknown", "u_nothing"}, Case{"not a user object", "n_counter"}, Case{"empty", ""}}) {
        SCOPED_TRACE(c.label);
        Ref<UserObject> u;
        EXPECT_EQ(w->OpenUserObject(u, c.class_name), -1);
        EXPECT_FALSE(IsValid(u));
        EXPECT_FALSE(IsNull(u));
    }
    // Here the class is known and is a user object, but it does not match the type of the
    // reference passed in.
    struct Other : UserObject {
        Other() : UserObject("other") {}
    };
    Ref<Other> typed;
    EXPECT_EQ(w->OpenUserObject(typed, "u_box"), -1) << "u_box is not an Other";
    EXPECT_EQ(w->Controls().size(), 1u) << "nothing was added";
    // An empty name is refused at registration too, which goes with the empty class name failing
    // above.
    EXPECT_FALSE(runtime->classes().Register("", [] { return nullptr; }));
}

TEST(ObjectTest, EventsByNameIgnoreCaseAndReportMissingOnes) {
    ScopedRuntime runtime;
    auto counter = Create<n_counter>();
    // The answer 1 says that the event ran; it is not the script's result. The script got 0 for
    // `by`, so the count did not move.
    EXPECT_EQ(counter->TriggerEvent("UE_BUMP"), 1);
    EXPECT_EQ(counter->count, 0) << "by name the argument is its default";
    EXPECT_EQ(counter->TriggerEvent("ue_missing"), -1);
    // The -1 speaks of the script alone: the event is still raised and stands in the trace below.
    // Raising it by name does not destroy the object, as the ue_bump call after it shows.
    EXPECT_EQ(counter->TriggerEvent("destructor"), -1) << "an event without a script";
    EXPECT_EQ(counter->ue_bump(5), 5) << "a typed call passes its arguments and returns the result";
    EXPECT_EQ(counter->PostEvent("ue_missing"), -1);
    // The two ue_missing calls leave no entry, whether triggered or posted.
    EXPECT_THAT(runtime->trace().TextsWithArguments(),
                ElementsAre("n_counter.constructor()", "n_counter.ue_bump(0)", "n_counter.destructor()",
                            "n_counter.ue_bump(5)"));
}

// A window whose button closes the window from inside its own clicked event, then answers whether the
// button is still there (anything more it did with the destroyed objects would be reported:
// destroyed_use_test).
class w_self_closing : public Window {
  public:
    w_self_closing() : Window("w_self_closing") {
        cb_close = &AddControl<CommandButton>("cb_close");
        cb_close->clicked.Bind(this, &w_self_closing::cb_close_clicked);
    }
    long cb_close_clicked() {
        // A local reference, because after Close the member cb_close belongs to a destroyed window
        // and must not be read.
        Ref<CommandButton> me = cb_close;
        Close(*this);
        return IsValid(me) ? 1 : 0;
    }
    CommandButton* cb_close;
};

TEST(ObjectTest, AnObjectDestroyedInItsOwnEventLeavesNoDanglingReference) {
    ScopedRuntime runtime;
    Ref<w_self_closing> w;
    Open(w);
    // Copied before the click for the same reason: once the event has run, `w` no longer leads to
    // the button.
    Ref<CommandButton> button = w->cb_close;
    EXPECT_EQ(button->clicked(), 0) << "inside its event the closed button is no longer valid";
    EXPECT_FALSE(IsValid(w));
    EXPECT_FALSE(IsValid(button));
    EXPECT_TRUE(runtime->Windows().empty());
}

TEST(ObjectTest, DestroyingAHolderInsideAnEventOfTheHeldObjectIsSafe) {
    ScopedRuntime runtime;
    auto counter = Create<n_counter>();
    Ref<n_counter> observer = counter.get();
    // The call goes through a plain pointer since `counter` is emptied while it runs. After the
    // call the pointer must not be used.
    n_counter* raw = counter.get();
    // The result 2 shows that this script answered; the one bound in the constructor would have
    // given 1. After the reset it reads just its own argument and nothing of the object.
    counter->ue_bump.Bind([&](int32_t by) -> long {
        counter.reset();  // the last holder lets go while the object's own event runs
        return by + 1;
    });
    EXPECT_EQ(raw->ue_bump(1), 2) << "the event returns what its script returned";
    EXPECT_FALSE(IsValid(observer));
}

TEST(ObjectTest, ContextEndsBeforeASharedObject) {
    // Declared outside the block, so the object outlives the runtime in which it was created.
    std::shared_ptr<n_counter> survivor;
    {
        ScopedRuntime runtime;
        survivor = Create<n_counter>();
    }
    EXPECT_EQ(survivor->context(), nullptr);
    // The script bound in the constructor still works on the object's own data, 0 + 2. Releasing
    // the last holder afterwards must work without a context as well.
    EXPECT_EQ(survivor->ue_bump(2), 2) << "events still run, outside any context";
    survivor.reset();
}

}  // namespace
}  // namespace rt::ui
