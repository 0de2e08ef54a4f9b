/*
 * Writes meshes and the soft body's bake to one binary file and reads them back. The file is a
 * fixed header, with counts, payload length and checksum, followed by the payload: the meshes one
 * after another, then the bake if there is one. Out appends raw values and In takes them off in
 * the same order with a bounds check on each step. The format has no field tags, so WriteMesh and
 * ReadMesh, WriteConnections and ReadConnections, and Write and Parse have to change in pairs,
 * together with the format version.
 */
#include "care/prefab/QuorbelineBodyFile.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "engine/core/FileBytes.h"

namespace Game::Care {

namespace {

// Lists are copied in and out as they lie in memory.
static_assert(std::endian::native == std::endian::little, "the pet's body file is little-endian");
// These sizes are part of the file format: 12 bytes for a Vector3 means three floats and no
// padding. A changed engine type stops the build here instead of shifting everything that follows
// it in the file.
static_assert(sizeof(engine::Vector2) == 8 && std::is_trivially_copyable_v<engine::Vector2>);
static_assert(sizeof(engine::Vector3) == 12 && std::is_trivially_copyable_v<engine::Vector3>);
static_assert(sizeof(engine::Color) == 16 && std::is_trivially_copyable_v<engine::Color>);
static_assert(sizeof(engine::Matrix4x4) == 64 && std::is_trivially_copyable_v<engine::Matrix4x4>);
static_assert(sizeof(engine::BoneWeight) == 32 && std::is_trivially_copyable_v<engine::BoneWeight>);

// Collects the output in one growing string. Lists and texts are preceded by a 32-bit count, of
// elements for a list and of bytes for a text: Text("Eye") takes 4 + 3 = 7 bytes, a list of two
// Vector3 takes 4 + 24 = 28.
class Out {
public:
    template <class T>
    void Put(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
    }
    template <class T>
    void List(const std::vector<T>& values) {
        static_assert(std::is_trivially_copyable_v<T>);
        Put(static_cast<std::uint32_t>(values.size()));
        bytes.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
    }
    void Text(std::string_view text) {
        Put(static_cast<std::uint32_t>(text.size()));
        bytes.append(text);
    }

    std::string bytes;
};

// A cursor over bytes it does not own. Each read checks what is left before it moves at_, and a
// failed check throws through Fail with the file's name in front.
class In {
public:
    In(std::string_view bytes, const std::string& name) : bytes_(bytes), name_(name) {}

    [[noreturn]] void Fail(const std::string& why) const { throw std::runtime_error(name_ + ": " + why); }
    std::size_t Left() const { return bytes_.size() - at_; }

    template <class T>
    T Get(std::string_view what) {
        if (Left() < sizeof(T)) Fail(fmt::format("truncated inside {}", what));
        T value;
        std::memcpy(&value, bytes_.data() + at_, sizeof(T));
        at_ += sizeof(T);
        return value;
    }
    // A list's bytes where they lie; At(i) copies one element out.
    template <class T>
    struct View {
        const char* data;
        std::size_t size;
        T At(std::size_t i) const {
            T value;
            // Copied rather than read through a cast pointer: texts of any length come before the
            // lists, so an element may lie at an address its type is not aligned to.
            std::memcpy(&value, data + i * sizeof(T), sizeof(T));
            return value;
        }
    };
    template <class T>
    View<T> ListView(std::string_view what) {
        const auto count = Get<std::uint32_t>(what);
        // Dividing what is left avoids a product that could overflow, and it stops a wild count
        // before memory is reserved for it. With 30 bytes left, 30 / 12 = 2, so a count of 3
        // Vector3 is refused.
        if (count > Left() / sizeof(T)) Fail(fmt::format("{}: {} entries run past the end", what, count));
        const View<T> view{bytes_.data() + at_, count};
        at_ += count * sizeof(T);
        return view;
    }
    template <class T>
    std::vector<T> List(std::string_view what) {
        const auto view = ListView<T>(what);
        std::vector<T> values(view.size);
        // An empty vector may have a null data pointer, which memcpy must not be given even for
        // zero bytes.
        if (view.size != 0) std::memcpy(values.data(), view.data, view.size * sizeof(T));
        return values;
    }
    std::string Text(std::string_view what) {
        const auto size = Get<std::uint32_t>(what);
        if (size > Left()) Fail(fmt::format("{}: a text runs past the end", what));
        std::string text(bytes_.substr(at_, size));
        at_ += size;
        return text;
    }

private:
    std::string_view bytes_;
    // Held by reference, so the string has to outlive the reader; a temporary would leave it
    // dangling.
    const std::string& name_;
    std::size_t at_ = 0;
};

// Compares bits, not values: -0.0f equals 0 as a float but has its sign bit set, so it counts as a
// change and survives the round trip exactly.
bool IsZero(const engine::Vector3& v) {
    return std::bit_cast<std::uint32_t>(v.x) == 0 && std::bit_cast<std::uint32_t>(v.y) == 0 &&
           std::bit_cast<std::uint32_t>(v.z) == 0;
}

void WriteMesh(Out& out, const std::string& key, const engine::Mesh& mesh) {
    out.Text(key);
    out.Text(mesh.GetName());
    out.List(mesh.GetVertices());
    out.List(mesh.GetNormals());
    out.List(mesh.GetUV());
    out.List(mesh.GetColors());
    // Only submesh 0 is stored; ReadMesh gives the mesh back a single triangle list.
    out.List(mesh.GetTriangles(0));
    out.List(mesh.GetBoneWeights());
    out.List(mesh.GetBindPoses());
    out.Put(static_cast<std::uint32_t>(mesh.BlendShapeCount()));
    for (const auto& shape : mesh.GetBlendShapes()) {
        out.Text(shape.name);
        out.Put(static_cast<std::uint32_t>(shape.frames.size()));
        for (const auto& frame : shape.frames) {
            // Only the vertices a frame moves: most of a face shape is zeros.
            std::vector<std::int32_t> indices;
            std::vector<engine::Vector3> deltas, normals;
            for (std::size_t v = 0; v < frame.deltaVertices.size(); ++v) {
                // A frame may have fewer normals than vertices; those missing get a default
                // vector, which keeps the three lists equally long, as ReadMesh demands.
                const auto n = v < frame.deltaNormals.size() ? frame.deltaNormals[v] : engine::Vector3();
                // A vertex is dropped only if both its position and its normal stay put. One that
                // is kept costs 4 + 12 + 12 = 28 bytes, against 24 for each vertex in a full list.
                if (IsZero(frame.deltaVertices[v]) && IsZero(n)) continue;
                indices.push_back(static_cast<std::int32_t>(v));
                deltas.push_back(frame.deltaVertices[v]);
                normals.push_back(n);
            }
            out.Put(frame.weight);
            out.List(indices);
            out.List(deltas);
            out.List(normals);
        }
    }
}

// Reads one mesh in WriteMesh's order and checks its lists before the mesh receives them. The key
// is handed back through the parameter and is also put into the error messages.
std::shared_ptr<engine::Mesh> ReadMesh(In& in, std::string& key) {
    key = in.Text("a mesh's key");
    const std::string where = "mesh \"" + key + "\"";
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetName(in.Text(where));
    auto vertices = in.List<engine::Vector3>(where + " vertices");
    auto normals = in.List<engine::Vector3>(where + " normals");
    auto uv = in.List<engine::Vector2>(where + " uv");
    auto colors = in.List<engine::Color>(where + " colors");
    auto triangles = in.List<std::int32_t>(where + " triangles");
    auto weights = in.List<engine::BoneWeight>(where + " bone weights");
    auto poses = in.List<engine::Matrix4x4>(where + " bind poses");
    const std::size_t count = vertices.size();
    // An attribute is either absent, with an empty list, or has one entry per vertex: for 100
    // vertices, 0 or 100 normals pass and 99 fail.
    const auto perVertex = [&](std::size_t n, const char* what) {
        if (n != 0 && n != count) in.Fail(fmt::format("{}: {} {} for {} vertices", where, n, what, count));
    };
    perVertex(normals.size(), "normals");
    perVertex(uv.size(), "uv");
    perVertex(colors.size(), "colors");
    perVertex(weights.size(), "bone weights");
    if (triangles.size() % 3 != 0) in.Fail(where + ": triangles: length is not a multiple of 3");
    for (const int t : triangles)
        if (t < 0 || static_cast<std::size_t>(t) >= count) in.Fail(where + ": triangles: index out of range");
    // With no bind poses the limit becomes 1, so bone index 0 is still accepted; otherwise each of
    // the four indices has to name an existing pose.
    for (const auto& w : weights)
        for (const int b : {w.boneIndex0, w.boneIndex1, w.boneIndex2, w.boneIndex3})
            if (b < 0 || static_cast<std::size_t>(b) >= std::max<std::size_t>(poses.size(), 1))
                in.Fail(where + ": bone weights: bone index out of range");
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetColors(std::move(colors));
    mesh->SetTriangles(std::move(triangles));
    if (!weights.empty()) mesh->SetBoneWeights(std::move(weights));
    if (!poses.empty()) mesh->SetBindPoses(std::move(poses));
    const auto shapes = in.Get<std::uint32_t>(where + " blend shapes");
    for (std::uint32_t s = 0; s < shapes; ++s) {
        const std::string name = in.Text(where + " blend shapes");
        const std::string shapeWhere = where + " blend shape \"" + name + "\"";
        const auto frames = in.Get<std::uint32_t>(shapeWhere);
        for (std::uint32_t f = 0; f < frames; ++f) {
            const auto weight = in.Get<float>(shapeWhere);
            const auto indices = in.List<std::int32_t>(shapeWhere);
            const auto deltas = in.List<engine::Vector3>(shapeWhere);
            const auto deltaNormals = in.List<engine::Vector3>(shapeWhere);
            if (deltas.size() != indices.size() || deltaNormals.size() != indices.size())
                in.Fail(shapeWhere + ": deltas do not match its vertices");
            // Spreads the sparse lists back over all vertices, starting from defaults. With 4
            // vertices and indices {2}, only dv[2] and dn[2] are filled in. If an index comes
            // twice, the later entry wins.
            std::vector<engine::Vector3> dv(count), dn(count);
            for (std::size_t k = 0; k < indices.size(); ++k) {
                const int v = indices[k];
                if (v < 0 || static_cast<std::size_t>(v) >= count) in.Fail(shapeWhere + ": vertex out of range");
                dv[v] = deltas[k];
                dn[v] = deltaNormals[k];
            }
            // The frames have to be stored in rising weight, since a refusal by the mesh ends the
            // read.
            if (!mesh->AddBlendShapeFrame(name, weight, std::move(dv), std::move(dn)))
                in.Fail(shapeWhere + ": frames are not in increasing weight");
        }
    }
    // The file holds neither tangents nor bounds, so both are worked out here, once positions,
    // normals, uv and triangles are in the mesh.
    mesh->RecalculateTangents();
    mesh->RecalculateBounds();
    return mesh;
}

void WriteConnections(Out& out, const UpdateableMeshBakedConnections& baked) {
    out.List(baked.verticesStaticity);
    std::vector<std::uint8_t> set;
    std::vector<std::int32_t> vertices;
    std::vector<float> distances;
    std::vector<engine::Vector3> offsets;
    // The slots are split into four lists, so each takes 1 + 4 + 4 + 12 = 21 bytes whatever the
    // struct's padding. Unset slots are written too, because a slot's position tells which vertex
    // it belongs to.
    for (const auto& c : baked.data) {
        set.push_back(c.isSetted);
        vertices.push_back(c.vertexIndex);
        distances.push_back(c.distance);
        offsets.push_back(c.offset);
    }
    out.List(set);
    out.List(vertices);
    out.List(distances);
    out.List(offsets);
    // The per-vertex lists are laid end to end, with the start of each and one closing entry.
    // Lists {5}, {} and {7, 9} give starts 0, 1, 1, 3 and joined 5, 7, 9; an empty list shows as
    // two equal starts.
    std::vector<std::uint32_t> starts{0};
    std::vector<std::int32_t> joined;
    for (const auto& j : baked.joinedVertices) {
        joined.insert(joined.end(), j.vertices.begin(), j.vertices.end());
        starts.push_back(static_cast<std::uint32_t>(joined.size()));
    }
    out.List(starts);
    out.List(joined);
}

std::shared_ptr<UpdateableMeshBakedConnections> ReadConnections(In& in, std::uint32_t vertexCount,
                                                                std::uint32_t chunkSize) {
    auto baked = std::make_shared<UpdateableMeshBakedConnections>();
    baked->chunkSize = static_cast<int>(chunkSize);
    baked->verticesStaticity = in.List<float>("staticity");
    const std::size_t count = baked->verticesStaticity.size();
    // The vertex count is stored twice, in the header and as the length of this list, and the two
    // have to agree before it is used to size the rest.
    if (count != vertexCount)
        in.Fail(fmt::format("the header promises {} baked vertices, the bake holds {}", vertexCount, count));
    // Views rather than vectors, so the four lists are merged into data without being copied
    // first.
    const auto set = in.ListView<std::uint8_t>("slots");
    const auto vertices = in.ListView<std::int32_t>("slots");
    const auto distances = in.ListView<float>("slots");
    const auto offsets = in.ListView<engine::Vector3>("slots");
    const std::size_t slots = count * chunkSize;
    if (set.size != slots || vertices.size != slots || distances.size != slots || offsets.size != slots)
        in.Fail(fmt::format("slots: expected {} ({} vertices of {})", slots, count, chunkSize));
    baked->data.reserve(slots);
    for (std::size_t i = 0; i < slots; ++i) {
        const VertexConnection c{set.At(i), vertices.At(i), distances.At(i), offsets.At(i)};
        // Only set slots need a real vertex; an unset slot keeps whatever index was stored, so
        // isSetted has to be looked at before vertexIndex is used.
        if (c.isSetted && (c.vertexIndex < 0 || static_cast<std::size_t>(c.vertexIndex) >= count))
            in.Fail(fmt::format("slot {}: vertex out of range", i));
        baked->data.push_back(c);
    }
    const auto starts = in.ListView<std::uint32_t>("joined vertices");
    const auto joined = in.ListView<std::int32_t>("joined vertices");
    // The size is tested first, which makes At(0) and At(count) readable. The last start has to
    // equal the length of joined, so no entry is left over at the end.
    if (starts.size != count + 1 || starts.At(0) != 0 || starts.At(count) != joined.size)
        in.Fail("joined vertices: expected one list per vertex");
    baked->joinedVertices.resize(count);
    for (std::size_t v = 0; v < count; ++v) {
        const auto from = starts.At(v), to = starts.At(v + 1);
        // Comes before reserve, where to - from is unsigned and would wrap to a huge size. The
        // upper limit is needed for the starts in between: with 3 joined entries, starts 0, 9, 3
        // have good ends but fail at 9.
        if (to < from || to > joined.size) in.Fail("joined vertices: the lists overlap");
        auto& list = baked->joinedVertices[v].vertices;
        list.reserve(to - from);
        for (auto k = from; k < to; ++k) {
            const int j = joined.At(k);
            if (j < 0 || static_cast<std::size_t>(j) >= count) in.Fail("joined vertices: vertex out of range");
            list.push_back(j);
        }
    }
    return baked;
}

}  // namespace

// The result is stored in body files and named as text in the description, so a change to any
// constant or step here makes the existing ones fail to load.
std::uint64_t QuorbelineBodyFile::Checksum(std::string_view payload) {
    // FNV-1a over 64-bit words in four interleaved lanes, folded: cheap enough to run over megabytes at
    // every start, and any change of a byte changes it.
    constexpr std::uint64_t kPrime = 0x100000001b3ull;
    std::uint64_t lanes[4] = {0xcbf29ce484222325ull, 0x84222325cbf29ce4ull, 0x9ce484222325cbf2ull,
                              0x2325cbf29ce48422ull};
    std::size_t i = 0;
    // Takes whole blocks of 32 bytes, 8 for each lane; the rest is left to the byte loop below. A
    // payload of 70 bytes gives two blocks and 6 single bytes.
    for (; i + 32 <= payload.size(); i += 32)
        for (std::size_t k = 0; k < 4; ++k) {
            std::uint64_t word;
            std::memcpy(&word, payload.data() + i + 8 * k, 8);
            lanes[k] = (lanes[k] ^ word) * kPrime;
            // Multiplying carries a change only towards higher bits; the shift brings it back down
            // into the low ones.
            lanes[k] ^= lanes[k] >> 29;
        }
    // Starting from the length lets it count in the result along with the contents.
    std::uint64_t h = payload.size();
    for (const auto lane : lanes) h = (h ^ lane) * kPrime;
    for (; i < payload.size(); ++i) h = (h ^ static_cast<unsigned char>(payload[i])) * kPrime;
    return h;
}

std::string QuorbelineBodyFile::Write() const {
    // The payload is built first, because the header in front of it needs its length and checksum.
    Out payload;
    for (const auto& [key, mesh] : meshes) WriteMesh(payload, key, *mesh);
    if (connections) WriteConnections(payload, *connections);
    Out out;
    out.bytes.append(kMagic);
    out.Put(kVersion);
    out.Put(static_cast<std::uint32_t>(meshes.size()));
    // Without a bake both numbers are 0, which is how Parse knows not to look for one.
    out.Put(static_cast<std::uint32_t>(connections ? connections->VertexCount() : 0));
    out.Put(static_cast<std::uint32_t>(connections ? connections->chunkSize : 0));
    out.Put(static_cast<std::uint64_t>(payload.bytes.size()));
    out.Put(Checksum(payload.bytes));
    out.bytes += payload.bytes;
    return out.bytes;
}

QuorbelineBodyFile QuorbelineBodyFile::Read(const std::filesystem::path& path) {
    // The opened file stays in scope until Parse returns. Parse copies what it keeps into meshes
    // and vectors, so nothing in the result points into these bytes.
    const auto file = engine::FileBytes::Open(path);
    if (!file) throw std::runtime_error(path.string() + ": cannot be read");
    const auto bytes = file->Bytes();
    return Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), path.string());
}

QuorbelineBodyFile QuorbelineBodyFile::Parse(std::string_view bytes, const std::string& name) {
    // Made before the length check so that Fail is at hand. The start is clamped because substr
    // throws when it lies past the end; a file of 5 bytes gives an empty view here and is then
    // reported as truncated.
    In fields(bytes.substr(std::min(bytes.size(), kMagic.size()), kHeaderSize - kMagic.size()), name);
    if (bytes.size() < kHeaderSize)
        fields.Fail(fmt::format("truncated: {} bytes, shorter than the header", bytes.size()));
    if (bytes.substr(0, kMagic.size()) != kMagic) fields.Fail("not a pet body file (it does not start with QRBLBODY)");
    // Checked before the other fields are read, since another version may lay them out
    // differently.
    const auto version = fields.Get<std::uint32_t>("the header");
    if (version != kVersion)
        fields.Fail(fmt::format("format version {}; this game reads version {} (run tools/pet/make-pet)", version,
                                kVersion));
    const auto meshCount = fields.Get<std::uint32_t>("the header");
    const auto vertexCount = fields.Get<std::uint32_t>("the header");
    const auto chunkSize = fields.Get<std::uint32_t>("the header");
    const auto length = fields.Get<std::uint64_t>("the header");
    QuorbelineBodyFile file;
    file.checksum = fields.Get<std::uint64_t>("the header");
    const std::string_view payload = bytes.substr(kHeaderSize);
    // Compared before the checksum, so a file cut short is reported as truncated rather than
    // damaged.
    if (payload.size() != length)
        fields.Fail(fmt::format("{}: the header promises {} bytes after it, the file holds {}",
                                payload.size() < length ? "truncated" : "too long", length, payload.size()));
    if (Checksum(payload) != file.checksum) fields.Fail("damaged: its contents do not match its checksum");

    // A second reader that starts at the payload; the first one sees only the header fields after
    // the magic.
    In in(payload, name);
    for (std::uint32_t m = 0; m < meshCount; ++m) {
        std::string key;
        auto mesh = ReadMesh(in, key);
        // emplace leaves the first mesh in place when the key is taken and returns false, which
        // ends the read.
        if (!file.meshes.emplace(key, std::move(mesh)).second) in.Fail("mesh \"" + key + "\" comes twice");
    }
    // Either number being set announces a bake. Vertices without slots are refused; slots with
    // zero vertices go on to ReadConnections, which then expects empty lists.
    if (vertexCount != 0 || chunkSize != 0) {
        if (chunkSize == 0) in.Fail("the bake has no slots per vertex");
        file.connections = ReadConnections(in, vertexCount, chunkSize);
    }
    // The payload has to be used up exactly: a mesh count that is too low or a bake the header
    // does not announce shows up here as bytes left over.
    if (in.Left() != 0) in.Fail(fmt::format("{} bytes follow the bake", in.Left()));
    return file;
}

}  // namespace Game::Care
