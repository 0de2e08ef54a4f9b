#pragma once
// CPU particles. A system plays for `duration` seconds per cycle (looping or once), emitting at a rate
// and in bursts from a shape, and advances with scaled time in LateUpdate while playing. Stopping ends
// emission; particles already out live on unless cleared. Simulate() advances by hand and leaves the
// system paused, which is how code that owns its own clock drives it (play on awake off, then
// Simulate(dt, true, false) every frame). Drawn by the ParticleSystemRenderer on the same object
// (added on wake when missing) as camera-facing quads.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/Particle.h"

namespace engine {

// A constant, or a value picked uniformly between two constants per particle.
struct MinMaxCurve {
    float min = 0, max = 0;
    MinMaxCurve() = default;
    MinMaxCurve(float v) : min(v), max(v) {}
    MinMaxCurve(float a, float b) : min(a), max(b) {}
    float Evaluate(float random01) const { return min + (max - min) * random01; }
};

struct MinMaxGradient {
    Color min = Color::White(), max = Color::White();
    MinMaxGradient() = default;
    MinMaxGradient(Color c) : min(c), max(c) {}
    MinMaxGradient(Color a, Color b) : min(a), max(b) {}
    Color Evaluate(float random01) const { return Color::LerpUnclamped(min, max, random01); }
};

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemShapeType { Sphere, Cone, Box };
enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleSystem : public Component {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        MinMaxCurve startLifetime = 5.0f;
        MinMaxCurve startSpeed = 5.0f;
        MinMaxCurve startSize = 1.0f;
        MinMaxCurve startRotation = 0.0f;         // degrees
        MinMaxCurve startAngularVelocity = 0.0f;  // degrees per second
        float flipRotation = 0.0f;                // share of particles (0..1) that turn the other way
        MinMaxGradient startColor;
        float gravityModifier = 0.0f;  // times 9.81 m/s^2 down
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        float simulationSpeed = 1.0f;
        int maxParticles = 1000;
        bool playOnAwake = true;
    };
    struct Burst {
        float time = 0;
        int count = 10;
        int cycles = 1;
        float interval = 0.01f;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;  // particles per second
        std::vector<Burst> bursts;
    };
    // Cones open along the local +z axis; boxes emit along +z; spheres outwards.
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float radius = 1.0f;
        float angle = 25.0f;
        Vector3 boxSize{1, 1, 1};
    };
    // Multiplies the start colour, from start (birth) to end (death).
    struct ColorOverLifetimeModule {
        bool enabled = false;
        Color start = Color::White();
        Color end = Color(1, 1, 1, 0);
    };
    struct SizeOverLifetimeModule {
        bool enabled = false;
        float start = 1.0f;
        float end = 0.0f;
    };

    MainModule& Main() { return main_; }
    const MainModule& Main() const { return main_; }
    EmissionModule& Emission() { return emission_; }
    ShapeModule& Shape() { return shape_; }
    ColorOverLifetimeModule& ColorOverLifetime() { return colorOverLifetime_; }
    const ColorOverLifetimeModule& ColorOverLifetime() const { return colorOverLifetime_; }
    SizeOverLifetimeModule& SizeOverLifetime() { return sizeOverLifetime_; }
    const SizeOverLifetimeModule& SizeOverLifetime() const { return sizeOverLifetime_; }

    // Children are the systems on descendant objects.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Advances t seconds (restart: from the beginning, without old particles), then pauses. Without
    // fixedTimeStep the time is taken in one step.
    void Simulate(float t, bool withChildren = true, bool restart = true, bool fixedTimeStep = false);
    void Emit(int count);

    bool IsPlaying() const { return state_ == State::Playing; }
    bool IsPaused() const { return state_ == State::Paused; }
    bool IsStopped() const { return state_ == State::Stopped; }
    bool IsEmitting() const { return state_ != State::Stopped && emitting_; }
    // Emitting or with live particles.
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float GetTime() const { return time_; }

    // Copies up to capacity live particles; returns how many.
    int GetParticles(Particle* out, int capacity) const;
    int GetParticles(std::vector<Particle>& out) const;
    // Replaces the live particles (those with remaining lifetime <= 0 are dropped at the next step).
    void SetParticles(const Particle* in, int count);
    void SetParticles(const std::vector<Particle>& in) {
        SetParticles(in.data(), static_cast<int>(in.size()));
    }
    const std::vector<Particle>& Particles() const { return particles_; }

    Color CurrentColor(const Particle& p) const;
    Vector3 CurrentSize(const Particle& p) const;

    // Fixed seeds make emission repeatable; by default each system seeds from the App's random source.
    void SetRandomSeed(std::uint32_t seed);

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    enum class State { Stopped, Playing, Paused };
    std::vector<ParticleSystem*> Children() const;
    void Restart();
    void Advance(float dt);
    void Step(float dt);
    void Spawn(int count, float dt);
    float Rand() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_); }

    MainModule main_;
    EmissionModule emission_;
    ShapeModule shape_;
    ColorOverLifetimeModule colorOverLifetime_;
    SizeOverLifetimeModule sizeOverLifetime_;
    std::vector<Particle> particles_;
    State state_ = State::Stopped;
    bool emitting_ = false;
    float time_ = 0;
    float rateAccumulator_ = 0;
    std::mt19937 rng_;
    bool seeded_ = false;
};

}  // namespace engine
