/*
 * Checks the life of a container scope: when steps run, what happens to services bound late, how
 * lookups fall back to a parent, and how a missing dependency is reported. Step services write to
 * a journal through a file-level pointer that the fixture sets and clears around each test.
 * Markers carry a number instead, so the lookup tests can tell which binding answered.
 */
#include "engine/DiContainer.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;
// Valid only between SetUp and TearDown. The step methods dereference it unchecked, so containers
// holding step services must end inside the test body.
Journal* steps = nullptr;

// A service with every step; N tells the instances apart in the journal.
template <int N>
class Stepped final : public engine::IInitializable, public engine::ITickable, public engine::IDisposable {
public:
	void Initialize() override { steps->push_back("init" + std::to_string(N)); }
	void Tick() override { steps->push_back("tick" + std::to_string(N)); }
	void Dispose() override { steps->push_back("dispose" + std::to_string(N)); }
};

class Late final : public engine::IInitializable {
public:
	void Initialize() override { steps->push_back("late.init"); }
};

// Its initialise step resolves another service with an initialise step, created right then.
class Chained final : public engine::IInitializable {
public:
	using Dependencies = engine::Inject<engine::DiContainer&>;
	explicit Chained(engine::DiContainer& container) : _container(container) {}
	void Initialize() override
	{
		// Written before the nested resolve, so the journal shows the outer step starting ahead of
		// the inner one.
		steps->push_back("chained.init");
		(void)_container.Resolve<Late>();
	}

private:
	engine::DiContainer& _container;
};

class Marker {
public:
	virtual ~Marker() = default;
	int id = 0;
};
template <int N>
class NumberedMarker final : public Marker {
public:
	// The number goes into the base field, so a test holding only a Marker can still tell which
	// binding produced it.
	NumberedMarker() { id = N; }
};

class DiScope : public testing::Test {
protected:
	void SetUp() override { steps = &_journal; }
	void TearDown() override { steps = nullptr; }
	Journal _journal;
};

TEST_F(DiScope, StepsRunInBindingOrderAndDisposeEndsTheScopeOnce)
{
	{
		engine::DiContainer container;
		container.BindSingle<Stepped<1>>();
		container.BindSingle<Stepped<2>>();
		container.BindSingle<Stepped<3>>();
		// The step services are bound but not composed yet, so this tick must reach none of them.
		container.Tick();
		EXPECT_TRUE(_journal.empty()) << "nothing ticks before composition";
		container.Compose();
		// The second call must not initialise again: the expected journal holds each init line
		// once.
		container.Compose();
		container.Tick();
		// Ends the scope by hand. Neither the later tick nor the destructor at the end of the
		// block may add a line, so each dispose appears once.
		container.Dispose();
		container.Tick();
	}
	const Journal expected{"init1", "init2", "init3", "tick1", "tick2", "tick3", "dispose1", "dispose2", "dispose3"};
	EXPECT_EQ(_journal, expected) << "composing twice, ticking after the end and the destructor add nothing";
}

TEST_F(DiScope, AServiceCreatedAfterCompositionIsInitialisedOnce)
{
	engine::DiContainer container;
	container.BindSingle<Stepped<1>>();
	container.Compose();
	container.BindSingle<Late>();
	// Binding Late to a composed container creates nothing yet, so only the step from Compose is
	// recorded.
	EXPECT_EQ(_journal, Journal{"init1"});
	// The first resolve creates and initialises the service; the second returns the same object
	// without another step.
	Late& first = container.Resolve<Late>();
	Late& second = container.Resolve<Late>();
	EXPECT_EQ(&first, &second);
	EXPECT_EQ(_journal, (Journal{"init1", "late.init"}));
}

TEST_F(DiScope, AnInitialiseStepMayCreateFurtherSteppedServices)
{
	engine::DiContainer container;
	container.Compose();
	// Both are bound after composition, so each is created (and initialised) when first resolved;
	// the chained one's step creates the other while the step list is being walked.
	container.BindSingle<Chained>();
	container.BindSingle<Late>();
	(void)container.Resolve<Chained>();
	(void)container.Resolve<Late>();
	// Late is created inside Chained's step, and the later explicit resolve finds it already made,
	// hence a single "late.init".
	EXPECT_EQ(_journal, (Journal{"chained.init", "late.init"}));
}

TEST_F(DiScope, ResolveAllUsesThisScopeOrElseItsParentInBindingOrder)
{
	engine::DiContainer project;
	project.BindSingle<NumberedMarker<1>, Marker>();
	project.BindSingle<NumberedMarker<2>, Marker>();
	// Has no marker binding of its own, so it answers with the parent's markers 1 and 2.
	engine::DiContainer empty(&project);
	engine::DiContainer own(&project);
	// One local binding is enough to hide the parent's markers: the result is {3}, not {1, 2, 3}.
	own.BindSingle<NumberedMarker<3>, Marker>();
	auto ids = [](const std::vector<Marker*>& markers) {
		std::vector<int> result;
		for (const Marker* marker : markers)
			result.push_back(marker->id);
		return result;
	};
	EXPECT_EQ(ids(empty.ResolveAll<Marker>()), (std::vector<int>{1, 2}));
	EXPECT_EQ(ids(own.ResolveAll<Marker>()), (std::vector<int>{3}));
	EXPECT_EQ(empty.Resolve<Marker>().id, 1) << "a single resolve takes the first binding";
	// The container type is not passed on to the parent: a child scope resolves to itself.
	EXPECT_EQ(&empty.Resolve<engine::DiContainer>(), &empty);
}

}

namespace {

// Can be built only when a Marker is bound, which lets the test make its creation fail first and
// succeed later.
class Needy final {
public:
	using Dependencies = engine::Inject<Marker&>;
	explicit Needy(Marker& marker) : marker(marker) {}
	Marker& marker;
};

TEST_F(DiScope, AMissingDependencyIsReportedAsMissingEveryTime)
{
	engine::DiContainer container;
	container.BindSingle<Needy>();
	// The second attempt shows that a failed creation leaves nothing behind that would change the
	// error.
	for (int attempt = 0; attempt < 2; ++attempt) {
		SCOPED_TRACE(attempt);
		try {
			(void)container.Resolve<Needy>();
			FAIL() << "expected a missing-binding error";
		} catch (const engine::MissingBindingError& error) {
			// The message must name the dependency that was not found, not just the service that
			// was asked for.
			EXPECT_NE(std::string(error.what()).find("Marker"), std::string::npos) << error.what();
		}
	}
	container.BindSingle<NumberedMarker<4>, Marker>();
	EXPECT_EQ(container.Resolve<Needy>().marker.id, 4) << "binding it later lets the service be made";
}

}
