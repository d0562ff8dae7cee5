/*
 * Checks popups that are created from catalogue templates through the full popup service. The
 * fixture registers the templates, binds the audio service for injection and then makes the popup
 * service. Each test shows popups by id and looks at the created object, the log and what is left
 * after a frame. A successful show gives a fresh instance that is destroyed after closing, and a
 * failed one must leave no instance behind.
 */
#include "framework/Popup/CatalogPopupAssetsLoader.h"

#include "content/Popups/FrameworkTemplates.h"
#include "engine/AudioSystem.h"
#include "engine/Catalogue.h"
#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "framework/Audio/AudioService.h"
#include "framework/Popup/InfoPopup.h"
#include "framework/Popup/PopupService.h"
#include "framework/Popup/TestPopup1.h"

#include <gtest/gtest.h>

namespace {

using namespace Kestrane::Infastructure;

class CatalogPopupAssetsLoaderTest : public ::testing::Test {
protected:
	CatalogPopupAssetsLoaderTest()
	{
		Kestrane::Content::RegisterFrameworkTemplates(runtime);
		audio = &Kestrane::Content::CreateAudioService(runtime);
		runtime.projectContainer().BindInstance(*audio);
		service = &Kestrane::Content::CreatePopupService(runtime);
		// This template builds an object without components, so loading PopupSettings succeeds but
		// finds no Popup on it.
		runtime.catalogue().Register("Popups/PopupSettings", engine::Template{"Bare", [](engine::GameObject&) {}});
	}

	template <class T>
	engine::Ref<T> Show(POPUP id)
	{
		auto task = service->ShowPopupAsync<T>(id, PopupShow::SHOW_OVER, {});
		// Loading needs frames to pass, and the wait is bounded. If the task is still not done, an
		// empty reference is returned instead of asking an unfinished task for its result.
		runtime.RunUntil([&] { return task.IsDone(); }, 10);
		return task.IsDone() ? task.Result() : engine::Ref<T>();
	}

	engine::LogCapture log;
	engine::Runtime runtime;
	Kestrane::Audio::AudioService* audio = nullptr;
	PopupService* service = nullptr;
};

TEST_F(CatalogPopupAssetsLoaderTest, MakesANamedInjectedPopupPerShowAndDestroysItOnClose)
{
	const engine::Ref<TestPopup1> first = Show<TestPopup1>(POPUP::TestPopup1);
	ASSERT_TRUE(first);
	EXPECT_EQ(first->gameObject().name(), "TestPopup1");
	EXPECT_EQ(first->GetID(), POPUP::TestPopup1);
	EXPECT_EQ(first->transform().parent()->gameObject().name(), "Popups");
	EXPECT_TRUE(runtime.catalogue().IsInstance(first->gameObject()));
	EXPECT_TRUE(log.Contains("Show popup TestPopup1"));
	ASSERT_FALSE(runtime.audio().requests().empty());
	EXPECT_EQ(runtime.audio().requests().back().clipKey, "open_popup") << "the new popup was injected";

	first->Close();
	// The object goes away once a frame has run, and only then does the reference test as false.
	runtime.RunFrames(1);
	EXPECT_FALSE(first);
	const engine::Ref<TestPopup1> second = Show<TestPopup1>(POPUP::TestPopup1);
	ASSERT_TRUE(second);
	EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(CatalogPopupAssetsLoaderTest, TemplatesWithoutThePopupOrMissingAreErrors)
{
	EXPECT_FALSE(Show<Popup>(POPUP::PopupSettings));
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PopupsService can't find Popup component on Popups/PopupSettings"));
	// Every popup of the game has its template; an id past the list has none.
	EXPECT_FALSE(Show<Popup>(static_cast<POPUP>(12)));
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PopupsService can't load Popups/12"));
	// The template exists and holds a popup, but not one of the requested type, so this counts as
	// a failed show too.
	EXPECT_FALSE(Show<InfoPopup>(POPUP::TestPopup1)) << "the wrong popup type is no popup";
	EXPECT_EQ(service->GetOpenPopupsCount(), 0);
	runtime.RunFrames(1);
	EXPECT_EQ(runtime.FindObjectsOfType<Popup>(true).size(), 0U) << "failed instances are released";
}

}
