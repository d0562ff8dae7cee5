#include "engine/PreferenceStore.h"

#include "engine/Clock.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path)
{
	std::ifstream in(path, std::ios::binary);
	std::ostringstream text;
	text << in.rdbuf();
	return text.str();
}

void WriteText(const fs::path& path, const std::string& text)
{
	std::ofstream out(path, std::ios::binary);
	out << text;
}

std::vector<std::string> FolderEntries(const fs::path& folder)
{
	std::vector<std::string> names;
	for (const auto& entry : fs::directory_iterator(folder))
		names.push_back(entry.path().filename().string());
	std::sort(names.begin(), names.end());
	return names;
}

class PreferenceStoreTest : public testing::Test {
protected:
	void SetUp() override
	{
		const auto* info = testing::UnitTest::GetInstance()->current_test_info();
		_folder = fs::temp_directory_path() / ("prefs-" + std::to_string(::getpid()) + "-" + info->name());
		fs::remove_all(_folder);
		fs::create_directories(_folder);
		// 2026-12-30T06:18:47Z.
		_clock.Fix(engine::Clock::TimePoint{std::chrono::seconds{1798611527}}, 60);
		engine::Log::SetEchoToStderr(false);
	}

	void TearDown() override
	{
		engine::Log::SetEchoToStderr(true);
		fs::remove_all(_folder);
	}

	[[nodiscard]] fs::path File() const { return _folder / "prefs.json"; }
	[[nodiscard]] engine::PreferenceStore MakeStore() const { return engine::PreferenceStore(File(), &_clock); }

	fs::path _folder;
	engine::Clock _clock;
};

TEST_F(PreferenceStoreTest, SaveThenReloadKeepsArbitraryKeysAndValues)
{
	const std::pair<std::string, std::string> entries[] = {
		{"Progress", "null"},
		{"", "empty key"},
		{"../../etc/passwd", "a key is not a path"},
		{"folder/name.json", "{\"nested\": [1, 2]}"},
		{std::string("nul\0inside", 10), std::string("value\0too", 9)},
		{"quote\" back\\ tab\t newline\n", "\x01\x1f"},
		{"\xd0\xba\xd0\xbb\xd1\x8e\xd1\x87", "\xe2\x9c\x93"},
		{"empty value", ""},
	};
	auto store = MakeStore();
	for (const auto& [key, value] : entries)
		store.SetString(key, value);
	ASSERT_TRUE(store.Save());

	auto reloaded = MakeStore();
	ASSERT_TRUE(reloaded.Load());
	for (const auto& [key, value] : entries) {
		SCOPED_TRACE(key);
		EXPECT_TRUE(reloaded.HasKey(key));
		EXPECT_EQ(value, reloaded.GetString(key, "fallback"));
	}
	EXPECT_EQ(std::vector<std::string>{"prefs.json"}, FolderEntries(_folder));
}

TEST_F(PreferenceStoreTest, NumbersRoundTripThroughTheFile)
{
	struct Case {
		const char* key;
		std::optional<int> integer;
		std::optional<float> real;
	};
	const Case cases[] = {
		{"zero", 0, std::nullopt},
		{"min", std::numeric_limits<int>::min(), std::nullopt},
		{"max", std::numeric_limits<int>::max(), std::nullopt},
		{"negative", -42, std::nullopt},
		{"third", std::nullopt, 1.0F / 3.0F},
		{"tiny", std::nullopt, std::numeric_limits<float>::denorm_min()},
		{"huge", std::nullopt, -std::numeric_limits<float>::max()},
		{"seconds", std::nullopt, 1800.0F},
	};
	auto store = MakeStore();
	for (const auto& c : cases) {
		if (c.integer)
			store.SetInt(c.key, *c.integer);
		if (c.real)
			store.SetFloat(c.key, *c.real);
	}
	ASSERT_TRUE(store.Save());
	auto reloaded = MakeStore();
	ASSERT_TRUE(reloaded.Load());
	for (const auto& c : cases) {
		SCOPED_TRACE(c.key);
		if (c.integer) {
			EXPECT_EQ(*c.integer, reloaded.GetInt(c.key, 7));
		}
		if (c.real) {
			EXPECT_EQ(*c.real, reloaded.GetFloat(c.key, 7.0F));
		}
	}
}

TEST_F(PreferenceStoreTest, NumberReadsFallBackOnMissingOrForeignText)
{
	struct Case {
		const char* text;
		int expectedInt;
		float expectedFloat;
	};
	const Case cases[] = {
		{"12", 12, 12.0F},
		{"2.5", -1, 2.5F},
		{"", -1, -1.0F},
		{"abc", -1, -1.0F},
		{"12abc", -1, -1.0F},
		{" 12", -1, -1.0F},
		{"99999999999", -1, 99999999999.0F},
		{"1e999", -1, -1.0F},
	};
	auto store = MakeStore();
	EXPECT_EQ(-1, store.GetInt("missing", -1));
	EXPECT_EQ(-1.0F, store.GetFloat("missing", -1.0F));
	EXPECT_EQ("fallback", store.GetString("missing", "fallback"));
	for (const auto& c : cases) {
		SCOPED_TRACE(c.text);
		store.SetString("key", c.text);
		EXPECT_EQ(c.expectedInt, store.GetInt("key", -1));
		EXPECT_EQ(c.expectedFloat, store.GetFloat("key", -1.0F));
	}
}

TEST_F(PreferenceStoreTest, DeletedKeysStayDeletedAfterReload)
{
	auto store = MakeStore();
	store.SetString("a", "1");
	store.SetString("b", "2");
	store.DeleteKey("a");
	store.DeleteKey("never there");
	ASSERT_TRUE(store.Save());
	auto reloaded = MakeStore();
	ASSERT_TRUE(reloaded.Load());
	EXPECT_FALSE(reloaded.HasKey("a"));
	EXPECT_EQ("2", reloaded.GetString("b"));

	reloaded.DeleteAll();
	EXPECT_FALSE(reloaded.HasKey("b"));
	ASSERT_TRUE(reloaded.Save());
	auto empty = MakeStore();
	ASSERT_TRUE(empty.Load());
	EXPECT_FALSE(empty.HasKey("b"));
}

TEST_F(PreferenceStoreTest, LoadReplacesUnsavedChanges)
{
	auto store = MakeStore();
	store.SetString("kept", "yes");
	ASSERT_TRUE(store.Save());
	store.SetString("unsaved", "lost");
	store.SetString("kept", "changed");
	ASSERT_TRUE(store.Load());
	EXPECT_FALSE(store.HasKey("unsaved"));
	EXPECT_EQ("yes", store.GetString("kept"));
}

TEST_F(PreferenceStoreTest, MissingFileIsAnEmptyStoreWithoutErrors)
{
	engine::LogCapture log;
	auto store = MakeStore();
	store.SetString("stale", "x");
	EXPECT_TRUE(store.Load());
	EXPECT_FALSE(store.HasKey("stale"));
	EXPECT_TRUE(log.Entries().empty());
	EXPECT_TRUE(FolderEntries(_folder).empty());
}

TEST_F(PreferenceStoreTest, MissingFolderIsCreatedOnSave)
{
	const fs::path nested = _folder / "data" / "farm-shuttle" / "prefs.json";
	engine::PreferenceStore store(nested, &_clock);
	EXPECT_TRUE(store.Load());
	store.SetString("k", "v");
	ASSERT_TRUE(store.Save());
	engine::PreferenceStore reloaded(nested);
	ASSERT_TRUE(reloaded.Load());
	EXPECT_EQ("v", reloaded.GetString("k"));
	EXPECT_EQ(std::vector<std::string>{"prefs.json"}, FolderEntries(nested.parent_path()));
}

TEST_F(PreferenceStoreTest, SaveReplacesTheFileAndLeavesNoTemporaryFile)
{
	WriteText(File(), "{\"old\": \"value\"}");
	auto store = MakeStore();
	ASSERT_TRUE(store.Load());
	store.DeleteKey("old");
	store.SetString("new", "value");
	ASSERT_TRUE(store.Save());
	ASSERT_TRUE(store.Save());
	EXPECT_EQ(std::vector<std::string>{"prefs.json"}, FolderEntries(_folder));
	EXPECT_EQ(std::string::npos, ReadText(File()).find("old"));
}

// What identifies one version of the file on disk: an atomic replace gives a new inode.
struct FileVersion {
	ino_t inode = 0;
	std::int64_t modified = 0;
	bool operator==(const FileVersion&) const = default;
};

FileVersion VersionOf(const fs::path& path)
{
	struct stat info {};
	EXPECT_EQ(0, ::stat(path.c_str(), &info)) << path;
	return {info.st_ino, static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

TEST_F(PreferenceStoreTest, SavingWhatTheFileAlreadyHoldsWritesNothing)
{
	auto store = MakeStore();
	store.SetString("coins", "12");
	ASSERT_TRUE(store.Save());
	const FileVersion written = VersionOf(File());
	EXPECT_EQ(1, store.fileWrites());

	// Again, and after a change that was undone before saving.
	ASSERT_TRUE(store.Save());
	store.SetString("coins", "13");
	store.SetString("coins", "12");
	ASSERT_TRUE(store.Save());
	EXPECT_EQ(written, VersionOf(File()));
	EXPECT_EQ(1, store.fileWrites());

	// A store that loaded this very file has nothing to write either.
	auto next = MakeStore();
	ASSERT_TRUE(next.Load());
	ASSERT_TRUE(next.Save());
	EXPECT_EQ(0, next.fileWrites());
	EXPECT_EQ(written, VersionOf(File()));
}

TEST_F(PreferenceStoreTest, EveryChangeStillReachesTheDisk)
{
	struct Case {
		const char* name;
		// What happens between a save and the next one, which must write.
		std::function<void(engine::PreferenceStore&, const fs::path&)> between;
		std::string expected;
	};
	const Case cases[] = {
		{"a value changed", [](engine::PreferenceStore& s, const fs::path&) { s.SetString("coins", "13"); },
			"{\n\t\"coins\": \"13\"\n}\n"},
		{"a key deleted", [](engine::PreferenceStore& s, const fs::path&) { s.DeleteKey("coins"); }, "{}\n"},
		{"the file replaced by someone else",
			[](engine::PreferenceStore&, const fs::path& file) { WriteText(file, "{\"coins\": \"99\"}"); },
			"{\n\t\"coins\": \"12\"\n}\n"},
		{"the file deleted", [](engine::PreferenceStore&, const fs::path& file) { fs::remove(file); },
			"{\n\t\"coins\": \"12\"\n}\n"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		fs::remove(File());
		auto store = MakeStore();
		store.SetString("coins", "12");
		ASSERT_TRUE(store.Save());
		c.between(store, File());
		ASSERT_TRUE(store.Save());
		EXPECT_EQ(2, store.fileWrites());
		EXPECT_EQ(c.expected, ReadText(File()));
	}

	// A file in another layout (written by hand) is rewritten in the store's own, then left alone.
	WriteText(File(), "{\"coins\":\"12\"}");
	auto loaded = MakeStore();
	ASSERT_TRUE(loaded.Load());
	ASSERT_TRUE(loaded.Save());
	ASSERT_TRUE(loaded.Save());
	EXPECT_EQ(1, loaded.fileWrites());
	EXPECT_EQ("{\n\t\"coins\": \"12\"\n}\n", ReadText(File()));
}

TEST_F(PreferenceStoreTest, FailedSaveReportsAndLeavesNoTemporaryFile)
{
	// A folder in the file's place cannot be renamed over, so the write fails after the temporary file exists.
	fs::create_directories(File() / "occupied");
	engine::PreferenceStore store(File(), &_clock);
	store.SetString("k", "v");
	engine::LogCapture log;
	EXPECT_FALSE(store.Save());
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, File().string()));
	EXPECT_EQ(std::vector<std::string>{"prefs.json"}, FolderEntries(_folder));
	EXPECT_TRUE(fs::exists(File() / "occupied"));
}

TEST_F(PreferenceStoreTest, SaveReportsAFolderThatCannotBeCreated)
{
	WriteText(_folder / "plain-file", "x");
	engine::PreferenceStore store(_folder / "plain-file" / "prefs.json", &_clock);
	store.SetString("k", "v");
	engine::LogCapture log;
	EXPECT_FALSE(store.Save());
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, (_folder / "plain-file").string()));
	EXPECT_EQ("x", ReadText(_folder / "plain-file"));
}

TEST_F(PreferenceStoreTest, DamagedFileIsKeptAsideAndReported)
{
	struct Case {
		const char* name;
		std::string content;
		const char* problem;
	};
	const Case cases[] = {
		{"not JSON", "Progress=3", "not valid JSON"},
		{"truncated", "{\"Progress\": \"{\\\"Level\\\"", "not valid JSON"},
		{"empty", "", "not valid JSON"},
		{"trailing text", "{\"a\": \"1\"} extra", "not valid JSON"},
		{"invalid UTF-8", "{\"a\": \"\xff\"}", "not valid JSON"},
		{"array", "[\"a\", \"b\"]", "not a JSON object"},
		{"string", "\"text\"", "not a JSON object"},
		{"number beyond a double", "{\"good\": \"1\", \"Volume\": 1e400}", "not valid JSON"},
		{"negative number beyond a double", "{\"Volume\": -1e400}", "not valid JSON"},
	};
	const fs::path aside = _folder / "prefs.json.broken-20261230T061847Z";
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		WriteText(File(), c.content);
		auto store = MakeStore();
		store.SetString("stale", "x");
		engine::LogCapture log;

		EXPECT_FALSE(store.Load());
		EXPECT_FALSE(store.HasKey("stale"));
		EXPECT_FALSE(store.HasKey("good"));
		EXPECT_FALSE(fs::exists(File()));
		EXPECT_EQ(c.content, ReadText(aside));
		ASSERT_EQ(1, log.Count(engine::LogLevel::Error));
		EXPECT_TRUE(log.Contains(engine::LogLevel::Error, File().string()));
		EXPECT_TRUE(log.Contains(engine::LogLevel::Error, aside.string()));
		EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.problem));
		fs::remove(aside);
	}
}

TEST_F(PreferenceStoreTest, AValueThatIsNotTextDropsOnlyItsKey)
{
	struct Case {
		const char* name;
		std::string content;
		const char* key;
	};
	const Case cases[] = {
		{"number value", "{\"good\": \"1\", \"ConsentAccepted\": 1}", "\"ConsentAccepted\" (number)"},
		{"null value", "{\"good\": \"1\", \"Progress\": null}", "\"Progress\" (null)"},
		{"object value", "{\"Other\": {}, \"good\": \"1\"}", "\"Other\" (object)"},
	};
	const fs::path copy = _folder / "prefs.json.broken-20261230T061847Z";
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		WriteText(File(), c.content);
		auto store = MakeStore();
		engine::LogCapture log;

		EXPECT_TRUE(store.Load());
		EXPECT_EQ(store.GetString("good"), "1") << "the other keys are kept";
		EXPECT_EQ(c.content, ReadText(File())) << "the file stays until the next save";
		EXPECT_EQ(c.content, ReadText(copy)) << "and a copy is kept for good";
		ASSERT_EQ(1, log.Count(engine::LogLevel::Error));
		EXPECT_TRUE(log.Contains(engine::LogLevel::Error, File().string()));
		EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.key));
		fs::remove(copy);
	}
}

TEST_F(PreferenceStoreTest, TemporariesOfSavesCutShortAreSweptAtLoad)
{
	WriteText(File(), "{\"k\": \"v\"}");
	const fs::path stale[] = {_folder / "prefs.json.tmp-a1B2c3", _folder / "prefs.json.tmp-zzzzzz"};
	for (const fs::path& path : stale) {
		WriteText(path, "half a save");
		fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
	}
	// A save of another store may be writing this one right now; a file of another name is not ours.
	WriteText(_folder / "prefs.json.tmp-fresh1", "being written");
	WriteText(_folder / "other.json.tmp-a1B2c3", "not ours");
	fs::last_write_time(_folder / "other.json.tmp-a1B2c3", fs::file_time_type::clock::now() - std::chrono::hours(1));

	auto store = MakeStore();
	EXPECT_TRUE(store.Load());
	EXPECT_EQ(FolderEntries(_folder), (std::vector<std::string>{"other.json.tmp-a1B2c3", "prefs.json", "prefs.json.tmp-fresh1"}));
	EXPECT_EQ(store.GetString("k"), "v");
}

TEST_F(PreferenceStoreTest, DamagedFilesSetAsideEarlierAreNeverOverwritten)
{
	const std::string contents[] = {"first damage", "second damage", "third damage"};
	for (const auto& content : contents) {
		WriteText(File(), content);
		auto store = MakeStore();
		EXPECT_FALSE(store.Load());
	}
	const std::string base = (_folder / "prefs.json.broken-20261230T061847Z").string();
	EXPECT_EQ("first damage", ReadText(base));
	EXPECT_EQ("second damage", ReadText(base + "-2"));
	EXPECT_EQ("third damage", ReadText(base + "-3"));
}

TEST_F(PreferenceStoreTest, SavingAfterDamageWritesAFreshFileBesideTheKeptOne)
{
	WriteText(File(), "{broken");
	auto store = MakeStore();
	EXPECT_FALSE(store.Load());
	store.SetString("k", "v");
	ASSERT_TRUE(store.Save());
	EXPECT_EQ("{broken", ReadText(_folder / "prefs.json.broken-20261230T061847Z"));
	auto reloaded = MakeStore();
	EXPECT_TRUE(reloaded.Load());
	EXPECT_EQ("v", reloaded.GetString("k"));
}

TEST_F(PreferenceStoreTest, TextThatIsNotUtf8IsRefused)
{
	auto store = MakeStore();
	store.SetString("k", "kept");
	engine::LogCapture log;
	store.SetString("k", "\xff\xfe");
	store.SetString("\xc3", "v");
	EXPECT_EQ(2, log.Count(engine::LogLevel::Error));
	EXPECT_EQ("kept", store.GetString("k"));
	EXPECT_FALSE(store.HasKey("\xc3"));
	EXPECT_TRUE(store.Save());
}

class EnvironmentVariable {
public:
	explicit EnvironmentVariable(const char* name) : _name(name)
	{
		if (const char* value = std::getenv(name))
			_saved = value;
	}
	~EnvironmentVariable()
	{
		if (_saved)
			::setenv(_name, _saved->c_str(), 1);
		else
			::unsetenv(_name);
	}
	void Set(const char* value) const
	{
		if (value)
			::setenv(_name, value, 1);
		else
			::unsetenv(_name);
	}

private:
	const char* _name;
	std::optional<std::string> _saved;
};

TEST(PreferenceStore, DefaultDataDirFollowsXdgDataHome)
{
	struct Case {
		const char* dataHome;
		const char* home;
		const char* expected;
	};
	const Case cases[] = {
		{"/data/home", "/home/player", "/data/home/farm-shuttle"},
		{nullptr, "/home/player", "/home/player/.local/share/farm-shuttle"},
		{"", "/home/player", "/home/player/.local/share/farm-shuttle"},
		{"relative/dir", "/home/player", "/home/player/.local/share/farm-shuttle"},
	};
	const EnvironmentVariable dataHome("XDG_DATA_HOME");
	const EnvironmentVariable home("HOME");
	for (const auto& c : cases) {
		SCOPED_TRACE(c.expected);
		dataHome.Set(c.dataHome);
		home.Set(c.home);
		EXPECT_EQ(fs::path(c.expected), engine::PreferenceStore::DefaultDataDir());
	}
}

}
