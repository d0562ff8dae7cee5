/*
 * Fills the type-keyed map from which GetState, and through it Enter, later picks states.
 */
#include "framework/Infrastracture/States/StateMachine.h"

namespace Kestrane::Infastructure {

void StateMachine::AddStates(std::vector<std::unique_ptr<IUpdatableState>> states)
{
	for (auto& state : states) {
		const IUpdatableState& added = *state;
		const std::type_index type(typeid(added));
		// Checked first because emplace would silently keep the old entry; states added earlier in
		// the same call remain.
		if (_states.contains(type))
			throw std::logic_error(std::string("A state of this type is already added: ") + type.name());
		_states.emplace(type, std::move(state));
	}
}

}
