#pragma once
// Frame time of the running App. Scaled time stops at time scale 0; unscaled time does not;
// real time also runs while the app is suspended. During fixed steps DeltaTime() is the fixed step.
namespace engine {

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float MaximumDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);  // clamped to >= 0
    static int FrameCount();
    static double TimeSinceStart();          // scaled
    static double UnscaledTimeSinceStart();
    static double RealtimeSinceStartup();
    static bool InFixedStep();

    // The state an App keeps; the statics above read the current App's.
    struct State {
        float deltaTime = 0;
        float unscaledDeltaTime = 0;
        float fixedDeltaTime = 0.02f;
        float maximumDeltaTime = 1.0f / 3.0f;
        float timeScale = 1;
        int frameCount = 0;
        double time = 0;
        double unscaledTime = 0;
        double realtimeSinceStartup = 0;
        bool inFixedStep = false;
    };
};

}  // namespace engine
