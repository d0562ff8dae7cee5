#pragma once
#include "framework/Infrastracture/AssetsManagment/IAssetProvider.h"
#include "framework/Infrastracture/Pools/EffectsPath.h"

#include "engine/Component.h"
#include "engine/Ref.h"

#include <memory>

namespace engine {
class DiContainer;
}
namespace Kestrane {
class BoosterDataGroup;
}
namespace Kestrane::Data::Quest {
class QuestGroupData;
}
namespace Kestrane::Audio {
class AudioService;
}

namespace Kestrane::Infastructure {

class GameBehaviour;
class GameDesignFeaturesUnlocker;
class IConsentDialog;
class PopupService;

// The project installers that bind one object each, made by content/Boot/ProjectInstaller.cpp. They sit on the
// persistent project object next to ProjectBootstrapInstaller and run after it, in the order declared here.

class GameBehaviourBootstrapInstaller final : public engine::Component {
public:
	void InstallBindings(engine::DiContainer& container);
	engine::Ref<GameBehaviour> gameBehaviour;
};

class PopupServiceInstaller final : public engine::Component {
public:
	void InstallBindings(engine::DiContainer& container);
	engine::Ref<PopupService> popupService;
};

class DataBootstrapInstaller final : public engine::Component {
public:
	void InstallBindings(engine::DiContainer& container);
	std::shared_ptr<BoosterDataGroup> _boosterDataGroup;
	/// The quests: the lobby binds them again in its own scope; bound here too so every scene reads one list.
	std::shared_ptr<Data::Quest::QuestGroupData> questGroupData;
};

class EffectsBootstrapInstaller final : public engine::Component {
public:
	void InstallBindings(engine::DiContainer& container);
	EffectsPath effectPath;
};

class GameDesignFeatureUnlockerInstaller final : public engine::Component {
public:
	void InstallBindings(engine::DiContainer& container);
	engine::Ref<GameDesignFeaturesUnlocker> gameDesignFeaturesUnlocker;
};

class AudioServiceInstaller final : public engine::Component {
public:
	void InstallBindings(engine::DiContainer& container);
	engine::Ref<Audio::AudioService> audioService;
};

/// Binds the consent dialog of the persistent object.
class ConsentDialogInstaller final : public engine::Component {
public:
	void InstallBindings(engine::DiContainer& container);
	/// A component of the same persistent object tree.
	IConsentDialog* dialog = nullptr;
};

}
