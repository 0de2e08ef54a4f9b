// Depth fog: the farther a pixel, the more it takes _FarColor (its alpha is the fog's strength).
#include "FullScreen.glsl"
uniform vec4 _FarColor;
uniform float _FogStart;
uniform float _FogEnd;

#ifdef FRAGMENT
in vec2 v_UV;
out vec4 fragColor;
void main() {
    vec4 c = texture(_MainTex, v_UV);
    float depth = texture(_CameraDepthTexture, v_UV).r;
    vec4 view = inverse(u_MatrixP) * vec4(v_UV * 2.0 - 1.0, depth * 2.0 - 1.0, 1.0);
    float distance = view.z / view.w;
    float start = _FogStart > 0.0 ? _FogStart : 4.0;
    float end = _FogEnd > start ? _FogEnd : start + 8.0;
    float fog = smoothstep(start, end, distance) * _FarColor.a;
    fragColor = vec4(mix(c.rgb, _FarColor.rgb, fog), 1.0);
}
#endif
