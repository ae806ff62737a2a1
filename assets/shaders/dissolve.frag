// The picture crumbles away in blotches with a ghostly rim.
uniform float _Amount; // 0 is solid, 1 is gone

void main()
{
    vec2 at = vScreen * vec2(70.0, 124.0);
    float blotch = sin(at.x + 1.7 * sin(at.y * 0.7)) * sin(at.y + 1.7 * sin(at.x * 0.6));
    // Blotches are commonest in the middle of their range, so a slow start keeps the face readable for longer.
    float left = 0.55 + 0.4 * blotch - _Amount * _Amount;
    vec4 picture = texture(_MainTex, vUv) * vColor;
    vec3 rim = vec3(0.55, 1.0, 0.93) * picture.a;
    fragColor = vec4(mix(rim, picture.rgb, smoothstep(0.05, 0.1, left)), picture.a) * smoothstep(0.0, 0.03, left);
}
