// Streaks racing out from the centre in _Colour (its alpha is their strength), clear in the middle.
#include "FullScreen.glsl"
uniform vec4 _Colour;

#ifdef FRAGMENT
in vec2 v_UV;
out vec4 fragColor;
float Hash(float n) { return fract(sin(n * 91.3458) * 47453.5453); }
void main() {
    vec4 c = texture(_MainTex, v_UV);
    vec2 p = (v_UV - 0.5) * vec2(u_ScreenParams.x / max(u_ScreenParams.y, 1.0), 1.0);
    float r = length(p);
    float ray = floor((atan(p.y, p.x) / 6.2831853 + 0.5) * 90.0);
    float lit = step(0.55, Hash(ray));
    float run = fract(r * 2.5 - u_Time.y * (1.2 + Hash(ray + 7.0)) + Hash(ray + 3.0));
    float streak = lit * smoothstep(0.0, 0.3, run) * (1.0 - smoothstep(0.3, 0.9, run));
    float mask = smoothstep(0.18, 0.5, r);
    fragColor = vec4(mix(c.rgb, _Colour.rgb, streak * mask * _Colour.a), 1.0);
}
#endif
