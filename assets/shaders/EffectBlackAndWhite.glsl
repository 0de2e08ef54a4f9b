// Greys the image by _Intensity: 0 leaves the colours, 1 keeps only their brightness.
#include "FullScreen.glsl"
uniform float _Intensity;

#ifdef FRAGMENT
in vec2 v_UV;
out vec4 fragColor;
void main() {
    vec4 c = texture(_MainTex, v_UV);
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(mix(c.rgb, vec3(grey), clamp(_Intensity, 0.0, 1.0)), 1.0);
}
#endif
