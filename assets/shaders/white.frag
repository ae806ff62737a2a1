// The flash of a hit: the picture bleached to white or to the tint. Its ink stays, so that it keeps its face.
void main()
{
    vec4 picture = texture(_MainTex, vUv);
    float brightest = max(picture.r, max(picture.g, picture.b)) / max(picture.a, 0.001);
    float bleach = smoothstep(0.26, 0.42, brightest);
    fragColor = vec4(mix(picture.rgb, vec3(picture.a), bleach), picture.a) * vColor;
}
