/*
 * Keeps the process-wide table of shaders and property ids, and builds the GLSL text for both
 * stages of a shader. Find and Register fill in the built-in shaders on first use, and one
 * recursive mutex guards the table, the ids and the shader folder. A Shader only holds its
 * description; no file is read until LoadSources runs, which finds the folder, expands includes
 * and puts the version line and defines in front. The error shader stays outside the table and
 * needs no folder.
 */
#include "engine/render/Shader.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/ResourceId.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Uses only the position and two matrices and includes nothing, so it can be built even when no
// shader folder exists.
constexpr const char* kErrorSource = R"(
#ifdef VERTEX
layout(location = 0) in vec3 a_Position;
uniform mat4 u_ObjectToWorld;
uniform mat4 u_MatrixVP;
void main() { gl_Position = u_MatrixVP * u_ObjectToWorld * vec4(a_Position, 1.0); }
#endif
#ifdef FRAGMENT
out vec4 fragColor;
void main() { fragColor = vec4(1.0, 0.0, 1.0, 1.0); }
#endif
)";

// State shared by the static functions of Shader. Hold the mutex for every access to the other
// fields.
struct Registry {
    std::recursive_mutex mutex;  // built-in defaults ask for property ids while it is held
    std::unordered_map<std::string, std::shared_ptr<const Shader>> shaders;
    std::unordered_map<std::string, int> propertyIds;
    // Indexed by id - 1, the reverse of propertyIds. Entries are only ever appended, which keeps
    // issued ids valid.
    std::vector<std::string> propertyNames;
    // Empty means neither set nor found yet.
    std::string directory;
    bool builtinsAdded = false;
};

// A function-local static is built on first call, thread-safely, so other static initialisers may
// use shaders and property ids whatever the initialisation order.
Registry& Reg() {
    static Registry r;
    return r;
}

ShaderDesc Desc(std::string name, std::string file, std::vector<std::string> defines = {}) {
    ShaderDesc d;
    d.name = std::move(name);
    d.file = std::move(file);
    d.defines = std::move(defines);
    return d;
}

// Overwrites only blending, depth writing, culling and queue. Callers that need something else,
// such as the overlay queue, have to set it after this call.
ShaderDesc Transparent(ShaderDesc d, BlendMode blend = BlendMode::Alpha) {
    d.blend = blend;
    d.zWrite = false;
    d.cull = CullMode::Off;
    d.renderQueue = RenderQueue::Transparent;
    return d;
}

// Several names share one source file and differ in defines, render state or defaults. Setting a
// default by name needs a property id, so this re-enters the registry's mutex on the same thread.
std::vector<ShaderDesc> Builtins() {
    std::vector<ShaderDesc> out;
    auto color = Desc("Unlit/Color", "Unlit.glsl");
    color.defaults.SetColor("_Color", Color::White());
    out.push_back(color);
    auto tex = Desc("Unlit/Texture", "Unlit.glsl", {"USE_TEXTURE"});
    tex.defaults.SetColor("_Color", Color::White());
    out.push_back(tex);
    auto trans = Transparent(Desc("Unlit/Transparent", "Unlit.glsl", {"USE_TEXTURE"}));
    trans.defaults.SetColor("_Color", Color::White());
    out.push_back(trans);
    auto vc = Desc("VertexColor", "VertexColor.glsl");
    vc.defaults.SetColor("_Color", Color::White());
    out.push_back(vc);
    // Lit and Toon/Lit take the same properties, so one loop keeps their defaults in step. They
    // differ in the TOON define and in rim intensity, 0.35 for toon and 0 for plain.
    for (bool toon : {false, true}) {
        auto lit = Desc(toon ? "Toon/Lit" : "Lit", "Lit.glsl");
        if (toon) lit.defines.push_back("TOON");
        auto& p = lit.defaults;
        p.SetColor("_Color", Color::White());
        p.SetFloat("_Gloss", 0.3f);
        p.SetColor("_SpecColor", Color(0.3f, 0.3f, 0.3f, 1.0f));
        p.SetColor("_HColor", Color(1.0f, 1.0f, 1.0f, 1.0f));
        p.SetColor("_SColor", Color(0.55f, 0.5f, 0.6f, 1.0f));
        p.SetFloat("_RampThreshold", 0.5f);
        p.SetFloat("_RampSmoothing", 0.1f);
        p.SetColor("_RimColor", Color(1.0f, 1.0f, 1.0f, 1.0f));
        p.SetFloat("_RimIntensity", toon ? 0.35f : 0.0f);
        p.SetFloat("_RimPower", 3.0f);
        p.SetFloat("_Hue", 0.0f);
        p.SetFloat("_Brightness", 0.0f);
        p.SetFloat("_Contrast", 1.0f);
        p.SetFloat("_Saturation", 1.0f);
        out.push_back(lit);
    }
    auto sprite = Transparent(Desc("Sprite", "Sprite.glsl"));
    sprite.defaults.SetColor("_Color", Color::White());
    out.push_back(sprite);
    // Overlays draw over whatever the cameras left in the depth buffer.
    auto ui = Transparent(Desc("UI/Default", "Sprite.glsl"));
    ui.zTest = CompareFunction::Always;
    ui.renderQueue = RenderQueue::Overlay;
    ui.defaults.SetColor("_Color", Color::White());
    out.push_back(ui);
    // Draws the canvas's backdrop, blurred, where the graphic is (Canvas asks Graphics for the backdrop).
    auto blur = Transparent(Desc("UI/Blur", "UIBlur.glsl"));
    blur.zTest = CompareFunction::Always;
    blur.renderQueue = RenderQueue::Overlay;
    blur.defaults.SetColor("_Color", Color::White());
    blur.defaults.SetFloat("_Size", 0);
    out.push_back(blur);
    auto text = Transparent(Desc("Text", "Text.glsl"));
    text.defaults.SetColor("_Color", Color::White());
    out.push_back(text);
    auto particles = Transparent(Desc("Particles", "Particles.glsl"));
    particles.defaults.SetColor("_Color", Color::White());
    out.push_back(particles);
    auto additive = Transparent(Desc("Particles/Additive", "Particles.glsl"), BlendMode::Additive);
    additive.defaults.SetColor("_Color", Color::White());
    out.push_back(additive);
    auto blit = Desc("Hidden/Blit", "Blit.glsl");
    blit.zWrite = false;
    blit.zTest = CompareFunction::Always;
    blit.cull = CullMode::Off;
    out.push_back(blit);
    auto blurPass = Desc("Hidden/BlurPass", "BlurPass.glsl");
    blurPass.zWrite = false;
    blurPass.zTest = CompareFunction::Always;
    blurPass.cull = CullMode::Off;
    out.push_back(blurPass);
    return out;
}

// The caller must hold the registry's mutex. The flag makes every later call return at once, so
// built-ins are never added again over shaders registered since.
void EnsureBuiltins(Registry& r) {
    if (r.builtinsAdded) return;
    r.builtinsAdded = true;
    for (auto& d : Builtins()) {
        // Copied first, because the description, name included, is moved into the shader on the
        // next line.
        auto name = d.name;
        r.shaders.emplace(name, std::make_shared<const Shader>(std::move(d)));
    }
}

// The environment variable wins only if it is non-empty and its shaders folder exists; otherwise
// the search goes on from the running executable's folder. An empty result means no folder was
// found.
std::string FindDefaultDirectory() {
    if (const char* env = std::getenv("PET_ASSETS_DIR"); env && *env) {
        fs::path p = fs::path(env) / "shaders";
        if (fs::is_directory(p)) return p.string();
    }
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    for (fs::path dir = exe.parent_path(); !ec && !dir.empty(); dir = dir.parent_path()) {
        fs::path p = dir / "assets" / "shaders";
        if (fs::is_directory(p, ec)) return p.string();
        if (dir == dir.root_path()) break;
    }
    return {};
}

// Declared ahead because it and ReadWithIncludes call each other, once per level of nesting.
bool ExpandIncludes(std::istream& in, const fs::path& dir, const std::string& what, std::string& out,
                    std::string& error, int depth);

// Passes on the file's own folder, so an include is resolved relative to the file that contains it
// and not to the top-level shader.
bool ReadWithIncludes(const fs::path& file, std::string& out, std::string& error, int depth) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file.string();
        return false;
    }
    return ExpandIncludes(in, file.parent_path(), file.string(), out, error, depth);
}

// Appends the stream to out line by line, putting the included file's text in place of each
// #include line. On failure out may already hold part of the text, so callers must not use it.
bool ExpandIncludes(std::istream& in, const fs::path& dir, const std::string& what, std::string& out,
                    std::string& error, int depth) {
    // The top-level source is depth 0, so includes may nest eight deep. This is also what stops a
    // file that includes itself.
    if (depth > 8) {
        error = "includes nest too deep at " + what;
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        const auto start = line.find_first_not_of(" \t");
        // A plain text match that knows nothing of the preprocessor: an #include inside an
        // inactive #ifdef is expanded too, and a file included twice is copied twice.
        if (start != std::string::npos && line.compare(start, 8, "#include") == 0) {
            // The name lies between the first and last quote. For #include "Common.glsl" they are
            // at 9 and 21, giving 11 characters from position 10. A lone quote makes q1 equal q0
            // and is rejected, as is the angle bracket form.
            const auto q0 = line.find('"', start), q1 = line.rfind('"');
            if (q0 == std::string::npos || q1 <= q0) {
                error = "bad #include in " + what;
                return false;
            }
            // Happens for inline sources when no shader folder was found.
            if (dir.empty()) {
                error = "no shader folder for the #include in " + what;
                return false;
            }
            if (!ReadWithIncludes(dir / line.substr(q0 + 1, q1 - q0 - 1), out, error, depth + 1))
                return false;
            continue;
        }
        out += line;
        out += '\n';
    }
    return true;
}

}  // namespace

// Each object gets its own id, so a shader registered again under an old name can be told apart
// from the one it replaced.
Shader::Shader(ShaderDesc desc) : desc_(std::move(desc)), id_(NextResourceId()) {}

std::shared_ptr<const Shader> Shader::Find(const std::string& name) {
    auto& r = Reg();
    std::lock_guard lock(r.mutex);
    EnsureBuiltins(r);
    auto it = r.shaders.find(name);
    return it == r.shaders.end() ? nullptr : it->second;
}

// The built-ins go in first and the assignment then overwrites, so a built-in can be replaced by
// name. Whoever still holds the old pointer keeps the old shader.
std::shared_ptr<const Shader> Shader::Register(ShaderDesc desc) {
    auto& r = Reg();
    std::lock_guard lock(r.mutex);
    EnsureBuiltins(r);
    auto name = desc.name;
    auto s = std::make_shared<const Shader>(std::move(desc));
    r.shaders[name] = s;
    return s;
}

// Not in the registry, so Find does not return it by its name. It takes no lock, as the static is
// initialised only once.
std::shared_ptr<const Shader> Shader::Error() {
    static const std::shared_ptr<const Shader> s = [] {
        ShaderDesc d;
        d.name = "Hidden/Error";
        d.source = kErrorSource;
        return std::make_shared<const Shader>(std::move(d));
    }();
    return s;
}

int Shader::PropertyToID(std::string_view name) {
    auto& r = Reg();
    std::lock_guard lock(r.mutex);
    std::string key(name);
    auto it = r.propertyIds.find(key);
    if (it != r.propertyIds.end()) return it->second;
    // Ids start at 1 and 0 is never issued. With two names known, the third gets id 3 and sits at
    // index 2.
    const int id = static_cast<int>(r.propertyNames.size()) + 1;
    // The name is copied here before the next line moves the key away.
    r.propertyNames.push_back(key);
    r.propertyIds.emplace(std::move(key), id);
    return id;
}

// Returns a copy, since a reference could dangle once the lock is released and another name makes
// the vector grow. Ids never issued give an empty string.
std::string Shader::PropertyName(int id) {
    auto& r = Reg();
    std::lock_guard lock(r.mutex);
    if (id < 1 || id > static_cast<int>(r.propertyNames.size())) return {};
    return r.propertyNames[static_cast<size_t>(id - 1)];
}

// The folder is not checked here. An empty string brings back the default search on the next
// SourceDirectory call.
void Shader::SetSourceDirectory(std::string directory) {
    auto& r = Reg();
    std::lock_guard lock(r.mutex);
    r.directory = std::move(directory);
}

std::string Shader::SourceDirectory() {
    auto& r = Reg();
    std::lock_guard lock(r.mutex);
    // A folder that was found is kept for later calls. After a failed search the field stays
    // empty, so the next call searches again.
    if (r.directory.empty()) r.directory = FindDefaultDirectory();
    return r.directory;
}

// vertex and fragment are written only on success. Files are read anew on each call, so a changed
// folder or edited file takes effect the next time.
bool Shader::LoadSources(std::string& vertex, std::string& fragment, std::string& error) const {
    std::string body;
    if (!desc_.source.empty()) {
        // Inline sources may still include the shared files from the shader folder.
        std::istringstream in(desc_.source);
        // The folder is looked up only if the text mentions an include, so self-contained sources
        // never depend on one.
        const std::string dir = desc_.source.find("#include") != std::string::npos ? SourceDirectory() : "";
        if (!ExpandIncludes(in, dir, desc_.name, body, error, 0)) return false;
    } else {
        const std::string dir = SourceDirectory();
        if (dir.empty()) {
            error = "no shader folder found (set PET_ASSETS_DIR or Shader::SetSourceDirectory)";
            return false;
        }
        if (!ReadWithIncludes(fs::path(dir) / desc_.file, body, error, 0)) return false;
    }
    std::ostringstream head;
    // GLSL ES requires #version on the first line, so this header has to precede the defines and
    // the body.
    head << "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    for (auto& d : desc_.defines) head << "#define " << d << "\n";
    // Both stages get the same body; the VERTEX or FRAGMENT define selects which #ifdef block
    // survives.
    vertex = head.str() + "#define VERTEX\n" + body;
    fragment = head.str() + "#define FRAGMENT\n" + body;
    return true;
}

}  // namespace engine
