#pragma once
#include <cassert>
#include <memory>
#include <type_traits>

namespace engine {

/// Base of everything that can be destroyed while others still point at it (objects, components, and the
/// services that run routines or are borrowed by things that may outlive them).
/// Its life token expires when the destroy takes effect, which is what weak handles watch.
class Object {
public:
	Object() : _life(std::make_shared<char>(0)) {}
	virtual ~Object() = default;
	Object(const Object&) = delete;
	Object& operator=(const Object&) = delete;

	/// False once the engine has destroyed this object (the memory may still be live for a moment).
	[[nodiscard]] bool IsAlive() const { return static_cast<bool>(_life); }
	[[nodiscard]] std::weak_ptr<char> LifeToken() const { return _life; }

protected:
	void EndLife() { _life.reset(); }

private:
	std::shared_ptr<char> _life;
};

/// A weak handle: answers "does it still exist" for callbacks that arrive late.
/// T is an Object, or an interface whose implementing object is an Object (`Ref<IPopupService>`): the
/// life token is taken once, when the handle is made, so the handle is the one field a borrower keeps.
/// Get() returns null once the object is destroyed; check it on every use. (Get is the weak-pointer
/// idiom, the one Get... that may return null.)
template <class T>
class Ref final {
public:
	Ref() = default;
	Ref(std::nullptr_t) {}
	Ref(T* object) : _object(object)
	{
		if (object != nullptr)
			_life = LifeOf(object);
	}
	Ref(T& object) : Ref(&object) {}
	template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	Ref(const Ref<U>& other) : _object(other.Get())
	{
		if (_object != nullptr)
			_life = other._life;
	}

	/// The object, or null when it no longer exists.
	[[nodiscard]] T* Get() const { return _life.expired() ? nullptr : _object; }
	[[nodiscard]] bool Alive() const { return Get() != nullptr; }
	explicit operator bool() const { return Alive(); }
	T* operator->() const
	{
		T* object = Get();
		assert(object != nullptr && "a weak handle was used after its object was destroyed; check it first");
		return object;
	}
	T& operator*() const { return *operator->(); }
	/// Identity comparison, valid even after the object is gone.
	[[nodiscard]] const void* Address() const { return _object; }
	bool operator==(const Ref& other) const { return _object == other._object; }
	void Reset()
	{
		_object = nullptr;
		_life.reset();
	}

private:
	template <class>
	friend class Ref;

	static std::weak_ptr<char> LifeOf(T* object)
	{
		if constexpr (std::is_base_of_v<Object, T>) {
			return object->LifeToken();
		} else {
			static_assert(std::is_polymorphic_v<T>, "Ref<T> needs an Object or an interface with virtual members");
			const auto* life = dynamic_cast<const Object*>(object);
			assert(life != nullptr && "Ref<I> was made from an object that is not an engine::Object; derive the "
									  "implementation from engine::Object so borrowers can check it");
			return life != nullptr ? life->LifeToken() : std::weak_ptr<char>();
		}
	}

	T* _object = nullptr;
	std::weak_ptr<char> _life;
};

}
