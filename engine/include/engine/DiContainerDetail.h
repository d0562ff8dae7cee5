#pragma once
// How an injection method's parameter is produced from the container; included by DiContainer.h (and
// including it, so that it also stands alone).
#include "engine/DiContainer.h"

#include <type_traits>
#include <vector>

namespace engine::detail {

template <class P>
struct Resolver {
	// A value parameter receives a copy of the bound object (configuration records).
	static P Get(DiContainer& container) { return container.Resolve<std::remove_cv_t<P>>(); }
};
template <class T>
struct Resolver<T&> {
	static T& Get(DiContainer& container) { return container.Resolve<std::remove_cv_t<T>>(); }
};
template <class T>
struct Resolver<T*> {
	static T* Get(DiContainer& container) { return &container.Resolve<std::remove_cv_t<T>>(); }
};
template <class T>
struct Resolver<std::vector<T*>> {
	static std::vector<T*> Get(DiContainer& container) { return container.ResolveAll<T>(); }
};
template <class T>
struct Resolver<const std::vector<T*>&> {
	static std::vector<T*> Get(DiContainer& container) { return container.ResolveAll<T>(); }
};

}
