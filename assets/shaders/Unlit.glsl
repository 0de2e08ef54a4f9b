// Flat colour, optionally times a texture ("Unlit/Color", "Unlit/Texture", "Unlit/Transparent").
#include "Common.glsl"
uniform vec4 _Color;
#ifdef USE_TEXTURE
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
#endif

#ifdef VERTEX
out vec2 v_UV;
void main() {
#ifdef USE_TEXTURE
    v_UV = a_UV * _MainTex_ST.xy + _MainTex_ST.zw;
#else
    v_UV = a_UV;
#endif
    gl_Position = ObjectToClipPos(a_Position);
}
#endif

#ifdef FRAGMENT
in vec2 v_UV;
out vec4 fragColor;
void main() {
    vec4 c = _Color;
#ifdef USE_TEXTURE
    c *= texture(_MainTex, v_UV);
#endif
    fragColor = c;
}
#endif
