/*
 * Fetches one document through the shared HTTP layer and hands its text, or an error message, to a
 * callback. An address refused by RefusalReason is reported before any request starts.
 */
#include "framework/SpreadsheetSync/CsvDataDownloader.h"

#include "engine/Http.h"

namespace SpreadsheetSync {

engine::Routine CsvDataDownloader::Download(std::string url, std::function<void(std::string)> onSuccess,
	std::function<void(std::string)> onError)
{
	const std::string refusal = engine::Http::RefusalReason(url, {});
	if (!refusal.empty()) {
		onError(refusal);
		co_return;
	}
	engine::Task<engine::HttpResult> request = engine::Http::GetAsync(_queue, url);
	engine::HttpResult result = co_await request;
	// A failure without its own message is described by its status, for example "HTTP status 404".
	if (result.ok)
		onSuccess(std::move(result.body));
	else
		onError(result.error.empty() ? "HTTP status " + std::to_string(result.status) : result.error);
}

}
