/*
 * Builds a Mesh from JSON text and throws at the first thing that is wrong, so a caller gets a
 * complete mesh or none. Parse reads the vertices first, because their count is what the other
 * per-vertex lists and the triangle indices are checked against. List, Numbers and Indices do the
 * checking and put the member's name and position into the message, and Fail throws it. Normals
 * and bounds are worked out once the data they depend on is set.
 */
#include "engine/assets/MeshJson.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

// Marked noreturn because callers rely on it: the code after a failed check assumes that the check
// held.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error("mesh JSON: " + what); }

// Returns exactly count floats or throws, which lets V3 and the small lambdas in Parse index their
// argument without checking. Integers are accepted as well as fractions.
std::vector<float> Numbers(const json& item, std::size_t count, const std::string& where) {
    if (!item.is_array() || item.size() != count) Fail(where + " must be an array of " + std::to_string(count));
    std::vector<float> out;
    out.reserve(count);
    for (const auto& v : item) {
        if (!v.is_number()) Fail(where + " holds a value that is not a number");
        out.push_back(v.get<float>());
    }
    return out;
}

// Reads a list whose entries have N numbers each and turns each entry into a V with make. An
// expected size of 0 means any length, as for "vertices", which sets the count for the rest.
template <class V, std::size_t N, class Make>
std::vector<V> List(const json& doc, const char* member, std::size_t expected, Make make) {
    std::vector<V> out;
    const auto it = doc.find(member);
    // An absent member gives an empty list. Parse calls the other lists with a count above 0, so a
    // member that is present but empty fails below, and an empty result there can only mean
    // absent.
    if (it == doc.end()) return out;
    if (!it->is_array()) Fail(std::string("\"") + member + "\" must be an array");
    if (expected != 0 && it->size() != expected)
        Fail(std::string("\"") + member + "\" has " + std::to_string(it->size()) + " entries for " +
             std::to_string(expected) + " vertices");
    out.reserve(it->size());
    for (std::size_t i = 0; i < it->size(); ++i)
        out.push_back(make(Numbers((*it)[i], N, std::string("\"") + member + "\"[" + std::to_string(i) + "]")));
    return out;
}

Vector3 V3(const std::vector<float>& f) { return {f[0], f[1], f[2]}; }

std::vector<int> Indices(const json& list, std::size_t vertexCount, const std::string& where) {
    // An empty list passes, giving a sub-mesh without triangles. Four indices fail, since 4 % 3 is
    // 1.
    if (!list.is_array() || list.size() % 3 != 0) Fail(where + " must be an array of index triples");
    std::vector<int> out;
    out.reserve(list.size());
    for (const auto& v : list) {
        if (!v.is_number_integer()) Fail(where + " holds an index that is not an integer");
        // Read wide and checked before narrowing to int, so a negative or huge index is reported
        // and not wrapped into range. With 4 vertices, 0 to 3 are accepted.
        const auto i = v.get<long long>();
        if (i < 0 || static_cast<std::size_t>(i) >= vertexCount)
            Fail(where + " holds index " + std::to_string(i) + " outside the " + std::to_string(vertexCount) +
                 " vertices");
        out.push_back(static_cast<int>(i));
    }
    return out;
}

}  // namespace

std::shared_ptr<Mesh> MeshJson::Parse(std::string_view text) {
    json doc;
    // The parser throws its own exception type; passing its text to Fail gives callers the same
    // std::runtime_error as for other faults.
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {
        Fail(e.what());
    }
    if (!doc.is_object()) Fail("the document must be an object");
    if (!doc.contains("vertices")) Fail("\"vertices\" is missing");

    auto mesh = std::make_shared<Mesh>(doc.value("name", std::string()));
    auto vertices = List<Vector3, 3>(doc, "vertices", 0, V3);
    // Taken before the vertices are moved into the mesh, as the list must not be relied on after
    // that.
    const std::size_t n = vertices.size();
    if (n == 0) Fail("\"vertices\" is empty");
    mesh->SetVertices(std::move(vertices));

    auto normals = List<Vector3, 3>(doc, "normals", n, V3);
    auto tangents = List<Vector4, 4>(doc, "tangents", n, [](const auto& f) { return Vector4(f[0], f[1], f[2], f[3]); });
    auto uv = List<Vector2, 2>(doc, "uv", n, [](const auto& f) { return Vector2(f[0], f[1]); });
    auto uv2 = List<Vector2, 2>(doc, "uv2", n, [](const auto& f) { return Vector2(f[0], f[1]); });
    auto colors = List<Color, 4>(doc, "colors", n, [](const auto& f) { return Color(f[0], f[1], f[2], f[3]); });

    std::vector<std::vector<int>> subMeshes;
    // "triangles" is looked at only when "subMeshes" is absent, so with both present it is ignored
    // and not even checked.
    if (const auto it = doc.find("subMeshes"); it != doc.end()) {
        if (!it->is_array() || it->empty()) Fail("\"subMeshes\" must be a non-empty array");
        for (std::size_t i = 0; i < it->size(); ++i)
            subMeshes.push_back(Indices((*it)[i], n, "\"subMeshes\"[" + std::to_string(i) + "]"));
    } else if (const auto tri = doc.find("triangles"); tri != doc.end()) {
        subMeshes.push_back(Indices(*tri, n, "\"triangles\""));
    } else {
        Fail("neither \"triangles\" nor \"subMeshes\" is given");
    }
    // The count is set first so that each index passed to SetTriangles below has a sub-mesh to go
    // to.
    mesh->SetSubMeshCount(static_cast<int>(subMeshes.size()));
    for (std::size_t i = 0; i < subMeshes.size(); ++i) mesh->SetTriangles(std::move(subMeshes[i]), static_cast<int>(i));

    if (!uv.empty()) mesh->SetUV(std::move(uv));
    if (!uv2.empty()) mesh->SetUV2(std::move(uv2));
    if (!colors.empty()) mesh->SetColors(std::move(colors));
    // Has to come after the vertices and triangles are set, because recalculated normals are
    // derived from them.
    if (normals.empty())
        mesh->RecalculateNormals();
    else
        mesh->SetNormals(std::move(normals));
    if (!tangents.empty()) mesh->SetTangents(std::move(tangents));

    if (const auto shapes = doc.find("blendShapes"); shapes != doc.end()) {
        if (!shapes->is_array()) Fail("\"blendShapes\" must be an array");
        for (const auto& shape : *shapes) {
            const std::string name = shape.value("name", std::string());
            if (name.empty()) Fail("a blend shape has no name");
            const auto frames = shape.find("frames");
            if (frames == shape.end() || !frames->is_array() || frames->empty())
                Fail("blend shape \"" + name + "\" has no frames");
            for (const auto& frame : *frames) {
                // A frame without a weight counts as 100, so a shape with a single frame can leave
                // it out.
                const float weight = frame.value("weight", 100.0f);
                auto dv = List<Vector3, 3>(frame, "deltaVertices", n, V3);
                // There is at least one vertex, so an empty list means that the member is missing.
                // "deltaNormals" may be absent and is then passed on empty.
                if (dv.empty()) Fail("a frame of blend shape \"" + name + "\" has no \"deltaVertices\"");
                auto dn = List<Vector3, 3>(frame, "deltaNormals", n, V3);
                // The mesh refuses the frame by returning false, which is turned into an error so
                // that no frame is dropped silently.
                if (!mesh->AddBlendShapeFrame(name, weight, std::move(dv), std::move(dn)))
                    Fail("blend shape \"" + name + "\" has a frame out of order");
            }
        }
    }
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace engine
