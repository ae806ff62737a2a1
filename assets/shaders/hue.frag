// The picture with its colours turned round the colour wheel. Greys stay as they are.
uniform float _Hue; // degrees: 120 turns red into green

void main()
{
    const vec3 GREY_AXIS = vec3(0.57735);
    vec4 picture = texture(_MainTex, vUv);
    vec3 grey = GREY_AXIS * dot(GREY_AXIS, picture.rgb);
    float angle = radians(_Hue);
    vec3 turned = grey + (picture.rgb - grey) * cos(angle) + cross(GREY_AXIS, picture.rgb) * sin(angle);
    fragColor = vec4(clamp(turned, 0.0, picture.a), picture.a) * vColor;
}
