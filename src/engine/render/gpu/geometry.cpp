/*
 * Keeps vertices and triangle indices in driver buffers, tied together by a vertex array. The
 * constructor records the layout once, Upload replaces the contents of both buffers, and Draw
 * draws a range of the indices. Upload and Draw both leave the vertex array bound.
 */
#include "engine/render/gpu/geometry.h"

#include <GLES3/gl3.h>

namespace halcyra {
namespace {

GpuHandle MakeBuffer(GLenum kind) {
    GLuint id = 0;
    glGenBuffers(1, &id);
    glBindBuffer(kind, id);
    return GpuHandle(id, [](GLuint name) { glDeleteBuffers(1, &name); });
}

}  // namespace

GpuGeometry::GpuGeometry(std::span<const VertexAttribute> layout, size_t stride) {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    array_ = GpuHandle(id, [](GLuint name) { glDeleteVertexArrays(1, &name); });
    glBindVertexArray(id);
    // A vertex array records the index buffer that is bound while it is, and each attribute
    // records the current GL_ARRAY_BUFFER. So the array is bound first, and the vertex buffer
    // before the attributes are described.
    vertices_ = MakeBuffer(GL_ARRAY_BUFFER);
    indices_ = MakeBuffer(GL_ELEMENT_ARRAY_BUFFER);
    for (GLuint location = 0; location < layout.size(); ++location) {
        const VertexAttribute& attribute = layout[location];
        const GLenum type = attribute.format == VertexAttribute::Format::Float ? GL_FLOAT : GL_UNSIGNED_BYTE;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.count, type, attribute.format == VertexAttribute::Format::UnitByte,
                              static_cast<GLsizei>(stride),
                              // GL takes offsets into the bound buffer as pointers.
                              reinterpret_cast<const void*>(attribute.offset));  // NOLINT(performance-no-int-to-ptr)
    }
}

void GpuGeometry::Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices) {
    glBindVertexArray(array_.Id());
    // Unlike the index buffer, the GL_ARRAY_BUFFER binding is not part of the vertex array, so it
    // is bound again here.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_DYNAMIC_DRAW);
    indexCount_ = indices.size();
}

void GpuGeometry::Draw(size_t firstIndex, size_t indexCount) const {
    glBindVertexArray(array_.Id());
    // The offset is in bytes: a first index of 6 gives 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace halcyra
