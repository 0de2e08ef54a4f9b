// Interface text with a soft glowing outline: the glyphs in their tint over a halo of _GlowColor that
// reaches _GlowSize texels out.
#include "Common.glsl"
uniform vec4 _Color;
uniform vec4 _GlowColor;
uniform float _GlowSize;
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
    vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
    float halo = 0.0;
    for (int i = 0; i < 12; ++i) {
        float a = float(i) * 0.5235988;
        for (int r = 1; r <= 2; ++r) {
            vec2 offset = vec2(cos(a), sin(a)) * texel * _GlowSize * (float(r) * 0.5);
            halo = max(halo, texture(_MainTex, v_UV + offset).a * (1.25 - float(r) * 0.25));
        }
    }
    vec4 glyph = t * v_Color;
    vec4 glow = vec4(_GlowColor.rgb, _GlowColor.a * halo * v_Color.a);
    fragColor = vec4(mix(glow.rgb, glyph.rgb, glyph.a), glyph.a + glow.a * (1.0 - glyph.a));
}
#endif
