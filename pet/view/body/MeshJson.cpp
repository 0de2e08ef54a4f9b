/*
 * Turns a mesh into JSON number lists and back. Write leaves out blend-shape entries that round to
 * nothing, and Read spreads the sparse frames over full-length arrays again. Read depends on its
 * order: the vertex count comes first because the later checks use it, and bind poses come before
 * bone weights, whose indices are checked against them. Tangents and bounds are not stored but
 * recalculated at the end.
 */
#include "pet/view/body/MeshJson.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/data/JsonError.h"

namespace Game::Quorbeline::View::Body {

namespace {

using nlohmann::json;

// Lays the vectors out as x, y, z in turn: {1, 2, 3} and {4, 5, 6} become six numbers, which Vec3s
// groups by three again.
json Flat(const std::vector<engine::Vector3>& v) {
    json out = json::array();
    for (const auto& p : v) {
        out.push_back(MeshJson::Round(p.x));
        out.push_back(MeshJson::Round(p.y));
        out.push_back(MeshJson::Round(p.z));
    }
    return out;
}

// A missing member gives an empty list, which makes it optional. Otherwise the length must divide
// evenly: 7 numbers with a multiple of 3 throw. This lets the callers group the numbers without a
// remainder.
std::vector<float> Numbers(const json& j, const char* member, std::size_t multiple) {
    std::vector<float> out;
    if (!j.contains(member)) return out;
    out = j.at(member).get<std::vector<float>>();
    if (out.size() % multiple != 0)
        throw engine::JsonError(std::string(member) + ": length is not a multiple of " + std::to_string(multiple));
    return out;
}

std::vector<engine::Vector3> Vec3s(const std::vector<float>& f) {
    std::vector<engine::Vector3> out(f.size() / 3);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = {f[3 * i], f[3 * i + 1], f[3 * i + 2]};
    return out;
}

}  // namespace

// Keeps five decimals: 0.123456 becomes 0.12346.
double MeshJson::Round(double value) {
    const double r = std::round(value * 1e5) / 1e5;
    // A tiny negative such as -0.000001 rounds to negative zero, which equals 0 and is replaced by
    // plain 0.
    return r == 0 ? 0.0 : r;  // no "-0"
}

json MeshJson::Write(const engine::Mesh& mesh) {
    json j;
    j["name"] = mesh.GetName();
    j["vertices"] = Flat(mesh.GetVertices());
    j["normals"] = Flat(mesh.GetNormals());
    json uv = json::array();
    for (const auto& t : mesh.GetUV()) {
        uv.push_back(Round(t.x));
        uv.push_back(Round(t.y));
    }
    j["uv"] = uv;
    json colors = json::array();
    for (const auto& c : mesh.GetColors())
        for (float x : {c.r, c.g, c.b, c.a}) colors.push_back(Round(x));
    j["colors"] = colors;
    j["triangles"] = mesh.GetTriangles(0);
    json weights = json::array();
    // Four numbers per vertex, index and weight twice: 0, 0.75, 3, 0.25 binds it to bones 0 and 3.
    for (const auto& w : mesh.GetBoneWeights()) {
        weights.push_back(w.boneIndex0);
        weights.push_back(Round(w.weight0));
        weights.push_back(w.boneIndex1);
        weights.push_back(Round(w.weight1));
    }
    j["boneWeights"] = weights;
    json poses = json::array();
    // Each pose is a list of its own, in the matrix's storage order. Read fills the elements in
    // the same order, so the two must change together.
    for (const auto& m : mesh.GetBindPoses()) {
        json p = json::array();
        for (float e : m.m) p.push_back(Round(e));
        poses.push_back(p);
    }
    j["bindPoses"] = poses;
    json shapes = json::array();
    for (const auto& shape : mesh.GetBlendShapes()) {
        json frames = json::array();
        for (const auto& frame : shape.frames) {
            json indices = json::array(), deltas = json::array(), normals = json::array();
            for (std::size_t v = 0; v < frame.deltaVertices.size(); ++v) {
                const auto d = frame.deltaVertices[v];
                // A frame may have fewer normal deltas than vertex deltas. The missing ones count
                // as zero, which keeps three normal numbers per index, as Read demands.
                const auto n = v < frame.deltaNormals.size() ? frame.deltaNormals[v] : engine::Vector3();
                // Tests the rounded values, so a move of 0.000004 counts as none. A vertex that
                // stays in place but turns its normal is kept.
                if (Round(d.x) == 0 && Round(d.y) == 0 && Round(d.z) == 0 && Round(n.x) == 0 && Round(n.y) == 0 &&
                    Round(n.z) == 0)
                    continue;
                // The three lists grow together: if only vertex 5 moves, by {0, 0.1, 0}, indices
                // is [5] and deltas is [0, 0.1, 0].
                indices.push_back(static_cast<int>(v));
                for (float x : {d.x, d.y, d.z}) deltas.push_back(Round(x));
                for (float x : {n.x, n.y, n.z}) normals.push_back(Round(x));
            }
            frames.push_back({{"weight", frame.weight}, {"indices", indices}, {"deltas", deltas}, {"normals", normals}});
        }
        shapes.push_back({{"name", shape.name}, {"frames", frames}});
    }
    j["blendShapes"] = shapes;
    return j;
}

// Returns the mesh only after all checks pass; a fault throws, so the caller does not get a
// half-filled one.
std::shared_ptr<engine::Mesh> MeshJson::Read(const json& j) {
    auto mesh = std::make_shared<engine::Mesh>();
    try {
        mesh->SetName(j.value("name", std::string()));
        const auto vertices = Vec3s(Numbers(j, "vertices", 3));
        const std::size_t count = vertices.size();
        // Accepts an empty list, as the attribute is optional, or one that covers every vertex:
        // with 4 vertices, uv holds 0 or 8 numbers.
        const auto check = [count](std::size_t n, std::size_t per, const char* what) {
            if (n != 0 && n != count * per)
                throw engine::JsonError(std::string(what) + ": expected one entry per vertex");
        };
        const auto normals = Numbers(j, "normals", 3);
        const auto uv = Numbers(j, "uv", 2);
        const auto colors = Numbers(j, "colors", 4);
        const auto weights = Numbers(j, "boneWeights", 4);
        check(normals.size(), 3, "normals");
        check(uv.size(), 2, "uv");
        check(colors.size(), 4, "colors");
        check(weights.size(), 4, "boneWeights");
        mesh->SetVertices(vertices);
        mesh->SetNormals(Vec3s(normals));
        std::vector<engine::Vector2> uvs(uv.size() / 2);
        for (std::size_t i = 0; i < uvs.size(); ++i) uvs[i] = {uv[2 * i], uv[2 * i + 1]};
        mesh->SetUV(std::move(uvs));
        std::vector<engine::Color> cs(colors.size() / 4);
        for (std::size_t i = 0; i < cs.size(); ++i)
            cs[i] = engine::Color(colors[4 * i], colors[4 * i + 1], colors[4 * i + 2], colors[4 * i + 3]);
        mesh->SetColors(std::move(cs));
        // Required, unlike the other lists: a missing member throws here. An empty list is
        // accepted.
        const auto triangles = j.at("triangles").get<std::vector<int>>();
        // The negative test comes first, since the cast would turn a negative index into a huge
        // one. With 4 vertices the valid indices are 0 to 3.
        for (int t : triangles)
            if (t < 0 || static_cast<std::size_t>(t) >= count) throw engine::JsonError("triangles: index out of range");
        if (triangles.size() % 3 != 0) throw engine::JsonError("triangles: length is not a multiple of 3");
        mesh->SetTriangles(triangles);
        const auto poses = j.value("bindPoses", json::array());
        std::vector<engine::Matrix4x4> bind;
        for (const auto& p : poses) {
            const auto e = p.get<std::vector<float>>();
            if (e.size() != 16) throw engine::JsonError("bindPoses: expected 16 numbers per pose");
            engine::Matrix4x4 m;
            for (int k = 0; k < 16; ++k) m.m[k] = e[k];
            bind.push_back(m);
        }
        std::vector<engine::BoneWeight> bw(weights.size() / 4);
        for (std::size_t i = 0; i < bw.size(); ++i) {
            // Indices share a float list with the weights and are cast back; a float holds whole
            // numbers exactly up to 2^24.
            bw[i].boneIndex0 = static_cast<int>(weights[4 * i]);
            bw[i].weight0 = weights[4 * i + 1];
            bw[i].boneIndex1 = static_cast<int>(weights[4 * i + 2]);
            bw[i].weight1 = weights[4 * i + 3];
            // Without bind poses index 0 is still accepted. Both indices are checked even when
            // their weight is 0, so an unused slot needs a valid index too.
            for (int b : {bw[i].boneIndex0, bw[i].boneIndex1})
                if (b < 0 || static_cast<std::size_t>(b) >= std::max<std::size_t>(bind.size(), 1))
                    throw engine::JsonError("boneWeights: bone index out of range");
        }
        if (!bw.empty()) mesh->SetBoneWeights(std::move(bw));
        if (!bind.empty()) mesh->SetBindPoses(std::move(bind));
        for (const auto& shape : j.value("blendShapes", json::array())) {
            const auto name = shape.at("name").get<std::string>();
            for (const auto& frame : shape.at("frames")) {
                const auto indices = frame.at("indices").get<std::vector<int>>();
                const auto deltas = frame.at("deltas").get<std::vector<float>>();
                const auto ndeltas = frame.at("normals").get<std::vector<float>>();
                // Has to precede the loop, which reads three numbers from both lists for each
                // index.
                if (deltas.size() != indices.size() * 3 || ndeltas.size() != indices.size() * 3)
                    throw engine::JsonError("blend shape " + name + ": deltas do not match its indices");
                // One entry per vertex; those not listed keep the default vector, which means no
                // change. If an index is listed twice, the later entry wins.
                std::vector<engine::Vector3> dv(count), dn(count);
                for (std::size_t k = 0; k < indices.size(); ++k) {
                    const int v = indices[k];
                    if (v < 0 || static_cast<std::size_t>(v) >= count)
                        throw engine::JsonError("blend shape " + name + ": index out of range");
                    dv[v] = {deltas[3 * k], deltas[3 * k + 1], deltas[3 * k + 2]};
                    dn[v] = {ndeltas[3 * k], ndeltas[3 * k + 1], ndeltas[3 * k + 2]};
                }
                // Frames of one shape are added under the same name in file order; a shape with an
                // empty frame list adds nothing.
                mesh->AddBlendShapeFrame(name, frame.at("weight").get<float>(), std::move(dv), std::move(dn));
            }
        }
        // Comes after the vertices, normals, UVs and triangles are in place, so the derived data
        // is built from the complete mesh.
        mesh->RecalculateTangents();
        mesh->RecalculateBounds();
    } catch (const json::exception& e) {
        // Turns the JSON library's own errors, such as a missing member or a wrong type, into the
        // error type that the checks above throw.
        throw engine::JsonError(std::string("mesh: ") + e.what());
    }
    return mesh;
}

}  // namespace Game::Quorbeline::View::Body
