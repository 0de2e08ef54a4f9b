// Height fog: each pixel's world position comes back from the depth through _Matrix_Inv_VP; below
// _FogTop it fades into _FogColor, fully at _FogBottom.
#include "FullScreen.glsl"
uniform mat4 _Matrix_Inv_VP;
uniform vec4 _FogColor;
uniform float _FogBottom;
uniform float _FogTop;

#ifdef FRAGMENT
in vec2 v_UV;
out vec4 fragColor;
void main() {
    vec4 c = texture(_MainTex, v_UV);
    float depth = texture(_CameraDepthTexture, v_UV).r;
    vec4 world = _Matrix_Inv_VP * vec4(v_UV * 2.0 - 1.0, depth * 2.0 - 1.0, 1.0);
    float height = world.y / world.w;
    float fog = 1.0 - smoothstep(_FogBottom, _FogTop, height);
    fragColor = vec4(mix(c.rgb, _FogColor.rgb, fog * _FogColor.a), 1.0);
}
#endif
