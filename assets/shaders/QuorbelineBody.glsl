// The pet's body: the toon ramp of Lit.glsl (two tones between _SColor and _HColor, rim, gloss, the
// colour grade) plus dirt. The dirt mask blends from _DirtMaskFrom to _DirtMaskTo by _DirtMaskLerp;
// white is clean (an unset mask samples white), so the dark parts of a mask tint the body towards
// _DirtColor by _DirtIntensity.
#include "Common.glsl"
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform float _Gloss;
uniform vec4 _SpecColor;
uniform vec4 _HColor;
uniform vec4 _SColor;
uniform float _RampThreshold;
uniform float _RampSmoothing;
uniform vec4 _RimColor;
uniform float _RimIntensity;
uniform float _RimPower;
uniform float _Hue;
uniform float _Brightness;
uniform float _Contrast;
uniform float _Saturation;
uniform sampler2D _DirtMaskFrom;
uniform sampler2D _DirtMaskTo;
uniform float _DirtMaskLerp;
uniform float _DirtIntensity;
uniform vec4 _DirtColor;

#ifdef VERTEX
out vec3 v_Normal;
out vec3 v_WorldPos;
out vec2 v_UV;
out vec4 v_Color;
void main() {
    vec4 world = u_ObjectToWorld * vec4(a_Position, 1.0);
    v_WorldPos = world.xyz;
    v_Normal = u_NormalMatrix * a_Normal;
    v_UV = a_UV * _MainTex_ST.xy + _MainTex_ST.zw;
    v_Color = a_Color;
    gl_Position = u_MatrixVP * world;
}
#endif

#ifdef FRAGMENT
in vec3 v_Normal;
in vec3 v_WorldPos;
in vec2 v_UV;
in vec4 v_Color;
out vec4 fragColor;

vec3 HueShift(vec3 c, float degrees) {
    // Rotation about the grey axis.
    float a = radians(degrees);
    vec3 k = vec3(0.57735);
    return c * cos(a) + cross(k, c) * sin(a) + k * dot(k, c) * (1.0 - cos(a));
}

void main() {
    vec3 n = normalize(v_Normal);
    if (!gl_FrontFacing) n = -n;
    vec3 l = normalize(u_LightDir.xyz);
    vec3 v = normalize(u_WorldSpaceCameraPos - v_WorldPos);
    vec4 albedo = _Color * texture(_MainTex, v_UV) * v_Color;
    float clean = mix(texture(_DirtMaskFrom, v_UV).r, texture(_DirtMaskTo, v_UV).r, clamp(_DirtMaskLerp, 0.0, 1.0));
    float dirt = clamp((1.0 - clean) * _DirtIntensity, 0.0, 1.0);
    albedo.rgb = mix(albedo.rgb, albedo.rgb * _DirtColor.rgb, dirt);
    float ndl = dot(n, l);
    float half_ = _RampSmoothing * 0.5;
    float ramp = smoothstep(_RampThreshold - half_, _RampThreshold + half_, ndl * 0.5 + 0.5);
    vec3 tone = mix(_SColor.rgb, _HColor.rgb, ramp);
    vec3 diffuse = albedo.rgb * (tone * u_LightColor.rgb + u_AmbientColor.rgb);
    vec3 h = normalize(l + v);
    float shine = pow(max(dot(n, h), 0.0), mix(4.0, 128.0, clamp(_Gloss, 0.0, 1.0))) * step(0.0, ndl);
    vec3 specular = shine * _SpecColor.rgb * u_LightColor.rgb * _Gloss;
    float rim = pow(1.0 - clamp(dot(n, v), 0.0, 1.0), max(_RimPower, 0.01)) * _RimIntensity;
    vec3 c = diffuse + specular + rim * _RimColor.rgb;

    if (_Hue != 0.0) c = HueShift(c, _Hue);
    c += _Brightness;
    c = (c - 0.5) * _Contrast + 0.5;
    float grey = dot(c, vec3(0.299, 0.587, 0.114));
    c = mix(vec3(grey), c, _Saturation);
    fragColor = vec4(c, albedo.a);
}
#endif
