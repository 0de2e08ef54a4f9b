/*
 * Draws engine meshes, materials and textures through OpenGL ES 3 in a window or a hidden
 * offscreen context. GL copies of engine objects are made on first use, keyed by the object's Id,
 * refreshed when its version changes and removed by EndFrame after the object has died. A frame
 * runs BeginFrame, SetRenderTarget, Clear, SetView and Draw calls, then Present and EndFrame;
 * drawing goes to render textures, and Present copies one to the window. Clear, SetView and Draw
 * rely on BeginFrame having made the context current. GL state is cached in Impl, so code that
 * changes it directly must invalidate the matching field.
 */
#include "engine/render/GlesBackend.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// The values double as vertex attribute locations. No locations are bound at link time, so shaders
// have to declare their inputs with these numbers.
enum Attribute { kPosition = 0, kNormal, kTangent, kUV, kUV2, kColor, kAttributeCount };

// GPU copy of a mesh, refilled when version differs from the mesh's own. alive expires with the
// mesh, which tells EndFrame that the GL objects can go.
struct GlMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    std::uint64_t version = 0;
    std::vector<std::pair<GLsizei, GLsizei>> subMeshes;  // first index, index count
    bool present[kAttributeCount] = {};
    std::weak_ptr<const void> alive;
};

// width and height describe the last upload, so TextureFor can tell whether the storage still
// fits. Pixels and sampler settings have separate versions, so changing the filter does not upload
// the pixels again.
struct GlTexture {
    GLuint id = 0;
    int width = 0, height = 0;
    std::uint64_t version = 0, samplerVersion = 0;
    std::weak_ptr<const void> alive;
};

// Both attachments are textures, which lets shaders sample them later. depth stays 0 when the
// render texture asks for no depth bits.
struct GlTarget {
    GLuint fbo = 0, color = 0, depth = 0;
    int width = 0, height = 0;
    std::uint64_t version = 0, samplerVersion = 0;
    std::weak_ptr<const void> alive;
};

// How to fill one material uniform. The flags and the property id are worked out from its name
// once, after linking, so draws need no string handling.
struct GlUniform {
    GLint location;
    GLenum type;
    int propertyId;
    int unit;          // samplers
    bool texelSize;    // "<texture>_TexelSize": filled from the texture
    bool scaleOffset;  // "<texture>_ST": defaults to no tiling
    bool colorLike;    // defaults to white
};

// A location of -1 means that the program does not use that uniform, and SetUniforms skips it. ok
// stays false after a failed build.
struct GlProgram {
    GLuint id = 0;
    bool ok = false;
    GLint objectToWorld = -1, worldToObject = -1, matrixV = -1, matrixP = -1, matrixVP = -1,
          normalMatrix = -1;
    GLint cameraPos = -1, lightDir = -1, lightColor = -1, ambient = -1, time = -1, screenParams = -1;
    int depthUnit = -1;
    std::vector<GlUniform> uniforms;
};

bool EndsWith(const std::string& s, const char* suffix) {
    const size_t n = std::strlen(suffix);
    // The size check comes first because s.size() - n would wrap around for a string shorter than
    // the suffix.
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// Returns 0 and fills log when compilation fails, with the shader object already deleted; on
// success the caller owns the shader. Messages are cut to the 2048-byte buffer.
GLuint Compile(GLenum stage, const std::string& source, std::string& log) {
    GLuint s = glCreateShader(stage);
    const char* src = source.c_str();
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buf[2048];
        GLsizei len = 0;
        glGetShaderInfoLog(s, sizeof buf, &len, buf);
        log.assign(buf, static_cast<size_t>(len));
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Takes the upper-left 3x3 part in the column-major order GL expects: row 0, column 1 goes to
// out[3].
void Mat3From(const Matrix4x4& m, float out[9]) {
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) out[c * 3 + r] = m(r, c);
}

}  // namespace

// Owns the window, the context and the GL copies. The maps are node based, so a reference to one
// entry survives inserting another; TargetFor depends on this when it calls itself through
// BindTarget.
struct GlesBackend::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool offscreen = false;
    int offscreenWidth = 0, offscreenHeight = 0;
    bool videoInitialised = false;

    std::unordered_map<std::uint64_t, GlMesh> meshes;
    std::unordered_map<std::uint64_t, GlTexture> textures;
    std::unordered_map<std::uint64_t, GlTarget> targets;
    std::unordered_map<std::uint64_t, GlProgram> programs;
    std::unordered_map<std::uint64_t, bool> reportedShaders;

    // Not owned. Check HasTarget before dereferencing it in a later call.
    const RenderTexture* target = nullptr;
    std::weak_ptr<const void> targetAlive;  // the target may die between frames
    PixelRect viewport;
    ViewState view;
    Matrix4x4 viewProjection;
    GLuint currentProgram = 0;
    // Last values sent to GL; -1 means unknown and makes the next ApplyState issue the call.
    int blend = -1, zWrite = -1, zTest = -1, cull = -1, frontCW = -1;
    int frame = 0;

    // The order matters: GL objects need a current context to be deleted, the context goes before
    // its window, and the window before the video subsystem. It also cleans up a half-built Impl
    // when CreateContext fails part way.
    ~Impl() {
        if (context) {
            SDL_GL_MakeCurrent(window, context);
            for (auto& [id, m] : meshes) FreeMesh(m);
            for (auto& [id, t] : textures) glDeleteTextures(1, &t.id);
            for (auto& [id, t] : targets) FreeTarget(t);
            for (auto& [id, p] : programs)
                if (p.id) glDeleteProgram(p.id);
            SDL_GL_DeleteContext(context);
        }
        if (window) SDL_DestroyWindow(window);
        if (videoInitialised) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    static void FreeMesh(GlMesh& m) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    static void FreeTarget(GlTarget& t) {
        glDeleteFramebuffers(1, &t.fbo);
        glDeleteTextures(1, &t.color);
        if (t.depth) glDeleteTextures(1, &t.depth);
    }

    void MakeCurrent() {
        // Asking SDL first avoids a switch when this context is already current on the thread.
        if (SDL_GL_GetCurrentContext() != context) SDL_GL_MakeCurrent(window, context);
    }

    void ResetStateCache() {
        blend = zWrite = zTest = cull = frontCW = -1;
        currentProgram = 0;
    }

    // Leaves tex bound on the active texture unit, which TargetFor uses to allocate storage right
    // afterwards. Neither filter uses mipmaps, so a texture with just level 0 is complete.
    static void ApplySampler(GLuint tex, FilterMode filter, TextureWrapMode wrap) {
        glBindTexture(GL_TEXTURE_2D, tex);
        const GLint f = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        const GLint w = wrap == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
    }

    // Returns the GL target for a render texture. A new version, for example after a change of
    // size, frees and rebuilds everything; a new sampler version alone just updates the texture
    // parameters. Creation changes the framebuffer binding and some GL state, which the end of the
    // method puts back.
    GlTarget& TargetFor(const RenderTexture& rt) {
        GlTarget& t = targets[rt.Id()];
        if (t.fbo && t.version == rt.Version()) {
            if (t.samplerVersion != rt.SamplerVersion()) {
                ApplySampler(t.color, rt.GetFilterMode(), rt.GetWrapMode());
                t.samplerVersion = rt.SamplerVersion();
            }
            return t;
        }
        if (t.fbo) FreeTarget(t);
        t = {};
        t.width = rt.Width();
        t.height = rt.Height();
        // The version is stored before BindTarget is reached below, so the nested TargetFor call
        // finds a finished entry and the recursion ends.
        t.version = rt.Version();
        t.samplerVersion = rt.SamplerVersion();
        t.alive = rt.AliveToken();
        glGenTextures(1, &t.color);
        ApplySampler(t.color, rt.GetFilterMode(), rt.GetWrapMode());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &t.fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
        if (rt.DepthBits() > 0) {
            glGenTextures(1, &t.depth);
            // OpenGL ES 3.0 does not filter depth textures linearly when they are sampled as plain
            // values, so nearest sampling is required here.
            ApplySampler(t.depth, FilterMode::Point, TextureWrapMode::Clamp);
            if (rt.DepthBits() > 16)
                glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, t.width, t.height, 0, GL_DEPTH_COMPONENT,
                             GL_UNSIGNED_INT, nullptr);
            else
                glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, t.width, t.height, 0, GL_DEPTH_COMPONENT,
                             GL_UNSIGNED_SHORT, nullptr);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, t.depth, 0);
        }
        const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
        if (status != GL_FRAMEBUFFER_COMPLETE)
            Log::Error("GlesBackend: render texture {}x{} is incomplete (0x{:x})", t.width, t.height, status);
        // Fresh images hold garbage; a target nobody cleared should read as transparent black.
        glDisable(GL_SCISSOR_TEST);
        // glClear obeys the scissor box and the depth mask, so both are opened first; otherwise
        // parts of the new images would keep undefined contents.
        glClearColor(0, 0, 0, 0);
        glDepthMask(GL_TRUE);
        // The depth mask was changed behind the cache, so the cached value is dropped.
        zWrite = -1;
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        // Creation can happen in the middle of a pass, when a draw samples a target for the first
        // time. The pass's own framebuffer, viewport and scissor are bound again.
        if (HasTarget()) BindTarget();
        return t;
    }

    // Returns a GL texture that is ready to bind, creating or updating it as needed. Null stands
    // for white. An upload binds the texture on the active unit, so callers select the unit first
    // and bind the result afterwards.
    GLuint TextureFor(const Texture* tex) {
        if (!tex) tex = Texture2D::White().get();
        if (tex->IsRenderTexture()) {
            const auto* rt = static_cast<const RenderTexture*>(tex);
            // Sampling the image being drawn into is undefined; such draws see white instead.
            if (rt == target) return TextureFor(nullptr);
            return TargetFor(*rt).color;
        }
        const auto* t2 = static_cast<const Texture2D*>(tex);
        GlTexture& g = textures[tex->Id()];
        if (!g.id) {
            glGenTextures(1, &g.id);
            g.alive = tex->AliveToken();
        }
        // A new entry holds version 0, and the mismatch with the texture's version is what
        // triggers the first upload. The sampler check below works the same way.
        if (g.version != tex->Version()) {
            glBindTexture(GL_TEXTURE_2D, g.id);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
            // With an unchanged size the existing storage is overwritten; otherwise it is
            // allocated anew.
            if (g.width == t2->Width() && g.height == t2->Height())
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, g.width, g.height, GL_RGBA, GL_UNSIGNED_BYTE,
                                t2->GetPixels32().data());
            else
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t2->Width(), t2->Height(), 0, GL_RGBA,
                             GL_UNSIGNED_BYTE, t2->GetPixels32().data());
            g.width = t2->Width();
            g.height = t2->Height();
            g.version = tex->Version();
        }
        if (g.samplerVersion != tex->SamplerVersion()) {
            ApplySampler(g.id, tex->GetFilterMode(), tex->GetWrapMode());
            g.samplerVersion = tex->SamplerVersion();
        }
        return g.id;
    }

    // Uploads a mesh when it is new or its version has changed. The attribute arrays are packed
    // one after another in a single vertex buffer, and the submeshes one after another in a single
    // index buffer. It leaves no vertex array bound, so Draw binds its own afterwards.
    GlMesh& MeshFor(const Mesh& mesh) {
        GlMesh& g = meshes[mesh.Id()];
        if (g.vao && g.version == mesh.Version()) return g;
        if (!g.vao) {
            glGenVertexArrays(1, &g.vao);
            glGenBuffers(1, &g.vbo);
            glGenBuffers(1, &g.ibo);
            g.alive = mesh.AliveToken();
        }
        g.version = mesh.Version();
        const size_t n = mesh.GetVertices().size();
        struct Stream {
            const void* data;
            size_t bytes;
            GLint components;
        };
        // A stream whose length differs from the vertex count gets 0 bytes and counts as missing,
        // so GL does not read past its end. Draw supplies a constant value for it.
        const Stream streams[kAttributeCount] = {
            {mesh.GetVertices().data(), n * sizeof(Vector3), 3},
            {mesh.GetNormals().data(), mesh.GetNormals().size() == n ? n * sizeof(Vector3) : 0, 3},
            {mesh.GetTangents().data(), mesh.GetTangents().size() == n ? n * sizeof(Vector4) : 0, 4},
            {mesh.GetUV().data(), mesh.GetUV().size() == n ? n * sizeof(Vector2) : 0, 2},
            {mesh.GetUV2().data(), mesh.GetUV2().size() == n ? n * sizeof(Vector2) : 0, 2},
            {mesh.GetColors().data(), mesh.GetColors().size() == n ? n * sizeof(Color) : 0, 4},
        };
        size_t total = 0;
        for (const auto& s : streams) total += s.bytes;
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        const GLenum usage = mesh.IsDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
        // Allocates the whole buffer before the pieces are copied in; the minimum of 16 bytes
        // avoids an empty buffer for an empty mesh.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::max<size_t>(total, 16)), nullptr, usage);
        size_t offset = 0;
        for (int a = 0; a < kAttributeCount; ++a) {
            const auto& s = streams[a];
            g.present[a] = s.bytes > 0;
            if (!g.present[a]) {
                // The vertex array is reused across versions, so an attribute that the mesh no
                // longer has must be switched off.
                glDisableVertexAttribArray(static_cast<GLuint>(a));
                continue;
            }
            glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(s.bytes),
                            s.data);
            glEnableVertexAttribArray(static_cast<GLuint>(a));
            // Stride 0 means tightly packed, so the vector and colour types must be plain floats
            // without padding. With 4 vertices, 12-byte positions fill bytes 0 to 47 and normals
            // start at offset 48.
            glVertexAttribPointer(static_cast<GLuint>(a), s.components, GL_FLOAT, GL_FALSE, 0,
                                  reinterpret_cast<const void*>(offset));
            offset += s.bytes;
        }
        std::vector<GLuint> indices;
        indices.reserve(static_cast<size_t>(mesh.TriangleCount()) * 3);
        g.subMeshes.clear();
        for (int i = 0; i < mesh.SubMeshCount(); ++i) {
            const auto& tris = mesh.GetTriangles(i);
            // Records where the submesh starts: after a first submesh of 6 indices, the second
            // begins at 6. The indices themselves are copied unchanged.
            g.subMeshes.emplace_back(static_cast<GLsizei>(indices.size()), static_cast<GLsizei>(tris.size()));
            for (int t : tris) indices.push_back(static_cast<GLuint>(t));
        }
        // The index buffer binding is stored in the vertex array, so this must happen while g.vao
        // is still bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(std::max<size_t>(indices.size(), 1) * 4),
                     indices.empty() ? nullptr : indices.data(), usage);
        glBindVertexArray(0);
        return g;
    }

    // Builds a program on first use. The entry is inserted before anything can fail, so a broken
    // shader is logged once and then returned with ok false instead of being compiled again for
    // each draw.
    GlProgram& ProgramFor(const Shader& shader) {
        auto it = programs.find(shader.Id());
        if (it != programs.end()) return it->second;
        GlProgram& p = programs[shader.Id()];
        std::string vs, fs, error;
        if (!shader.LoadSources(vs, fs, error)) {
            Log::Error("Shader '{}': {}", shader.GetName(), error);
            return p;
        }
        GLuint v = Compile(GL_VERTEX_SHADER, vs, error);
        if (!v) {
            Log::Error("Shader '{}' vertex stage: {}", shader.GetName(), error);
            return p;
        }
        GLuint f = Compile(GL_FRAGMENT_SHADER, fs, error);
        if (!f) {
            glDeleteShader(v);
            Log::Error("Shader '{}' fragment stage: {}", shader.GetName(), error);
            return p;
        }
        p.id = glCreateProgram();
        glAttachShader(p.id, v);
        glAttachShader(p.id, f);
        glLinkProgram(p.id);
        // The linked program no longer needs the shader objects; while attached they are just
        // marked, and they disappear with the program.
        glDeleteShader(v);
        glDeleteShader(f);
        GLint ok = 0;
        glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
        if (!ok) {
            char buf[2048];
            GLsizei len = 0;
            glGetProgramInfoLog(p.id, sizeof buf, &len, buf);
            Log::Error("Shader '{}' link: {}", shader.GetName(), std::string(buf, static_cast<size_t>(len)));
            glDeleteProgram(p.id);
            p.id = 0;
            return p;
        }
        p.ok = true;
        // glUniform calls act on the program in use, and the sampler units are assigned below.
        // currentProgram is updated with it, so the check in Draw stays correct.
        glUseProgram(p.id);
        currentProgram = p.id;
        p.objectToWorld = glGetUniformLocation(p.id, "u_ObjectToWorld");
        p.worldToObject = glGetUniformLocation(p.id, "u_WorldToObject");
        p.matrixV = glGetUniformLocation(p.id, "u_MatrixV");
        p.matrixP = glGetUniformLocation(p.id, "u_MatrixP");
        p.matrixVP = glGetUniformLocation(p.id, "u_MatrixVP");
        p.normalMatrix = glGetUniformLocation(p.id, "u_NormalMatrix");
        p.cameraPos = glGetUniformLocation(p.id, "u_WorldSpaceCameraPos");
        p.lightDir = glGetUniformLocation(p.id, "u_LightDir");
        p.lightColor = glGetUniformLocation(p.id, "u_LightColor");
        p.ambient = glGetUniformLocation(p.id, "u_AmbientColor");
        p.time = glGetUniformLocation(p.id, "u_Time");
        p.screenParams = glGetUniformLocation(p.id, "u_ScreenParams");
        GLint count = 0;
        glGetProgramiv(p.id, GL_ACTIVE_UNIFORMS, &count);
        int unit = 0;
        for (GLint i = 0; i < count; ++i) {
            char name[256];
            GLsizei len = 0;
            GLint size = 0;
            GLenum type = 0;
            glGetActiveUniform(p.id, static_cast<GLuint>(i), sizeof name, &len, &size, &type, name);
            std::string n(name, static_cast<size_t>(len));
            // Names starting with u_ are supplied by the engine and were looked up above; what
            // remains comes from the material.
            if (n.rfind("u_", 0) == 0) continue;
            // GL reports an array as name[0]; the index is cut off so that the property is found
            // under its plain name.
            if (auto bracket = n.find('['); bracket != std::string::npos) n.resize(bracket);
            const GLint loc = glGetUniformLocation(p.id, n.c_str());
            // Uniforms inside a uniform block have no location of their own and are skipped.
            if (loc < 0) continue;
            if (type == GL_SAMPLER_2D) {
                // The unit number is stored in the program, so setting it once is enough. Samplers
                // are numbered in the order GL lists them: 0, 1, 2 and so on.
                glUniform1i(loc, unit);
                if (n == "_CameraDepthTexture") {
                    p.depthUnit = unit++;
                    continue;
                }
                p.uniforms.push_back({loc, type, Shader::PropertyToID(n), unit++, false, false, false});
                continue;
            }
            GlUniform u{loc, type, 0, -1, false, false, false};
            if (EndsWith(n, "_TexelSize")) {
                u.texelSize = true;
                // Ten is the length of "_TexelSize", so "_MainTex_TexelSize" refers to the
                // property "_MainTex".
                u.propertyId = Shader::PropertyToID(n.substr(0, n.size() - 10));
            } else {
                u.propertyId = Shader::PropertyToID(n);
                u.scaleOffset = EndsWith(n, "_ST");
                u.colorLike = n.find("Color") != std::string::npos || n.find("Colour") != std::string::npos;
            }
            p.uniforms.push_back(u);
        }
        return p;
    }

    // Sends just the state that differs from the cached values. mirrored is true when the object's
    // matrix flips handedness.
    void ApplyState(const Shader& s, bool mirrored) {
        const int b = static_cast<int>(s.Blend());
        if (b != blend) {
            blend = b;
            switch (s.Blend()) {
                case BlendMode::Opaque:
                    glDisable(GL_BLEND);
                    break;
                case BlendMode::Alpha:
                    glEnable(GL_BLEND);
                    // Alpha has its own factors so that the target gathers coverage: alpha 0.5
                    // over an empty target leaves 0.5, where the colour factors would leave 0.25.
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                    break;
                case BlendMode::Additive:
                    glEnable(GL_BLEND);
                    // The light is added to the colour while the target's alpha stays as it was.
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
                    break;
                case BlendMode::Premultiplied:
                    glEnable(GL_BLEND);
                    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                    break;
            }
        }
        if (int z = s.ZWrite(); z != zWrite) {
            zWrite = z;
            glDepthMask(z ? GL_TRUE : GL_FALSE);
        }
        if (int t = static_cast<int>(s.ZTest()); t != zTest) {
            zTest = t;
            // Comparisons other than Always are treated as less-or-equal.
            glDepthFunc(s.ZTest() == CompareFunction::Always ? GL_ALWAYS : GL_LEQUAL);
        }
        if (int c = static_cast<int>(s.Cull()); c != cull) {
            cull = c;
            if (s.Cull() == CullMode::Off) {
                glDisable(GL_CULL_FACE);
            } else {
                glEnable(GL_CULL_FACE);
                glCullFace(s.Cull() == CullMode::Back ? GL_BACK : GL_FRONT);
            }
        }
        // The engine's meshes are clockwise from the front; a mirroring transform flips that.
        if (int cw = mirrored ? 0 : 1; cw != frontCW) {
            frontCW = cw;
            glFrontFace(cw ? GL_CW : GL_CCW);
        }
    }

    // The token tells whether the raw target pointer still refers to a living object.
    bool HasTarget() const { return target && !targetAlive.expired(); }

    void BindTarget() {
        GlTarget& t = TargetFor(*target);
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
        ApplyScissor();
    }

    // Limits drawing and clearing to the viewport, narrowed by the view's scissor if there is one.
    // A viewport (0, 0, 400, 200) with scissor (350, 150, 100, 100) gives (350, 150, 50, 50).
    // Rectangles that do not meet give size 0 and draw nothing; a negative size would be a GL
    // error.
    void ApplyScissor() {
        PixelRect s = viewport;
        if (view.scissor) {
            const PixelRect& c = *view.scissor;
            const int x0 = std::max(s.x, c.x), y0 = std::max(s.y, c.y);
            const int x1 = std::min(s.x + s.width, c.x + c.width),
                      y1 = std::min(s.y + s.height, c.y + c.height);
            s = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        }
        glEnable(GL_SCISSOR_TEST);
        glScissor(s.x, s.y, s.width, s.height);
    }

    // Fills the uniforms the program uses: first the engine's own from the call and the view, then
    // the material's. The program must already be in use.
    void SetUniforms(const GlProgram& p, const DrawCall& call) {
        const Matrix4x4& m = call.objectToWorld;
        if (p.objectToWorld >= 0) glUniformMatrix4fv(p.objectToWorld, 1, GL_FALSE, m.m);
        if (p.worldToObject >= 0 || p.normalMatrix >= 0) {
            const Matrix4x4 inv = m.Inverse();
            if (p.worldToObject >= 0) glUniformMatrix4fv(p.worldToObject, 1, GL_FALSE, inv.m);
            if (p.normalMatrix >= 0) {
                float n[9];
                // The inverse transpose keeps normals perpendicular to surfaces under uneven
                // scale: scaling x by 2 scales a normal's x by 0.5. The result is not normalised
                // here.
                Mat3From(inv.Transpose(), n);
                glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, n);
            }
        }
        if (p.matrixV >= 0) glUniformMatrix4fv(p.matrixV, 1, GL_FALSE, view.view.m);
        if (p.matrixP >= 0) glUniformMatrix4fv(p.matrixP, 1, GL_FALSE, view.projection.m);
        if (p.matrixVP >= 0) glUniformMatrix4fv(p.matrixVP, 1, GL_FALSE, viewProjection.m);
        if (p.cameraPos >= 0)
            glUniform3f(p.cameraPos, view.cameraPosition.x, view.cameraPosition.y, view.cameraPosition.z);
        if (p.lightDir >= 0) {
            const Vector3 d = view.lightDirection.Normalized();
            glUniform4f(p.lightDir, d.x, d.y, d.z, 0);
        }
        if (p.lightColor >= 0)
            glUniform4f(p.lightColor, view.lightColor.r, view.lightColor.g, view.lightColor.b, 1);
        if (p.ambient >= 0) glUniform4f(p.ambient, view.ambient.r, view.ambient.g, view.ambient.b, 1);
        // Four speeds of the same clock: at time 10 the shader sees (0.5, 10, 20, 30).
        if (p.time >= 0) glUniform4f(p.time, view.time / 20, view.time, view.time * 2, view.time * 3);
        if (p.screenParams >= 0) {
            const float w = static_cast<float>(viewport.width), h = static_cast<float>(viewport.height);
            // Size and texel size of the viewport; the lower bound of 1 prevents a division by
            // zero.
            glUniform4f(p.screenParams, w, h, 1.0f / std::max(1.0f, w), 1.0f / std::max(1.0f, h));
        }
        if (p.depthUnit >= 0) {
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(p.depthUnit));
            // White reads as 1, the depth a clear leaves behind, so a shader without camera depth
            // sees empty distance. The current target's own depth is not used, because sampling an
            // image while drawing into it is undefined.
            GLuint depth = TextureFor(nullptr);
            if (view.cameraDepth && view.cameraDepth != target) {
                GlTarget& t = TargetFor(*view.cameraDepth);
                if (t.depth) depth = t.depth;
            }
            glBindTexture(GL_TEXTURE_2D, depth);
        }
        // Per-draw overrides win over the material, one property at a time. Null means that
        // neither has the property.
        auto lookup = [&](int id) -> const MaterialPropertyBlock::Entry* {
            if (call.overrides)
                if (auto* e = call.overrides->Find(id)) return e;
            return call.material->Lookup(id);
        };
        for (const auto& u : p.uniforms) {
            const auto* e = lookup(u.propertyId);
            if (u.type == GL_SAMPLER_2D) {
                // The unit is selected before TextureFor runs, so an upload disturbs just this
                // unit, and the bind that follows settles it.
                glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(u.unit));
                glBindTexture(GL_TEXTURE_2D, TextureFor(e ? e->texture.get() : nullptr));
                continue;
            }
            // Defaults for properties nobody set: white for colours, scale 1 with offset 0 for
            // texture transforms, zero for the rest.
            Vector4 v = u.colorLike     ? Vector4(1, 1, 1, 1)
                        : u.scaleOffset ? Vector4(1, 1, 0, 0)
                                        : Vector4::Zero();
            if (u.texelSize) {
                // A missing texture is drawn as white, so its texel size is taken from white too.
                // A 4 by 2 texture gives (0.25, 0.5, 4, 2).
                const Texture* t = e && e->texture ? e->texture.get() : Texture2D::White().get();
                v = {1.0f / t->Width(), 1.0f / t->Height(), static_cast<float>(t->Width()),
                     static_cast<float>(t->Height())};
            } else if (e) {
                v = e->value;
            }
            switch (u.type) {
                case GL_FLOAT:
                    glUniform1f(u.location, v.x);
                    break;
                case GL_FLOAT_VEC2:
                    glUniform2f(u.location, v.x, v.y);
                    break;
                case GL_FLOAT_VEC3:
                    glUniform3f(u.location, v.x, v.y, v.z);
                    break;
                case GL_FLOAT_VEC4:
                    glUniform4f(u.location, v.x, v.y, v.z, v.w);
                    break;
                case GL_INT:
                case GL_BOOL:
                    // Properties are stored as floats, and the fraction is dropped: 2.9 becomes 2.
                    glUniform1i(u.location, static_cast<GLint>(v.x));
                    break;
                case GL_FLOAT_MAT4: {
                    const Matrix4x4 mat = e ? e->matrix : Matrix4x4::Identity();
                    glUniformMatrix4fv(u.location, 1, GL_FALSE, mat.m);
                    break;
                }
                default:
                    break;
            }
        }
        // Later texture calls expect unit 0 to be active.
        glActiveTexture(GL_TEXTURE0);
    }
};

GlesBackend::GlesBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
GlesBackend::~GlesBackend() = default;

namespace {

// Sets up SDL video, a window and an ES 3.0 context for both kinds of backend. On failure it fills
// error and returns null, and the Impl destructor releases whatever was already created.
std::unique_ptr<GlesBackend::Impl> CreateContext(bool offscreen, const std::string& title, int width,
                                                 int height, std::string& error) {
    auto impl = std::make_unique<GlesBackend::Impl>();
    // The video driver is chosen when the subsystem first starts, so the hint matters only then. A
    // driver named in the environment takes precedence.
    if (offscreen && !SDL_WasInit(SDL_INIT_VIDEO)) {
        const char* env = SDL_getenv("SDL_VIDEODRIVER");
        if (!env || !*env) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    const int rc = SDL_InitSubSystem(SDL_INIT_VIDEO);
    // Cleared right after use, so that a later start of SDL video is not forced offscreen.
    if (offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (rc != 0) {
        error = std::string("SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // Set after success only, so the destructor's SDL_QuitSubSystem matches an init that really
    // happened. The GL attributes below must be set before the window is created.
    impl->videoInitialised = true;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // drawing goes to our own images; the window only shows them
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The GL driver stays loaded for the rest of the process: SDL would otherwise unload it with every
    // window, and each reload costs tens of milliseconds and strands the driver's own allocations.
    static const bool pinned = [] {
        // SDL counts subsystem inits. This extra one is never given back, so destroying a backend
        // does not shut video down.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        if (SDL_GL_LoadLibrary(nullptr) != 0) {
            Log::Warning("GlesBackend: cannot preload the GL library: {}", SDL_GetError());
            return false;
        }
        return true;
    }();
    (void)pinned;
    const Uint32 flags = SDL_WINDOW_OPENGL |
                         (offscreen ? SDL_WINDOW_HIDDEN : (SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // The hidden window exists just to carry the context, so its size does not matter; the
    // offscreen screen size is kept in Impl.
    impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    offscreen ? 16 : width, offscreen ? 16 : height, flags);
    if (!impl->window) {
        error = std::string("window: ") + SDL_GetError();
        return nullptr;
    }
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context) {
        error = std::string("OpenGL ES 3.0 context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(impl->window, impl->context);
    GLint major = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    if (major < 3) {
        const char* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        error = std::string("OpenGL ES 3.0 needed, got ") + (v ? v : "nothing");
        return nullptr;
    }
    // Vsync where the driver has it; the App caps the frame rate either way (a display faster than
    // 60 Hz, or a driver without vsync, would otherwise spin).
    if (!offscreen && SDL_GL_SetSwapInterval(1) != 0) SDL_GL_SetSwapInterval(0);
    impl->offscreen = offscreen;
    impl->offscreenWidth = std::max(1, width);
    impl->offscreenHeight = std::max(1, height);
    glEnable(GL_DEPTH_TEST);
    return impl;
}

}  // namespace

// Returns null with error filled when no context can be made. The size is what ScreenWidth and
// ScreenHeight report until SetScreenSize changes it.
std::unique_ptr<GlesBackend> GlesBackend::CreateOffscreen(int width, int height, std::string& error) {
    auto impl = CreateContext(true, "offscreen", width, height, error);
    if (!impl) return nullptr;
    return std::unique_ptr<GlesBackend>(new GlesBackend(std::move(impl)));
}

std::unique_ptr<GlesBackend> GlesBackend::CreateWindowed(const std::string& title, int width, int height,
                                                         std::string& error) {
    auto impl = CreateContext(false, title, width, height, error);
    if (!impl) return nullptr;
    return std::unique_ptr<GlesBackend>(new GlesBackend(std::move(impl)));
}

SDL_Window* GlesBackend::Window() const {
    return impl_->window;
}
bool GlesBackend::IsOffscreen() const {
    return impl_->offscreen;
}

// Affects offscreen backends only; a windowed one reports its window's drawable size. Sizes below
// 1 become 1.
void GlesBackend::SetScreenSize(int width, int height) {
    impl_->offscreenWidth = std::max(1, width);
    impl_->offscreenHeight = std::max(1, height);
}

std::string GlesBackend::DriverInfo() const {
    impl_->MakeCurrent();
    // glGetString can return null, and a std::string must not be built from that.
    auto s = [](GLenum e) {
        const char* v = reinterpret_cast<const char*>(glGetString(e));
        return std::string(v ? v : "?");
    };
    return s(GL_VERSION) + " | " + s(GL_RENDERER);
}

int GlesBackend::ScreenWidth() const {
    if (impl_->offscreen) return impl_->offscreenWidth;
    int w = 0, h = 0;
    // The drawable size is in pixels and can be larger than the window size on high-density
    // displays. A drawable of size 0 is reported as 1.
    SDL_GL_GetDrawableSize(impl_->window, &w, &h);
    return std::max(1, w);
}

int GlesBackend::ScreenHeight() const {
    if (impl_->offscreen) return impl_->offscreenHeight;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(impl_->window, &w, &h);
    return std::max(1, h);
}

// Starts with no target, so Clear and Draw do nothing until SetRenderTarget is called. Dropping
// the cached state makes the first draw send all of it, whatever changed the context between
// frames.
void GlesBackend::BeginFrame() {
    impl_->MakeCurrent();
    impl_->target = nullptr;
    impl_->ResetStateCache();
    glEnable(GL_DEPTH_TEST);
}

// Binds the target, creating its GL images if needed. A null target is ignored and the previous
// one stays.
void GlesBackend::SetRenderTarget(const RenderTexture* target, const PixelRect& viewport) {
    if (!target) return;
    impl_->target = target;
    impl_->targetAlive = target->AliveToken();
    impl_->viewport = viewport;
    // A scissor belongs to one view, so call SetView after this method, or its scissor is lost.
    // Until then a clear covers the whole viewport.
    impl_->view.scissor.reset();
    impl_->BindTarget();
}

// Clears the viewport area, not the whole target, because glClear obeys the scissor box.
void GlesBackend::Clear(bool color, bool depth, Color c) {
    if (!impl_->HasTarget()) return;
    GLbitfield mask = 0;
    if (color) {
        glClearColor(c.r, c.g, c.b, c.a);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        // A depth clear has no effect while depth writes are off, so they are switched on and the
        // cached value is dropped for the next draw.
        glDepthMask(GL_TRUE);
        impl_->zWrite = -1;
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (mask) glClear(mask);
}

// The combined matrix is computed once per view instead of once per draw; projection stands on the
// left because vectors are multiplied from the right.
void GlesBackend::SetView(const ViewState& view) {
    impl_->view = view;
    impl_->viewProjection = view.projection * view.view;
    if (impl_->HasTarget()) impl_->ApplyScissor();
}

// Does nothing without a living target, a mesh with vertices and a material. The program has to be
// in use before SetUniforms, and the mesh upload comes before the vertex array is bound because
// MeshFor unbinds it.
void GlesBackend::Draw(const DrawCall& call) {
    if (!impl_->HasTarget() || !call.mesh || !call.material || call.mesh->VertexCount() == 0) return;
    const Shader& shader = *call.material->GetShader();
    GlProgram* p = &impl_->ProgramFor(shader);
    // A shader that failed to build is replaced by the error shader, while blending, depth and
    // culling still follow the material's own shader.
    if (!p->ok) p = &impl_->ProgramFor(*Shader::Error());
    if (!p->ok) return;
    GlMesh& m = impl_->MeshFor(*call.mesh);
    const int sub = std::clamp(call.subMesh, 0, static_cast<int>(m.subMeshes.size()) - 1);
    if (m.subMeshes.empty() || m.subMeshes[static_cast<size_t>(sub)].second == 0) return;
    if (impl_->currentProgram != p->id) {
        glUseProgram(p->id);
        impl_->currentProgram = p->id;
    }
    // A negative determinant means that the matrix mirrors, such as scale (-1, 1, 1); the winding
    // is then flipped so that culling still removes the correct side.
    impl_->ApplyState(shader, call.objectToWorld.Determinant() < 0);
    impl_->SetUniforms(*p, call);
    glBindVertexArray(m.vao);
    // Constant values for missing attributes are context state, so they are set per draw.
    if (!m.present[kNormal]) glVertexAttrib4f(kNormal, 0, 0, -1, 0);
    if (!m.present[kTangent]) glVertexAttrib4f(kTangent, 1, 0, 0, 1);
    if (!m.present[kUV]) glVertexAttrib4f(kUV, 0, 0, 0, 0);
    if (!m.present[kUV2]) glVertexAttrib4f(kUV2, 0, 0, 0, 0);
    if (!m.present[kColor]) glVertexAttrib4f(kColor, 1, 1, 1, 1);
    const auto [first, count] = m.subMeshes[static_cast<size_t>(sub)];
    // GL takes the start as a byte offset into the index buffer: first index 6 is byte 24.
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(first) * sizeof(GLuint)));
    glBindVertexArray(0);
}

// Copies a target's colour into a new texture, waiting for pending drawing to finish. A null
// source gives a 1 by 1 texture, and a target never drawn to reads as transparent black.
std::shared_ptr<Texture2D> GlesBackend::ReadPixels(const RenderTexture* source) {
    if (!source) return std::make_shared<Texture2D>(1, 1);
    impl_->MakeCurrent();
    GlTarget& t = impl_->TargetFor(*source);
    auto out = std::make_shared<Texture2D>(t.width, t.height);
    std::vector<Color32> pixels(static_cast<size_t>(t.width) * t.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, t.width, t.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // TargetFor may have changed the bindings and the read framebuffer was reset above, so the
    // current pass is bound again.
    if (impl_->HasTarget()) impl_->BindTarget();
    out->SetPixels32(std::move(pixels));
    out->Apply();
    return out;
}

void GlesBackend::Present(const RenderTexture* screen) {
    // Drawing ends here: later draws are ignored until a new target is set.
    impl_->target = nullptr;
    if (impl_->offscreen) {
        // Nothing is shown, but the frame must still reach the driver: a driver that is never handed one
        // keeps every frame's commands and buffers queued, and an offscreen run grows without end. Waiting
        // for it as well keeps a software rasteriser that is starved of cores from queuing frames ahead.
        impl_->MakeCurrent();
        SDL_GL_SwapWindow(impl_->window);
        glFinish();
        return;
    }
    if (!screen) return;
    impl_->MakeCurrent();
    GlTarget& t = impl_->TargetFor(*screen);
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(impl_->window, &dw, &dh);
    // A blit obeys the scissor box too, so one left from the last pass would crop the picture.
    // Binding the next target switches the test on again.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Stretches the image to the window, smoothing only when the sizes differ.
    glBlitFramebuffer(0, 0, t.width, t.height, 0, 0, dw, dh, GL_COLOR_BUFFER_BIT,
                      (t.width == dw && t.height == dh) ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    SDL_GL_SwapWindow(impl_->window);
}

void GlesBackend::Finish() {
    impl_->MakeCurrent();
    glFinish();
}

// On every 60th call, frees the GL copies whose engine objects have died. Entries can therefore
// outlive their object for a while, so map references must not be kept across this call. Programs
// stay until the backend is destroyed.
void GlesBackend::EndFrame() {
    if (++impl_->frame % 60 != 0) return;
    impl_->MakeCurrent();
    for (auto it = impl_->meshes.begin(); it != impl_->meshes.end();)
        if (it->second.alive.expired()) {
            Impl::FreeMesh(it->second);
            it = impl_->meshes.erase(it);
        } else {
            ++it;
        }
    for (auto it = impl_->textures.begin(); it != impl_->textures.end();)
        if (it->second.alive.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = impl_->textures.erase(it);
        } else {
            ++it;
        }
    for (auto it = impl_->targets.begin(); it != impl_->targets.end();)
        if (it->second.alive.expired()) {
            Impl::FreeTarget(it->second);
            it = impl_->targets.erase(it);
        } else {
            ++it;
        }
}

}  // namespace engine
