/*
 * Wraps GL buffers and vertex arrays in objects that own their names. A GpuBuffer is filled by
 * Upload(), and a VertexArray records which buffers feed which shader inputs, so that drawing
 * needs just Bind(). AddBuffer() and SetIndexBuffer() leave no vertex array bound, so bind again
 * before drawing.
 */
#include "engine/render/buffer.h"

#include "engine/render/gl.h"

namespace ostov {

namespace {
GLenum Target(BufferKind kind) { return kind == BufferKind::Vertex ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER; }
}  // namespace

GpuBuffer::GpuBuffer(BufferKind kind, BufferUsage usage) : _kind(kind), _usage(usage) {
  GLuint name = 0;
  glGenBuffers(1, &name);
  // The deleter travels with the name, so GlObject needs to know nothing of buffers.
  _buffer = GlObject(name, [](std::uint32_t n) { glDeleteBuffers(1, &n); });
}

void GpuBuffer::Upload(const void* data, std::size_t bytes) {
  // An index buffer binds to the current vertex array; keep whatever array is bound out of it.
  if (_kind == BufferKind::Index) glBindVertexArray(0);
  glBindBuffer(Target(_kind), _buffer.Name());
  glBufferData(Target(_kind), GLsizeiptr(bytes), data,
               _usage == BufferUsage::Static ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW);
  _size = bytes;
}

VertexArray::VertexArray() {
  GLuint name = 0;
  glGenVertexArrays(1, &name);
  _array = GlObject(name, [](std::uint32_t n) { glDeleteVertexArrays(1, &n); });
}

void VertexArray::AddBuffer(const GpuBuffer& buffer, std::size_t stride, std::span<const VertexAttribute> attributes,
                            bool perInstance) {
  glBindVertexArray(_array.Name());
  // The attribute calls below record the buffer bound here, so it must be bound before them.
  glBindBuffer(GL_ARRAY_BUFFER, buffer.Name());
  for (const auto& a : attributes) {
    glEnableVertexAttribArray(GLuint(a.location));
    const auto* offset = reinterpret_cast<const void*>(a.offset);
    switch (a.type) {
      case AttributeType::Float:
        glVertexAttribPointer(GLuint(a.location), a.components, GL_FLOAT, GL_FALSE, GLsizei(stride), offset);
        break;
      case AttributeType::UnsignedByteNormalized:
        // Normalised bytes reach the shader as 0..1: 255 reads as 1.0 and 51 as 0.2.
        glVertexAttribPointer(GLuint(a.location), a.components, GL_UNSIGNED_BYTE, GL_TRUE, GLsizei(stride), offset);
        break;
      case AttributeType::UnsignedShort:
        glVertexAttribIPointer(GLuint(a.location), a.components, GL_UNSIGNED_SHORT, GLsizei(stride), offset);
        break;
      case AttributeType::UnsignedByte:
        glVertexAttribIPointer(GLuint(a.location), a.components, GL_UNSIGNED_BYTE, GLsizei(stride), offset);
        break;
    }
    glVertexAttribDivisor(GLuint(a.location), perInstance ? 1 : 0);
  }
  glBindVertexArray(0);
}

void VertexArray::SetIndexBuffer(const GpuBuffer& buffer) {
  glBindVertexArray(_array.Name());
  // The index binding is part of the vertex array's own state, so the array has to be bound first.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer.Name());
  glBindVertexArray(0);
}

void VertexArray::Bind() const { glBindVertexArray(_array.Name()); }

}  // namespace ostov
