// A UI graphic showing a blurred copy of what was drawn under it, multiplied by _Color's rgb and frosted
// (lightened) by 1 - _Color's alpha; opaque white leaves the backdrop as it is.
// The graphic's own texture only shapes it (its alpha), and its vertex colour fades it.
#include "Common.glsl"
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform sampler2D _BackdropTex;

#ifdef VERTEX
out vec2 v_UV;
out vec4 v_Color;
out vec2 v_Screen;
void main() {
    v_UV = a_UV;
    v_Color = a_Color;
    gl_Position = ObjectToClipPos(a_Position);
    v_Screen = gl_Position.xy / gl_Position.w * 0.5 + 0.5;
}
#endif

#ifdef FRAGMENT
in vec2 v_UV;
in vec4 v_Color;
in vec2 v_Screen;
out vec4 fragColor;
void main() {
    vec3 backdrop = texture(_BackdropTex, v_Screen).rgb * _Color.rgb * v_Color.rgb;
    backdrop = mix(backdrop, vec3(1.0), 1.0 - _Color.a);
    fragColor = vec4(backdrop, texture(_MainTex, v_UV).a * v_Color.a);
}
#endif
