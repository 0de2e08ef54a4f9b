#pragma once
// The pet's meshes and the soft body's baked connections in a compact binary file (tools/pet/make-pet
// writes it), so that a start reads a few megabytes in one go instead of parsing them as text.
//
// Layout, little-endian: a 40-byte header, then the payload.
//   header:  magic "QRBLBODY", u32 version, u32 mesh count, u32 baked vertex count, u32 slots per vertex,
//            u64 payload length, u64 checksum of the payload
//   payload: per mesh (in name order): key, name; vertices, normals, uv, colors, triangles, bone weights,
//            bind poses; blend shapes (name, frames: weight, the vertices a frame moves, their position
//            and normal deltas); then the bake: staticity, slots (set flags, vertices, distances, offsets),
//            joined vertices (offsets into one flat list).
// Every list is a u32 length and its elements; a text is a u32 length and its bytes.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "pet/updateablemesh/UpdateableMeshBakedConnections.h"
#include "engine/render/Mesh.h"

namespace Game::Care {

struct QuorbelineBodyFile {
    static constexpr std::string_view kMagic = "QRBLBODY";
    static constexpr std::uint32_t kVersion = 1;
    static constexpr std::size_t kHeaderSize = 40;

    std::map<std::string, std::shared_ptr<engine::Mesh>> meshes;
    std::shared_ptr<UpdateableMeshBakedConnections> connections;
    // The payload's checksum, as read; a description names the file it goes with by it.
    std::uint64_t checksum = 0;

    // The file's bytes (checksum is not used: it is computed).
    std::string Write() const;
    // Refuses (std::runtime_error naming the file and the fault) a file that is truncated, of another
    // format or version, whose checksum fails, or whose contents disagree with themselves.
    static QuorbelineBodyFile Read(const std::filesystem::path& path);
    static QuorbelineBodyFile Parse(std::string_view bytes, const std::string& name);
    static std::uint64_t Checksum(std::string_view payload);
};

}  // namespace Game::Care
