/*
 * Describes the effect shaders and registers them together with their default values. Materials
 * look a shader up by name, so the effect components call EnsureRegistered before they create or
 * attach one.
 */
#include "ui/effects/EffectShaders.h"

#include "engine/render/Shader.h"

namespace UI::Effects {
namespace {

// The pass covers the whole screen, so it ignores depth, writes none and is drawn whichever way it
// faces.
engine::ShaderDesc FullScreen(const char* name, const char* file) {
    engine::ShaderDesc desc;
    desc.name = name;
    desc.file = file;
    desc.zWrite = false;
    desc.zTest = engine::CompareFunction::Always;
    desc.cull = engine::CullMode::Off;
    return desc;
}

}  // namespace

void EffectShaders::EnsureRegistered() {
    // The initialiser of a local static runs once, so later calls cost next to nothing and
    // register nothing twice.
    static const bool registered = [] {
        auto fog = FullScreen(Fog, "EffectFog.glsl");
        fog.defaults.SetColor("_FarColor", engine::Color::Clear());
        engine::Shader::Register(fog);
        auto lines = FullScreen(SpeedLines, "EffectSpeedLines.glsl");
        lines.defaults.SetColor("_Colour", engine::Color::Clear());
        engine::Shader::Register(lines);
        auto vertical = FullScreen(VerticalFog, "EffectVerticalFog.glsl");
        vertical.defaults.SetColor("_FogColor", engine::Color::White());
        vertical.defaults.SetFloat("_FogBottom", -1.0f);
        vertical.defaults.SetFloat("_FogTop", 1.0f);
        engine::Shader::Register(vertical);
        auto gray = FullScreen(BlackAndWhite, "EffectBlackAndWhite.glsl");
        gray.defaults.SetFloat("_Intensity", 0.0f);
        engine::Shader::Register(gray);
        auto vhs = FullScreen(VHS, "EffectVHS.glsl");
        vhs.defaults.SetFloat("_OffsetPosY", 0.0f);
        // 300 is the calm end of the distortion range, so a new material starts undisturbed.
        vhs.defaults.SetFloat("_OffsetDistortion", 300.0f);
        engine::Shader::Register(vhs);
        return true;
    }();
    (void)registered;
}

}  // namespace UI::Effects
