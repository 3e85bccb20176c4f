#include "platform/render/GlMeshPass.h"

#include "platform/core/Camera.h"
#include "platform/core/Transform.h"
#include "platform/render/Frustum.h"
#include "platform/render/GlShadowPass.h"
#include "platform/render/GlShapes.h"
#include "platform/render/PointLightReach.h"

#include "platform/render/GlApi.h"

#include <algorithm>
#include <string>
#include <utility>

namespace engine {

namespace {
constexpr int shadowUnit = 1;

Vec3 rgb(Color c) { return {c.r, c.g, c.b}; }

} // namespace

GlMeshPass::GlMeshPass(GlShapes& shapes) : shapes_(shapes) {}

GlMeshPass::~GlMeshPass() = default;

GlProgram& GlMeshPass::programFor(const MeshShader& variant) {
    std::unique_ptr<GlProgram>& slot = programs_[variant.key()];
    if (!slot) {
        slot = std::make_unique<GlProgram>("mesh", variant.vertexSource(), variant.fragmentSource());
    }
    return *slot;
}

void GlMeshPass::setLighting(const GlProgram& program, const RenderList& list, const GlShadowPass* shadows) const {
    const Atmosphere& a = list.atmosphere;
    program.set("uViewProjection", list.projection * list.view);
    program.set("uEye", list.camera->transform().position());
    program.set("uAmbient", rgb(a.ambientColor));
    program.set("uFogColor", rgb(a.fogColor));
    program.set("uFog", MeshShader::fogTerms(a));
    const bool sun = !list.lights.empty();
    program.set("uSunDirection", sun ? list.lights[0].direction : Vec3{0, -1, 0});
    program.set("uSunColor", sun ? rgb(list.lights[0].color) : Vec3{});
    for (std::size_t i = 0; i < RenderList::maxLights - 1; ++i) {
        const std::string index = "[" + std::to_string(i) + "]";
        const bool used = i + 1 < list.lights.size();
        const Vec3 direction = used ? list.lights[i + 1].direction : Vec3{0, -1, 0};
        const Vec3 color = used ? rgb(list.lights[i + 1].color) : Vec3{};
        glUniform3f(program.uniform(("uLightDirection" + index).c_str()), direction.x, direction.y, direction.z);
        glUniform3f(program.uniform(("uLightColor" + index).c_str()), color.x, color.y, color.z);
    }
    if (shadows != nullptr) {
        program.set("uShadowStrength", std::clamp(a.shadows.strength, 0.0f, 1.0f));
        program.set("uShadowMatrix", shadows->textureMatrix());
        program.set("uShadowMap", shadowUnit);
        shadows->bindMap(shadowUnit);
    }
}

void GlMeshPass::setPointLights(const GlProgram& program, const RenderList& list, int slots) const {
    for (int i = 0; i < slots; ++i) {
        const std::string index = "[" + std::to_string(i) + "]";
        const auto k = static_cast<std::size_t>(i);
        const bool used = k < list.pointLights.size();
        const RenderList::PointLightDraw light = used ? list.pointLights[k] : RenderList::PointLightDraw{{}, Color::black(), 1};
        program.set(("uPointOffset" + index).c_str(), light.position - list.camera->transform().position());
        program.set(("uPointColor" + index).c_str(), rgb(light.color));
        program.set(("uPointReach" + index).c_str(), 1.0f / (light.range * light.range));
    }
}

void GlMeshPass::gatherVisible(const RenderList& list) {
    const Frustum view(list.projection * list.view);
    const Transform& eye = list.camera->transform();
    const Vec3 position = eye.position();
    const Vec3 forward = eye.forward();
    std::vector<std::pair<float, const RenderList::MeshDraw*>> order;
    order.reserve(list.meshes.size());
    for (const auto& m : list.meshes) {
        const Vec3 centre = m.model.transformPoint({});
        if (view.mayContain(centre, m.radius)) {
            order.emplace_back((centre - position).dot(forward) - m.radius, &m);
        }
    }
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        return a.second->mesh != b.second->mesh ? a.second->mesh < b.second->mesh : a.first < b.first;
    });
    visible_.clear();
    for (const auto& entry : order) {
        visible_.push_back(entry.second);
    }
}

void GlMeshPass::draw(const RenderList& list, const GlShadowPass* shadows) {
    if (list.camera == nullptr || list.meshes.empty()) {
        return;
    }
    gatherVisible(list);
    if (visible_.empty()) {
        return;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The world is left-handed: outward faces wind clockwise once projected.
    glFrontFace(GL_CW);
    const int slots = MeshShader::slotsFor(list.pointLights.size());
    if (slots == 0) {
        drawWith(list, shadows, 0, visible_);
    } else {
        // A light pays per pixel of what it can reach only.
        PointLightReach::split(visible_, list.pointLights, lit_, unlit_);
        drawWith(list, shadows, 0, unlit_);
        drawWith(list, shadows, slots, lit_);
    }
    glDisable(GL_CULL_FACE);
}

void GlMeshPass::drawWith(const RenderList& list, const GlShadowPass* shadows, int pointLights,
                          const std::vector<const RenderList::MeshDraw*>& meshes) {
    if (meshes.empty()) {
        return;
    }
    const MeshShader variant{list.atmosphere.fog, shadows != nullptr, pointLights};
    const GlProgram& program = programFor(variant);
    program.use();
    setLighting(program, list, shadows);
    setPointLights(program, list, variant.pointLights);
    shapes_.draw(meshes);
}

} // namespace engine
