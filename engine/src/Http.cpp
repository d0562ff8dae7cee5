/*
 * Fetches addresses over HTTP with libcurl on a background worker and hands the outcome to a
 * callback on the thread that drains the queue. Get checks the address with RefusalReason first; a
 * refusal is posted as an error result, while an accepted address goes to Perform on a worker.
 * Perform sets up one curl handle through Configure, and a shared Transfer lets the curl callbacks
 * store the body, enforce the size limit and notice a stop request. GetAsync wraps Get in a task.
 */
#include "engine/Http.h"

#include "engine/MainThreadQueue.h"
#include "engine/TaskCompletionSource.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <stop_token>

namespace engine {

namespace {

constexpr long MaxRedirects = 5;

std::string Lowercase(std::string_view text)
{
	std::string lower(text);
	std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
	return lower;
}

// The "user@host:port" part of an address, or empty when it has no "scheme://".
std::string_view Authority(std::string_view url)
{
	const auto schemeEnd = url.find("://");
	if (schemeEnd == std::string_view::npos)
		return {};
	const std::string_view rest = url.substr(schemeEnd + 3);
	return rest.substr(0, rest.find_first_of("/?#"));
}

// Strips any user info and port and lowercases the rest, so "me@LOCALHOST:8080" yields
// "localhost". A bracketed IPv6 address keeps its brackets and colons; if the closing bracket is
// absent, npos + 1 wraps to 0 and the host comes out empty, which RefusalReason rejects.
std::string Host(std::string_view url)
{
	std::string_view authority = Authority(url);
	if (const auto at = authority.rfind('@'); at != std::string_view::npos)
		authority.remove_prefix(at + 1);
	if (authority.starts_with('['))
		return Lowercase(authority.substr(0, authority.find(']') + 1));
	return Lowercase(authority.substr(0, authority.find(':')));
}

// curl_global_init must finish before a handle is used, and call_once makes concurrent callers
// wait for the first one.
void PrepareCurl()
{
	static std::once_flag once;
	std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Context handed to both curl callbacks. It only borrows the body and the stop token, so both must
// outlive curl_easy_perform.
struct Transfer {
	std::string* body;
	std::size_t maxBytes;
	const std::stop_token* stop;
	bool tooLarge = false;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* context)
{
	auto& transfer = *static_cast<Transfer*>(context);
	const std::size_t bytes = size * count;
	// A body of exactly maxBytes is accepted: with a limit of 10 and 6 bytes held, 4 more fit and
	// 5 do not. Returning fewer bytes than were offered makes curl abort, and tooLarge tells
	// Perform why.
	if (transfer.body->size() + bytes > transfer.maxBytes) {
		transfer.tooLarge = true;
		return 0;
	}
	transfer.body->append(data, bytes);
	return bytes;
}

int CheckStop(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
	return static_cast<Transfer*>(context)->stop->stop_requested() ? 1 : 0;
}

void Configure(CURL* curl, const std::string& url, const HttpOptions& options, Transfer& transfer, char* errors)
{
	const bool plain = Lowercase(url.substr(0, 7)) == "http://";
	// curl reads a timeout of 0 as no limit, hence the floor of 1 ms. With timeoutSeconds at 30
	// the whole transfer gets 30000 ms, but connecting gets at most 10000.
	const auto timeoutMs = static_cast<long>(std::max(1.0, options.timeoutSeconds * 1000.0));
	curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
	curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, plain ? "http" : "https");
	// A plain loopback request must stay on this machine, so it follows no redirects.
	curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, plain ? 0L : 1L);
	curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
	curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MaxRedirects);
	curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
	curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeoutMs, 10000L));
	// Transfers run on worker threads, where curl must not use signals for its timeouts.
	curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
	curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
	curl_easy_setopt(curl, CURLOPT_USERAGENT, "farm-shuttle");
	curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errors);
	curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteBody);
	curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
	// curl calls CheckStop only while progress reporting is on.
	curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
	curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &CheckStop);
	curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
}

// Error texts are shown and logged, so a query string that slipped into one is cut out.
std::string Scrub(std::string error, std::string_view url)
{
	const auto query = url.find('?');
	if (query == std::string_view::npos)
		return error;
	const std::string secret(url.substr(query));
	for (auto at = error.find(secret); at != std::string::npos; at = error.find(secret))
		error.replace(at, secret.size(), "?...");
	return error;
}

HttpResult Perform(const std::string& url, const HttpOptions& options, const std::stop_token& stop)
{
	HttpResult result;
	CURL* curl = curl_easy_init();
	if (curl == nullptr) {
		result.error = "the HTTP client could not start a request";
		return result;
	}
	char errors[CURL_ERROR_SIZE] = {};
	Transfer transfer{&result.body, options.maxBodyBytes, &stop};
	Configure(curl, url, options, transfer, errors);
	const CURLcode code = curl_easy_perform(curl);
	curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
	curl_easy_cleanup(curl);
	// tooLarge is tested first because curl itself would report that abort as a plain write error.
	// Body data already received stays in the result even when ok is false.
	if (transfer.tooLarge)
		result.error = "the response is larger than " + std::to_string(options.maxBodyBytes) + " bytes";
	else if (code == CURLE_ABORTED_BY_CALLBACK)
		result.error = "the request was cancelled";
	else if (code != CURLE_OK)
		result.error = errors[0] != '\0' ? std::string(errors) : std::string(curl_easy_strerror(code));
	else if (result.status < 200 || result.status >= 300)
		result.error = "HTTP error " + std::to_string(result.status);
	else
		result.ok = true;
	result.error = Scrub(std::move(result.error), url);
	return result;
}

}

Task<HttpResult> Http::GetAsync(MainThreadQueue& queue, std::string url, HttpOptions options)
{
	TaskCompletionSource<HttpResult> done;
	Task<HttpResult> task = done.task();
	Get(queue, std::move(url), [done](HttpResult result) mutable { done.TrySetResult(std::move(result)); }, options);
	return task;
}

void Http::Get(MainThreadQueue& queue, std::string url, std::function<void(HttpResult)> onDone, HttpOptions options)
{
	// Even a refusal is posted, so onDone runs from the queue's Drain and not inside Get.
	if (std::string refusal = RefusalReason(url, options); !refusal.empty()) {
		queue.Post([onDone = std::move(onDone), refusal = std::move(refusal)] {
			HttpResult result;
			result.error = refusal;
			onDone(std::move(result));
		});
		return;
	}
	PrepareCurl();
	// The callback may own task state that belongs to the main thread, so the worker only passes it on.
	queue.RunInBackground(
		[&queue, url = std::move(url), options, onDone = std::move(onDone)](std::stop_token stop) mutable {
			HttpResult result = Perform(url, options, stop);
			queue.Post([onDone = std::move(onDone), result = std::move(result)]() mutable { onDone(std::move(result)); });
		});
}

std::string Http::RedactUrl(std::string_view url)
{
	std::string_view kept = url.substr(0, url.find_first_of("?#"));
	const std::string_view authority = Authority(kept);
	const auto at = authority.rfind('@');
	if (at == std::string_view::npos)
		return std::string(kept);
	const std::size_t authorityStart = static_cast<std::size_t>(authority.data() - kept.data());
	return std::string(kept.substr(0, authorityStart)) + std::string(kept.substr(authorityStart + at + 1));
}

std::string Http::RefusalReason(std::string_view url, const HttpOptions& options)
{
	const std::string scheme = Lowercase(url.substr(0, url.find("://")));
	if (Authority(url).empty() || Host(url).empty())
		return "the address is not an absolute http(s) address";
	if (scheme == "https")
		return {};
	if (scheme == "http") {
		const std::string host = Host(url);
		if (options.allowPlainHttpToLoopback && (host == "127.0.0.1" || host == "localhost" || host == "[::1]"))
			return {};
		return "only https addresses may be fetched";
	}
	return "only https addresses may be fetched";
}

}
