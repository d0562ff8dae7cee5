#pragma once
#include "engine/Component.h"
#include "engine/physics/Shapes.h"

#include <cstdint>

namespace engine {

class Rigidbody;

/// Base of the box and sphere colliders. A collider takes part in physics while it is enabled and its
/// object is active: it registers with the runtime's Physics in OnEnable and leaves in OnDisable and
/// OnDestroy (leaving reports no trigger exit). Its layer is its object's layer, read at every query and
/// step, so a layer change applies at once.
///
/// Trigger callbacks go to every live component of the collider's own object (enabled or not, as long as
/// the object is active), after the physics step that found the change.
class Collider : public Component {
public:
	/// A trigger reports enter and exit with the colliders it overlaps; queries hit triggers and solids alike.
	[[nodiscard]] bool isTrigger() const { return _isTrigger; }
	void SetIsTrigger(bool isTrigger);

	/// The body that carries this collider: the nearest Rigidbody on this object or its ancestors, or null.
	[[nodiscard]] Rigidbody* attachedRigidbody() const;
	/// World-space axis-aligned bounds as the collider stands now.
	[[nodiscard]] Bounds bounds() const { return ComputeWorldShape().WorldBounds(); }
	/// The world shape as the collider stands now.
	[[nodiscard]] WorldShape ComputeWorldShape() const;
	/// The world shape under a given local-to-world matrix of this object.
	[[nodiscard]] virtual WorldShape ComputeWorldShape(const Matrix4& localToWorld) const = 0;
	/// Counts changes to the collider's own settings (centre, size, radius); Physics re-reads the shape then.
	[[nodiscard]] std::uint32_t shapeVersion() const { return _shapeVersion; }
	/// Whether Physics currently knows this collider (enabled and active).
	[[nodiscard]] bool isRegistered() const { return _proxy >= 0; }

protected:
	Collider() = default;

	void OnEnable() override;
	void OnDisable() override;
	void OnDestroy() override;
	void MarkShapeChanged();

private:
	friend class Physics;
	friend class CollisionWorld;

	int _proxy = -1;
	std::uint32_t _shapeVersion = 0;
	bool _isTrigger = false;
};

}
