#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystemRenderer.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

void Integrate(Particle& p, Vector3 gravity, float dt) {
    p.remainingLifetime -= dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    p.rotation3D += p.angularVelocity3D * dt;
}

}  // namespace

void ParticleSystem::Awake() {
    if (!GetComponent<ParticleSystemRenderer>()) GetGameObject()->AddComponent<ParticleSystemRenderer>();
    if (!seeded_) {
        rng_.seed(static_cast<std::uint32_t>(Random::Shared().NextBits()));
        seeded_ = true;
    }
}

void ParticleSystem::OnEnable() {
    if (main_.playOnAwake) Play(false);
}

void ParticleSystem::SetRandomSeed(std::uint32_t seed) {
    rng_.seed(seed);
    seeded_ = true;
}

std::vector<ParticleSystem*> ParticleSystem::Children() const {
    auto all = GetGameObject()->GetComponentsInChildren<ParticleSystem>();
    std::erase(all, this);
    return all;
}

void ParticleSystem::Restart() {
    time_ = 0;
    rateAccumulator_ = 0;
    emitting_ = true;
    state_ = State::Playing;
}

void ParticleSystem::Play(bool withChildren) {
    if (state_ == State::Paused)
        state_ = State::Playing;
    else if (state_ == State::Stopped)
        Restart();
    if (withChildren)
        for (auto* c : Children()) c->Play(false);
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    state_ = State::Stopped;
    emitting_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
    if (withChildren)
        for (auto* c : Children()) c->Stop(false, behavior);
}

void ParticleSystem::Pause(bool withChildren) {
    if (state_ == State::Playing) state_ = State::Paused;
    if (withChildren)
        for (auto* c : Children()) c->Pause(false);
}

void ParticleSystem::Clear(bool withChildren) {
    particles_.clear();
    if (withChildren)
        for (auto* c : Children()) c->Clear(false);
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart, bool fixedTimeStep) {
    if (restart) {
        particles_.clear();
        Restart();
    } else if (state_ == State::Stopped) {
        Restart();
    } else {
        state_ = State::Playing;
    }
    if (fixedTimeStep) {
        const float step = Time::FixedDeltaTime() > 0 ? Time::FixedDeltaTime() : 0.02f;
        for (float left = t; left > 1e-6f; left -= step) Step(std::min(step, left));
    } else {
        Step(t);
    }
    if (state_ == State::Playing) state_ = State::Paused;
    if (withChildren)
        for (auto* c : Children()) c->Simulate(t, false, restart, fixedTimeStep);
}

void ParticleSystem::Emit(int count) {
    if (count > 0) Spawn(count, 0.0f);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (IsEmitting() || !particles_.empty()) return true;
    if (withChildren)
        for (auto* c : Children())
            if (c->IsAlive(false)) return true;
    return false;
}

void ParticleSystem::LateUpdate() {
    if (state_ == State::Paused) return;
    if (state_ == State::Stopped && particles_.empty()) return;
    Advance(Time::DeltaTime() * main_.simulationSpeed);
}

void ParticleSystem::Advance(float dt) {
    Step(dt);
}

void ParticleSystem::Step(float dt) {
    if (dt <= 0) return;
    Vector3 gravity = Vector3::Down() * (kGravity * main_.gravityModifier);
    if (main_.simulationSpace == ParticleSystemSimulationSpace::Local)
        gravity = GetTransform()->InverseTransformDirection(gravity);
    for (auto& p : particles_) Integrate(p, gravity, dt);
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });

    if (IsEmitting()) {
        int count = 0;
        const float duration = std::max(main_.duration, 0.0001f);
        float t0 = time_, t1 = time_ + dt;
        if (emission_.enabled) {
            rateAccumulator_ += std::max(0.0f, emission_.rateOverTime) * dt;
            const int n = static_cast<int>(rateAccumulator_);
            rateAccumulator_ -= static_cast<float>(n);
            count += n;
            auto bursts = [&](float a, float b) {
                for (const auto& burst : emission_.bursts)
                    for (int c = 0; c < std::max(1, burst.cycles); ++c) {
                        const float bt = burst.time + c * burst.interval;
                        if (bt >= a && bt < b) count += std::max(0, burst.count);
                    }
            };
            // A step past the cycle's end covers the end of this cycle and, when looping, the
            // start of the next ones.
            bursts(t0, std::min(t1, duration));
            if (main_.loop)
                for (float wrapped = t1 - duration; wrapped > 0; wrapped -= duration)
                    bursts(0.0f, std::min(wrapped, duration));
        }
        if (t1 >= duration) {
            if (main_.loop) {
                time_ = std::fmod(t1, duration);
            } else {
                time_ = duration;
                emitting_ = false;
            }
        } else {
            time_ = t1;
        }
        Spawn(count, dt);
    }
    if (state_ == State::Playing && !emitting_ && particles_.empty()) state_ = State::Stopped;
}

void ParticleSystem::Spawn(int count, float dt) {
    const Transform* t = GetTransform();
    const bool world = main_.simulationSpace == ParticleSystemSimulationSpace::World;
    Vector3 gravity = Vector3::Down() * (kGravity * main_.gravityModifier);
    if (!world) gravity = t->InverseTransformDirection(gravity);
    for (int k = 0; k < count; ++k) {
        if (static_cast<int>(particles_.size()) >= main_.maxParticles) return;
        Vector3 pos, dir = Vector3::Forward();
        if (shape_.enabled) {
            switch (shape_.shapeType) {
                case ParticleSystemShapeType::Sphere: {
                    Vector3 u;
                    do {
                        u = {Rand() * 2 - 1, Rand() * 2 - 1, Rand() * 2 - 1};
                    } while (u.SqrMagnitude() > 1.0f || u.SqrMagnitude() < 1e-6f);
                    pos = u * shape_.radius;
                    dir = u.Normalized();
                    break;
                }
                case ParticleSystemShapeType::Cone: {
                    const float a = Rand() * 2.0f * Mathf::PI, r = std::sqrt(Rand());
                    const Vector2 disc{std::cos(a) * r, std::sin(a) * r};
                    pos = Vector3(disc.x * shape_.radius, disc.y * shape_.radius, 0);
                    const float spread = std::tan(std::clamp(shape_.angle, 0.0f, 89.0f) * Mathf::Deg2Rad);
                    dir = Vector3(disc.x * spread, disc.y * spread, 1).Normalized();
                    break;
                }
                case ParticleSystemShapeType::Box:
                    pos = Vector3::Scale({Rand() - 0.5f, Rand() - 0.5f, Rand() - 0.5f}, shape_.boxSize);
                    break;
            }
        }
        if (world) {
            pos = t->TransformPoint(pos);
            dir = t->TransformDirection(dir);
        }
        Particle p;
        p.position = pos;
        p.velocity = dir * main_.startSpeed.Evaluate(Rand());
        p.startLifetime = std::max(0.0001f, main_.startLifetime.Evaluate(Rand()));
        p.remainingLifetime = p.startLifetime;
        const float size = main_.startSize.Evaluate(Rand());
        p.startSize3D = {size, size, size};
        p.startColor = Color32(main_.startColor.Evaluate(Rand()));
        const float sign = Rand() < main_.flipRotation ? -1.0f : 1.0f;
        p.rotation3D = {0, 0, main_.startRotation.Evaluate(Rand()) * sign};
        p.angularVelocity3D = {0, 0, main_.startAngularVelocity.Evaluate(Rand()) * sign};
        p.randomSeed = static_cast<std::uint32_t>(rng_());
        // Spread births over the step so a long step does not emit one clump.
        Integrate(p, gravity, dt * (1.0f - (k + 0.5f) / count));
        if (p.remainingLifetime > 0) particles_.push_back(p);
    }
}

int ParticleSystem::GetParticles(Particle* out, int capacity) const {
    const int n = std::min(capacity, ParticleCount());
    if (n > 0) std::copy_n(particles_.begin(), n, out);
    return std::max(n, 0);
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out.assign(particles_.begin(), particles_.end());
    return ParticleCount();
}

void ParticleSystem::SetParticles(const Particle* in, int count) {
    particles_.assign(in, in + std::clamp(count, 0, std::max(0, main_.maxParticles)));
}

Color ParticleSystem::CurrentColor(const Particle& p) const {
    Color c = p.startColor;
    if (colorOverLifetime_.enabled)
        c *= Color::LerpUnclamped(colorOverLifetime_.start, colorOverLifetime_.end, p.NormalizedAge());
    return c;
}

Vector3 ParticleSystem::CurrentSize(const Particle& p) const {
    if (!sizeOverLifetime_.enabled) return p.startSize3D;
    return p.startSize3D *
           Mathf::LerpUnclamped(sizeOverLifetime_.start, sizeOverLifetime_.end, p.NormalizedAge());
}

}  // namespace engine
