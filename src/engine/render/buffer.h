#pragma once
// Vertex and index data on the GPU, and the vertex arrays that say how shaders read it.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/gl_object.h"

namespace ostov {

enum class BufferKind { Vertex, Index };
// Static: written once. Dynamic: rewritten every frame or so (the 2D batch, instance lists).
enum class BufferUsage { Static, Dynamic };

class GpuBuffer {
 public:
  GpuBuffer(BufferKind kind, BufferUsage usage);
  // Replaces the whole contents (the old storage is released, so the GPU never waits for it).
  void Upload(const void* data, std::size_t bytes);
  template <typename T>
  void Upload(std::span<const T> items) {
    Upload(items.data(), items.size_bytes());
  }
  std::size_t Size() const { return _size; }
  std::uint32_t Name() const { return _buffer.Name(); }
  BufferKind Kind() const { return _kind; }

 private:
  BufferKind _kind;
  BufferUsage _usage;
  std::size_t _size = 0;
  GlObject _buffer;
};

enum class AttributeType { Float, UnsignedByteNormalized, UnsignedShort, UnsignedByte };

struct VertexAttribute {
  int location = 0;    // the shader's `layout(location = N)`
  int components = 4;  // 1 to 4
  AttributeType type = AttributeType::Float;
  std::size_t offset = 0;  // bytes from the start of the vertex
};

// A vertex array: which buffers feed which shader inputs, and the index buffer if any.
class VertexArray {
 public:
  VertexArray();
  // Binds `buffer` to the attributes. Per-instance data advances once per instance, not per vertex.
  void AddBuffer(const GpuBuffer& buffer, std::size_t stride, std::span<const VertexAttribute> attributes,
                 bool perInstance = false);
  void SetIndexBuffer(const GpuBuffer& buffer);
  void Bind() const;
  std::uint32_t Name() const { return _array.Name(); }

 private:
  GlObject _array;
};

}  // namespace ostov
