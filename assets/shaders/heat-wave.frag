// A wall that has been hit: a ripple runs through it and dies away. At either end it is the plain picture.
uniform float _HeatTime;  // how far the ripple has run, from 0 to LIFE
uniform float _HeatForce; // from 0 to 0.5; it deepens the ripple

const float LIFE = 0.3;

void main()
{
    vec2 size = _Rect.zw - _Rect.xy;
    vec2 place = (vUv - _Rect.xy) / size;
    float age = clamp(_HeatTime / LIFE, 0.0, 1.0);
    float strength = smoothstep(0.0, 0.1, age) * sqrt(1.0 - age) * (0.5 + _HeatForce);

    vec2 wave = sin(vec2(place.y * 12.0, abs(place.x - 0.5) * 22.0) - age * 20.0);
    vec2 uv = vUv + wave * vec2(0.04, 0.16) * size * strength;
    vec2 inside = step(_Rect.xy, uv) * step(uv, _Rect.zw);
    vec4 picture = texture(_MainTex, uv) * inside.x * inside.y;
    picture.rgb = mix(picture.rgb, picture.aaa, strength * (0.6 + 0.4 * wave.y));
    fragColor = picture * vColor;
}
