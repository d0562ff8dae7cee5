#pragma once
#include <cassert>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class GameObject;

/// Services with start-up work: called in binding order once their scope is composed.
class IInitializable {
public:
	virtual ~IInitializable() = default;
	virtual void Initialize() = 0;
};
/// Services that need every frame: ticked after the components' Update.
class ITickable {
public:
	virtual ~ITickable() = default;
	virtual void Tick() = 0;
};
/// Services with shutdown work: called in binding order when their scope ends.
class IDisposable {
public:
	virtual ~IDisposable() = default;
	virtual void Dispose() = 0;
};

/// Thrown when a type is resolved that nothing binds; the message names the type.
class MissingBindingError final : public std::runtime_error {
public:
	using std::runtime_error::runtime_error;
};

/// Readable type name for messages ("Kestrane::GameLogic::Placer").
[[nodiscard]] std::string ReadableTypeName(const std::type_info& type);

/// A type that lists its constructor's dependencies: `using Dependencies = engine::Inject<A&, B*>;`
template <class... Params>
struct Inject {};

class DiContainer;

namespace detail {
template <class P>
struct Resolver;
}

/// The dependency-injection scope: a project scope for the run, a child scope per scene.
/// Lookups fall back to the parent. Services are owned by the scope that created them.
class DiContainer final {
public:
	explicit DiContainer(DiContainer* parent = nullptr);
	~DiContainer();
	DiContainer(const DiContainer&) = delete;
	DiContainer& operator=(const DiContainer&) = delete;

	/// Binds an existing object (not owned) under each listed contract (or its own type when none).
	template <class... Contracts, class T>
	void BindInstance(T& instance);
	/// Binds an owned object under each listed contract (or its own type when none).
	template <class... Contracts, class T>
	T& BindOwned(std::unique_ptr<T> owned);
	/// Binds `T` as one lazy single instance under each listed contract (or under T itself).
	/// With `nonLazy` it is created when the scope is composed; so is any T with a lifecycle step.
	template <class T, class... Contracts>
	void BindSingle(bool nonLazy = false)
	{
		BindFactory<T, Contracts...>([](DiContainer& container) { return container.Create<T>(); }, nonLazy);
	}
	/// Binds a factory's product as a lazy single instance.
	template <class T, class... Contracts, class Make>
	void BindFactory(Make make, bool nonLazy = false);

	/// The single binding of T here or in a parent scope; throws MissingBindingError naming T.
	template <class T>
	[[nodiscard]] T& Resolve();
	template <class T>
	[[nodiscard]] T* TryResolve();
	/// Every binding of T in binding order (this scope's; the parent's when this has none).
	template <class T>
	[[nodiscard]] std::vector<T*> ResolveAll();

	/// Calls an injection method with a resolved service for each parameter.
	template <class T, class R, class... Params>
	void Invoke(T* target, R (T::*method)(Params...))
	{
		(target->*method)(detail::Resolver<Params>::Get(*this)...);
	}
	/// Injects every component of an object tree, inactive children included; a component that some
	/// scope has already injected is left alone, so injecting twice is harmless.
	void InjectGameObject(GameObject& root);
	/// Injects one component unless some scope already did.
	void InjectComponent(Component& component);
	/// Injects one service-like object that declares InjectDependencies.
	template <class T>
	void InjectInto(T& target)
	{
		target.InjectDependencies(*this);
	}

	/// Creates the non-lazy singles and the services with an initialise step, then runs those steps,
	/// all in binding order.
	void Compose();
	void Tick();
	/// Runs the dispose steps in binding order; the scope's services stay alive until it is destroyed.
	void Dispose();
	[[nodiscard]] bool composed() const { return _composed; }
	[[nodiscard]] DiContainer* parent() const { return _parent; }

	template <class T>
	[[nodiscard]] std::shared_ptr<T> Create();

private:
	struct Provider {
		void* instance = nullptr;
		std::shared_ptr<void> owned;
		std::function<std::shared_ptr<void>(void*&)> factory;
		std::function<void(void*)> registerSteps;
		int order = 0;
		bool created = false;
		bool creating = false;
		bool nonLazy = false;
		bool hasSteps = false;
		std::string typeName;
	};
	struct ContractEntry {
		std::shared_ptr<Provider> provider;
		void* (*cast)(void*);
	};

	template <class T>
	std::shared_ptr<Provider> MakeProvider();
	template <class Contract, class T>
	void AddContract(const std::shared_ptr<Provider>& provider);
	template <class T, class... Contracts>
	void AddContracts(const std::shared_ptr<Provider>& provider);
	template <class T, class... Params>
	std::shared_ptr<T> CreateWith(engine::Inject<Params...>);

	std::vector<ContractEntry>* FindContract(const std::type_info& type);
	void* Provide(ContractEntry& entry);

	DiContainer* _parent;
	std::vector<std::shared_ptr<Provider>> _providers;
	std::unordered_map<std::type_index, std::vector<ContractEntry>> _contracts;
	std::vector<std::shared_ptr<void>> _owned;
	std::vector<std::pair<int, IInitializable*>> _initializables;
	std::vector<std::pair<int, ITickable*>> _tickables;
	std::vector<std::pair<int, IDisposable*>> _disposables;
	bool _composed = false;
	bool _disposed = false;
};

}

#include "engine/DiContainerDetail.h"
#include "engine/DiContainerTemplates.h"
