// Engine-provided values and vertex inputs shared by every shader.
uniform mat4 u_ObjectToWorld;
uniform mat4 u_WorldToObject;
uniform mat4 u_MatrixV;
uniform mat4 u_MatrixP;
uniform mat4 u_MatrixVP;
uniform mat3 u_NormalMatrix;
uniform vec3 u_WorldSpaceCameraPos;
uniform vec4 u_LightDir;      // towards the main light, world space
uniform vec4 u_LightColor;    // colour times intensity; black without a light
uniform vec4 u_AmbientColor;
uniform vec4 u_Time;          // t / 20, t, 2t, 3t in seconds of scaled time
uniform vec4 u_ScreenParams;  // viewport width, height, 1 / width, 1 / height

#ifdef VERTEX
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Tangent;
layout(location = 3) in vec2 a_UV;
layout(location = 4) in vec2 a_UV2;
layout(location = 5) in vec4 a_Color;

vec4 ObjectToClipPos(vec3 p) { return u_MatrixVP * (u_ObjectToWorld * vec4(p, 1.0)); }
#endif
