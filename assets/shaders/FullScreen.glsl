// The vertex stage of full-screen passes: the quad's positions are already in clip space.
#include "Common.glsl"
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _MainTex_TexelSize;
uniform sampler2D _CameraDepthTexture;

#ifdef VERTEX
out vec2 v_UV;
void main() {
    v_UV = a_UV * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = vec4(a_Position.xy, 0.0, 1.0);
}
#endif
