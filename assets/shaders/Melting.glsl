// The melting jelly: "_MainTex" (the jelly) where the vertex colour's alpha is 0, "_SecondTex" (the
// food) where it is 1, softly lit from the front-left so the shape reads.
#include "Common.glsl"
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform sampler2D _SecondTex;

#ifdef VERTEX
out vec2 v_UV;
out float v_Blend;
out vec3 v_Normal;
void main() {
    v_UV = a_UV;
    v_Blend = a_Color.a;
    v_Normal = normalize(u_NormalMatrix * a_Normal);
    gl_Position = ObjectToClipPos(a_Position);
}
#endif

#ifdef FRAGMENT
in vec2 v_UV;
in float v_Blend;
in vec3 v_Normal;
out vec4 fragColor;
void main() {
    vec4 jelly = texture(_MainTex, v_UV);
    vec4 food = texture(_SecondTex, v_UV);
    vec4 c = mix(jelly, food, clamp(v_Blend, 0.0, 1.0)) * _Color;
    float light = 0.65 + 0.35 * max(dot(normalize(v_Normal), normalize(vec3(-0.4, 0.6, -0.7))), 0.0);
    fragColor = vec4(c.rgb * light, c.a);
}
#endif
