#pragma once
#include "engine/Log.h"
#include "engine/Ref.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace Kestrane::Infastructure {

/// A pool of scene objects (components) that are made on demand and reused. Idle entries are held by
/// weak handles, so an entry destroyed with its scene is dropped when met instead of handed out.
template <class T>
class ObjectPool final {
public:
	struct Settings {
		/// Makes a new object; may return null (then Get returns null too).
		std::function<T*()> create;
		std::function<void(T&)> onTake;
		std::function<void(T&)> onReturn;
		/// Runs for a returned object that the pool does not keep (it is full).
		std::function<void(T&)> onDiscard;
		/// Refuses, as an error, to take back an object that is idle in the pool already.
		bool collectionCheck = true;
		int defaultCapacity = 10;
		int maxSize = 10000;
	};

	static constexpr const char* DoubleReleaseMessage =
		"Trying to release an object that has already been released to the pool.";

	explicit ObjectPool(Settings settings) : _settings(std::move(settings))
	{
		_idle.reserve(static_cast<std::size_t>(std::max(0, _settings.defaultCapacity)));
	}

	/// The idle object returned last that still exists, or a new one; null when none can be made.
	T* Get()
	{
		T* taken = nullptr;
		while (taken == nullptr && !_idle.empty()) {
			taken = _idle.back().Get();
			_idle.pop_back();
		}
		if (taken == nullptr) {
			taken = _settings.create ? _settings.create() : nullptr;
			if (taken == nullptr)
				return nullptr;
			++_countAll;
		}
		if (_settings.onTake)
			_settings.onTake(*taken);
		return taken;
	}

	void Release(T& object)
	{
		if (_settings.collectionCheck && IsIdle(object)) {
			engine::Log::Error(DoubleReleaseMessage);
			return;
		}
		if (_settings.onReturn)
			_settings.onReturn(object);
		if (static_cast<int>(_idle.size()) < _settings.maxSize)
			_idle.emplace_back(&object);
		else if (_settings.onDiscard)
			_settings.onDiscard(object);
	}

	/// Forgets every idle object without destroying it.
	void Clear()
	{
		_idle.clear();
		_countAll = 0;
	}

	[[nodiscard]] int CountInactive() const { return static_cast<int>(_idle.size()); }
	/// Objects this pool has made since it was last cleared.
	[[nodiscard]] int CountAll() const { return _countAll; }
	[[nodiscard]] bool IsIdle(const T& object) const
	{
		return std::any_of(_idle.begin(), _idle.end(), [&](const engine::Ref<T>& idle) { return idle.Get() == &object; });
	}

private:
	Settings _settings;
	std::vector<engine::Ref<T>> _idle;
	int _countAll = 0;
};

}
