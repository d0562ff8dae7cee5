#pragma once
#include "engine/Task.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class MainThreadQueue;

/// The outcome of one request. `ok` needs a completed transfer and a 2xx status; otherwise `error` says why
/// (an HTTP error status counts as a failure and keeps its body).
struct HttpResult {
	bool ok = false;
	long status = 0;
	std::string body;
	std::string error;
};

struct HttpOptions {
	/// The whole request, connecting included.
	double timeoutSeconds = 30.0;
	/// Lets plain http reach this machine (127.0.0.1, ::1, localhost), for tests; other hosts stay https-only.
	bool allowPlainHttpToLoopback = false;
	/// A longer body fails the request.
	std::size_t maxBodyBytes = 16U * 1024U * 1024U;
};

/// Text downloads over HTTPS (libcurl). The transfer runs on a worker thread owned by the queue; the result
/// is delivered on the main thread by the queue's Drain. Addresses are never logged with their query
/// strings, which may carry keys (see RedactUrl).
class Http final {
public:
	/// Sends a GET; the task finishes in a later Drain of `queue`.
	static Task<HttpResult> GetAsync(MainThreadQueue& queue, std::string url, HttpOptions options = {});
	/// The same, with a callback that runs on the main thread (never inside this call).
	static void Get(MainThreadQueue& queue, std::string url, std::function<void(HttpResult)> onDone,
		HttpOptions options = {});

	/// The address without user information, query string or fragment, fit for a log line.
	[[nodiscard]] static std::string RedactUrl(std::string_view url);
	/// Why the address may not be fetched with these options; empty when it may.
	[[nodiscard]] static std::string RefusalReason(std::string_view url, const HttpOptions& options);
};

}
