#pragma once
#include "framework/Infrastracture/ICorountineRunner.h"
#include "framework/SDK/AdsSettings.h"

#include "engine/Component.h"

#include <memory>

namespace engine {
class DiContainer;
}

namespace Kestrane {
class EconomyConfig;
}

namespace Kestrane::Infastructure {

/// Binds the project-wide services in their fixed order, and runs the routines that must outlive scene
/// loads (it sits on the persistent project object).
class ProjectBootstrapInstaller final : public engine::Component, public ICorountineRunner {
public:
	void InstallBindings(engine::DiContainer& container);
	engine::RoutineHandle StartCoroutine(engine::Routine routine) override { return StartRoutine(std::move(routine)); }

	// Given by the project object's builder (content/Boot/ProjectInstaller.cpp) from the loaded configuration.
	std::shared_ptr<EconomyConfig> economyConfig;
	/// The SDK keys (adsConfig) with the advertisement units; read from settings, never from code.
	AdsSettings adsSettings;

private:
	void BindPlatform(engine::DiContainer& container);
};

}
