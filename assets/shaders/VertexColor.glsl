// Vertex colours times _Color, unlit.
#include "Common.glsl"
uniform vec4 _Color;

#ifdef VERTEX
out vec4 v_Color;
void main() {
    v_Color = a_Color * _Color;
    gl_Position = ObjectToClipPos(a_Position);
}
#endif

#ifdef FRAGMENT
in vec4 v_Color;
out vec4 fragColor;
void main() { fragColor = v_Color; }
#endif
