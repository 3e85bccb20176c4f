#pragma once

#include <string>
#include <string_view>

namespace engine {

// The renderer's shaders are written for GLSL 3.30 core; WebGL2 takes GLSL ES 3.00, which differs
// in the version line and wants default precisions (none exists for shadow samplers).
class ShaderDialect {
public:
    // The source as GLSL ES 3.00; a source without the 3.30 version line is an error, named.
    static std::string toEs300(std::string_view source);
};

} // namespace engine
