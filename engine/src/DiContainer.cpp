#include "engine/DiContainer.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

#include <algorithm>
#include <cxxabi.h>

namespace engine {

std::string ReadableTypeName(const std::type_info& type)
{
	int status = 0;
	char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
	std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
	std::free(demangled);
	return name;
}

DiContainer::DiContainer(DiContainer* parent) : _parent(parent) {}

DiContainer::~DiContainer()
{
	Dispose();
	// Services die in reverse creation order so that a service never outlives what it borrowed.
	_contracts.clear();
	for (auto it = _providers.rbegin(); it != _providers.rend(); ++it)
		(*it)->owned.reset();
	while (!_owned.empty())
		_owned.pop_back();
}

std::vector<DiContainer::ContractEntry>* DiContainer::FindContract(const std::type_info& type)
{
	auto it = _contracts.find(std::type_index(type));
	return it == _contracts.end() ? nullptr : &it->second;
}

void* DiContainer::Provide(ContractEntry& entry)
{
	Provider& provider = *entry.provider;
	if (!provider.created) {
		if (provider.creating)
			throw std::logic_error("Circular dependency while creating " + provider.typeName);
		provider.creating = true;
		void* raw = nullptr;
		try {
			provider.owned = provider.factory(raw);
		} catch (...) {
			// A missing dependency must read as missing next time too, not as a cycle.
			provider.creating = false;
			throw;
		}
		provider.instance = raw;
		provider.creating = false;
		provider.created = true;
		provider.registerSteps(raw);
		// A service created after composition still gets its initialise step. Find it first: the step
		// may create further services, which grows the list under a running loop.
		if (_composed) {
			IInitializable* step = nullptr;
			for (auto& [order, initializable] : _initializables)
				if (order == provider.order)
					step = initializable;
			if (step != nullptr)
				step->Initialize();
		}
	}
	return entry.cast(provider.instance);
}

void DiContainer::InjectGameObject(GameObject& root)
{
	for (GameObject* object : root.Subtree(true))
		for (const auto& component : object->components())
			InjectComponent(*component);
}

void DiContainer::InjectComponent(Component& component)
{
	if (component._injected)
		return;
	component._injected = true;
	component.InjectDependencies(*this);
}

void DiContainer::Compose()
{
	if (_composed)
		return;
	for (std::size_t i = 0; i < _providers.size(); ++i) {
		auto provider = _providers[i];
		if (!provider->created && (provider->nonLazy || provider->hasSteps)) {
			ContractEntry entry{provider, [](void* raw) { return raw; }};
			Provide(entry);
		}
	}
	_composed = true;
	auto byOrder = [](const auto& a, const auto& b) { return a.first < b.first; };
	std::stable_sort(_initializables.begin(), _initializables.end(), byOrder);
	std::stable_sort(_tickables.begin(), _tickables.end(), byOrder);
	std::stable_sort(_disposables.begin(), _disposables.end(), byOrder);
	const auto initializables = _initializables;
	for (auto& [order, initializable] : initializables)
		initializable->Initialize();
}

void DiContainer::Tick()
{
	if (!_composed || _disposed)
		return;
	// By index over the ones there at the start: one resolved during a tick joins from the next frame on,
	// and the list may grow (and move) under the loop.
	for (std::size_t i = 0, count = _tickables.size(); i < count; ++i)
		_tickables[i].second->Tick();
}

void DiContainer::Dispose()
{
	if (_disposed)
		return;
	_disposed = true;
	if (!_composed)
		return;
	std::stable_sort(_disposables.begin(), _disposables.end(),
		[](const auto& a, const auto& b) { return a.first < b.first; });
	for (auto& [order, disposable] : _disposables)
		disposable->Dispose();
}

}
