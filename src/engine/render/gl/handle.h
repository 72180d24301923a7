#pragma once

#include "engine/platform/display.h"

#include <GLES3/gl3.h>

namespace Engine::Gl {

/// Owns one GL object of a kind that is made and deleted by name.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Handle {
public:
    Handle() { Generate(1, &m_Name); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        // A window that closed first has taken the object with it.
        if (Display::CanDraw())
            Delete(1, &m_Name);
    }

    /// Deletes the object and makes a new one of the kind in its place.
    void Renew() {
        Delete(1, &m_Name);
        Generate(1, &m_Name);
    }

    operator GLuint() const { return m_Name; }

private:
    GLuint m_Name = 0;
};

using BufferHandle = Handle<glGenBuffers, glDeleteBuffers>;
using FramebufferHandle = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferHandle = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureHandle = Handle<glGenTextures, glDeleteTextures>;
using VertexArrayHandle = Handle<glGenVertexArrays, glDeleteVertexArrays>;

} // namespace Engine::Gl
