/*
 * Turns binding calls into provider records and resolves types back out of them. Each bind makes
 * one provider, whose place in the scope's provider list is its order number, and files it under
 * one or more contract types. Resolving looks up the contract in this scope, takes the object from
 * the provider and otherwise asks the parent. Objects travel as void pointers, so the code that
 * stores one and the code that casts it back must agree on the exact type T.
 */
#pragma once
// The template members of DiContainer, defined apart so that the class reads as its manual;
// included at the end of DiContainer.h (and including it, so that it also stands alone).
#include "engine/DiContainer.h"

#include <utility>

namespace engine {

template <class... Contracts, class T>
void DiContainer::BindInstance(T& instance)
{
	auto provider = MakeProvider<T>();
	provider->instance = &instance;
	provider->created = true;
	// The object already exists, so its lifecycle steps are registered at binding time; a factory
	// binding has no object to register yet.
	provider->registerSteps(&instance);
	AddContracts<T, Contracts...>(provider);
}

template <class... Contracts, class T>
T& DiContainer::BindOwned(std::unique_ptr<T> owned)
{
	T& instance = *owned;
	// The shared pointer to void keeps the deleter for T, so the object is still destroyed as its
	// real type.
	_owned.push_back(std::shared_ptr<void>(std::move(owned)));
	BindInstance<Contracts...>(instance);
	return instance;
}

template <class T, class... Contracts, class Make>
void DiContainer::BindFactory(Make make, bool nonLazy)
{
	auto provider = MakeProvider<T>();
	provider->nonLazy = nonLazy;
	// The captured container is the one that holds the binding, so a service bound in a parent
	// scope gets its dependencies from there even when a child scope asks for it.
	provider->factory = [this, make](void*& raw) -> std::shared_ptr<void> {
		std::shared_ptr<T> created(make(*this));
		raw = created.get();
		return created;
	};
	AddContracts<T, Contracts...>(provider);
}

template <class T>
T& DiContainer::Resolve()
{
	// A container resolves to the scope being asked, without any binding.
	if constexpr (std::is_same_v<std::remove_cv_t<T>, DiContainer>)
		return *this;
	else {
		T* found = TryResolve<T>();
		if (found == nullptr)
			throw MissingBindingError("No binding for " + ReadableTypeName(typeid(T)));
		return *found;
	}
}

template <class T>
T* DiContainer::TryResolve()
{
	auto* entries = FindContract(typeid(T));
	if (entries == nullptr || entries->empty())
		return _parent != nullptr ? _parent->TryResolve<T>() : nullptr;
	// With several bindings of T in this scope, the first one bound wins.
	return static_cast<T*>(Provide(entries->front()));
}

template <class T>
std::vector<T*> DiContainer::ResolveAll()
{
	auto* entries = FindContract(typeid(T));
	if (entries == nullptr || entries->empty())
		return _parent != nullptr ? _parent->ResolveAll<T>() : std::vector<T*>{};
	std::vector<T*> all;
	for (auto& entry : *entries)
		all.push_back(static_cast<T*>(Provide(entry)));
	return all;
}

template <class T>
std::shared_ptr<T> DiContainer::Create()
{
	std::shared_ptr<T> created;
	if constexpr (requires { typename T::Dependencies; })
		created = CreateWith<T>(typename T::Dependencies{});
	else
		created = std::make_shared<T>();
	// Runs after construction, so a type may take some services in its constructor and the rest
	// here.
	if constexpr (requires { std::declval<T&>().InjectDependencies(std::declval<DiContainer&>()); })
		created->InjectDependencies(*this);
	return created;
}

template <class T>
std::shared_ptr<DiContainer::Provider> DiContainer::MakeProvider()
{
	auto provider = std::make_shared<Provider>();
	provider->typeName = ReadableTypeName(typeid(T));
	provider->order = static_cast<int>(_providers.size());
	constexpr bool hasSteps =
		std::is_base_of_v<IInitializable, T> || std::is_base_of_v<ITickable, T> || std::is_base_of_v<IDisposable, T>;
	provider->hasSteps = hasSteps;
	// A type without steps gets a registration that captures nothing (one capturing the container for
	// nothing is a warning on some compilers).
	if constexpr (hasSteps) {
		const int order = provider->order;
		// The order number is stored beside each pointer, since the position in these lists
		// follows registration and not binding.
		provider->registerSteps = [this, order](void* raw) {
			T* instance = static_cast<T*>(raw);
			if constexpr (std::is_base_of_v<IInitializable, T>)
				_initializables.push_back({order, static_cast<IInitializable*>(instance)});
			if constexpr (std::is_base_of_v<ITickable, T>)
				_tickables.push_back({order, static_cast<ITickable*>(instance)});
			if constexpr (std::is_base_of_v<IDisposable, T>)
				_disposables.push_back({order, static_cast<IDisposable*>(instance)});
		};
	} else {
		provider->registerSteps = [](void*) {};
	}
	_providers.push_back(provider);
	return provider;
}

template <class Contract, class T>
void DiContainer::AddContract(const std::shared_ptr<Provider>& provider)
{
	static_assert(std::is_convertible_v<T*, Contract*>, "a binding's type must derive from its contract");
	// The cast goes through T first because a base may sit at a different address inside the
	// object when T has several bases.
	_contracts[std::type_index(typeid(Contract))].push_back(
		{provider, [](void* raw) -> void* { return static_cast<Contract*>(static_cast<T*>(raw)); }});
}

template <class T, class... Contracts>
void DiContainer::AddContracts(const std::shared_ptr<Provider>& provider)
{
	// Listed contracts replace T's own type: binding a T under A and B files one shared provider
	// twice, and resolving T itself does not find it.
	if constexpr (sizeof...(Contracts) == 0)
		AddContract<T, T>(provider);
	else
		(AddContract<Contracts, T>(provider), ...);
}

template <class T, class... Params>
std::shared_ptr<T> DiContainer::CreateWith(engine::Inject<Params...>)
{
	// C++ leaves the evaluation order of these arguments open, so constructors must not rely on
	// one dependency being created before another.
	return std::make_shared<T>(detail::Resolver<Params>::Get(*this)...);
}

}
