/*
 * Steps a Runtime in fixed frames and checks what an Animator does to its state, its triggers, the
 * Door child and the events it sends. MakeController builds one small state graph, AnimatorFixture
 * puts it on a Body object, and EventLog on that object writes down each event with its frame
 * number. Tests set parameters, run some seconds, then read the state or the log. A transition is
 * taken at the end of a frame, so the new state first plays in the frame after. Controller
 * validation, event dispatch and the lookup of curve targets are tested without the fixture.
 */
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorController;
using engine::CurveProperty;

// An eighth of a second is exact in binary, so eight frames add up to exactly 1.0 and exit times
// and events at clip ends are hit without rounding error.
constexpr float Frame = 0.125F;

/// Records every animation event it receives as "method@frame".
class EventLog final : public engine::Component {
public:
	explicit EventLog(std::vector<std::string>& log) : _log(log) {}
	bool ReceiveAnimationEvent(std::string_view method) override
	{
		_log.push_back(std::string(method) + "@" + std::to_string(runtime().time().frameCount()));
		if (onEvent)
			onEvent(method);
		return true;
	}
	// Called after the entry is logged, so a handler may restart the animator without losing the
	// record. Left empty it is skipped, since calling an empty std::function throws.
	std::function<void(std::string_view)> onEvent;

private:
	std::vector<std::string>& _log;
};

// Idle and Busy last 1 s, so their normalised time equals seconds; Hit and Open last 0.5 s, so an
// exit time of 1.0 comes after half a second there.
std::shared_ptr<AnimatorController> MakeController()
{
	auto idle = std::make_shared<AnimationClip>("Idle", 1.0F, true);
	// The single key pins Door at height 0 in Idle while Open pins it at 1, so the height read
	// during a blend is the blend weight itself.
	idle->AddEvent(0.25F, "OnIdleStep").AddCurve("Door", CurveProperty::LocalPosition, {{0.0F, {0, 0, 0}}});
	auto busy = std::make_shared<AnimationClip>("Busy", 1.0F);
	busy->AddEvent(1.0F, "OnBusyDone");
	auto hit = std::make_shared<AnimationClip>("Hit", 0.5F);
	hit->AddEvent(0.0F, "OnHitStart");
	auto open = std::make_shared<AnimationClip>("Open", 0.5F);
	open->AddCurve("Door", CurveProperty::LocalEulerAngles, {{0.0F, {0, 0, 0}}, {0.5F, {0, 90, 0}}})
		.AddCurve("Door", CurveProperty::LocalPosition, {{0.0F, {0, 1, 0}}})
		.AddEvent(0.5F, "OnDoorOpened");

	auto controller = std::make_shared<AnimatorController>();
	controller->AddState("Idle", idle).AddState("Busy", busy).AddState("Hit", hit).AddState("Open", open);
	controller->AddTrigger("Work").AddTrigger("Wave").AddTrigger("Hit").AddBool("IsOpened").AddFloat("Speed");
	controller->AddTransition("Idle", "Busy").If("Work");
	controller->AddTransition("Busy", "Idle").WithExitTime(1.0F);
	controller->AddTransition("Idle", "Hit").If("Wave").WithExitTime(0.5F);
	controller->AddAnyStateTransition("Hit").If("Hit");
	controller->AddTransition("Hit", "Idle").WithExitTime(1.0F);
	controller->AddTransition("Idle", "Open").If("IsOpened").WithDuration(0.5F);
	controller->AddTransition("Open", "Idle").IfNot("IsOpened");
	controller->AddTransition("Idle", "Busy").Greater("Speed", 2.0F);
	return controller;
}

class AnimatorFixture : public testing::Test {
protected:
	AnimatorFixture()
		: body(runtime.CreateGameObject("Body")), door(runtime.CreateGameObject("Door", &body.transform())),
		  events(body.AddComponent<EventLog>(log)), animator(body.AddComponent<Animator>(MakeController()))
	{
		runtime.RunFrames(1, 0.0F); // Start runs; the animator has not moved yet.
	}
	void Run(float seconds) { runtime.RunFor(seconds, Frame); }
	// An entry counts when it begins with the method name; the "@" keeps "OnHit" from matching
	// "OnHitStart@3".
	int Count(const std::string& method) const
	{
		int count = 0;
		for (const std::string& entry : log)
			count += entry.rfind(method + "@", 0) == 0 ? 1 : 0;
		return count;
	}

	// Members are initialised in this order: the runtime and log must exist before the references
	// made from them, and body before door, which is parented to it.
	engine::Runtime runtime;
	std::vector<std::string> log;
	engine::GameObject& body;
	engine::GameObject& door;
	EventLog& events;
	Animator& animator;
};

// One row runs before, firstRun seconds, between, then secondRun seconds; a null function is
// skipped.
struct TriggerCase {
	const char* name;
	std::function<void(Animator&)> before;
	float firstRun;
	std::function<void(Animator&)> between;
	float secondRun;
	const char* expectedState;
	bool waveStillSet;
	bool workStillSet;
};

TEST_F(AnimatorFixture, TriggersStayLatchedUntilATransitionTakesThem)
{
	// Wave is set at 0.625, past Idle's exit point of 0.5, so the next chance is 1.5: 0.625 + 0.75
	// still waits, 0.625 + 0.875 takes it. The second Work is set when Busy has played 0.375;
	// 0.375 more leaves Busy at 0.75, but 0.75 more brings Idle after 0.625 and Busy again one
	// frame later, which uses up the trigger.
	const std::vector<TriggerCase> cases = {
		{"taken at once", [](Animator& a) { a.SetTrigger("Work"); }, Frame, nullptr, 0.0F, "Busy", false, false},
		{"waits for the exit time of the next loop", nullptr, 0.625F, [](Animator& a) { a.SetTrigger("Wave"); }, 0.75F, "Idle",
			true, false},
		{"taken at that exit time", nullptr, 0.625F, [](Animator& a) { a.SetTrigger("Wave"); }, 0.875F, "Hit", false, false},
		{"reset before it is taken", nullptr, 0.625F,
			[](Animator& a) {
				a.SetTrigger("Wave");
				a.ResetTrigger("Wave");
			},
			2.0F, "Idle", false, false},
		{"kept through a state that does not use it", [](Animator& a) { a.SetTrigger("Work"); }, 0.5F,
			[](Animator& a) { a.SetTrigger("Work"); }, 0.375F, "Busy", false, true},
		{"and taken when a state that uses it comes", [](Animator& a) { a.SetTrigger("Work"); }, 0.5F,
			[](Animator& a) { a.SetTrigger("Work"); }, 0.75F, "Busy", false, false},
		{"a float condition", [](Animator& a) { a.SetFloat("Speed", 2.5F); }, Frame, nullptr, 0.0F, "Busy", false, false},
	};
	for (const TriggerCase& c : cases) {
		SCOPED_TRACE(c.name);
		// Off and on again returns to Idle and clears the triggers but keeps other parameters, so
		// Speed is zeroed by hand; a value left above 2 would send Idle straight to Busy.
		animator.SetEnabled(false);
		animator.SetFloat("Speed", 0.0F);
		animator.SetEnabled(true);
		if (c.before)
			c.before(animator);
		Run(c.firstRun);
		if (c.between)
			c.between(animator);
		Run(c.secondRun);
		EXPECT_EQ(c.expectedState, animator.currentStateName());
		EXPECT_EQ(c.waveStillSet, animator.IsTriggerSet("Wave"));
		EXPECT_EQ(c.workStillSet, animator.IsTriggerSet("Work"));
	}
}

TEST_F(AnimatorFixture, AnExitTimeMovesOnAtThatPointOfTheClip)
{
	animator.SetTrigger("Work");
	Run(Frame);
	ASSERT_EQ("Busy", animator.currentStateName());
	Run(0.875F);
	EXPECT_EQ("Busy", animator.currentStateName());
	EXPECT_FLOAT_EQ(0.875F, animator.normalizedTime());
	Run(Frame);
	EXPECT_EQ("Idle", animator.currentStateName());
	EXPECT_EQ(1, Count("OnBusyDone"));
}

struct PassCase {
	const char* name;
	float frame;
	float seconds;
	int idleSteps;
};

TEST_F(AnimatorFixture, EventsFireOncePerPassWhateverTheFrameLength)
{
	// Idle's event is due at 0.25, 1.25 and 2.25. With 0.75 s frames, 2.25 is both the end of the
	// third frame and the start of the fourth, and must count once. An event exactly on the end of
	// a step belongs to that step.
	const std::vector<PassCase> cases = {
		{"short frames", 0.125F, 3.0F, 3},
		{"frames longer than the gap between passes", 0.75F, 3.0F, 3},
		{"a frame that spans two passes", 2.25F, 2.25F, 3},
		{"stopping on the event time", 0.25F, 0.25F, 1},
	};
	for (const PassCase& c : cases) {
		SCOPED_TRACE(c.name);
		animator.SetEnabled(false);
		animator.SetEnabled(true);
		log.clear();
		runtime.RunFor(c.seconds, c.frame);
		EXPECT_EQ(c.idleSteps, Count("OnIdleStep"));
	}
}

TEST_F(AnimatorFixture, AClipThatEndsFiresItsLastEventOnceAndInFrameOrder)
{
	animator.SetTrigger("Hit");
	Run(Frame);
	Run(3.0F);
	EXPECT_EQ(1, Count("OnHitStart"));
	ASSERT_GE(log.size(), 2U);
	EXPECT_EQ("OnHitStart@3", log.front()); // taken in frame 2, first played in frame 3
	EXPECT_EQ("Idle", animator.currentStateName());
}

TEST_F(AnimatorFixture, ReEnablingOrReactivatingRestartsFromTheDefaultStateWithTriggersCleared)
{
	for (const bool viaObject : {false, true}) {
		SCOPED_TRACE(viaObject ? "object deactivated" : "animator disabled");
		animator.SetBool("IsOpened", true);
		// The first frame starts the transition and the second blends 0.125 of its 0.5 s, so the
		// restart below comes in mid-blend, with Door at height 0.25.
		Run(0.25F);
		ASSERT_EQ("Open", animator.nextStateName());
		animator.SetTrigger("Wave");
		if (viaObject) {
			body.SetActive(false);
			body.SetActive(true);
		} else {
			animator.SetEnabled(false);
			animator.SetEnabled(true);
		}
		EXPECT_EQ("Idle", animator.currentStateName());
		EXPECT_FALSE(animator.IsInTransition());
		EXPECT_FLOAT_EQ(0.0F, animator.normalizedTime());
		EXPECT_FALSE(animator.IsTriggerSet("Wave"));
		EXPECT_TRUE(animator.GetBool("IsOpened"));
		EXPECT_FLOAT_EQ(0.0F, door.transform().localPosition().y); // the first frame shows at once
		// No frame has run since the restart, so clearing the bool now keeps Idle from opening
		// again and the second round starts from plain Idle.
		animator.SetBool("IsOpened", false);
		Run(1.0F);
	}
}

/// Turns an animator on from its Update, as a lobby piece switches its build animation on.
class Switcher final : public engine::Component {
public:
	Animator* target = nullptr;
	bool armed = false;

protected:
	void Update() override
	{
		if (armed)
			target->SetEnabled(true);
		armed = false;
	}
};

TEST_F(AnimatorFixture, EnablingInUpdatePlaysTheFirstFrameInThatSameFrame)
{
	// A copy is changed, so the controller in use keeps its own default. Hit's event sits at time
	// 0 and so shows in which frame the clip first plays.
	auto hitFirst = std::make_shared<AnimatorController>(*animator.controller());
	hitFirst->SetDefaultState("Hit");
	animator.SetController(hitFirst);
	animator.SetEnabled(false);
	Switcher& switcher = runtime.CreateGameObject("Switcher").AddComponent<Switcher>();
	switcher.target = &animator;
	Run(Frame);
	log.clear();
	switcher.armed = true;
	// The number the next frame will have, which is the one whose Update enables the animator.
	const auto frame = runtime.time().frameCount() + 1;
	Run(Frame);
	EXPECT_EQ((std::vector<std::string>{"OnHitStart@" + std::to_string(frame)}), log);
}

TEST_F(AnimatorFixture, CurvesMoveNamedChildrenAndTransitionsBlend)
{
	animator.SetBool("IsOpened", true);
	Run(Frame); // the transition starts at the end of this step
	Run(0.25F);
	EXPECT_TRUE(animator.IsInTransition());
	EXPECT_NEAR(0.5F, door.transform().localPosition().y, 1e-4F);
	// Open has been playing throughout the blend, so its clip is at 0.5 s when the blend ends: the
	// rotation has reached its last key and the end event has fired.
	Run(0.25F);
	EXPECT_EQ("Open", animator.currentStateName());
	EXPECT_NEAR(1.0F, door.transform().localPosition().y, 1e-4F);
	EXPECT_NEAR(90.0F, engine::math::Angle(door.transform().localRotation(), engine::math::Identity), 0.01F);
	EXPECT_EQ(1, Count("OnDoorOpened"));
}

TEST_F(AnimatorFixture, PlayJumpsToAStateAtANormalisedTime)
{
	engine::LogCapture capture;
	// The start point is included: the event at 0.25 still fires, and one frame brings the time to
	// 0.25 + 0.125.
	animator.Play("Idle", 0, 0.25F);
	Run(Frame);
	EXPECT_EQ(1, Count("OnIdleStep"));
	EXPECT_FLOAT_EQ(0.375F, animator.normalizedTime());
	animator.Play("Nowhere");
	animator.Play("Busy", 1);
	EXPECT_EQ("Idle", animator.currentStateName());
	EXPECT_EQ(2, capture.Count(engine::LogLevel::Warning));
	animator.Play(engine::AnimatorHash("Busy"), -1, 0.5F);
	EXPECT_EQ("Busy", animator.currentStateName());
	EXPECT_FLOAT_EQ(0.5F, animator.normalizedTime());
}

TEST_F(AnimatorFixture, AnEventHandlerThatRestartsTheAnimatorEndsTheOldPass)
{
	events.onEvent = [&](std::string_view method) {
		if (method == "OnHitStart")
			animator.Play("Busy", 0, 0.9F);
	};
	animator.SetTrigger("Hit");
	// The first frame takes the trigger, the second plays Hit and fires the event. The rest of
	// that step must not be added to Busy: 0.125 on top of 0.9 would pass its end and leave the
	// state.
	Run(Frame * 2);
	EXPECT_EQ("Busy", animator.currentStateName());
	EXPECT_NEAR(0.9F, animator.normalizedTime(), 1e-4F);
}

TEST(AnimatorController, ValidationNamesEveryUnusablePart)
{
	AnimatorController controller;
	controller.AddState("A", nullptr).AddTrigger("Go").AddFloat("Speed").SetDefaultState("Missing");
	controller.AddTransition("A", "B").If("Go");
	controller.AddTransition("C", "A").If("Nope");
	controller.AddTransition("A", "A");
	controller.AddTransition("A", "A").If("Speed").IfNot("Go");
	// The default state comes first, then the transitions in the order they were added; one
	// transition can give several messages, as C -> A does.
	const std::vector<std::string> expected = {
		"the default state \"Missing\" does not exist",
		"A -> B: no state \"B\"",
		"C -> A: no state \"C\"",
		"C -> A: no parameter \"Nope\"",
		"A -> A: a transition needs a condition or an exit time",
		"A -> A: the condition does not fit the parameter \"Speed\"",
		"A -> A: the condition does not fit the parameter \"Go\"",
	};
	EXPECT_EQ(expected, controller.Validate());
}

TEST(AnimatorEvents, EveryComponentOfTheObjectHearsTheEventAndAMissingReceiverIsReported)
{
	engine::Runtime runtime;
	engine::GameObject& object = runtime.CreateGameObject("Box");
	std::vector<std::string> log;
	object.AddComponent<EventLog>(log);
	object.AddComponent<EventLog>(log);
	EXPECT_TRUE(engine::DispatchAnimationEvent(object, "InvokeDisapearenceEvent"));
	EXPECT_EQ(2U, log.size());
	engine::LogCapture capture;
	engine::GameObject& bare = runtime.CreateGameObject("Bare");
	EXPECT_FALSE(engine::DispatchAnimationEvent(bare, "OnDoorOpened"));
	EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Animation event \"OnDoorOpened\" on \"Bare\" has no receiver"));
}

// An animator finds the nodes its clip drives once and keeps them; every change to what a path finds must
// still be followed at the next frame: the clip then drives the node the path names now, or none.
TEST(AnimatorCurveTargets, AClipDrivesTheNodeItsPathNamesAfterEveryChangeToTheTree)
{
	struct Rig {
		engine::Runtime runtime;
		engine::GameObject& bus = runtime.CreateGameObject("Bus");
		engine::GameObject& cab = runtime.CreateGameObject("Cab", &bus.transform());
		engine::GameObject& door = runtime.CreateGameObject("Door", &cab.transform());
		engine::GameObject& spare = runtime.CreateGameObject("Spare", &cab.transform());

		Rig()
		{
			auto swing = std::make_shared<AnimationClip>("Swing", 1.0F, true);
			swing->AddCurve("Cab/Door", CurveProperty::LocalPosition, {{0.0F, {0, 0, 0}}, {1.0F, {8, 0, 0}}});
			auto controller = std::make_shared<AnimatorController>();
			controller->AddState("Swing", swing);
			bus.AddComponent<Animator>(controller);
			// Plays the clip before any change, so the animator has already found its node and the
			// case tests whether it looks again.
			runtime.RunFrames(2, Frame);
		}
		// Whether a frame moves the node.
		bool Driven(engine::GameObject& node)
		{
			// The curve's y is 0 throughout while its x runs to 8, so a driven node comes back to
			// y 0 whatever the clip time, and one left alone stays at -5.
			node.transform().SetLocalPosition({0, -5, 0});
			runtime.Frame(Frame);
			return node.transform().localPosition().y == 0.0F;
		}
	};
	const struct {
		std::string name;
		std::function<void(Rig&)> change;
		bool door;
		bool spare;
	} cases[] = {
		{"nothing", [](Rig&) {}, true, false},
		{"the names swapped",
			[](Rig& r) {
				r.door.SetName("Spare");
				r.spare.SetName("Door");
			},
			false, true},
		{"a second door put first",
			[](Rig& r) {
				r.spare.SetName("Door");
				r.spare.transform().SetAsFirstSibling();
			},
			false, true},
		{"the door moved out of the cab", [](Rig& r) { r.door.transform().SetParent(&r.bus.transform()); }, false, false},
		// Nothing is written to a node once it is gone (the sanitized build catches a write to freed memory).
		{"the door destroyed",
			[](Rig& r) {
				r.runtime.Destroy(r.door);
				r.runtime.FlushDestroys();
			},
			false, false},
		{"the door destroyed and the spare named for it",
			[](Rig& r) {
				r.runtime.Destroy(r.door);
				r.runtime.FlushDestroys();
				r.spare.SetName("Door");
			},
			false, true},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		Rig rig;
		c.change(rig);
		EXPECT_EQ(rig.Driven(rig.spare), c.spare);
		// After a destroy, rig.door refers to an object that no longer exists, so it must not be
		// touched.
		if (c.name.find("destroyed") == std::string::npos) {
			EXPECT_EQ(rig.Driven(rig.door), c.door);
		}
	}
}

}
