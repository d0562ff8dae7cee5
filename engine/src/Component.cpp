/*
 * Gives a component access to its object's transform and runtime, switches it on and off, and runs
 * its routines. _gameObject must be set first, which GameObject::Attach does. Routines are started
 * with the component as owner, so StopAllRoutines can find them.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"

namespace engine {

Transform& Component::transform() const { return _gameObject->transform(); }

Runtime& Component::runtime() const { return _gameObject->runtime(); }

void Component::SetEnabled(bool enabled)
{
	if (enabled == _enabled)
		return;
	_enabled = enabled;
	runtime().NoteLayoutChange();
	// Until the object is born and active in the hierarchy, only the flag changes and the runtime
	// is not asked to enable or disable anything.
	if (!_gameObject->_born || !_gameObject->activeInHierarchy())
		return;
	if (enabled)
		runtime().EnableComponent(*this);
	else
		runtime().DisableComponent(*this);
}

bool Component::isActiveAndEnabled() const { return _enabled && _enabledCalled && _gameObject->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) { return runtime().routines().Start(this, std::move(routine)); }

void Component::StopRoutine(const RoutineHandle& handle) { runtime().routines().Stop(handle); }

void Component::StopAllRoutines() { runtime().routines().StopAllOwnedBy(this); }

}
