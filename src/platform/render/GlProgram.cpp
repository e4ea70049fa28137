/*
 * Compiles a vertex and a fragment stage, links them and hands the program to a move-only owner.
 * Each failure is logged and ends in an empty GlProgram with id 0, after deleting the GL objects
 * made so far. Id 0 also marks moved-from programs, so one program is not deleted twice.
 */
#include "platform/render/GlProgram.hpp"

#include <utility>
#include <vector>

#include "platform/log/Log.hpp"

namespace eng {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The reported length counts the closing null, so 1 already means an empty log.
    if (length <= 1) return "(no message)";
    std::vector<char> text(static_cast<std::size_t>(length));
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return std::string(text.data());
}

GLuint CompileStage(std::string_view name, GLenum stage, std::string_view source) {
    GLuint shader = glCreateShader(stage);
    if (shader == 0) {
        Log::Error("shader '" + std::string(name) + "': no GL context to compile in");
        return 0;
    }
    const char* text = source.data();
    // The length is passed along because a string_view need not end in a null.
    GLint length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        Log::Error("shader '" + std::string(name) + "' " +
                   (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                   " stage failed to compile: " + InfoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (id_ != 0) glDeleteProgram(id_);
}

// Taking the id and leaving 0 behind keeps the source's destructor from deleting the program.
GlProgram::GlProgram(GlProgram&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    // Without this test, moving a program onto itself would delete it and then keep its dead name.
    if (this != &other) {
        if (id_ != 0) glDeleteProgram(id_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

GlProgram GlProgram::Build(std::string_view name, std::string_view vertexSource,
                           std::string_view fragmentSource) {
    GLuint vs = CompileStage(name, GL_VERTEX_SHADER, vertexSource);
    if (vs == 0) return {};
    GLuint fs = CompileStage(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (fs == 0) {
        // No program holds the vertex stage yet, so it has to be deleted by hand.
        glDeleteShader(vs);
        return {};
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // GL only marks attached shaders for deletion and frees them with the program. Doing this
    // before the status check covers both success and failure.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log belongs to the program, so it is read before the program is deleted.
        Log::Error("shader '" + std::string(name) + "' failed to link: " + InfoLog(program, true));
        glDeleteProgram(program);
        return {};
    }
    return GlProgram(program);
}

}  // namespace eng
