/*
 * Compiles a shader's source into a GL program for one set of keywords and lists the uniforms it
 * uses. The constructor attaches the vertex stage, then the fragment stage, and links them. The
 * first step that fails logs its messages and ends the work, which leaves the program unusable and
 * its uniform list empty.
 */
#include "engine/render/gl/program.h"

#include "engine/core/log.h"
#include "engine/platform/display.h"
#include "engine/render/materials/shader.h"

#include <array>
#include <sstream>

namespace Engine::Gl {
namespace {

using TextBuffer = std::array<char, 4096>;

// Both stages share one source, which tells them apart by VERTEX and FRAGMENT. The version has to
// be the very first line, and the closing #line makes the compiler count from 1 at the shader's
// own text, whatever the number of keywords.
std::string Preamble(GLenum stage, std::span<const std::string> keywords) {
    std::string text = "#version 300 es\nprecision highp float;\n";
    text += stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "#define FRAGMENT\n";
    for (const std::string& keyword : keywords)
        text += fmt::format("#define {} 1\n", keyword);
    return text + "#line 1\n";
}

/// Drivers start a message with "0:12", "0(12" or "ERROR: 0:12", where 12 is the line.
void LogCompilerErrors(const Shader& shader, const char* log) {
    std::istringstream messages(log);
    for (std::string message; std::getline(messages, message);) {
        std::istringstream position(message.substr(std::min(message.find('0'), message.size())));
        int source = 0;
        char separator = 0;
        int line = 0;
        position >> source >> separator >> line;
        LogError("{}: {}", shader.Locate(line), message);
    }
}

} // namespace

Program::Program(const Shader& shader, std::span<const std::string> keywords) : m_Name(glCreateProgram()) {
    m_Usable = AttachStage(GL_VERTEX_SHADER, shader, keywords) && AttachStage(GL_FRAGMENT_SHADER, shader, keywords) &&
               Link(shader);
    if (m_Usable)
        ListUniforms();
}

Program::~Program() {
    if (Display::CanDraw())
        glDeleteProgram(m_Name);
}

bool Program::AttachStage(GLenum stage, const Shader& shader, std::span<const std::string> keywords) const {
    const std::string source = Preamble(stage, keywords) + shader.Source();
    const char* text = source.c_str();
    const GLuint name = glCreateShader(stage);
    glShaderSource(name, 1, &text, nullptr);
    glCompileShader(name);

    GLint compiled = GL_FALSE;
    glGetShaderiv(name, GL_COMPILE_STATUS, &compiled);
    if (compiled) {
        glAttachShader(m_Name, name);
    } else {
        TextBuffer log{};
        glGetShaderInfoLog(name, log.size(), nullptr, log.data());
        LogCompilerErrors(shader, log.data());
    }
    // An attached shader is merely marked here and lives as long as the program needs it. One that
    // failed to compile goes at once.
    glDeleteShader(name);
    return compiled;
}

bool Program::Link(const Shader& shader) const {
    glLinkProgram(m_Name);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_Name, GL_LINK_STATUS, &linked);
    if (!linked) {
        TextBuffer log{};
        glGetProgramInfoLog(m_Name, log.size(), nullptr, log.data());
        LogError("{}: {}", shader.Locate(0), log.data());
    }
    return linked;
}

void Program::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(m_Name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        TextBuffer name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(m_Name, index, name.size(), nullptr, &size, &type, name.data());
        // Unused uniforms are optimised away and don't appear. The order of this list also decides
        // which texture unit each sampler gets.
        m_Uniforms.push_back({name.data(), type, glGetUniformLocation(m_Name, name.data())});
    }
}

} // namespace Engine::Gl
