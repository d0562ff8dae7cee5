#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Names one subscription so that "the same handler" can be removed: an object with one of its
/// methods, or a token handed out for a free function or lambda.
struct HandlerKey {
	const void* object = nullptr;
	std::array<unsigned char, 16> method{};
	std::uint64_t token = 0;

	bool operator==(const HandlerKey&) const = default;

	template <class T, class M>
	static HandlerKey Of(const T* object, M method)
	{
		static_assert(sizeof(M) <= 16, "member pointer too large for a handler key");
		HandlerKey key;
		key.object = object;
		std::memcpy(key.method.data(), &method, sizeof(M));
		return key;
	}
};

template <class... Args>
class Event;

/// Ends a subscription when it goes out of scope (or on Disconnect). Safe after the event is gone.
class Connection final {
public:
	Connection() = default;
	Connection(std::function<void()> disconnect) : _disconnect(std::move(disconnect)) {}
	Connection(Connection&& other) noexcept : _disconnect(std::move(other._disconnect)) { other._disconnect = nullptr; }
	Connection& operator=(Connection&& other) noexcept
	{
		if (this != &other) {
			Disconnect();
			_disconnect = std::move(other._disconnect);
			other._disconnect = nullptr;
		}
		return *this;
	}
	Connection(const Connection&) = delete;
	Connection& operator=(const Connection&) = delete;
	~Connection() { Disconnect(); }

	void Disconnect()
	{
		if (_disconnect) {
			auto disconnect = std::move(_disconnect);
			_disconnect = nullptr;
			disconnect();
		}
	}
	[[nodiscard]] bool Connected() const { return static_cast<bool>(_disconnect); }

private:
	std::function<void()> _disconnect;
};

/// A multicast callback. Raising calls a snapshot of the subscribers taken when the raise starts, so a
/// handler may add or remove handlers (itself included) while it runs; a handler removed during a raise
/// is still called in that raise. The same handler may be added twice; each removal takes one.
template <class... Args>
class Event final {
public:
	using Handler = std::function<void(Args...)>;

	Event() : _state(std::make_shared<State>()) {}
	Event(const Event&) = delete;
	Event& operator=(const Event&) = delete;

	/// Subscribes `method` of `object`; remove it with the same pair.
	template <class T>
	void Add(T* object, void (T::*method)(Args...))
	{
		AddKeyed(HandlerKey::Of(object, method), [object, method](Args... args) { (object->*method)(args...); });
	}
	template <class T>
	void Remove(T* object, void (T::*method)(Args...))
	{
		RemoveKey(HandlerKey::Of(object, method));
	}

	/// Subscribes a function; the returned key removes it.
	HandlerKey Add(Handler handler)
	{
		HandlerKey key;
		key.token = ++_state->nextToken;
		AddKeyed(key, std::move(handler));
		return key;
	}
	void Remove(const HandlerKey& key) { RemoveKey(key); }

	/// Subscribes a function for as long as the returned connection lives.
	[[nodiscard]] Connection Connect(Handler handler)
	{
		const HandlerKey key = Add(std::move(handler));
		std::weak_ptr<State> weak = _state;
		return Connection([weak, key] {
			if (auto state = weak.lock())
				RemoveFrom(*state, key);
		});
	}

	void AddKeyed(const HandlerKey& key, Handler handler)
	{
		_state->entries.push_back({key, std::make_shared<Handler>(std::move(handler))});
	}
	void RemoveKey(const HandlerKey& key) { RemoveFrom(*_state, key); }

	void Raise(Args... args) const
	{
		if (_state->entries.empty())
			return;
		const auto snapshot = _state->entries;
		for (const auto& entry : snapshot)
			(*entry.handler)(args...);
	}
	void operator()(Args... args) const { Raise(args...); }

	[[nodiscard]] std::size_t Count() const { return _state->entries.size(); }
	[[nodiscard]] bool Empty() const { return _state->entries.empty(); }
	void Clear() { _state->entries.clear(); }

private:
	struct Entry {
		HandlerKey key;
		std::shared_ptr<Handler> handler;
	};
	struct State {
		std::vector<Entry> entries;
		std::uint64_t nextToken = 0;
	};

	static void RemoveFrom(State& state, const HandlerKey& key)
	{
		// The last matching subscription goes first, as a multicast delegate removes it.
		for (auto it = state.entries.rbegin(); it != state.entries.rend(); ++it) {
			if (it->key == key) {
				state.entries.erase(std::next(it).base());
				return;
			}
		}
	}

	std::shared_ptr<State> _state;
};

}
