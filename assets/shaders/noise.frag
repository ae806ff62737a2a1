// The picture seen through moving water. PerlinNoiseTexture supplies the values.
uniform sampler2D _NoiseTex;
uniform float _width; // the sprite's size in units
uniform float _height;

const float SWAY = 8.0; // units, between black noise and white

void main()
{
    vec2 size = _Rect.zw - _Rect.xy;
    vec2 place = (vUv - _Rect.xy) / size;
    // An atlas begins with its top row, and the noise with its bottom one.
    float noise = texture(_NoiseTex, vec2(place.x, 1.0 - place.y)).r - 0.5;
    vec2 uv = vUv + noise * SWAY * size / max(vec2(_width, _height), 1.0);
    vec2 inside = step(_Rect.xy, uv) * step(uv, _Rect.zw);
    fragColor = texture(_MainTex, uv) * inside.x * inside.y * vColor;
}
