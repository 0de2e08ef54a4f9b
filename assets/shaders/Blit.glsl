// Copies _MainTex: the base of post passes and what other full-screen shaders start from.
#include "FullScreen.glsl"

#ifdef FRAGMENT
in vec2 v_UV;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, v_UV); }
#endif
