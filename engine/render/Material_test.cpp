/*
 * Checks how a material resolves values and what a copy shares with its source. The first test
 * follows one material through defaults, overrides, copying and a shader change, so its later
 * checks depend on the values set earlier. The second covers a shader name that cannot be found.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

TEST(MaterialTest, PropertiesFallBackToShaderDefaultsAndCopiesAreIndependent) {
    Material m("Toon/Lit");
    EXPECT_TRUE(m.HasProperty("_RampThreshold")) << "declared by the shader";
    EXPECT_FLOAT_EQ(m.GetFloat("_RampThreshold"), 0.5f);
    // The shader does not declare this property, so the read falls through to zero until the
    // material sets it.
    EXPECT_FALSE(m.HasProperty("_DirtMaskLerp"));
    EXPECT_FLOAT_EQ(m.GetFloat("_DirtMaskLerp"), 0.0f);
    m.SetFloat("_DirtMaskLerp", 0.25f);
    EXPECT_TRUE(m.HasProperty(Shader::PropertyToID("_DirtMaskLerp")));
    EXPECT_EQ(Shader::PropertyToID("_DirtMaskLerp"), Shader::PropertyToID("_DirtMaskLerp"));
    EXPECT_EQ(Shader::PropertyName(Shader::PropertyToID("_DirtMaskLerp")), "_DirtMaskLerp");

    m.SetColor("_RimColor", Color::Red());
    auto tex = std::make_shared<Texture2D>(2, 2);
    m.SetTexture("_DirtMaskFrom", tex);
    m.SetMainTextureScale({2, 3});
    m.SetMainTextureOffset({0.5f, 0});
    m.SetRenderQueue(RenderQueue::Transparent);

    Material copy(m);
    EXPECT_NE(copy.Id(), m.Id());
    EXPECT_EQ(copy.GetColor("_RimColor"), Color::Red());
    // The copy refers to the same texture object; copying a material does not duplicate its
    // textures.
    EXPECT_EQ(copy.GetTexture("_DirtMaskFrom"), tex);
    EXPECT_EQ(copy.GetRenderQueue(), RenderQueue::Transparent);
    copy.SetFloat("_DirtMaskLerp", 1.0f);
    EXPECT_FLOAT_EQ(m.GetFloat("_DirtMaskLerp"), 0.25f);
    EXPECT_EQ(m.GetMainTextureScale(), Vector2(2, 3));
    EXPECT_EQ(m.GetMainTextureOffset(), Vector2(0.5f, 0));
    // Scale and offset were set by separate calls, so this shows that neither overwrote the
    // other's half.
    EXPECT_EQ(m.GetVector("_MainTex_ST"), Vector4(2, 3, 0.5f, 0));

    m.SetRenderQueue(-1);
    EXPECT_EQ(m.GetRenderQueue(), RenderQueue::Geometry) << "back to the shader's queue";
    m.SetShader("Sprite");
    EXPECT_FLOAT_EQ(m.GetFloat("_DirtMaskLerp"), 0.25f) << "values survive a shader change";
    // No queue override remains, so the queue now follows the new shader.
    EXPECT_EQ(m.GetRenderQueue(), RenderQueue::Transparent);
}

TEST(MaterialTest, UnknownShaderLogsAndFallsBackToTheErrorShader) {
    // The capture starts before the constructor runs because that is where the error is logged.
    Log::Capture log;
    Material m("No/Such");
    EXPECT_EQ(m.GetShader(), Shader::Error());
    EXPECT_TRUE(log.Contains("No/Such"));
    EXPECT_EQ(Shader::Find("No/Such"), nullptr);
}

}  // namespace
}  // namespace engine
