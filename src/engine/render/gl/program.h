#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string>
#include <vector>

namespace Engine {
class Shader;
}

namespace Engine::Gl {

/// A shader compiled with one set of keywords.
class Program {
public:
    struct Uniform {
        std::string Name;
        GLenum Type;
        GLint Location;
    };

    /// Logs the compiler's errors, with their files and lines.
    Program(const Shader& shader, std::span<const std::string> keywords);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    bool IsUsable() const { return m_Usable; }
    void Use() const { glUseProgram(m_Name); }
    std::span<const Uniform> Uniforms() const { return m_Uniforms; }

private:
    bool AttachStage(GLenum stage, const Shader& shader, std::span<const std::string> keywords) const;
    bool Link(const Shader& shader) const;
    void ListUniforms();

    GLuint m_Name;
    bool m_Usable = false;
    std::vector<Uniform> m_Uniforms;
};

} // namespace Engine::Gl
