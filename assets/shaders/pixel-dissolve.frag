// The picture falls apart in coarse squares, each of which glows just before it goes.
uniform float _Amount; // 0 is the whole picture, 1 is nothing

const float SQUARE = 18.0; // atlas pixels
const float GLOW = 0.15;   // the share of the squares that glow at a time
const vec3 GLOW_COLOR = vec3(0.37, 0.88, 0.85);

void main()
{
    vec2 square = floor((vUv - _Rect.xy) / _TexelSize.xy / SQUARE);
    float turn = fract(sin(dot(square, vec2(12.9898, 78.233))) * 43758.5453);
    float left = turn + GLOW - _Amount * (1.0 + GLOW);
    vec4 picture = texture(_MainTex, vUv) * vColor;
    picture.rgb = mix(GLOW_COLOR * picture.a, picture.rgb, step(GLOW, left));
    fragColor = picture * float(left > 0.0);
}
