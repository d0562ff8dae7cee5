#pragma once
#include "framework/SDK/Consent/IConsentDialog.h"

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/TaskCompletionSource.h"

#include <optional>
#include <string>

namespace engine {
class Button;
class GameObject;
class PreferenceStore;
}

namespace Kestrane::Infastructure {

/// A modal panel over everything with Accept and Decline. With an automatic answer configured (headless
/// runs and tests) it answers at once without showing. The answer is kept in the preferences under
/// "ConsentAccepted", apart from the saved progress.
class ConsentDialog final : public engine::Component, public IConsentDialog {
public:
	static constexpr const char* AnswerKey = "ConsentAccepted";
	/// Environment variable with "accept", "decline" or "ask".
	static constexpr const char* AnswerVariable = "FARM_CONSENT_ANSWER";

	engine::Task<bool> ShowAsync() override;
	[[nodiscard]] bool HasConsent() const override;

	/// Wires the panel (built by content/Boot/ConsentView.cpp): the panel object, shown while asking, and its two buttons.
	void SetPanel(engine::GameObject& panel, engine::Button& accept, engine::Button& decline);
	/// An answer given without asking; nothing means the panel asks the player.
	void SetAutomaticAnswer(std::optional<bool> answer) { _automaticAnswer = answer; }
	/// The automatic answer from FARM_CONSENT_ANSWER, then "consentAnswer" of settings.json in the data folder.
	[[nodiscard]] static std::optional<bool> ConfiguredAnswer(const std::string& dataDir);

	[[nodiscard]] bool IsAsking() const { return _pending.has_value(); }
	void Answer(bool accepted);

protected:
	void OnDestroy() override;

private:
	void Record(bool accepted);

	engine::Ref<engine::GameObject> _panel;
	std::optional<bool> _automaticAnswer;
	std::optional<engine::TaskCompletionSource<bool>> _pending;
	engine::Connection _acceptClicked;
	engine::Connection _declineClicked;
};

}
