#pragma once
#include <GLES3/gl3.h>

#include <cstdint>
#include <map>
#include <memory>

namespace engine {
class Mesh;
class Texture;
}

namespace engine::sdl {

/// GPU copies of meshes and textures, made on first use and keyed by their content keys (meshes) and ids
/// (textures); copies whose source is gone are freed by Collect (once a frame).
class GlResources final {
public:
	struct MeshBuffers {
		GLuint vertexArray = 0;
		GLuint vertices = 0;
		GLuint indices = 0;
		GLsizei indexCount = 0;
	};

	GlResources() = default;
	~GlResources();
	/// Makes the shared white texture; needs the GL context to be current.
	void Initialise();
	GlResources(const GlResources&) = delete;
	GlResources& operator=(const GlResources&) = delete;

	[[nodiscard]] const MeshBuffers& MeshFor(const std::shared_ptr<const Mesh>& mesh);
	/// The GL texture for a texture, or a 1 x 1 white one for null.
	[[nodiscard]] GLuint TextureFor(const std::shared_ptr<const Texture>& texture);
	[[nodiscard]] GLuint white() const { return _white; }
	void Collect();

private:
	struct MeshEntry {
		std::weak_ptr<const Mesh> source;
		MeshBuffers buffers;
	};
	struct TextureEntry {
		std::weak_ptr<const Texture> source;
		GLuint texture = 0;
	};

	std::map<std::uint64_t, MeshEntry> _meshes;
	std::map<std::uint64_t, TextureEntry> _textures;
	GLuint _white = 0;
};

/// Draw calls sent to GL since the window loop last cleared it: the frame statistics report its mean a frame.
inline int drawCallCount = 0;

/// Uploads RGBA8 pixels (rows from the top) as a repeating texture.
GLuint UploadTexture(int width, int height, const std::uint8_t* rgba, bool smooth);

/// Sizes `texture` `width` x `height` with nothing in it yet, read back texel for texel (nearest filtering):
/// an off-screen picture of the screen.
void AllocateTexture(GLuint texture, GLint internalFormat, int width, int height, GLenum format, GLenum type);

}
