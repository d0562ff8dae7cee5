#include "engine/Http.h"

#include "engine/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::Http;
using engine::HttpOptions;
using engine::HttpResult;
using engine::Task;

// A one-connection-at-a-time HTTP server on 127.0.0.1 for these tests. It answers a fixed set of routes and
// stops by itself after a few seconds even if a test forgets it.
class LoopbackServer final {
public:
	struct Route {
		std::string path;
		int status;
		std::string body;
		int delayMs = 0;
	};

	explicit LoopbackServer(std::vector<Route> routes) : _routes(std::move(routes))
	{
		_listener = socket(AF_INET, SOCK_STREAM, 0);
		sockaddr_in address{};
		address.sin_family = AF_INET;
		address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
		address.sin_port = 0;
		socklen_t length = sizeof(address);
		if (bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(_listener, 8) != 0
			|| getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
			return;
		_port = ntohs(address.sin_port);
		_thread = std::thread([this] { Serve(); });
	}
	~LoopbackServer()
	{
		_stop = true;
		if (_thread.joinable())
			_thread.join();
		close(_listener);
	}
	LoopbackServer(const LoopbackServer&) = delete;
	LoopbackServer& operator=(const LoopbackServer&) = delete;

	[[nodiscard]] int port() const { return _port; }
	[[nodiscard]] std::string Url(const std::string& target) const
	{
		return "http://127.0.0.1:" + std::to_string(_port) + target;
	}
	[[nodiscard]] std::vector<std::string> targets()
	{
		std::lock_guard lock(_mutex);
		return _targets;
	}

private:
	void Serve()
	{
		const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
		while (!_stop && std::chrono::steady_clock::now() < deadline) {
			pollfd ready{_listener, POLLIN, 0};
			if (poll(&ready, 1, 20) <= 0)
				continue;
			const int client = accept(_listener, nullptr, nullptr);
			if (client < 0)
				continue;
			Answer(client);
			close(client);
		}
	}
	void Answer(int client)
	{
		std::string request;
		char buffer[1024];
		while (request.find("\r\n\r\n") == std::string::npos && request.size() < 8192) {
			pollfd ready{client, POLLIN, 0};
			if (poll(&ready, 1, 2000) <= 0)
				return;
			const ssize_t got = recv(client, buffer, sizeof(buffer), 0);
			if (got <= 0)
				return;
			request.append(buffer, static_cast<std::size_t>(got));
		}
		const std::size_t start = request.find(' ') + 1;
		const std::string target = request.substr(start, request.find(' ', start) - start);
		{
			std::lock_guard lock(_mutex);
			_targets.push_back(target);
		}
		const std::string path = target.substr(0, target.find('?'));
		Route route{path, 404, "not here"};
		for (const Route& candidate : _routes)
			if (candidate.path == path)
				route = candidate;
		for (int waited = 0; waited < route.delayMs && !_stop; waited += 10)
			std::this_thread::sleep_for(std::chrono::milliseconds(10));
		const std::string response = "HTTP/1.1 " + std::to_string(route.status) + " Status\r\nContent-Type: text/plain\r\n"
			+ "Content-Length: " + std::to_string(route.body.size()) + "\r\nConnection: close\r\n\r\n" + route.body;
		(void)send(client, response.data(), response.size(), MSG_NOSIGNAL);
	}

	std::vector<Route> _routes;
	int _listener = -1;
	int _port = 0;
	std::atomic<bool> _stop = false;
	std::mutex _mutex;
	std::vector<std::string> _targets;
	std::thread _thread;
};

// Drains the queue until the task finishes (bounded: about ten seconds).
HttpResult Await(engine::MainThreadQueue& queue, Task<HttpResult>& task)
{
	for (int i = 0; i < 2000 && !task.IsDone(); ++i) {
		queue.Drain();
		std::this_thread::sleep_for(std::chrono::milliseconds(5));
	}
	EXPECT_TRUE(task.IsDone());
	return task.IsDone() ? task.Result() : HttpResult{};
}

HttpOptions Loopback()
{
	HttpOptions options;
	options.allowPlainHttpToLoopback = true;
	options.timeoutSeconds = 5.0;
	return options;
}

TEST(Http, GetAgainstALoopbackServer)
{
	const std::string csv = "id,price\nq.1.1,\"1,000\"\n";
	LoopbackServer server({{"/sheet/pub", 200, csv}, {"/missing", 404, "nope"}, {"/big", 200, std::string(4096, 'x')}});
	ASSERT_NE(0, server.port());
	struct Case {
		const char* name;
		std::string target;
		std::size_t maxBody;
		bool ok;
		long status;
		std::string body;
		std::string error;
	};
	const std::vector<Case> cases = {
		{"a text body", "/sheet/pub?gid=7&single=true&output=csv", 1024, true, 200, csv, ""},
		{"an HTTP error status is a failure", "/missing", 1024, false, 404, "nope", "HTTP error 404"},
		{"a body over the limit", "/big", 1024, false, 200, "", "larger than 1024 bytes"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		engine::MainThreadQueue queue;
		HttpOptions options = Loopback();
		options.maxBodyBytes = c.maxBody;
		Task<HttpResult> task = Http::GetAsync(queue, server.Url(c.target), options);
		const HttpResult result = Await(queue, task);
		EXPECT_EQ(c.ok, result.ok);
		EXPECT_EQ(c.status, result.status);
		if (!c.body.empty()) {
			EXPECT_EQ(c.body, result.body);
		}
		EXPECT_NE(std::string::npos, result.error.find(c.error)) << result.error;
		EXPECT_EQ(c.ok, result.error.empty());
	}
	EXPECT_EQ("/sheet/pub?gid=7&single=true&output=csv", server.targets().at(0)) << "the query reaches the server";
}

TEST(Http, ATimeoutAndAClosedPortFailWithAReason)
{
	LoopbackServer server({{"/slow", 200, "late", 3000}});
	engine::MainThreadQueue queue;
	HttpOptions quick = Loopback();
	quick.timeoutSeconds = 0.3;
	Task<HttpResult> slow = Http::GetAsync(queue, server.Url("/slow"), quick);
	const HttpResult timedOut = Await(queue, slow);
	EXPECT_FALSE(timedOut.ok);
	EXPECT_EQ(0, timedOut.status);
	EXPECT_NE(std::string::npos, timedOut.error.find("timed out")) << timedOut.error;

	// Port 1 on loopback has no listener, so the connection is refused without leaving the machine.
	Task<HttpResult> refused = Http::GetAsync(queue, "https://127.0.0.1:1/sheet", quick);
	const HttpResult closed = Await(queue, refused);
	EXPECT_FALSE(closed.ok);
	EXPECT_FALSE(closed.error.empty());
}

TEST(Http, OnlyHttpsLeavesTheMachine)
{
	struct Case {
		const char* url;
		bool allowPlainToLoopback;
		bool allowed;
	};
	const std::vector<Case> cases = {
		{"https://docs.example.com/sheet/pub?gid=1", false, true},
		{"HTTPS://docs.example.com/", false, true},
		{"http://127.0.0.1:8080/sheet", false, false},
		{"http://127.0.0.1:8080/sheet", true, true},
		{"http://localhost/sheet", true, true},
		{"http://[::1]:80/sheet", true, true},
		{"http://docs.example.com/sheet", true, false},
		{"http://127.0.0.1.example.com/sheet", true, false},
		{"http://127.0.0.1@docs.example.com/sheet", true, false},
		{"ftp://127.0.0.1/sheet", true, false},
		{"file:///etc/passwd", true, false},
		{"not an address", true, false},
		{"https://", false, false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.url);
		HttpOptions options;
		options.allowPlainHttpToLoopback = c.allowPlainToLoopback;
		EXPECT_EQ(c.allowed, Http::RefusalReason(c.url, options).empty());
	}
}

TEST(Http, ARefusedAddressFailsThroughTheQueueNeverInsideTheCall)
{
	engine::MainThreadQueue queue;
	std::vector<HttpResult> results;
	const std::thread::id mainThread = std::this_thread::get_id();
	std::thread::id calledOn;
	Http::Get(queue, "http://docs.example.com/sheet?key=SECRET", [&](HttpResult result) {
		calledOn = std::this_thread::get_id();
		results.push_back(std::move(result));
	});
	EXPECT_TRUE(results.empty());
	queue.Drain();
	ASSERT_EQ(1U, results.size());
	EXPECT_FALSE(results[0].ok);
	EXPECT_EQ("only https addresses may be fetched", results[0].error);
	EXPECT_EQ(mainThread, calledOn);
}

TEST(Http, RedactUrlDropsWhatMayCarryKeys)
{
	struct Case {
		const char* url;
		const char* redacted;
	};
	const std::vector<Case> cases = {
		{"https://docs.example.com/spreadsheets/d/abc/pub?gid=1&single=true&output=csv",
			"https://docs.example.com/spreadsheets/d/abc/pub"},
		{"https://user:secret@docs.example.com/path?key=1#part", "https://docs.example.com/path"},
		{"https://docs.example.com/path#part", "https://docs.example.com/path"},
		{"https://docs.example.com?key=1", "https://docs.example.com"},
		{"https://docs.example.com", "https://docs.example.com"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.url);
		EXPECT_EQ(c.redacted, Http::RedactUrl(c.url));
	}
}

TEST(Http, EndingTheQueueMidRequestFreesTheWaiterWithoutResuming)
{
	struct Sentinel {
		bool* destroyed;
		~Sentinel() { *destroyed = true; }
	};
	LoopbackServer server({{"/slow", 200, "late", 5000}});
	bool destroyed = false;
	bool resumed = false;
	{
		engine::MainThreadQueue queue;
		[](engine::MainThreadQueue& q, std::string url, bool* flag, bool* after) -> Task<void> {
			Sentinel sentinel{flag};
			(void)co_await Http::GetAsync(q, std::move(url), Loopback());
			*after = true;
		}(queue, server.Url("/slow"), &destroyed, &resumed)
													.Forget();
		for (int i = 0; i < 400 && server.targets().empty(); ++i)
			std::this_thread::sleep_for(std::chrono::milliseconds(5));
		EXPECT_FALSE(destroyed);
	}
	EXPECT_TRUE(destroyed);
	EXPECT_FALSE(resumed);
}

}
