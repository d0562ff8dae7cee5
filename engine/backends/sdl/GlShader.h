#pragma once
#include <GLES3/gl3.h>

#include <string>
#include <utility>
#include <vector>

namespace engine::sdl {

/// A linked GL program built from GLSL bodies; the version line (300 es or 330 core) is added to match
/// the context, so one source serves both.
class GlShader final {
public:
	GlShader() = default;
	~GlShader();
	GlShader(const GlShader&) = delete;
	GlShader& operator=(const GlShader&) = delete;

	/// Compiles and links; logs the driver's message and returns false on failure.
	bool Build(const std::string& name, const std::string& vertexBody, const std::string& fragmentBody, bool gles);
	void Use() const { glUseProgram(_program); }
	/// The location of a uniform, asked of the driver once per name.
	[[nodiscard]] GLint Uniform(const char* name) const;
	[[nodiscard]] bool valid() const { return _program != 0; }

private:
	GLuint _program = 0;
	mutable std::vector<std::pair<std::string, GLint>> _uniforms;
};

}
