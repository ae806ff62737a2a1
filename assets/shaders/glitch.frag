// A badly tuned television: bands of the picture slip sideways, and its colours come apart.
uniform float _Amount; // 0 is the plain picture; 0.1 shifts a band by up to 6 units

const float REACH = 180.0;     // atlas pixels for an amount of 1
const float BAND_HEIGHT = 9.0; // atlas pixels

// Nothing of the sprite's neighbours in the atlas may show.
vec4 shifted(float pixels)
{
    float x = vUv.x + pixels * _TexelSize.x;
    return texture(_MainTex, vec2(x, vUv.y)) * step(_Rect.x, x) * step(x, _Rect.z);
}

void main()
{
    float band = floor((vUv.y - _Rect.y) / _TexelSize.y / BAND_HEIGHT);
    float chance = fract(sin(band * 12.9898 + _Amount * 781.0) * 43758.5453) * 2.0 - 1.0;
    float slip = _Amount * REACH * chance * abs(chance);
    vec4 picture = shifted(slip);
    vec4 ghost = shifted(slip + _Amount * REACH * 0.35);
    fragColor = vec4(ghost.r, picture.gb, max(picture.a, ghost.a)) * vColor;
}
