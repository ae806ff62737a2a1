// A glow along the edges of the screen. It is a narrow band of added light, so the score stays readable under it.
uniform float _Intensity;
uniform vec4 _Color;

void main()
{
    vec2 edge = vUv * 2.0 - 1.0;
    edge *= edge;
    edge *= edge;
    edge *= edge;
    edge.y *= edge.y; // the screen is about twice as tall as it is wide
    float glow = min((edge.x + edge.y - edge.x * edge.y) * _Intensity * 3.0, 1.0) * _Color.a;
    vec4 picture = texelFetch(_MainTex, ivec2(vUv * vec2(textureSize(_MainTex, 0))), 0);
    fragColor = picture + (1.0 - picture) * vec4(_Color.rgb, 1.0) * glow;
}
