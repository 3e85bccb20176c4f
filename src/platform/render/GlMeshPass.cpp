#include "platform/render/GlMeshPass.h"

#include "platform/core/Camera.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderList.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {
constexpr const char* vertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in mat3 aNormalMatrix;
layout(location = 9) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = aNormalMatrix * aNormal;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

constexpr const char* fragmentSource = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uLightDirection[4];
uniform vec3 uLightColor[4];
uniform int uLightCount;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFog;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    vec3 light = uAmbient;
    for (int i = 0; i < uLightCount; ++i) {
        light += uLightColor[i] * max(dot(n, -uLightDirection[i]), 0.0);
    }
    vec3 c = vColor.rgb * light;
    float d = distance(vWorld, uEye);
    float visible = 1.0;
    if (uFogMode == 1) {
        visible = clamp((uFog.z - d) / max(uFog.z - uFog.y, 0.0001), 0.0, 1.0);
    } else if (uFogMode == 2) {
        visible = exp(-pow(uFog.x * d, 2.0));
    }
    fragColor = vec4(mix(uFogColor, c, visible), 1.0);
}
)";

// Model matrix (16), normal matrix (9), colour (4).
constexpr std::size_t floatsPerInstance = 29;
constexpr auto instanceStride = static_cast<GLsizei>(floatsPerInstance * sizeof(float));

const void* offsetOf(std::size_t floats) { return reinterpret_cast<const void*>(floats * sizeof(float)); }
} // namespace

GlMeshPass::GlMeshPass() : program_("mesh", vertexSource, fragmentSource) {
    glGenBuffers(1, &instanceBuffer_);
    for (std::size_t k = 0; k < kindCount; ++k) {
        upload(shapes_[k], Mesh::build(static_cast<MeshKind>(k)));
    }
}

GlMeshPass::~GlMeshPass() {
    for (Shape& s : shapes_) {
        glDeleteVertexArrays(1, &s.vao);
        glDeleteBuffers(1, &s.vertices);
        glDeleteBuffers(1, &s.indices);
    }
    glDeleteBuffers(1, &instanceBuffer_);
}

void GlMeshPass::upload(Shape& shape, const Mesh& mesh) {
    glGenVertexArrays(1, &shape.vao);
    glGenBuffers(1, &shape.vertices);
    glGenBuffers(1, &shape.indices);
    glBindVertexArray(shape.vao);
    glBindBuffer(GL_ARRAY_BUFFER, shape.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)), mesh.vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), offsetOf(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), offsetOf(3));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, shape.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    shape.indexCount = static_cast<int>(mesh.indices.size());
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (GLuint location = 2; location <= 9; ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribDivisor(location, 1);
    }
    glBindVertexArray(0);
}

// Points the shape's per-instance attributes at its run of the shared instance buffer.
void GlMeshPass::bindInstances(const Shape& shape, std::size_t first) const {
    glBindVertexArray(shape.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const std::size_t base = first * floatsPerInstance;
    for (GLuint col = 0; col < 4; ++col) {
        glVertexAttribPointer(2 + col, 4, GL_FLOAT, GL_FALSE, instanceStride, offsetOf(base + col * 4));
    }
    for (GLuint col = 0; col < 3; ++col) {
        glVertexAttribPointer(6 + col, 3, GL_FLOAT, GL_FALSE, instanceStride, offsetOf(base + 16 + col * 3));
    }
    glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, instanceStride, offsetOf(base + 25));
}

void GlMeshPass::setLighting(const RenderList& list) {
    const Atmosphere& a = list.atmosphere;
    program_.set("uViewProjection", list.projection * list.view);
    program_.set("uEye", list.camera != nullptr ? list.camera->transform().position() : Vec3{});
    program_.set("uAmbient", Vec3{a.ambientColor.r, a.ambientColor.g, a.ambientColor.b});
    program_.set("uFogMode", static_cast<int>(a.fog));
    program_.set("uFogColor", Vec3{a.fogColor.r, a.fogColor.g, a.fogColor.b});
    program_.set("uFog", Vec3{a.fogDensity, a.fogStart, a.fogEnd});
    program_.set("uLightCount", static_cast<int>(list.lights.size()));
    for (std::size_t i = 0; i < list.lights.size(); ++i) {
        const std::string index = "[" + std::to_string(i) + "]";
        const auto& l = list.lights[i];
        glUniform3f(program_.uniform(("uLightDirection" + index).c_str()), l.direction.x, l.direction.y, l.direction.z);
        glUniform3f(program_.uniform(("uLightColor" + index).c_str()), l.color.r, l.color.g, l.color.b);
    }
}

void GlMeshPass::draw(const RenderList& list) {
    if (list.camera == nullptr || list.meshes.empty()) {
        return;
    }
    std::vector<const RenderList::MeshDraw*> order;
    order.reserve(list.meshes.size());
    for (const auto& m : list.meshes) {
        order.push_back(&m);
    }
    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->mesh < b->mesh; });
    instanceData_.clear();
    for (const auto* m : order) {
        instanceData_.insert(instanceData_.end(), m->model.m.begin(), m->model.m.end());
        for (int col = 0; col < 3; ++col) {
            for (int row = 0; row < 3; ++row) {
                instanceData_.push_back(m->normalMatrix.at(row, col));
            }
        }
        instanceData_.insert(instanceData_.end(), {m->color.r, m->color.g, m->color.b, m->color.a});
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(float)), instanceData_.data(),
                 GL_STREAM_DRAW);
    program_.use();
    setLighting(list);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    // The world is left-handed: outward faces wind clockwise once projected.
    glFrontFace(GL_CW);
    std::size_t first = 0;
    while (first < order.size()) {
        const MeshKind kind = order[first]->mesh;
        std::size_t last = first;
        while (last < order.size() && order[last]->mesh == kind) {
            ++last;
        }
        const Shape& shape = shapes_[static_cast<std::size_t>(kind)];
        bindInstances(shape, first);
        glDrawElementsInstanced(GL_TRIANGLES, shape.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(last - first));
        first = last;
    }
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
}

} // namespace engine
