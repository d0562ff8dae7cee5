#include "physics/TriggerTracker.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

void TriggerTracker::Update(std::vector<ContactPair>& current, const CollisionWorld& world)
{
	auto change = [&](const ContactPair& pair, bool enter) {
		return Change{Ref<Collider>(world.TryGetCollider(pair.first)), Ref<Collider>(world.TryGetCollider(pair.second)),
			enter};
	};
	auto stillRegistered = [&](const ContactPair& pair) {
		return world.IsLive(pair.first, pair.firstSequence) && world.IsLive(pair.second, pair.secondSequence);
	};
	// Both lists are sorted by registration order, so one merge finds what began and what ended.
	std::size_t was = 0;
	std::size_t now = 0;
	while (was < _previous.size() || now < current.size()) {
		if (now == current.size() || (was < _previous.size() && _previous[was] < current[now])) {
			if (stillRegistered(_previous[was]))
				_exits.push_back(change(_previous[was], false));
			++was;
		} else if (was == _previous.size() || current[now] < _previous[was]) {
			_enters.push_back(change(current[now], true));
			++now;
		} else {
			++was;
			++now;
		}
	}
	_previous.swap(current);
}

void TriggerTracker::Deliver()
{
	if (_exits.empty() && _enters.empty())
		return;
	// Callbacks may enable, disable or destroy colliders; the queue is taken out first so that it stays
	// intact while they run.
	std::vector<Change> changes = std::move(_exits);
	changes.insert(changes.end(), _enters.begin(), _enters.end());
	_exits.clear();
	_enters.clear();
	for (const Change& change : changes) {
		Notify(change.first, change.second, change.enter);
		Notify(change.second, change.first, change.enter);
	}
}

void TriggerTracker::Notify(const Ref<Collider>& self, const Ref<Collider>& other, bool enter)
{
	Collider* receiver = self.Get();
	if (receiver == nullptr || other.Get() == nullptr || !receiver->gameObject().activeInHierarchy())
		return;
	std::vector<Ref<Component>> listeners;
	for (Component* component : receiver->gameObject().GetComponents<Component>())
		listeners.emplace_back(component);
	for (const Ref<Component>& listener : listeners) {
		// An earlier listener may have destroyed either side; a dead object is never called.
		Component* component = listener.Get();
		Collider* partner = other.Get();
		if (partner == nullptr || self.Get() == nullptr)
			return;
		if (component == nullptr)
			continue;
		if (enter)
			ComponentHooks::TriggerEnter(*component, *partner);
		else
			ComponentHooks::TriggerExit(*component, *partner);
	}
}

}
