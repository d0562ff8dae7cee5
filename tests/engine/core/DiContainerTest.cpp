/*
 * Checks how a dependency container creates, orders, injects and ends services. Small services
 * write their constructor and step calls into a journal, and each test composes or resolves and
 * then compares journals, addresses or injected values. The journal is reached through a
 * file-level pointer that the fixture sets to its own vector in SetUp and clears in TearDown, so
 * journaling services may live only between those two calls. Components take part through
 * InjectDependencies, which passes a member function to the container to be called with resolved
 * arguments.
 */
#include "engine/DiContainer.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

class IGreeter {
public:
	virtual ~IGreeter() = default;
	[[nodiscard]] virtual std::string Greet() const = 0;
};
class INamed {
public:
	virtual ~INamed() = default;
	[[nodiscard]] virtual std::string Name() const = 0;
};

// Service constructors and steps dereference this without a check, so a journaling service built
// outside a running fixture test would crash.
Journal* journal = nullptr;

class Greeter final : public IGreeter, public INamed, public engine::IInitializable, public engine::ITickable,
					  public engine::IDisposable {
public:
	Greeter() { journal->push_back("Greeter()"); }
	std::string Greet() const override { return "hello"; }
	std::string Name() const override { return "greeter"; }
	void Initialize() override { journal->push_back("Greeter.Initialize"); }
	void Tick() override { journal->push_back("Greeter.Tick"); }
	void Dispose() override { journal->push_back("Greeter.Dispose"); }
};

class Lazy final {
public:
	Lazy() { journal->push_back("Lazy()"); }
};

class Eager final : public engine::IInitializable {
public:
	using Dependencies = engine::Inject<IGreeter&>;
	// The greeter argument must exist before this body runs, which is why "Greeter()" lands in the
	// journal ahead of "Eager()".
	explicit Eager(IGreeter& greeter) : greeter(greeter) { journal->push_back("Eager()"); }
	void Initialize() override { journal->push_back("Eager.Initialize"); }
	IGreeter& greeter;
};

class Booster {
public:
	virtual ~Booster() = default;
	[[nodiscard]] virtual int Index() const = 0;
};
template <int N>
class NumberedBooster final : public Booster {
public:
	int Index() const override { return N; }
};

class BaseUser : public engine::Component {
public:
	void Construct(IGreeter& greeter) { baseGreeting = greeter.Greet(); }
	void InjectDependencies(engine::DiContainer& container) override { container.Invoke(this, &BaseUser::Construct); }
	std::string baseGreeting;
};

// A derived component spelling its own method differently; both run, the base first.
class DerivedUser final : public BaseUser {
public:
	// The three parameter shapes ask for different lookups: a pointer for one service, a vector
	// for the bindings of an interface, and a container reference for the scope doing the
	// injection.
	void Constrcut(INamed* named, std::vector<Booster*> boosters, engine::DiContainer& container)
	{
		name = named->Name();
		for (Booster* booster : boosters)
			indices.push_back(booster->Index());
		self = &container;
	}
	void InjectDependencies(engine::DiContainer& container) override
	{
		// The override replaces the base version, so without this explicit call baseGreeting would
		// stay empty.
		BaseUser::InjectDependencies(container);
		container.Invoke(this, &DerivedUser::Constrcut);
	}
	std::string name;
	std::vector<int> indices;
	engine::DiContainer* self = nullptr;
};

class DiContainerTest : public testing::Test {
protected:
	void SetUp() override { journal = &_journal; }
	void TearDown() override { journal = nullptr; }
	Journal _journal;
};

TEST_F(DiContainerTest, ComposeCreatesEagerAndSteppedServicesAndInitialisesInBindingOrder)
{
	{
		// The inner block ends the container before the journal is compared, so the dispose step
		// is already recorded.
		engine::DiContainer container;
		container.BindSingle<Lazy>();
		// The flag asks for creation during Compose although nothing resolves this service. Lazy
		// has neither the flag nor a step, so it stays uncreated.
		container.BindSingle<Eager>(true);
		container.BindSingle<Greeter, IGreeter, INamed>();
		container.Compose();
		container.Tick();
		// Both interfaces must lead to one Greeter. The two base subobjects have different
		// addresses, so the INamed result is cast back through Greeter before the pointers are
		// compared.
		EXPECT_EQ(&container.Resolve<IGreeter>(), static_cast<IGreeter*>(&dynamic_cast<Greeter&>(container.Resolve<INamed>())));
		_journal.push_back("end");
	}
	// Construction follows dependencies while initialising follows bindings: Greeter is built
	// first because Eager needs it, yet Eager initialises first because it was bound first.
	const Journal expected{"Greeter()", "Eager()", "Eager.Initialize", "Greeter.Initialize", "Greeter.Tick", "end",
		"Greeter.Dispose"};
	EXPECT_EQ(_journal, expected) << "the lazy single is never created; the eager one pulls its dependency first";
}

TEST_F(DiContainerTest, ChildScopeFallsBackToItsParentAndArraysKeepBindingOrder)
{
	engine::DiContainer project;
	project.BindSingle<Greeter, IGreeter, INamed>();
	// The scene binds no greeter itself, so the greeting and the name below can only come from the
	// project scope.
	engine::DiContainer scene(&project);
	scene.BindSingle<NumberedBooster<0>, Booster>();
	scene.BindSingle<NumberedBooster<1>, Booster>();
	scene.BindSingle<NumberedBooster<2>, Booster>();
	project.Compose();
	scene.Compose();

	engine::Runtime runtime;
	auto& object = runtime.CreateGameObject("User");
	auto& child = runtime.CreateGameObject("Inactive child", &object.transform());
	// Injection starts at the parent object and must still reach a component on an inactive child.
	child.SetActive(false);
	auto& user = child.AddComponent<DerivedUser>();
	scene.InjectGameObject(object);

	EXPECT_EQ(user.baseGreeting, "hello");
	EXPECT_EQ(user.name, "greeter");
	EXPECT_EQ(user.indices, (std::vector<int>{0, 1, 2}));
	EXPECT_EQ(user.self, &scene) << "the container resolves itself";
}

TEST_F(DiContainerTest, MissingBindingNamesTheRequestedType)
{
	engine::DiContainer container;
	// A hand-written try block is used because the message is checked as well as the exception
	// type.
	try {
		(void)container.Resolve<IGreeter>();
		FAIL() << "expected a missing-binding error";
	} catch (const engine::MissingBindingError& error) {
		EXPECT_NE(std::string(error.what()).find("IGreeter"), std::string::npos) << error.what();
	}
	// The Try form reports the same missing binding as null instead of throwing.
	EXPECT_EQ(container.TryResolve<IGreeter>(), nullptr);
}

TEST_F(DiContainerTest, InstancesAreBorrowedAndOwnedOnesLiveWithTheScope)
{
	// Declared before the container so that the borrowed greeter outlives the scope that points to
	// it.
	Greeter borrowed;
	engine::DiContainer container;
	container.BindInstance<IGreeter>(borrowed);
	auto& owned = container.BindOwned<Lazy>(std::make_unique<Lazy>());
	container.Compose();
	EXPECT_EQ(&container.Resolve<IGreeter>(), &borrowed);
	EXPECT_EQ(&container.Resolve<Lazy>(), &owned);
	// The greeter was bound only as IGreeter, yet composing still finds its initialise step and
	// runs it once.
	EXPECT_EQ(std::count(_journal.begin(), _journal.end(), "Greeter.Initialize"), 1);
}

}
