#pragma once
#include "engine/Ref.h"
#include "physics/CollisionWorld.h"

#include <vector>

namespace engine {

class Collider;

/// Turns each step's contact pairs into trigger enter and exit callbacks. A pair that vanished because
/// one of its colliders left physics (disabled, deactivated, destroyed) ends silently; the same collider
/// registered again is a new registration, so it reports enter anew.
class TriggerTracker final {
public:
	/// Compares `current` with the last step's pairs and queues the changes. Takes the contents of
	/// `current` (the vector is left with the previous pairs, for reuse).
	void Update(std::vector<ContactPair>& current, const CollisionWorld& world);
	/// Storage for a step's pairs, kept between steps (Update leaves the previous step's storage in it).
	[[nodiscard]] std::vector<ContactPair>& scratch() { return _scratch; }
	/// Calls the queued exits, then the queued enters, on the components of both colliders' objects.
	void Deliver();

private:
	struct Change {
		Ref<Collider> first;
		Ref<Collider> second;
		bool enter = false;
	};

	static void Notify(const Ref<Collider>& self, const Ref<Collider>& other, bool enter);

	std::vector<ContactPair> _previous;
	std::vector<ContactPair> _scratch;
	std::vector<Change> _exits;
	std::vector<Change> _enters;
};

}
