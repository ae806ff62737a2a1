// Colour fringes, as of a cheap lens. Only green is moved: a full-screen pass pays for every texture read.
uniform float _ChromaticAberration; // at 0.2 the fringe in a corner is 0.4% of the screen wide
uniform float _AxialAberration;     // pixels, everywhere
uniform float _Luminance;           // an edge whose contrast is 1 / _Luminance gets the whole fringe

void main()
{
    vec2 offset = vUv * 2.0 - 1.0;
    vec2 shift = offset * dot(offset, offset) * _ChromaticAberration * 0.01 + _AxialAberration * _TexelSize;
    vec4 picture = texture(_MainTex, vUv);
    float contrast = texture(_MainTex, vUv - shift).g - picture.g;
    picture.g += contrast * min(abs(contrast) * _Luminance, 1.0);
    fragColor = picture;
}
