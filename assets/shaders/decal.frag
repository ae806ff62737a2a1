// The picture with the marks of the decal layer on it, cut to its shape. Black leaves no mark.
uniform sampler2D _DecalTex;

void main()
{
    vec4 picture = texture(_MainTex, vUv) * vColor;
    vec3 mark = texture(_DecalTex, vScreen).rgb;
    float cover = max(mark.r, max(mark.g, mark.b));
    fragColor = vec4(picture.rgb * (1.0 - cover) + mark * picture.a, picture.a);
}
