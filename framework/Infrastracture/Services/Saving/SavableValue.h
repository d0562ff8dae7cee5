#pragma once
#include "engine/Clock.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"

#include <stdexcept>
#include <string>

namespace Kestrane::HCKestraneCore {

/// How a savable value's type becomes text and back. A specialisation provides
/// `static std::string ToText(const T&)` and `static Read FromText(std::string_view)` where Read has
/// `readable`, `saveData` (the value, convertible to T) and `problem`.
template <class T>
struct SavableTraits;

/// A value kept in the preference store as JSON text under a key. Every change of Value is stored at once
/// (and the store written to disk). A missing key gets the default in the store but no write of its own: the
/// default is made again at every start, so the next real change carries it to disk. A stored text that cannot
/// be read is never overwritten silently: it is copied to "<key>.unreadable-<UTC time>" first, an error names
/// that key, and the value starts at its default.
template <class T>
class SavableValue final {
public:
	SavableValue(engine::PreferenceStore& store, const engine::Clock& clock, std::string key, T defaultValue)
		: _store(store), _clock(clock), _key(std::move(key))
	{
		if (_key.empty())
			throw std::invalid_argument("The preference key of a savable value is empty");
		_value = defaultValue;
		PrevValue = defaultValue;
		LoadFromPrefs();
	}

	[[nodiscard]] const T& Value() const { return _value; }
	void SetValue(T value)
	{
		PrevValue = _value;
		_value = std::move(value);
		SaveToPrefs();
		OnChanged.Raise();
	}

	void LoadFromPrefs()
	{
		if (!_store.HasKey(_key)) {
			_store.SetString(_key, SavableTraits<T>::ToText(_value));
			return;
		}
		const std::string text = _store.GetString(_key, "");
		auto read = SavableTraits<T>::FromText(text);
		if (read.readable) {
			_value = std::move(read.saveData);
			return;
		}
		KeepAside(text, read.problem);
	}
	void SaveToPrefs()
	{
		_store.SetString(_key, SavableTraits<T>::ToText(_value));
		_store.Save();
	}

	[[nodiscard]] const std::string& key() const { return _key; }
	/// The key an unreadable stored text was copied to in this run, or empty.
	[[nodiscard]] const std::string& keptAsideKey() const { return _keptAsideKey; }

	T PrevValue{};
	engine::Event<> OnChanged;

private:
	void KeepAside(const std::string& text, const std::string& problem)
	{
		_keptAsideKey = _key + ".unreadable-" + engine::Clock::FormatLocal(_clock.UtcNow(), 0);
		_store.SetString(_keptAsideKey, text);
		_store.Save();
		engine::Log::Error("The stored \"" + _key + "\" cannot be read (" + problem + "); it is kept under \"" + _keptAsideKey +
			"\" and the game starts from the defaults");
	}

	engine::PreferenceStore& _store;
	const engine::Clock& _clock;
	std::string _key;
	T _value{};
	std::string _keptAsideKey;
};

}
