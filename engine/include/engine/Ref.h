#pragma once
#include <cassert>
#include <memory>
#include <type_traits>

namespace engine {

/// Base of everything that can be destroyed while others still point at it (objects and components).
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
/// Get() returns null once the object is destroyed; check it on every use.
template <class T>
class Ref final {
public:
	Ref() = default;
	Ref(std::nullptr_t) {}
	Ref(T* object) : _object(object)
	{
		if (object != nullptr)
			_life = object->LifeToken();
	}
	Ref(T& object) : Ref(&object) {}
	template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	Ref(const Ref<U>& other) : _object(other.Get())
	{
		if (_object != nullptr)
			_life = _object->LifeToken();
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
	T* _object = nullptr;
	std::weak_ptr<char> _life;
};

}
