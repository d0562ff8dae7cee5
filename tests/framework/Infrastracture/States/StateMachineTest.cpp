/*
 * Checks the order in which StateMachine leaves and enters states, using states that append a sign
 * and their letter to a shared journal. States are handed over once through AddStates and then
 * picked by type with Enter.
 */
#include "framework/Infrastracture/States/StateMachine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Kestrane::Infastructure;

struct Journal {
	std::string text;
};

// The letter is a template argument so that each one makes a distinct type, which is what Enter
// selects by.
template <char Name>
class NamedState final : public IState {
public:
	explicit NamedState(Journal& journal) : _journal(journal) {}
	void Enter() override { _journal.text += std::string("+") + Name; }
	void Exit() override { _journal.text += std::string("-") + Name; }
	void Update() override {}

private:
	Journal& _journal;
};
using A = NamedState<'A'>;
using B = NamedState<'B'>;
using C = NamedState<'C'>;

TEST(StateMachine, EntersExitsAndReEnters)
{
	Journal journal;
	StateMachine machine;
	std::vector<std::unique_ptr<IUpdatableState>> states;
	states.push_back(std::make_unique<A>(journal));
	states.push_back(std::make_unique<B>(journal));
	machine.AddStates(std::move(states));
	machine.Enter<A>();
	machine.Enter<B>();
	// Entering the active state again is a full exit and entry, hence the final -B+B.
	machine.Enter<B>();
	EXPECT_EQ(journal.text, "+A-A+B-B+B");
	EXPECT_TRUE(machine.IsActive<B>());
}

TEST(StateMachine, UnknownStateThrowsAfterExitingAndDuplicatesAreRefused)
{
	Journal journal;
	StateMachine machine;
	std::vector<std::unique_ptr<IUpdatableState>> states;
	states.push_back(std::make_unique<A>(journal));
	machine.AddStates(std::move(states));
	machine.Enter<A>();
	// C was never added. The active state is exited before the lookup fails, so the journal ends
	// in -A, yet A still counts as active.
	EXPECT_THROW(machine.Enter<C>(), std::out_of_range);
	EXPECT_EQ(journal.text, "+A-A");
	EXPECT_TRUE(machine.IsActive<A>());

	std::vector<std::unique_ptr<IUpdatableState>> twice;
	twice.push_back(std::make_unique<A>(journal));
	EXPECT_THROW(machine.AddStates(std::move(twice)), std::logic_error);
}

}
