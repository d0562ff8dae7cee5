#pragma once
#include <cstddef>
#include <cstring>
#include <vector>

namespace engine::sdl {

/// The bytes of everything some pixels depend on, written anew each frame, so that a frame can tell whether
/// it would draw what an earlier one drew. Values go in byte for byte (types without padding only). The
/// storage is kept from frame to frame: a steady scene allocates nothing.
class Signature final {
public:
	void Clear() { _bytes.clear(); }
	void SignBytes(const void* bytes, std::size_t size)
	{
		const std::size_t at = _bytes.size();
		_bytes.resize(at + size);
		if (size > 0)
			std::memcpy(_bytes.data() + at, bytes, size);
	}
	template <typename T>
	void Sign(const T* values, std::size_t count)
	{
		SignBytes(values, sizeof(T) * count);
	}
	template <typename T>
	void Sign(const T& value)
	{
		Sign(&value, 1);
	}
	void swap(Signature& other) noexcept { _bytes.swap(other._bytes); }
	bool operator==(const Signature&) const = default;

private:
	std::vector<unsigned char> _bytes;
};

}
