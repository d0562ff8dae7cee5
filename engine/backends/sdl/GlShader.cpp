/*
 * Compiles a vertex and a fragment stage, links them into one program and remembers uniform
 * locations by name. Compile reports failure as 0 and Build as false, each after logging the
 * driver's message.
 */
#include "GlShader.h"

#include "engine/Log.h"

#include <vector>

namespace engine::sdl {

namespace {

GLuint Compile(const std::string& name, GLenum stage, const std::string& source)
{
	const GLuint shader = glCreateShader(stage);
	const char* text = source.c_str();
	glShaderSource(shader, 1, &text, nullptr);
	glCompileShader(shader);
	GLint ok = 0;
	glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
	if (ok == GL_TRUE)
		return shader;
	GLint length = 0;
	glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
	// The length counts the terminating null; a length of 0 still gets one zeroed char, so the
	// message reads as an empty string.
	std::vector<char> message(static_cast<std::size_t>(length > 0 ? length : 1));
	glGetShaderInfoLog(shader, static_cast<GLsizei>(message.size()), nullptr, message.data());
	Log::Error(
		"The " + name + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") + " shader does not compile: " + message.data());
	glDeleteShader(shader);
	return 0;
}

}

GlShader::~GlShader()
{
	if (_program != 0)
		glDeleteProgram(_program);
}

GLint GlShader::Uniform(const char* name) const
{
	// A handful of names per program: a short scan beats the driver's lookup.
	for (const auto& [known, location] : _uniforms)
		if (known == name)
			return location;
	// A name the program does not use gives -1, which is stored like any other; GL ignores values
	// set at -1.
	const GLint location = glGetUniformLocation(_program, name);
	_uniforms.emplace_back(name, location);
	return location;
}

bool GlShader::Build(const std::string& name, const std::string& vertexBody, const std::string& fragmentBody, bool gles)
{
	// GLSL wants the version line first, so defines at the head of a body have to follow it.
	const std::string header = gles ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
	const GLuint vertex = Compile(name, GL_VERTEX_SHADER, header + vertexBody);
	const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, header + fragmentBody);
	if (vertex == 0 || fragment == 0)
		return false;
	// Locations belong to one program, so those of an earlier build must not be reused.
	_uniforms.clear();
	_program = glCreateProgram();
	glAttachShader(_program, vertex);
	glAttachShader(_program, fragment);
	glLinkProgram(_program);
	// Attached shaders are only marked for deletion here and go when the program does.
	glDeleteShader(vertex);
	glDeleteShader(fragment);
	GLint ok = 0;
	glGetProgramiv(_program, GL_LINK_STATUS, &ok);
	if (ok == GL_TRUE)
		return true;
	char message[1024] = {};
	glGetProgramInfoLog(_program, sizeof message, nullptr, message);
	Log::Error("The " + name + " shader does not link: " + message);
	glDeleteProgram(_program);
	_program = 0;
	return false;
}

}
