/*
 * Chooses for each frame whether the 3D view is drawn to the screen, drawn into an off-screen
 * target or copied from it. A cacheable view that appears in frame 1 and then stays gives Draw,
 * Fill in frame 2 and Copy from frame 3.
 */
#include "SceneCache.h"

#include "engine/Log.h"

#include <string>

namespace engine::sdl {

SceneCache::Step SceneCache::Decide(bool restSame, bool cacheable)
{
	const bool same = restSame && _signature == _lastSignature;
	if (!same) {
		// Keeps both buffers' capacity: a steady view allocates nothing.
		_signature.swap(_lastSignature);
		_holds = false;
		_holdsOverlays = false;
		return Step::Draw;
	}
	// The held picture is kept, so a later cacheable frame of the same view can still copy it.
	if (_disabled || !cacheable)
		return Step::Draw;
	return _holds ? Step::Copy : Step::Fill;
}

bool SceneCache::BeginFill(int width, int height)
{
	if (!_target.Bind(width, height)) {
		Log::Warning("The 3D view is drawn every frame: the driver refuses an off-screen buffer of " + std::to_string(width) +
			" x " + std::to_string(height));
		_disabled = true;
		return false;
	}
	return true;
}

void SceneCache::EndFill()
{
	ScreenTarget::Unbind();
	_holds = true;
	_holdsOverlays = false;
}

bool SceneCache::BeginOverlays() { return _holds && _target.Bind(_target.width(), _target.height()); }

void SceneCache::EndOverlays()
{
	ScreenTarget::Unbind();
	_holdsOverlays = true;
}

void SceneCache::Copy() { _target.CopyColoursToScreen(); }

}
