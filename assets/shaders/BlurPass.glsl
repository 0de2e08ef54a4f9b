// One direction of a separable Gaussian blur: 9 taps along _BlurDirection, _Size texels apart at most.
#include "FullScreen.glsl"
uniform vec4 _BlurDirection;  // (1, 0) across, (0, 1) down
uniform float _Size;

#ifdef FRAGMENT
in vec2 v_UV;
out vec4 fragColor;
void main() {
    vec2 step = _BlurDirection.xy * _MainTex_TexelSize.xy * (_Size * 0.25);
    vec4 sum = texture(_MainTex, v_UV) * 0.2270270;
    sum += (texture(_MainTex, v_UV + step * 1.0) + texture(_MainTex, v_UV - step * 1.0)) * 0.1945946;
    sum += (texture(_MainTex, v_UV + step * 2.0) + texture(_MainTex, v_UV - step * 2.0)) * 0.1216216;
    sum += (texture(_MainTex, v_UV + step * 3.0) + texture(_MainTex, v_UV - step * 3.0)) * 0.0540540;
    sum += (texture(_MainTex, v_UV + step * 4.0) + texture(_MainTex, v_UV - step * 4.0)) * 0.0162162;
    fragColor = sum;
}
#endif
