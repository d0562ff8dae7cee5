#pragma once
#include <optional>
#include <string>

namespace engine {
class Runtime;
}

namespace Kestrane::Content {

/// How a run of the game is set up beyond the runtime itself.
struct GameContentOptions {
	/// The assets folder; empty: the one AssetsDir finds.
	std::string assetsDir;
	/// An answer the consent dialog gives without asking; nothing: FARM_CONSENT_ANSWER or settings.json in the
	/// data folder, else the dialog asks the player.
	std::optional<bool> consentAnswer;
	/// Every level is built with the QA tools (the level QA scene's layout and the free-way test on every tap),
	/// so a QA run goes through the game's own flow (boot, lobby, Play, next level) into the tooled level.
	bool levelQaTools = false;
};

/// Registers every scene, the project installer and every template of the game with the runtime.
/// Call once, before the first scene is loaded.
void InstallGame(engine::Runtime& runtime);
void InstallGame(engine::Runtime& runtime, const GameContentOptions& options);

/// The assets folder a run reads (see LocateAssets), or empty when there is none.
[[nodiscard]] std::string AssetsDir();

/// Downloads one published spreadsheet page and rewrites the matching configuration records in
/// assetsDir/config, reporting what changed on stdout. Returns the process exit code.
int RunSheetSync(const std::string& assetsDir, const std::string& sheetId, const std::string& pageId);

/// The scene the game starts in.
inline constexpr const char* FirstSceneName = "BootstrapScene";

}
