// Colour fringes, as of a cheap lens. Only green is moved: a full-screen pass pays for every texture read.
uniform float _ChromaticAberration; // at 0.2 the fringe in a corner is 0.4% of the screen wide
uniform float _AxialAberration;     // pixels, everywhere
uniform float _Luminance;           // an edge whose contrast is 1 / _Luminance gets the whole fringe

// Unfiltered, which a software renderer does much faster. The nudge settles a shift of exactly half a pixel.
vec4 pixelAt(vec2 uv)
{
    vec2 size = vec2(textureSize(_MainTex, 0));
    return texelFetch(_MainTex, ivec2(clamp(uv * size + 0.01, vec2(0.0), size - 1.0)), 0);
}

void main()
{
    vec2 offset = vUv * 2.0 - 1.0;
    vec2 shift = offset * dot(offset, offset) * _ChromaticAberration * 0.01 + _AxialAberration * _TexelSize;
    vec4 picture = pixelAt(vUv);
    float contrast = pixelAt(vUv - shift).g - picture.g;
    picture.g += contrast * min(abs(contrast) * _Luminance, 1.0);
    fragColor = picture;
}
