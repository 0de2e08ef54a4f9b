// A tape rewinding: tear bands scroll down with _OffsetPosY and shove their rows sideways, every line
// wobbles by an amount that grows as _OffsetDistortion falls (300 calm, 1 wild), the colours bleed
// apart and the picture is grainy.
#include "FullScreen.glsl"
uniform float _OffsetPosY;
uniform float _OffsetDistortion;

#ifdef FRAGMENT
in vec2 v_UV;
out vec4 fragColor;
float Hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }
void main() {
    vec2 uv = v_UV;
    float wild = 1.0 / sqrt(max(_OffsetDistortion, 1.0));
    float row = floor(uv.y * u_ScreenParams.y * 0.5);
    uv.x += sin(uv.y * 40.0 + u_Time.y * 9.0) * 0.012 * wild + (Hash(vec2(row, u_Time.y)) - 0.5) * 0.01 * wild;

    // Three bands a screen, moving down as _OffsetPosY grows.
    float band = fract(uv.y * 3.0 + _OffsetPosY * 3.0);
    float tear = smoothstep(0.0, 0.04, band) * (1.0 - smoothstep(0.14, 0.2, band));
    float strength = clamp(_OffsetPosY, 0.0, 1.0) * 0.6 + wild * 0.4;
    uv.x += tear * strength * (0.06 + 0.04 * Hash(vec2(floor(band * 40.0), floor(_OffsetPosY * 30.0))));

    float bleed = 0.004 + 0.012 * wild;
    vec3 c;
    c.r = texture(_MainTex, vec2(uv.x + bleed, uv.y)).r;
    c.g = texture(_MainTex, uv).g;
    c.b = texture(_MainTex, vec2(uv.x - bleed, uv.y)).b;
    c += (Hash(v_UV * u_ScreenParams.xy + u_Time.y) - 0.5) * (0.08 + 0.1 * wild);
    c += tear * strength * 0.12;
    c *= 0.94 + 0.06 * sin(v_UV.y * u_ScreenParams.y * 1.5);
    fragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
#endif
