/*
 * Follows assets through a provider that has two sources: references load asynchronously from the
 * catalogue and are cached, while paths are instantiated directly from resources. The tests watch
 * the handle count beside the cache, because a handle is kept for release even when its load
 * failed.
 */
#include "framework/Infrastracture/AssetsManagment/AssetProvider.h"

#include "engine/Catalogue.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

#include <gtest/gtest.h>

namespace {

using Kestrane::Infastructure::AssetProvider;

class AssetProviderTest : public ::testing::Test {
protected:
	AssetProviderTest() : provider(runtime)
	{
		runtime.catalogue().Register("Animals/Cow", engine::Template{"Cow", [](engine::GameObject&) {}});
		runtime.resources().Register("Effects/Puff", engine::Template{"Puff", [](engine::GameObject&) {}});
	}

	// Runs frames until the task ends, with 20 as the bound so that a stuck load cannot hang the
	// test. Null therefore means either a failed or an unfinished load.
	const engine::Template* LoadNow(const std::string& key)
	{
		auto task = provider.Load(engine::AssetReference{key});
		runtime.RunUntil([&] { return task.IsDone(); }, 20);
		return task.IsDone() ? task.Result() : nullptr;
	}

	engine::LogCapture log;
	engine::Runtime runtime;
	AssetProvider provider;
};

TEST_F(AssetProviderTest, ASecondLoadComesFromTheCacheAtOnce)
{
	const engine::Template* first = LoadNow("Animals/Cow");
	ASSERT_NE(first, nullptr);
	EXPECT_EQ(provider.HandleCount("Animals/Cow"), 1);

	auto second = provider.Load(engine::AssetReference{"Animals/Cow"});
	// No frame has run since the call, so a finished task can only come from the cache. The handle
	// count stays at 1 because a cache hit opens no new handle.
	ASSERT_TRUE(second.IsDone());
	EXPECT_EQ(second.Result(), first);
	EXPECT_EQ(provider.HandleCount("Animals/Cow"), 1);
}

TEST_F(AssetProviderTest, CleanUpReleasesEverythingAndTheNextLoadGoesToTheCatalogue)
{
	LoadNow("Animals/Cow");
	ASSERT_TRUE(runtime.catalogue().IsLoaded("Animals/Cow"));
	provider.CleanUp();
	EXPECT_FALSE(runtime.catalogue().IsLoaded("Animals/Cow"));
	EXPECT_FALSE(provider.IsCached("Animals/Cow"));

	auto again = provider.Load(engine::AssetReference{"Animals/Cow"});
	EXPECT_FALSE(again.IsDone()) << "a new catalogue load";
	// A count of 1 and not 2 shows that CleanUp dropped the old handle as well as the cached
	// asset.
	EXPECT_EQ(provider.HandleCount("Animals/Cow"), 1);
}

TEST_F(AssetProviderTest, AFailedLoadIsNotCachedButKeptForRelease)
{
	EXPECT_EQ(LoadNow("Animals/Unicorn"), nullptr);
	EXPECT_FALSE(provider.IsCached("Animals/Unicorn"));
	EXPECT_EQ(provider.HandleCount("Animals/Unicorn"), 1);
}

TEST_F(AssetProviderTest, InstantiatesResourcesByPathAndReportsAWrongOne)
{
	engine::GameObject* puff = provider.Instantiate("Effects/Puff", {1.0F, 2.0F, 3.0F});
	ASSERT_NE(puff, nullptr);
	EXPECT_EQ(puff->transform().position(), engine::Vector3(1.0F, 2.0F, 3.0F));
	for (const char* path : {"", "Effects/Nope"}) {
		SCOPED_TRACE(path);
		// A path without a template gives null and an error that quotes the path, so callers have
		// to check the result.
		EXPECT_EQ(provider.Instantiate(path), nullptr);
		EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("Wrong path: \"") + path + "\""));
	}
}

}
