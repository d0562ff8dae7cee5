/*
 * Uploads a mesh or texture to GL the first time it is asked for and hands back the stored copy
 * after that. The entries hold weak references, so the cache keeps no source alive; Collect
 * deletes the GL objects whose source has expired. Initialise must run before a null texture is
 * asked for, since the white texture is 0 until then. Uploads and deletions, the destructor's
 * included, need the GL context current.
 */
#include "GlResources.h"

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <cstddef>

namespace engine::sdl {

namespace {

void FreeMesh(const GlResources::MeshBuffers& buffers)
{
	glDeleteVertexArrays(1, &buffers.vertexArray);
	glDeleteBuffers(1, &buffers.vertices);
	glDeleteBuffers(1, &buffers.indices);
}

GlResources::MeshBuffers Upload(const Mesh& mesh)
{
	GlResources::MeshBuffers buffers;
	glGenVertexArrays(1, &buffers.vertexArray);
	glBindVertexArray(buffers.vertexArray);
	glGenBuffers(1, &buffers.vertices);
	glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
	glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(Vertex)), mesh.vertices().data(),
		GL_STATIC_DRAW);
	glGenBuffers(1, &buffers.indices);
	// The vertex array records this binding, so it must be made while the array is bound and left
	// in place until the array is unbound.
	glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices);
	glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(std::uint32_t)),
		mesh.indices().data(), GL_STATIC_DRAW);
	const auto stride = static_cast<GLsizei>(sizeof(Vertex));
	// The pointer call also captures the buffer bound to GL_ARRAY_BUFFER, so the vertices must
	// still be bound here. Locations 4 to 11 are left to the per-instance attributes.
	const auto attribute = [&](GLuint index, GLint size, std::size_t offset) {
		glEnableVertexAttribArray(index);
		glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
	};
	attribute(0, 3, offsetof(Vertex, position));
	attribute(1, 3, offsetof(Vertex, normal));
	attribute(2, 2, offsetof(Vertex, uv));
	attribute(3, 4, offsetof(Vertex, color));
	glBindVertexArray(0);
	buffers.indexCount = static_cast<GLsizei>(mesh.indices().size());
	return buffers;
}

}

GLuint UploadTexture(int width, int height, const std::uint8_t* rgba, bool smooth)
{
	GLuint texture = 0;
	glGenTextures(1, &texture);
	glBindTexture(GL_TEXTURE_2D, texture);
	glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
	glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
	const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
	// A smooth texture is minified through its mip levels; without glGenerateMipmap below it would
	// be incomplete and not show its picture.
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
	if (smooth)
		glGenerateMipmap(GL_TEXTURE_2D);
	return texture;
}

void GlResources::Initialise()
{
	const std::uint8_t white[4] = {255, 255, 255, 255};
	_white = UploadTexture(1, 1, white, false);
}

GlResources::~GlResources()
{
	for (auto& [id, entry] : _meshes)
		FreeMesh(entry.buffers);
	for (auto& [id, entry] : _textures)
		glDeleteTextures(1, &entry.texture);
	if (_white != 0)
		glDeleteTextures(1, &_white);
}

const GlResources::MeshBuffers& GlResources::MeshFor(const std::shared_ptr<const Mesh>& mesh)
{
	// Meshes built alike share one GPU copy, as they share one batch.
	auto found = _meshes.find(mesh->contentKey());
	if (found == _meshes.end())
		found = _meshes.emplace(mesh->contentKey(), MeshEntry{mesh, Upload(*mesh)}).first;
	// Map nodes stay put on insertion, so the reference holds until Collect erases the entry.
	return found->second.buffers;
}

GLuint GlResources::TextureFor(const std::shared_ptr<const Texture>& texture)
{
	if (!texture)
		return _white;
	auto found = _textures.find(texture->id());
	if (found == _textures.end()) {
		const GLuint uploaded = UploadTexture(texture->width(), texture->height(), texture->pixels().data(), texture->smooth());
		found = _textures.emplace(texture->id(), TextureEntry{texture, uploaded}).first;
	}
	return found->second.texture;
}

void GlResources::Collect()
{
	// The source is the mesh first uploaded under the key. If it dies while one built alike lives
	// on, the copy is freed all the same and the next MeshFor uploads it again.
	std::erase_if(_meshes, [](auto& item) {
		if (!item.second.source.expired())
			return false;
		FreeMesh(item.second.buffers);
		return true;
	});
	std::erase_if(_textures, [](auto& item) {
		if (!item.second.source.expired())
			return false;
		glDeleteTextures(1, &item.second.texture);
		return true;
	});
}

void AllocateTexture(GLuint texture, GLint internalFormat, int width, int height, GLenum format, GLenum type)
{
	glBindTexture(GL_TEXTURE_2D, texture);
	glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, type, nullptr);
	// Only level 0 exists, while GL's default minifying filter expects mip levels and would leave
	// the texture incomplete.
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
	glBindTexture(GL_TEXTURE_2D, 0);
}

}
