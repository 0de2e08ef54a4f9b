// Rasterised text: glyphs are white (emoji keep their colours) and take the vertex colour as tint.
#include "Common.glsl"
uniform vec4 _Color;
uniform sampler2D _MainTex;

#ifdef VERTEX
out vec2 v_UV;
out vec4 v_Color;
void main() {
    v_UV = a_UV;
    v_Color = a_Color * _Color;
    gl_Position = ObjectToClipPos(a_Position);
}
#endif

#ifdef FRAGMENT
in vec2 v_UV;
in vec4 v_Color;
out vec4 fragColor;
void main() {
    vec4 t = texture(_MainTex, v_UV);
    if (t.a < 0.01) discard;
    fragColor = t * v_Color;
}
#endif
