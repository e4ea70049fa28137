#pragma once

#include <string>
#include <string_view>

#include <GLES3/gl3.h>

namespace eng {

// A linked GLSL ES 3.00 program, deleted with its owner. Only make or destroy one while a GL
// context is current (inside a system's Draw, or while the window host is open).
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(GlProgram&& other) noexcept;
    GlProgram& operator=(GlProgram&& other) noexcept;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles both stages and links them. On failure the compiler's message is logged with the
    // program's name and the result is not valid().
    static GlProgram Build(std::string_view name, std::string_view vertexSource,
                           std::string_view fragmentSource);

    bool valid() const { return id_ != 0; }
    // Drops the name without deleting it: its context is gone, and the name with it.
    void Forget() { id_ = 0; }
    GLuint id() const { return id_; }
    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    explicit GlProgram(GLuint id) : id_(id) {}
    GLuint id_ = 0;
};

}  // namespace eng
