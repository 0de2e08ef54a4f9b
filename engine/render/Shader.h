#pragma once
// Shaders by name. A shader is one GLSL ES 3.0 file holding both stages (VERTEX / FRAGMENT blocks),
// read from <assets>/shaders/ and compiled by the GL backend at first use, plus the render state and
// property defaults declared with it. The built-in shaders:
//   "Unlit/Color", "Unlit/Texture", "Unlit/Transparent", "VertexColor", "Lit", "Toon/Lit", "Sprite",
//   "Text", "Particles", "Particles/Additive", "UI/Default" (sprite shading without depth test, for
//   overlays), "Hidden/Blit" (the full-screen pass base).
// Shader sources are looked up in SetSourceDirectory's folder, else $PET_ASSETS_DIR/shaders, else the
// first assets/shaders found walking up from the executable's folder.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

enum class BlendMode { Opaque, Alpha, Additive, Premultiplied };
enum class CullMode { Back, Front, Off };
enum class CompareFunction { LessEqual, Always };

namespace RenderQueue {
constexpr int Background = 1000;
constexpr int Geometry = 2000;
constexpr int AlphaTest = 2450;
constexpr int Transparent = 3000;  // and above: sorted back to front
constexpr int Overlay = 4000;
}  // namespace RenderQueue

struct ShaderDesc {
    std::string name;
    std::string file;                  // relative to the shader folder
    std::string source;                // used instead of the file when set; may #include shared files
    std::vector<std::string> defines;  // "#define X" lines before the source
    BlendMode blend = BlendMode::Opaque;
    bool zWrite = true;
    CompareFunction zTest = CompareFunction::LessEqual;
    CullMode cull = CullMode::Back;
    int renderQueue = RenderQueue::Geometry;
    MaterialPropertyBlock defaults;  // what a material reads for properties it never set
};

class Shader {
public:
    // nullptr when no shader has that name.
    static std::shared_ptr<const Shader> Find(const std::string& name);
    // Adds or replaces (by name) a shader; materials made later see it.
    static std::shared_ptr<const Shader> Register(ShaderDesc desc);
    // A magenta shader needing no files; unknown names fall back to it.
    static std::shared_ptr<const Shader> Error();

    // Ids are process-wide and stable for the run; the same name always gives the same id.
    static int PropertyToID(std::string_view name);
    static std::string PropertyName(int id);

    static void SetSourceDirectory(std::string directory);
    static std::string SourceDirectory();

    const std::string& GetName() const { return desc_.name; }
    const ShaderDesc& Desc() const { return desc_; }
    BlendMode Blend() const { return desc_.blend; }
    bool ZWrite() const { return desc_.zWrite; }
    CompareFunction ZTest() const { return desc_.zTest; }
    CullMode Cull() const { return desc_.cull; }
    int DefaultRenderQueue() const { return desc_.renderQueue; }
    const MaterialPropertyBlock& Defaults() const { return desc_.defaults; }
    std::uint64_t Id() const { return id_; }

    // Both stages, ready for glShaderSource. False with error filled when a file is missing.
    bool LoadSources(std::string& vertex, std::string& fragment, std::string& error) const;

    explicit Shader(ShaderDesc desc);

private:
    ShaderDesc desc_;
    std::uint64_t id_;
};

}  // namespace engine
