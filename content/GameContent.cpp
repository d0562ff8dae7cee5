/*
 * Sets the game up on an engine runtime, and also finds the assets folder and passes one
 * spreadsheet page to the sync tool. InstallGame settles the folder first, since the templates,
 * the project installer and the game scene are all handed it. It registers the scenes but loads
 * none of them.
 */
#include "content/GameContent.h"

#include "content/AssetsLocation.h"
#include "content/Boot/ProjectInstaller.h"
#include "content/Popups/FrameworkTemplates.h"
#include "content/Scenes/BootstrapScene.h"
#include "content/Scenes/GameScene.h"
#include "content/Scenes/LobbyScene.h"
#include "content/Style/UiStyle.h"
#include "framework/SpreadsheetSync/IDataDownloader.h"
#include "framework/SpreadsheetSync/SheetSyncTool.h"

#include "engine/Runtime.h"
#include "engine/UiSystem.h"
#include "engine/SceneManager.h"

namespace Kestrane::Content {

std::string AssetsDir() { return LocateAssets().dir; }

void InstallGame(engine::Runtime& runtime) { InstallGame(runtime, {}); }

void InstallGame(engine::Runtime& runtime, const GameContentOptions& options)
{
	// Works on a copy because the caller's options are const, and the installer must receive the
	// folder that was found, not the empty string.
	GameContentOptions resolved = options;
	if (resolved.assetsDir.empty())
		resolved.assetsDir = AssetsDir();
	RegisterFrameworkTemplates(runtime, resolved.assetsDir);
	runtime.ui().SetButtonPressStyle({Style::PressScale, Style::PressDownSeconds, Style::PressUpSeconds});
	runtime.scenes().SetProjectInstaller(MakeProjectInstaller(resolved));
	RegisterBootstrapScene(runtime);
	RegisterGameScene(runtime, resolved.assetsDir, options.levelQaTools);
	RegisterLobbyScene(runtime);
}

int RunSheetSync(const std::string& assetsDir, const std::string& sheetId, const std::string& pageId)
{
	return SpreadsheetSync::SheetSyncTool::Run(assetsDir, sheetId, pageId);
}

}
