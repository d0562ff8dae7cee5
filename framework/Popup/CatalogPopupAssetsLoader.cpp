/*
 * Turns a popup id into a fresh, named and injected catalogue object. The load suspends once, at
 * InstantiateAsync; what follows it must allow for this loader being gone and for a missing object
 * or component. Each failure ends in an empty handle, with any created object released first.
 */
#include "framework/Popup/CatalogPopupAssetsLoader.h"

#include "engine/Catalogue.h"
#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

namespace Kestrane::Infastructure {

CatalogPopupAssetsLoader::CatalogPopupAssetsLoader(engine::Transform* contentTransform)
	: content(contentTransform != nullptr ? &contentTransform->gameObject() : nullptr)
{
}

void CatalogPopupAssetsLoader::Construct(engine::DiContainer& container)
{
	_container = &container;
}

void CatalogPopupAssetsLoader::InjectDependencies(engine::DiContainer& container)
{
	Construct(container);
}

engine::Task<engine::Ref<Popup>> CatalogPopupAssetsLoader::LoadPopupAsync(POPUP popupId, PopupShow option, PopupType type)
{
	(void)option;
	const std::string name = ToString(popupId);
	const std::string address = std::string(PATH) + name;
	// Taken before the co_await, as is the runtime reference, so that after it the code can test
	// whether the loader still exists and release the instance without touching a member.
	const engine::Ref<CatalogPopupAssetsLoader> self(this);
	engine::Runtime& runtime = this->runtime();
	engine::GameObject* parent = content.Get();
	engine::GameObject* created = co_await runtime.catalogue().InstantiateAsync(
		address, engine::math::Zero, engine::math::Identity, parent != nullptr ? &parent->transform() : nullptr);
	if (!self) {
		if (created != nullptr)
			runtime.catalogue().ReleaseInstance(*created);
		co_return engine::Ref<Popup>();
	}
	if (created == nullptr) {
		engine::Log::Error("PopupsService can't load " + address + " from the catalogue");
		co_return engine::Ref<Popup>();
	}
	created->transform().SetLocalPosition(engine::math::Zero);
	Popup* popup = type.find ? type.find(*created) : created->TryGetComponent<Popup>();
	if (popup == nullptr) {
		engine::Log::Error("PopupsService can't find Popup component on " + address);
		// No handle reaches the caller on this path, so nobody else could release the object.
		runtime.catalogue().ReleaseInstance(*created);
		co_return engine::Ref<Popup>();
	}
	created->SetName(name);
	popup->Init(popupId);
	engine::DiContainer* scope = runtime.scenes().TryGetSceneContainer();
	// Falls back from the scene's container to the one given to Construct, then to the project
	// container.
	if (scope == nullptr)
		scope = _container != nullptr ? _container : &runtime.projectContainer();
	scope->InjectGameObject(*created);
	co_return engine::Ref<Popup>(popup);
}

// On a normal close this runs from the closed event and Popup::DestroyPopup releases again
// afterwards; ReleasePopupObject returns early for an object already being destroyed.
void CatalogPopupAssetsLoader::DisposePopup(Popup& popup)
{
	ReleasePopupObject(popup);
}

}
