#include "framework/SDK/Consent/ConsentDialog.h"

#include "framework/Data/DataFile.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Kestrane::Infastructure {

namespace {

std::optional<bool> ReadAnswer(const std::string& text)
{
	if (text == "accept" || text == "true" || text == "yes")
		return true;
	if (text == "decline" || text == "false" || text == "no")
		return false;
	return std::nullopt;
}

}

std::optional<bool> ConsentDialog::ConfiguredAnswer(const std::string& dataDir)
{
	if (const char* variable = std::getenv(AnswerVariable); variable != nullptr && *variable != '\0')
		return ReadAnswer(variable);
	if (dataDir.empty())
		return std::nullopt;
	const std::filesystem::path file = std::filesystem::path(dataDir) / "settings.json";
	using Kestrane::Data::DataFile;
	const auto json = DataFile::ReadObject(file, "its values are skipped", DataFile::Absent::Quiet);
	if (!json)
		return std::nullopt;
	std::string answer;
	const auto at = Kestrane::Data::OrderedFieldReader(*json).Member("consentAnswer");
	DataFile::Keep(at.Text(), at, answer, file.string(), DataFile::Absent::Quiet);
	return answer.empty() ? std::nullopt : ReadAnswer(answer);
}

void ConsentDialog::SetPanel(engine::GameObject& panel, engine::Button& accept, engine::Button& decline)
{
	_panel = &panel;
	_acceptClicked = accept.OnClick.Connect([this] { Answer(true); });
	_declineClicked = decline.OnClick.Connect([this] { Answer(false); });
}

engine::Task<bool> ConsentDialog::ShowAsync()
{
	if (_automaticAnswer) {
		Record(*_automaticAnswer);
		co_return *_automaticAnswer;
	}
	if (!_pending) {
		_pending.emplace();
		if (auto* panel = _panel.Get())
			panel->SetActive(true);
	}
	// Wait on the task alone: a copy of the source in this frame would keep the wait from ever being
	// abandoned when the dialog goes away unanswered (at quit), and the frame would never be freed.
	engine::Task<bool> answer = _pending->task();
	const bool accepted = co_await answer;
	co_return accepted;
}

void ConsentDialog::Answer(bool accepted)
{
	if (!_pending)
		return;
	auto source = std::move(*_pending);
	_pending.reset();
	if (auto* panel = _panel.Get())
		panel->SetActive(false);
	Record(accepted);
	source.TrySetResult(accepted);
}

bool ConsentDialog::HasConsent() const { return runtime().preferences().GetString(AnswerKey) == "1"; }

void ConsentDialog::Record(bool accepted)
{
	// Stored to disk by the caller, with the progress that records the dialog as answered: one write.
	runtime().preferences().SetString(AnswerKey, accepted ? "1" : "0");
	engine::Log::Info(accepted ? "Consent given" : "Consent refused");
}

void ConsentDialog::OnDestroy()
{
	_acceptClicked.Disconnect();
	_declineClicked.Disconnect();
}

}
