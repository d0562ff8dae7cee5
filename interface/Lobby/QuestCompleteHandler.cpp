/*
 * Links quest completion to the lobby pieces. Start opens the saved completions without animation;
 * a later completion closes the interface, builds the piece and shows the interface again when the
 * opener reports the build finished.
 */
#include "interface/Lobby/QuestCompleteHandler.h"

#include "interface/Lobby/LobbyElementsOpener.h"
#include "interface/Lobby/LobbyUIAnimator.h"
#include "interface/QuestSystem/IQuestGiver.h"

#include "engine/DiContainer.h"
#include "engine/Log.h"

#include <string>

namespace Kestrane::GameLogic {

QuestCompleteHandler::QuestCompleteHandler(LobbyElementsOpener* opener, LobbyUIAnimator* uiAnimator)
	: lobbyElementsOpener(opener), lobbyAnimator(uiAnimator)
{
}

void QuestCompleteHandler::Construct(IQuestGiver& questGiver)
{
	_questGiver = &questGiver;
	// The lambda captures this, so the connection is kept for OnDestroy to cut before the object
	// goes away.
	_questCompleted = questGiver.OnQuestCompleted().Connect([this](int index) { OnQuestCompleted(index); });
}

void QuestCompleteHandler::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &QuestCompleteHandler::Construct);
}

void QuestCompleteHandler::Start()
{
	LobbyElementsOpener* opener = lobbyElementsOpener.Get();
	if (_questGiver == nullptr || opener == nullptr)
		return;
	// The stored index picks the piece; the id is not needed here.
	for (const auto& [id, index] : _questGiver->CompletedQuests()) {
		engine::Log::Info("Open quest: " + std::to_string(index));
		opener->Open(index);
	}
}

void QuestCompleteHandler::OnQuestCompleted(int index)
{
	if (LobbyUIAnimator* ui = lobbyAnimator.Get())
		ui->PlayUICloseAnimation();
	LobbyElementsOpener* opener = lobbyElementsOpener.Get();
	if (opener == nullptr)
		return;
	// OnElementOpened comes from a later Update of the opener, so connecting after this call still
	// catches the end of the build.
	opener->OpenWithAnim(index);
	// Further show requests would only set the same flag again, so one subscription serves them all.
	if (!_elementOpened.Connected())
		_elementOpened = opener->OnElementOpened.Connect([this] { ShowUI(); });
}

void QuestCompleteHandler::ShowUI()
{
	if (LobbyUIAnimator* ui = lobbyAnimator.Get())
		ui->PlayUIShowAnimation();
}

void QuestCompleteHandler::OnDestroy()
{
	_questCompleted.Disconnect();
	_elementOpened.Disconnect();
	_questGiver = nullptr;
}

}
