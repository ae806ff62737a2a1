// A glow along the edges of the screen. The middle, where the play is, stays as it is.
uniform float _Intensity;
uniform vec4 _Color;

void main()
{
    vec2 offset = vUv * 2.0 - 1.0;
    offset *= offset;
    vec2 clear = 1.0 - offset * offset * offset;
    float glow = min((1.0 - clear.x * clear.y) * _Intensity * 3.0, 1.0) * _Color.a;
    fragColor = mix(texture(_MainTex, vUv), vec4(_Color.rgb, 1.0), glow);
}
